/*
 * Draws a duellist's costume in two forms, 0 and 1, and bundles it in dravik(). The painters read
 * the form from the Figure at each call, while dravik() settles cuff colour and manner from its
 * own argument, so the two must agree. Some tests ask for 0 and others for 1, so a third form
 * would need each of them looked at.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The duellist, who gains a gilded half mask and epaulettes.

constexpr Colour skin = rgb(0xf3cdb0);
constexpr Colour hair = rgb(0x2d2645);
constexpr Colour plum = rgb(0xab3a92);
constexpr Colour linen = rgb(0xf1ebe4);

void back(const Figure& f) {
  // Form 1 stretches the cape from 1.2 by 1.15 to 1.4 by 1.55, so its lowest point, y = 38, hangs
  // about 59 below the fastening instead of 44. The gold line shares the pen and so stays at the
  // hem.
  const Pen cape = f.loose(f.trunk, {-3, -34}, 0.9).stretched(1.2 + 0.2 * f.form, 1.15 + 0.4 * f.form);
  cape.shape({{4, -2}, {-11, 0}, {-22, 14}, {-31, 30, sharp}, {-20, 31}, {-14, 38, sharp}, {-5, 34}, {4, 37, sharp}},
             f.form == 0 ? rgb(0x7d3aa8) : rgb(0xc22d52));
  cape.line({{-29, 28.5}, {-20, 29}, {-13.5, 35.6, sharp}, {-5, 32}, {3, 34.5}}, gold, 1.8);
  f.loose(f.head, {-9, 0}).band({{0, 0}, {-8, 1}, {-14, 8}, {-21, 10}}, hair, 1.6, 3.6, 0.3);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, plum);
  f.trunk.trim({{-1, -33, sharp}, {12, -31, sharp}, {13.5, -23}, {8, -8, sharp}, {2, -8, sharp}},
               f.form == 0 ? rgb(0xc873b2) : linen);
  // The right end follows the narrowing coat front: 5 - y * 0.25 gives 11.75 at y = -27 and 8 at y
  // = -12.
  for (const double y : {-27.0, -22.0, -17.0, -12.0}) f.trunk.line({{-1, y}, {5 - y * 0.25, y}}, gold, 1.7);
  f.loose(f.trunk, {-9, -6}).band({{0, 0}, {-6, 9}, {-8, 20}}, gold, 1.5, 3, 2);
  paintBelt(f, hair, gold);
  f.trunk.shape({{-14, -50, sharp}, {-2, -41}, {8, -41}, {16, -46, sharp}, {11, -34}, {4, -31, sharp}, {-8, -34}},
                plum);
  f.trunk.trim({{2, -35, sharp}, {9, -35, sharp}, {9, -29}, {5.5, -25, sharp}, {2.5, -29}}, linen);
}

void head(const Figure& f) {
  paintFace(f, {.skin = skin, .iris = rgb(0xa03ac0)});
  f.head.patch({{3.5, 10.6, sharp}, {8, 10.4, sharp}, {6.6, 16, sharp}}, hair);
  // paintFace has already drawn ordinary eyes; the mask covers them and paintSlitEyes puts new
  // ones in the same places on top. The mask ends near y = 4.6, clear of the mouth at 7.8, and the
  // hair that follows overlaps its upper edge.
  if (f.form == 1) {
    f.head.shape({{-6, 2, sharp},
                  {-15, -15, sharp},
                  {-2, -7},
                  {6, -6},
                  {17, -14, sharp},
                  {12.5, 2},
                  {8, 4.5, sharp},
                  {5, 3},
                  {0, 4.6}},
                 gold);
    paintSlitEyes(f.head, f.mood, rgb(0xfff0ff));
  }
  f.head.shape({{-6, 3, sharp},
                {-11.5, 1},
                {-12, -7, sharp},
                {-16, -10, sharp},
                {-9, -13, sharp},
                {-11, -17, sharp},
                {1, -16.5},
                {10, -14},
                {15, -7},
                {14, 3, sharp},
                {11, -5},
                {5, -9, sharp},
                {0, -6.6, sharp},
                {-1, -9, sharp},
                {-4.5, -5}},
               hair);
  f.head.line({{4, -13.6}, {11, -10}, {13.6, -1}}, linen, 2);
}

void arm(const Figure& f, const LimbPens& limb) {
  if (f.form == 1) {
    paintEpaulette(limb.upper, gold);
    return;
  }
  limb.upper.ball({1, 0}, 7.4, 6.6, plum);
  // Multiplying the middle y by 1.3 bows both seams outward, from -2.6 to -3.38 and from 2 to 2.6,
  // which makes the sleeve look round.
  for (const double y : {-2.6, 2.0}) limb.upper.line({{-4, y}, {1, y * 1.3}, {7, y}}, rgb(0xe3a5d3), 1.4);
}

// The duellist: side on, weight back, every blow a lunge along one line.
constexpr Manner manner{.sink = 4,
                        .stride = 1.3,
                        .lean = -6,
                        .hunch = -6,
                        .sideOn = 0.5,
                        .beats = 2,
                        .bounce = 0.8,
                        .weight = 0.3,
                        .flutter = 1.2,
                        .spread = 0.9,
                        .flight = Flight::dart,
                        .cover = Cover::sideOn,
                        .gathering = Gathering::strain,
                        .triumph = Triumph::bow,
                        .arrival = Arrival::salute,
                        .reel = Reel::stagger};
constexpr StrikeSet strikes{Blow::thrust,      Blow::riposte,   Blow::lunge,    Blow::uppercut,
                            Blow::downwardCut, Blow::diveSlash, Blow::jumpKick, Blow::airScissors,
                            Blow::plunge,      Blow::fleche,    Blow::backfist, Blow::dropKick};

}  // namespace

// Cuffs start at a share of the 20-long lower bone: 0.5 leaves 10 of the arm bare, 0.05 only 1 of
// the leg, which makes a glove of one and a tall boot of the other.
Costume dravik(int form) {
  return {.build = {.legs = 1.08, .arms = 1.03, .breadth = 0.92, .head = 1.02, .hands = 1},
          .school = School::kicker,
          .stance = {.hips = {-2, 5},
                     .lean = -3,
                     .nearHand = {1, 22},
                     .farHand = {33, 11},
                     .nearFoot = {-19, 0},
                     .farFoot = {22, 0},
                     .farGrip = Grip::open},
          .manner = fiercer(manner, form),
          .strikes = strikes,
          .accent = rgb(0xe879e0),
          .arms = {plum, {4.6, 3.7, 4, 3}, {form == 0 ? linen : gold, 0.5, 5.6, 3.2}, linen, arm},
          .legs = {linen, {6.8, 4.6, 5, 3.4}, {hair, 0.05, 6.2, 3.6}, hair},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
