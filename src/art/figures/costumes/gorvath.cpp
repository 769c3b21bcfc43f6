/*
 * Draws a giant of rock, largely from shapes with sharp knots, which give straight facets instead
 * of curves. It uses neither paintTrunk nor paintFace, so trunk, skull and jaw are drawn here in
 * full, and the eyes come from paintSlitEyes. arm() and leg() lay slabs of rock over the plain
 * limbs. Magma marks the cracks, the eyes and the mouth, and gorvath() uses it again as the
 * accent. The form argument is ignored.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The basalt giant.

constexpr Colour basalt = rgb(0x8c888e);
constexpr Colour darkRock = rgb(0x66616e);
constexpr Colour moss = rgb(0x74b043);
constexpr Colour magma = rgb(0xffa53a);

void back(const Figure& f) {
  // The columns fan out: x * 1.2 - 4 tilts them by -18.4, -4 and -11.2 degrees. The tallest, at x
  // = -6, comes last, so it stands in front of the other two.
  for (const auto& [x, top] : {std::pair(-12.0, -46.0), std::pair(0.0, -47.0), std::pair(-6.0, -52.0)}) {
    const Pen column = f.trunk.at({x, top}, x * 1.2 - 4);
    column.shape({{-3.2, 0, sharp}, {0, -1.6, sharp}, {3.2, 0, sharp}, {3.2, 20, sharp}, {-3.2, 20, sharp}}, darkRock);
    // The first three points repeat the top of the column, so the moss caps it exactly; change
    // them together.
    column.trim({{-3.2, 0, sharp}, {0, -1.6, sharp}, {3.2, 0, sharp}, {0, 1.8, sharp}}, moss);
  }
}

void body(const Figure& f) {
  f.trunk.shape({{-8, -40, sharp},
                 {-16, -31, sharp},
                 {-13, -17, sharp},
                 {-8, -8, sharp},
                 {-10, 2, sharp},
                 {1, 6, sharp},
                 {10, 2, sharp},
                 {9, -9, sharp},
                 {15, -20, sharp},
                 {15, -33, sharp},
                 {7, -39, sharp}},
                basalt);
  f.trunk.line({{-11, -21}, {-2, -17, sharp}, {4, -21, sharp}, {9, -17, sharp}, {14, -20}}, ink, 1.1);
  // This crack and the next share the point (2, -14), so they read as one that forks; move it in
  // both.
  f.trunk.line({{4, -29}, {4, -21, sharp}, {2, -14, sharp}, {5, -10, sharp}, {3, -4}}, magma, 1.6);
  f.trunk.line({{-6, -11}, {2, -14, sharp}, {9, -12}}, magma, 1.1);
  f.loose(f.trunk, {0, -5}, 0.3)
      .shape({{-10, -1, sharp},
              {10, -1, sharp},
              {10, 7, sharp},
              {7, 5, sharp},
              {3, 14, sharp},
              {-1, 7, sharp},
              {-5, 11, sharp},
              {-7, 6, sharp},
              {-11, 8, sharp}},
             shadowOf(moss));
}

void head(const Figure& f) {
  f.head.shape({{-10, -7, sharp}, {-3, -13, sharp}, {9, -11, sharp}, {13, -3, sharp}, {12, 8, sharp}, {-8, 9, sharp}},
               basalt);
  // The dark hollow goes down first, the eyes glow inside it, and the brow comes after both to
  // overhang them.
  f.head.patch({{-4, -3, sharp}, {12.6, -3, sharp}, {12.2, 3, sharp}, {-2, 3, sharp}}, ink);
  paintSlitEyes(f.head, f.mood, magma);
  f.head.shape(
      {{-6, -7, sharp}, {6, -5, sharp}, {15, -7.5, sharp}, {14.5, -3, sharp}, {6, -1, sharp}, {-5, -3.4, sharp}},
      darkRock);
  // The jaw drops by 3 in each mood but calm. Teeth and magma share the pen, so they move
  // together.
  const Pen jaw = f.head.at({0, f.mood == Mood::calm ? 0.0 : 3.0});
  // Its top is near y = 4 while the edge of the jaw painted over it dips to 7, so the glow shows
  // between the teeth.
  jaw.patch({{-3, 4, sharp}, {12, 3.6, sharp}, {12, 9, sharp}, {-3, 9, sharp}}, magma);
  jaw.shape({{-8, 4, sharp},
             {-1, 7, sharp},
             {1, 4.6, sharp},
             {3, 7, sharp},
             {10, 7, sharp},
             {13, 4, sharp},
             {14.5, 12, sharp},
             {8, 15, sharp},
             {-5, 13, sharp}},
            darkRock);
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  // The rock runs from x = -2 to 22, past both ends of the 20-long bone, and reaches 12 to either
  // side where the limb has 8 at most, so it hides the limb beneath.
  limb.lower.shape({{-2, -6, sharp},
                    {6, -12, sharp},
                    {19, -11, sharp},
                    {22, 0, sharp},
                    {19, 11, sharp},
                    {5, 12, sharp},
                    {-3, 5, sharp}},
                   basalt);
  limb.lower.line({{2, -3}, {8, -5, sharp}, {12, 1, sharp}, {19, -1}}, magma, 1.6);
  limb.lower.line({{12, 1}, {9, 6, sharp}, {11, 11}}, ink, 1);
  limb.upper.shape(
      {{-8, -5, sharp}, {-2, -12, sharp}, {7, -10, sharp}, {10, 0, sharp}, {6, 11, sharp}, {-5, 11, sharp}}, basalt);
  limb.upper.shape({{-9.5, -3},
                    {-5, -11},
                    {1, -12.5, sharp},
                    {-1, -7, sharp},
                    {3, -4},
                    {-1, -1, sharp},
                    {2, 4},
                    {-2, 6, sharp},
                    {0, 12, sharp},
                    {-7, 9}},
                   moss);
}

void leg(const Figure& /*f*/, const LimbPens& limb) {
  // A kneecap: x from -5 to 6 straddles the start of the lower bone, and y = -10 stands 2 proud of
  // the joint's half-width of 8, on the front.
  limb.lower.shape({{-5, -4, sharp}, {-1, -10, sharp}, {6, -8, sharp}, {6, 2, sharp}, {-1, 4, sharp}}, basalt);
}

