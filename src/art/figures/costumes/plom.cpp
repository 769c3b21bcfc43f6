/*
 * Sets up a broad, low figure whose most distinctive part is a rocking cap on an otherwise steady
 * head. The factory pairs fixed measurements and blows with painters for body, head and legs, and
 * leaves back and arms without one. The head is built from the underside of the cap, through the
 * face, to the cap itself, so the face appears tucked beneath it. Only the flow phase and the mood
 * alter what these painters draw.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The stout wrestler under a mushroom cap.

constexpr Colour flesh = rgb(0xeed7b0);
constexpr Colour cap = rgb(0x9c5a34);
constexpr Colour singlet = rgb(0x3f8a5c);
constexpr Colour spots = rgb(0xffd98a);

void body(const Figure& f) {
  paintTrunk(f, Physique::stout, flesh);
  // The two narrow tops near y -36 and -34 are shoulder straps, and the dip to about -22 between
  // them lets the flesh trunk show as a neckline.
  f.trunk.shape({{-8, -36, sharp},
                 {-4.5, -37, sharp},
                 {0, -22},
                 {8, -21},
                 {9, -35, sharp},
                 {12, -33, sharp},
                 {17, -13},
                 {13, 1},
                 {2, 6},
                 {-10, 3},
                 {-14, -8},
                 {-13.6, -17, sharp},
                 {-8, -22}},
                singlet);
  f.trunk.strap({{-14, -7}, {2, -3.4}, {16, -7}}, rgb(0x4d3226), 3.4);
  // Buckle and sparkle share the centre {6, -4.4}, so they have to be moved together.
  f.trunk.ball({6, -4.4}, 4.6, 6.4, gold);
  f.trunk.sparkle({6, -4.4}, 3.6, cap);
}

void head(const Figure& f) {
  // The pale underside comes before the face, which covers its middle and leaves the two ends
  // showing.
  f.head.shape({{-23, -6}, {0, -13}, {25, -7}, {13, -1.5}, {-12, -0.5}}, rgb(0xd9b58a));
  // Each line runs outward from 0.6 of its x, as from {-11.4, -3} to {-19, -6}, so the gills
  // spread from the centre. None is drawn between -15 and 17, where the face will lie.
  for (const double x : {-19.0, -15.0, 17.0, 21.0}) f.head.line({{x * 0.6, -3}, {x, -6}}, shadowOf(cap), 0.8);
  f.head.shape({{-10, -8}, {11, -8}, {14, 5}, {9, 13}, {-4, 13}, {-12, 5}}, flesh);
  paintEyes(f, {.iris = rgb(0x5c3a1e), .brows = rgb(0x4d3226), .browWeight = 2.6});
  paintMouth(f.head.at({6, 9}), f.mood);
  // Two slanting cheek stripes, each dropping 1 over its length, in the singlet's colour.
  for (const double y : {3.6, 6.0}) f.head.line({{-8, y - 1}, {-1, y}}, singlet, 1.8);
  f.head.stud({7.2, 3}, 2.1, rgb(0xe8a07c));
  // The cap rocks about {0, -7}, its angle moving between -5.5 and -2.5 once per cycle. The head
  // pen itself does not turn, so the face stays still beneath.
  const Pen top = f.head.at({0, -7}, -4 + 1.5 * std::sin(2 * pi * f.flow.phase));
  // Painted after the face to cover the flat top of the head at y -8.
  top.shape({{-28, 2, sharp},
             {-22, -9},
             {-10, -16},
             {1, -21},
             {11, -16},
             {23, -9},
             {29, 2, sharp},
             {16, 0},
             {0, -0.8},
             {-15, 0}},
            cap);
  // Only the first pair is written out, as it fixes the element type for the braced entries that
  // follow.
  for (const auto& [at, size] : {std::pair(Vec2{-16, -6}, 3.0),
                                 {{-7, -11}, 2.2},
                                 {{2, -15}, 2.6},
                                 {{-3, -5}, 1.6},
                                 {{8, -7}, 3.2},
                                 {{19, -5}, 2.0}}) {
    // Uses the cap's pen, not the head's, so the spots rock with the cap. Size 2.0 gives 2.5
    // across by 1.6 high, a flattened oval.
    top.spot(at, size * 1.25, size * 0.8, spots);
  }
}

void leg(const Figure& /*f*/, const LimbPens& limb) {
  limb.lower.ball({0, -2}, 6, 6.4, singlet);
  // Two short laces at x 12 and 16, both kept on the negative y side of the limb.
  for (const double x : {12.0, 16.0}) limb.lower.line({{x, -6}, {x, -1}}, spots, 1.5);
}

// The wrestler: a low crouch, arms wide to grab, bouncing on his belly.
constexpr Manner manner{.sink = 9,
                        .stride = 1.5,
                        .lean = 14,
                        .hunch = 8,
                        .guard = 2,
                        .beats = 2,
                        .bounce = 1.7,
                        .weight = 0.75,
                        .flutter = 0.8,
                        .spread = 1.4,
                        .flight = Flight::charge,
                        .cover = Cover::low,
                        .gathering = Gathering::roar,
                        .triumph = Triumph::laugh,
                        .arrival = Arrival::stamp,
                        .collapse = Collapse::forward,
                        .reel = Reel::flop};
// Order decides the slot here, so keep the count and sequence when replacing a blow.
constexpr StrikeSet strikes{Blow::grab,      Blow::jab,        Blow::capButt,     Blow::uppercut,
                            Blow::bellyBump, Blow::airGrab,    Blow::hammerDrop,  Blow::airKnee,
                            Blow::bodyPress, Blow::flyingButt, Blow::flyingBarge, Blow::reelingHook};

}  // namespace

Costume plom(int /*form*/) {
  // Legs at 0.72 against a breadth of 1.6 give the squat outline, and the feet are set 56 apart to
  // carry it. With no .back given, that callback keeps its default.
  return {.build = {.legs = 0.72,
                    .arms = 1.02,
                    .trunk = 1.2,
                    .breadth = 1.6,
                    .head = 1.2,
                    .hands = 1.4,
                    .feet = 1.15,
                    .neck = {4, -7}},
          .school = School::heavy,
          .stance = {.hips = {0, 7},
                     .lean = 8,
                     .nearHand = {13, 22},
                     .farHand = {25, 8},
                     .nearFoot = {-29, 0},
                     .farFoot = {27, 0},
                     .nearGrip = Grip::open,
                     .farGrip = Grip::palm,
                     .splay = 1},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0xc4e06a),
          .arms = {flesh, {8, 6.2, 6.8, 4.8}, {cap, 0.7, 6.2, 5.4}, flesh},
          .legs = {flesh, {10, 7.4, 7.4, 5}, {cap, 0.4, 7.4, 5.4}, cap, leg},
          .body = body,
          .head = head};
}

}  // namespace art::figures
