/*
 * Provides a costume in which the tail and ears show most of the movement, the tail through a
 * loose pen and the ears through lift and mood. Small helpers are reused: one paints both ears,
 * and another wraps arms and legs alike. The head painter works from far ear to skull, near ear
 * and mask, an order that gives the flat shapes their depth. The factory joins these painters to
 * the stance, proportions and blows.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The fox-masked runner.

constexpr Colour charcoal = rgb(0x41404f);
constexpr Colour rust = rgb(0xdc6427);
constexpr Colour cream = rgb(0xfbf0dc);

void back(const Figure& f) {
  // The stretch applies to each point drawn with this pen, so the tip at x -52 reaches -57.2, and
  // tail and pale tip grow together.
  const Pen tail = f.loose(f.trunk, {-8, -3}, 0.45).stretched(1.1, 1.1);
  tail.shape({{0, -2},
              {-13, -2},
              {-24, -9},
              {-34, -16},
              {-52, -13, sharp},
              {-44, -3},
              {-39, 7, sharp},
              {-37, 4, sharp},
              {-27, 13, sharp},
              {-26, 10, sharp},
              {-13, 10},
              {0, 3}},
             rust);
  // Repeats three outline points of the tail, {-34, -16}, {-52, -13} and {-44, -3}. Change them in
  // both shapes or rust will show around the tip.
  tail.patch({{-34, -16},
              {-52, -13, sharp},
              {-44, -3},
              {-41, 3, sharp},
              {-39, -3, sharp},
              {-34, -3, sharp},
              {-36, -8, sharp},
              {-30, -10, sharp}},
             cream);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, charcoal);
  f.trunk.strap({{-9, -32}, {2, -21}, {10, -12}}, leather, 1.7);
  f.trunk.stud({3, -20}, 2.4, gold);
  f.trunk.band({{-10.5, -7}, {1, -5.5}, {11, -7}}, rust, 2.6, 2.8, 2.6);
  // The sash's loose end follows the waistband so that it hangs in front of it, and it sways
  // separately from the trunk.
  f.loose(f.trunk, {6, -5}, 0.8).band({{0, 0}, {1, 8}, {-1, 16}}, rust, 1.4, 2.4, 1.6);
  // The sharp lower points alternate between about y -32 and y -26, which breaks the edge into
  // tufts of fur.
  f.trunk.shape({{-10, -40},
                 {11, -39},
                 {12, -33, sharp},
                 {8, -32, sharp},
                 {6, -26, sharp},
                 {1, -31, sharp},
                 {-4, -28, sharp},
                 {-10, -33}},
                cream);
}

// Drawn upright around the pen's origin, with the base just below it at y 2, so a caller turns the
// ear about its root.
void ear(const Pen& pen) {
  pen.shape({{-5, 2, sharp}, {-5, -8}, {-1, -17, sharp}, {4, -8}, {5, 2, sharp}}, rust);
  pen.patch({{-2, -1, sharp}, {-1, -11, sharp}, {2.4, -1, sharp}}, ink);
}

void head(const Figure& f) {
  // Pain or being out pins the ears at 35 whatever the lift; otherwise they follow it, a lift of
  // 10 giving 3.
  const double laidBack = f.mood == Mood::pain || f.mood == Mood::out ? 35 : f.flow.lift * 0.3;
  // The same amount is subtracted from both angles, so the ears fold the same way: 14 and -14 at
  // rest become -21 and -49 when pinned. This far ear comes before the skull, which covers its
  // root.
  ear(f.head.at({7, -8}, 14 - laidBack, 0.9).dimmed());
  f.head.ball({-2, 0}, 10.5, 11.5, charcoal);
  // Painted between skull and mask: in front of the first, with its root under the second.
  ear(f.head.at({-4, -8}, -14 - laidBack));
  f.head.shape({{-6, -8},
                {3, -12},
                {11, -7},
                {13, 0},
                {22, 4.5, sharp},
                {15, 9.5},
                {4, 11},
                {-11, 7, sharp},
                {-7, 3, sharp},
                {-11, 0, sharp}},
               rust);
  // Runs just inside the mask's lower edge, 10.7 against 11 at x 4, so a thin rust rim remains.
  f.head.patch({{-9.5, 6.6, sharp}, {-1, 2.6}, {7, 4.4}, {21, 5, sharp}, {15, 9.2}, {4, 10.7}}, cream);
  f.head.stud({21, 4.2}, 1.5, ink);
  // The mouth is one line that a shout thickens from 0.9 to 2.6; its shape does not change.
  f.head.line({{6, 6.4}, {11, 7.8}, {17, 7}}, ink, f.mood == Mood::shout ? 2.6 : 0.9);
  paintSlitEyes(f.head.at({0.6, -1.6}), f.mood, rgb(0xe6ff8a));
  f.head.line({{5.6, -10}, {6.4, -4}}, cream, 2.2);
}

// Serves both .arms and .legs, so a change here shows on every limb. Each wrap slants across the
// lower part, the first from {9, -3.6} to {13, 3.6}.
void bindings(const Figure& /*f*/, const LimbPens& limb) {
  for (const double x : {11.0, 16.0}) limb.lower.line({{x - 2, -3.6}, {x + 2, 3.6}}, rust, 1.4);
}

// The runner: a sprinter's crouch, flurries, a tail that spins into kicks.
constexpr Manner manner{.sink = 9,
                        .stride = 1.05,
                        .lean = 22,
                        .hunch = 4,
                        .beats = 2,
                        .bounce = 1.2,
                        .weight = 0.2,
                        .flutter = 1.4,
                        .spread = 1.0,
                        .flight = Flight::sprint,
                        .cover = Cover::high,
                        .gathering = Gathering::coil,
                        .triumph = Triumph::flip,
                        .arrival = Arrival::kneel,
                        .reel = Reel::flip};
// Blows are assigned by place in the list, which the compiler cannot check.
constexpr StrikeSet strikes{Blow::jab,    Blow::tailSpin,  Blow::slide,        Blow::flipKick,
                            Blow::stamp,  Blow::tailWhip,  Blow::spinningHeel, Blow::jumpKick,
                            Blow::plunge, Blow::corkscrew, Blow::dropKick,     Blow::flyingKnee};

}  // namespace

Costume quorin(int /*form*/) {
  // The designated names must stay in the order the types declare them; fields left out take their
  // defaults.
  return {.build = {.legs = 1.06, .trunk = 0.94, .breadth = 0.88, .head = 1.05, .hands = 0.95, .feet = 0.95},
          .school = School::kicker,
          .stance = {.hips = {-2, 11},
                     .lean = 26,
                     .nearHand = {7, 25},
                     .farHand = {22, 12},
                     .nearFoot = {-27, 0},
                     .farFoot = {17, 0},
                     .nearGrip = Grip::open,
                     .farGrip = Grip::open},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0xff9d57),
          .arms = {charcoal, {4.6, 3.4, 4, 3}, {cream, 0.35, 4.4, 3.2}, charcoal, bindings},
          .legs = {charcoal, {7.6, 5.4, 5.4, 3}, {cream, 0.35, 4.8, 3.3}, charcoal, bindings},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
