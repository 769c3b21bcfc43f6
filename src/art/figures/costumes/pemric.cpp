/*
 * Describes a heavy figure in layered clothes and gives it one uneven feature, a lantern painted
 * on the far arm alone. The factory combines constant tables with callbacks that paint back, body,
 * head and arms. Each callback works from the inside out, from trunk to coat to belt and from face
 * to beard to hat. The coat's darker and lighter tones are computed from its one base colour.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The lighthouse keeper, in oilskins, with a lantern built into his gauntlet.

constexpr Colour oilskin = rgb(0xf7c52b);
constexpr Colour beard = rgb(0xc4562a);
constexpr Colour iron = rgb(0x44566b);
constexpr Colour navy = rgb(0x2c3e60);

void back(const Figure& f) {
  // The tails take the shadow tone and the skirts in body the plain one, which sets the back of
  // the coat apart from its front.
  paintCoatTails(f, shadowOf(oilskin), 32);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::stout, oilskin);
  paintCoatSkirts(f, oilskin, highlightOf(oilskin), 30);
  f.trunk.line({{6, -32}, {8.5, -18}, {6, -3}}, ink, 1);
  // The fastenings run from x 5 to 11.5 so that they cross the coat's ink seam, which stays
  // between 6 and 8.5, and show on both sides of it.
  for (const double y : {-23.0, -16.0}) f.trunk.strap({{5, y}, {11.5, y}}, leather, 0.9);
  f.trunk.strap({{-14, -7}, {2, -4}, {15, -7}}, rgb(0xd8c39a), 1.9);
  // The same colour as the belt and placed on its line, so the two read as one piece with a knot.
  f.trunk.stud({5, -4}, 2.6, rgb(0xd8c39a));
  // The collar is painted last because it hides the upper end of the seam at {6, -32}.
  f.trunk.shape({{-11, -41, sharp}, {12, -40, sharp}, {12, -32}, {3, -29}, {-10, -32}}, navy);
}

void head(const Figure& f) {
  paintFace(f, {.skin = rgb(0xf0b08c), .iris = rgb(0x2f6fb5), .brows = shadowOf(beard), .browWeight = 2.6});
  // Has to follow the face, since the beard lies over its lower half.
  f.head.shape({{-7, 0, sharp},
                {-1, 5},
                {7, 4.4},
                {13, 3.5, sharp},
                {14.5, 12},
                {11, 18, sharp},
                {9, 16.5, sharp},
                {5, 21, sharp},
                {2, 17, sharp},
                {-2, 18, sharp},
                {-8, 10}},
               beard);
  // Must come after the beard, whose outline spans y 0 to 21 and would cover a mouth at y 9.
  paintMouth(f.head.at({6, 9}), f.mood);
  f.head.stud({8, 3}, 2.2, rgb(0xea8f74));
  // The crown ends in a plain edge at y -8. The brim painted next spans about -12 to -6 there and
  // hides it.
  f.head.shape({{-11, -8}, {-8, -18}, {2, -21}, {10, -16}, {12, -8}}, oilskin);
  f.head.shape({{-23, 5, sharp}, {-14, -8}, {0, -12}, {12, -12}, {19, -9, sharp}, {11, -6.5}, {-3, -6}, {-11, 2}},
               oilskin);
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  // Both arms pass through here, and the test leaves the near one without a lantern. The size of
  // 1.55 is large for the limb, to match the figure's wide hands.
  if (!limb.near) paintLantern(limb.lower.at({10, 0}, 90, 1.55), iron);
}

// The keeper: heavy-set and led by the gauntlet, which swings wide and lands hard.
constexpr Manner manner{.sink = 5,
                        .stride = 1.25,
                        .lean = 10,
                        .hunch = 6,
                        .guard = -3,
                        .beats = 1,
                        .bounce = 1.1,
                        .weight = 0.8,
                        .flutter = 0.7,
                        .spread = 1.1,
                        .flight = Flight::dart,
                        .cover = Cover::sideOn,
                        .gathering = Gathering::roar,
                        .triumph = Triumph::flex,
                        .arrival = Arrival::stamp,
                        .collapse = Collapse::forward,
                        .rush = Rush::climbing,
                        .reel = Reel::jackknife};
// Unnamed entries, so each blow's place in the list decides when it is used.
constexpr StrikeSet strikes{Blow::hook,     Blow::straight,    Blow::hammer,      Blow::barge,
                            Blow::uppercut, Blow::divingPunch, Blow::hammerDrop,  Blow::airKnee,
                            Blow::plunge,   Blow::reelingHook, Blow::flyingPunch, Blow::flyingBarge};

}  // namespace

Costume pemric(int /*form*/) {
  // The stance sets only the lean and the two hands; hips, feet and grips stay at their defaults.
  // The legs likewise name no painter of their own.
  return {.build = {.legs = 0.92, .arms = 1.05, .trunk = 1.08, .breadth = 1.2, .hands = 1.3, .feet = 1.15},
          .stance = {.lean = 5, .nearHand = {12, 17}, .farHand = {22, -4}},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0xffdf6b),
          .arms = {oilskin, {6.8, 5.6, 6, 4.6}, {iron, 0.7, 6, 5}, iron, arm},
          .legs = {navy, {8, 6.4, 6.4, 5}, {rgb(0x2f6b58), 0.25, 7.2, 5.2}, rgb(0x2f6b58)},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
