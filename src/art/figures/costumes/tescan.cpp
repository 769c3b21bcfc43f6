#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The sabre dancer in a heron mask.

constexpr Colour silk = rgb(0xf4f3f0);
constexpr Colour inkCloth = rgb(0x2c3048);
constexpr Colour vermilion = rgb(0xe2503a);

void back(const Figure& f) {
  for (const double lag : {0.0, 0.35}) {
    f.loose(f.trunk, {-8, -9}, 1, lag)
        .band({{0, 0}, {-12, 6 + lag * 12}, {-19 + lag * 16, 20}, {-30 + lag * 30, 32}}, vermilion, 1.5, 2.6, 2);
    f.loose(f.head, {-5, -9}, 0.7, lag)
        .band({{0, 0}, {-12, -4 + lag * 12}, {-24, lag * 18}, {-34, 8 + lag * 20}}, inkCloth, 2, 2.2, 0.2);
  }
}

void body(const Figure& f) {
  f.trunk.band({{1, -33}, {1, -46}}, inkCloth, 5, 4, 4);
  paintTrunk(f, Physique::slender, silk);
  f.trunk.trim({{-4, -36, sharp}, {8, -36, sharp}, {4, -23, sharp}}, inkCloth);
  f.trunk.line({{9, -35}, {3, -21}, {-5, -13}}, inkCloth, 2.2);
  for (const double angle : {120.0, 62.0, 92.0})
    paintFeather(f.trunk.at({0, -9}, angle + f.flow.lift * 0.3, 1.45), silk);
  f.trunk.band({{-8.5, -11}, {0, -10}, {9, -11}}, vermilion, 3.4, 3.4, 3.4);
}

void head(const Figure& f) {
  f.head.ball({-2, 0}, 9.5, 11, inkCloth);
  f.head.shape({{-9, -7, sharp}, {-1, -13}, {8, -10}, {12, -2}, {10, 7}, {3, 11}, {-4, 5}}, silk);
  f.head.patch({{-9, -7, sharp}, {2, -5}, {10, -1, sharp}, {1, 2}}, inkCloth);
  const double gape = f.mood == Mood::shout || f.mood == Mood::pain ? 6 : 0;
  f.head.trim({{7, 2, sharp}, {29, 6 + gape, sharp}, {6, 7, sharp}}, shadowOf(gold));
  f.head.shape({{9, -2.5, sharp}, {20, 0.6}, {34, 6, sharp}, {6, 4, sharp}}, gold);
  paintSlitEyes(f.head.at({0, -1.6}), f.mood, rgb(0xffe98a));
  f.head.spot({3, -9}, 2.6, 1.5, vermilion);
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  for (const double x : {2.0, 8.0, 14.0})
    paintFeather(limb.lower.at({x, 3}, 128 - x * 2, 0.75), x > 10 ? inkCloth : silk);
  if (!limb.near) return;
  limb.held.strap({{-9, 0}, {6, 0}}, vermilion, 1.4);
  limb.held.shape({{6, -1.7, sharp}, {28, -2.6}, {48, -9, sharp}, {41, -1.4}, {26, 2.2}, {6, 1.7, sharp}},
                  rgb(0xd5e6f5));
  limb.held.ball({6.5, 0}, 1.4, 5, gold);
}

// The heron: poised on one leg, the sabre sweeping long arcs, every turn a pirouette.
constexpr Manner manner{.sink = -1,
                        .stride = 0.7,
                        .lean = -4,
                        .hunch = 4,
                        .sideOn = 0.3,
                        .beats = 1,
                        .bounce = 0.7,
                        .weight = 0.25,
                        .flutter = 1.3,
                        .spread = 1.2,
                        .flight = Flight::glide,
                        .cover = Cover::sideOn,
                        .gathering = Gathering::meditate,
                        .triumph = Triumph::flourish,
                        .arrival = Arrival::bow,
                        .reel = Reel::pirouette};
constexpr StrikeSet strikes{Blow::heronSlash, Blow::pirouette,   Blow::sweep,        Blow::downwardCut,
                            Blow::risingCut,  Blow::diveSlash,   Blow::spinningHeel, Blow::airScissors,
                            Blow::plunge,     Blow::flyingSlash, Blow::fleche,       Blow::corkscrew};

}  // namespace

Costume tescan(int /*form*/) {
  return {.build = {.legs = 1.1,
                    .arms = 1.02,
                    .trunk = 0.96,
                    .breadth = 0.9,
                    .head = 1,
                    .hands = 0.9,
                    .feet = 0.85,
                    .neck = {2, -11.5}},
          .school = School::blade,
          .stance = {.hips = {-2, 5},
                     .lean = 6,
                     .nearHand = {20, 22},
                     .farHand = {30, 20},
                     .nearFoot = {-4, 0},
                     .farFoot = {2, -30},
                     .farGrip = Grip::open,
                     .wrist = -22},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0xbfdcf2),
          .arms = {silk, {4.6, 4.4, 5, 3.4}, {inkCloth, 0.65, 3.8, 3}, inkCloth, arm},
          .legs = {inkCloth, {7, 7.4, 8.6, 5}, {silk, 0.66, 4, 3.2}, silk},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
