/*
 * Paints one character in two forms, plain at 0 and lit at 1. The form arrives by two routes: the
 * factory takes it as an argument for limb colours and movement, and the callbacks read it from
 * the figure. The two must agree, or limbs and clothing would show different forms. The lit form
 * adds rays, a breastplate, shoulder plates and halos, and recolours the hood, on top of the same
 * basic drawing.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The keeper as a boy, lost in his hood. He learns to wear the lantern's light as armour.

constexpr Colour oilskin = rgb(0xf9b92e);
constexpr Colour skin = rgb(0xf6c09c);
constexpr Colour red = rgb(0xd6453a);
constexpr Colour radiance = rgb(0xfffadc);

void back(const Figure& f) {
  if (f.form == 1) {
    for (int ray = 0; ray < 5; ++ray) {
      // Reach swings between 2.0 and 2.4, so a ray 21 long extends 42 to 50.4. A step of 0.4 of a
      // cycle puts neighbours almost in opposition, and the fan flickers rather than pulses.
      const double reach = 2.2 + 0.2 * std::sin(2 * pi * (f.flow.phase + ray * 0.4));
      // Five rays at 135, 162, 189, 216 and 243, all from one point behind the chest.
      f.trunk.at({-4, -27}, 135 + ray * 27)
          .stretched(reach, 1.3)
          .trim({{0, 0, sharp}, {14, -3.4, sharp}, {21, 0, sharp}, {14, 3.4, sharp}},
                ray % 2 == 0 ? radiance : lamplight);
    }
  }
  // Follows the rays so that the coat tails lie in front of them.
  paintCoatTails(f, shadowOf(oilskin), 27);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, oilskin);
  paintCoatSkirts(f, oilskin, highlightOf(oilskin), 24);
  f.trunk.line({{5, -32}, {6, -18}, {4, -6}}, ink, 1);
  f.trunk.strap({{11, -32}, {2, -18}, {-10, -8}}, leather, 1.7);
  // The breastplate covers seam and strap but comes before the red neckcloth, which then overlaps
  // its top edge at y -32.
  if (f.form == 1) {
    f.trunk.shape({{-12, -32, sharp}, {14, -32, sharp}, {14, -19}, {4, -7, sharp}, {-10, -18}}, radiance);
    f.trunk.sparkle({4, -20}, 7, rgb(0xff9a2b));
  }
  f.trunk.shape({{-10, -38, sharp}, {12, -38, sharp}, {10, -31}, {5, -26, sharp}, {-6, -31}}, red);
}

void head(const Figure& f) {
  // Tests for 0, where the armour tests for 1. The two agree for forms 0 and 1; a further form
  // would need a choice at each test.
  const Colour hood = f.form == 0 ? oilskin : radiance;
  f.loose(f.head, {0, 0}, 0.2)
      .shape({{15, -11},
              {4, -19},
              {-10, -18},
              {-21, -11},
              {-29, 2, sharp},
              {-18, 1},
              {-13, 11},
              {2, 14.5},
              {14, 9},
              {16.5, -1}},
             hood);
  f.head.trim({{13, -9}, {3, -13}, {-8, -8}, {-10, 4}, {2, 13}, {13, 8}}, rgb(0x6b3b22));
  // The figure is const and paintFace takes a whole figure, so a copy carries the changed head
  // pen. Scaled by 0.92 and shifted, a face point {10, 5} lands at {10.7, 5.6}, leaving room for
  // the hood around it.
  Figure inside = f;
  inside.head = f.head.at({1.5, 1}, 0, 0.92);
  paintFace(inside,
            {.skin = skin, .iris = f.form == 0 ? rgb(0x2f6fb5) : gold, .brows = rgb(0x8c3a1c), .browWeight = 1.3});
  // From here on the unscaled head pen is used again, so these points do not shrink with the face.
  for (const Vec2 at : {Vec2{0, 5}, Vec2{2.4, 5.6}, Vec2{4, 4.6}}) f.head.spot(at, 0.5, 0.5, rgb(0xc4562a));
  f.head.shape({{-7, 1, sharp},
                {-7, -9},
                {3, -13},
                {12, -10},
                {14, -3, sharp},
                {9, -6, sharp},
                {6.5, -3.4, sharp},
                {3.5, -6.5, sharp},
                {-1, -4, sharp},
                {-2.5, -6, sharp}},
               rgb(0xd9632c));
  // The hood's rim comes last, over the hair, so that the head looks set inside it.
  f.head.band({{-7, 10}, {-10, -2}, {-5, -12}, {6, -14.5}, {17, -9}}, hood, 1.4, 2.6, 1.2);
}

void arm(const Figure& f, const LimbPens& limb) {
  if (f.form == 1) {
    limb.upper.shape({{-11, 5, sharp}, {-4, -6}, {6, -7, sharp}, {8, 0}, {6, 8, sharp}}, radiance);
    limb.lower.halo({17, 0}, 12, lamplight);
  }
  // Whatever stands above this line is painted on both arms, and the lantern below it on the far
  // arm only.
  if (limb.near) return;
  limb.hanging.line({{0, 0}, {0, 9}}, ink, 1.8);
  // The cord ends at y 9 and the lantern is placed at 15, so changing one length means changing
  // the other.
  paintLantern(limb.hanging.at({0, 15}, 0, 0.9), red);
}

// His younger self: eager and over-wound, swinging before he is set, the hood bouncing.
constexpr Manner manner{.sink = 1,
                        .stride = 0.95,
                        .lean = 12,
                        .hunch = 8,
                        .guard = 4,
                        .beats = 3,
                        .bounce = 1.8,
                        .weight = 0.3,
                        .flutter = 1.4,
                        .spread = 1.35,
                        .flight = Flight::sprint,
                        .cover = Cover::crossed,
                        .gathering = Gathering::strain,
                        .triumph = Triumph::fistUp,
                        .arrival = Arrival::stretch,
                        .rush = Rush::climbing,
                        .reel = Reel::tumble};
// Matched by order, and the same for both forms.
constexpr StrikeSet strikes{Blow::jab,       Blow::flail,       Blow::kneeStrike, Blow::straight,
                            Blow::flipKick,  Blow::jumpKick,    Blow::airPalm,    Blow::axeKick,
                            Blow::stompDown, Blow::flyingPunch, Blow::corkscrew,  Blow::flyingKnee};

}  // namespace

Costume pemricteen(int form) {
  // The sleeve value 0.7 - 0.5 * form gives 0.7 for form 0 and 0.2 for form 1. It would turn
  // negative at form 2, so the formula holds for these two forms only.
  return {
      .build = {.legs = 0.88,
                .arms = 0.9,
                .trunk = 0.88,
                .breadth = 0.88,
                .head = 1.2,
                .hands = 1,
                .feet = 1.1,
                .neck = {2, -12}},
      .stance = {.hips = {0, 4}, .lean = 9, .nearHand = {14, 14}, .farHand = {29, 0}},
      .manner = fiercer(manner, form),
      .strikes = strikes,
      .accent = rgb(0xffc96b),
      .arms =
          {oilskin, {5, 4.6, 5, 5}, {form == 0 ? highlightOf(oilskin) : radiance, 0.7 - 0.5 * form, 6, 5.6}, skin, arm},
      .legs = {rgb(0x35558c), {6, 4.2, 4, 3}, {form == 0 ? red : radiance, 0.35, 6, 4.6}, form == 0 ? red : radiance},
      .back = back,
      .body = body,
      .head = head};
}

}  // namespace art::figures
