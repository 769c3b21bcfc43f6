/*
 * Turns one costume into data and callbacks: a single factory returns a Costume holding the
 * proportions, stance, movement settings and blows, together with the painting functions defined
 * above it. Those functions are not called here, only handed over, and they keep no state of their
 * own. What changes from one drawing to the next reaches them through the Figure and the limb
 * pens. Within each function the order of calls is the layering, so moving a line can hide a
 * detail or uncover a root.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The falcon knight.

constexpr Colour steel = rgb(0xb9c5d8);
constexpr Colour mail = rgb(0x565f7c);
constexpr Colour scarlet = rgb(0xdc2f3a);

void back(const Figure& f) {
  for (int pinion = 0; pinion < 4; ++pinion) {
    // Each feather runs 0.15 of a cycle ahead of the one before, so the wing ripples instead of
    // swinging as one piece. The sine adds at most 3 either way: with no lift, the first feather
    // moves between 135 and 141.
    const double sway = f.flow.lift * 0.7 + 3 * std::sin(2 * pi * (f.flow.phase + pinion * 0.15));
    // Base angles step down 138, 124, 110, 96 while the length factor grows 2.1, 2.35, 2.6, 2.85.
    paintFeather(f.trunk.at({-7, -35}, 138 - pinion * 14 + sway).stretched(2.1 + pinion * 0.25, 1.7),
                 pinion % 2 == 0 ? scarlet : rgb(0xa8203a));
  }
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, mail);
  // The loose pen has its own origin at the waist, so the tabard's points count from there and y 0
  // is its top edge.
  const Pen tabard = f.loose(f.trunk, {4, -6}, 0.5);
  tabard.shape({{-6, 0, sharp}, {6, 0, sharp}, {7, 27, sharp}, {1, 22, sharp}, {-6, 28, sharp}}, scarlet);
  f.trunk.shape({{-11, -7, sharp}, {-2, -5, sharp}, {-4, 8, sharp}, {-15, 5, sharp}}, steel);
  f.trunk.shape({{-11, -34, sharp},
                 {3, -33},
                 {12, -35, sharp},
                 {16.5, -24},
                 {11, -12, sharp},
                 {4, -9, sharp},
                 {-9, -13, sharp},
                 {-13, -24}},
                steel);
  f.trunk.trim(
      {{-5, -29, sharp}, {5, -24, sharp}, {14, -29, sharp}, {11, -22, sharp}, {5, -15, sharp}, {-2, -22, sharp}},
      scarlet);
  // Comes last so that neither tabard nor plates cover the belt.
  paintBelt(f, leather, gold);
}

void head(const Figure& f) {
  // Painted before the helmet, whose outline then covers the plume's root at {-1, -12}.
  const Pen plume = f.loose(f.head, {-1, -12}, 0.5);
  plume.shape({{4, 0, sharp},
               {2, -9},
               {-9, -14},
               {-22, -9},
               {-31, 3, sharp},
               {-22, -1, sharp},
               {-24, 10, sharp},
               {-15, 0, sharp},
               {-13, 5, sharp},
               {-7, -1}},
              scarlet);
  f.head.shape({{-11, 10, sharp}, {-12, -3}, {-6, -12}, {4, -13}, {11, -7}, {12, 5}, {7, 13, sharp}}, steel);
  // The dark opening needs the steel beneath it and the eyes above it, so it stays between the
  // two.
  f.head.patch({{-3, -4, sharp}, {12, -4, sharp}, {11.6, 5, sharp}, {5, 8, sharp}, {-1, 3, sharp}}, ink);
  paintSlitEyes(f.head.at({0, 0.8}), f.mood, rgb(0xffe98a));
  // Follows the eyes because its lower edge, near y -2, overlaps the top of the opening at y -4.
  f.head.shape({{-5, -7, sharp}, {5, -10}, {15, -7}, {19.5, -1}, {17, 6, sharp}, {14, -1}, {6, -2}}, gold);
  // Both feathers start from {-4, 0}, and the stud painted next at that point covers the join.
  for (const double angle : {188.0, 218.0}) paintFeather(f.head.at({-4, 0}, angle, 0.8), white);
  f.head.stud({-4, 0}, 2.2, gold);
}

// The figure is unnamed because nothing here depends on mood, flow or form, but the parameter must
// stay to fit the callback's signature.
void arm(const Figure& /*f*/, const LimbPens& limb) {
  limb.lower.stud({0, 0.5}, 3.6, steel);
  limb.upper.shape({{0, -6.5, sharp}, {10, -6, sharp}, {12, 0}, {10, 7, sharp}, {0, 7, sharp}}, steel);
  limb.upper.shape({{-7, -2}, {-3, -8}, {5, -8, sharp}, {7, 0}, {4, 9}, {-6, 14, sharp}}, steel);
  // Follows the shoulder plate's outer edge about 1.4 inside it: {5.6, 0} against {7, 0}. Reshape
  // the two together.
  limb.upper.line({{3.8, -7}, {5.6, 0}, {2.6, 8.4}}, gold, 1.7);
}

void leg(const Figure& /*f*/, const LimbPens& limb) {
  limb.upper.shape({{4, -7.4, sharp}, {17, -6, sharp}, {17, 2, sharp}, {5, 2, sharp}}, steel);
  limb.lower.shape({{-6, -4, sharp}, {-1, -7.4}, {4, -4}, {3, 2}, {-2, 2}}, gold);
}

// The falcon knight: upright behind the guard, armour that thrusts and bashes.
constexpr Manner manner{.sink = 2,
                        .stride = 1.1,
                        .lean = 2,
                        .hunch = -2,
                        .sideOn = 0.2,
                        .beats = 1,
                        .bounce = 0.8,
                        .weight = 0.55,
                        .flutter = 1.0,
                        .spread = 0.8,
                        .flight = Flight::dart,
                        .cover = Cover::high,
                        .gathering = Gathering::strain,
                        .triumph = Triumph::salute,
                        .arrival = Arrival::salute,
                        .reel = Reel::jackknife};
// Filled by position, so swapping two blows still compiles but changes which slot each one fills.
constexpr StrikeSet strikes{Blow::lunge,    Blow::forearmBash, Blow::kneeStrike,  Blow::overhand,
                            Blow::uppercut, Blow::airKnee,     Blow::divingPunch, Blow::hammerDrop,
                            Blow::plunge,   Blow::flyingPunch, Blow::flyingKnee,  Blow::flyingBarge};

}  // namespace

// The form is ignored: each value gives the same costume.
Costume hestrel(int /*form*/) {
  return {.build = {.legs = 1.05, .breadth = 1.08, .head = 1.02, .hands = 1.15},
          .stance = {.hips = {1, 6},
                     .lean = 10,
                     .nearHand = {8, 17},
                     .farHand = {19, -4},
                     .nearFoot = {-24, 0},
                     .farFoot = {19, 0}},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0xff7b7b),
          .arms = {mail, {5, 4, 4.4, 3.4}, {steel, 0.3, 6, 4}, steel, arm},
          .legs = {mail, {7, 5, 5.4, 3.8}, {steel, 0.15, 6.2, 4}, steel, leg},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