// The giant: hunched and slow, knuckles low, every blow a slam.
constexpr Manner manner{.sink = 7,
                        .stride = 1.35,
                        .lean = 12,
                        .hunch = 14,
                        .guard = 10,
                        .beats = 1,
                        .bounce = 0.6,
                        .weight = 1,
                        .flutter = 0.5,
                        .spread = 0.8,
                        .flight = Flight::charge,
                        .cover = Cover::crossed,
                        .gathering = Gathering::roar,
                        .triumph = Triumph::flex,
                        .arrival = Arrival::stamp,
                        .collapse = Collapse::forward,
                        .reel = Reel::boulder};
constexpr StrikeSet strikes{Blow::hammer,      Blow::groundSlam,  Blow::stamp,       Blow::uppercut,
                            Blow::forearmBash, Blow::hammerDrop,  Blow::airGrab,     Blow::airKnee,
                            Blow::stompDown,   Blow::flyingPunch, Blow::reelingHook, Blow::flyingStamp};

}  // namespace

// Arms and legs both leave the Cuff empty, since its default `from` of 1 covers nothing; arm and
// leg bring the rock instead.
Costume gorvath(int /*form*/) {
  return {.build = {.legs = 0.82,
                    .arms = 1.3,
                    .trunk = 1.5,
                    .breadth = 1.7,
                    .head = 1.02,
                    .hands = 2,
                    .feet = 1.4,
                    .neck = {8, 0}},
          .school = School::heavy,
          .stance = {.lean = 12,
                     .nearHand = {3, 33},
                     .farHand = {13, 27},
                     .nearFoot = {-25, 0},
                     .farFoot = {21, 0},
                     .splay = 0.9},
          .manner = manner,
          .strikes = strikes,
          .accent = magma,
          .arms = {darkRock, {8, 7, 8, 7}, {}, basalt, arm},
          .legs = {darkRock, {10, 8, 9, 8}, {}, basalt, leg},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
