#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The deep-sea diver.

constexpr Colour copper = rgb(0xdb7a42);
constexpr Colour canvas = rgb(0x5f9c9a);
constexpr Colour lead = rgb(0x596073);

void back(const Figure& f) {
  f.loose(f.trunk, {-9, -44}, 0.25)
      .band({{0, 0}, {-12, -4}, {-21, 6}, {-20, 22}, {-11, 30}}, rgb(0x3b3550), 1.9, 1.9, 1.9);
  f.trunk.shape({{-22, -30}, {-17, -36}, {-11, -30}, {-11, -9}, {-17, -5}, {-22, -9}}, rgb(0xd9b23f));
  f.trunk.strap({{-22, -15}, {-11, -15}}, lead, 1.3);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::stout, canvas);
  f.trunk.line({{-5, -16}, {3, -13}, {12, -16}}, shadowOf(shadowOf(canvas)), 0.9);
  f.trunk.strap({{-14, -6}, {2, -3.5}, {15.5, -6}}, leather, 2.2);
  for (const double x : {-7.0, 2.0, 11.0})
    f.trunk.trim({{x - 2.6, -8, sharp}, {x + 2.6, -8, sharp}, {x + 3, 0, sharp}, {x - 3, 0, sharp}}, lead);
  f.trunk.shape({{-13, -37, sharp}, {13, -37, sharp}, {14, -27}, {3, -20}, {-11, -26}}, copper);
  for (const Vec2 bolt : {Vec2{-4, -25}, {3, -23}, {10, -26}}) f.trunk.stud(bolt, 1, gold);
}

void head(const Figure& f) {
  f.head.band({{-2, -12}, {-2.6, -17.5}}, gold, 2, 2, 3.4);
  f.head.ball({0, 0}, 14, 13.6, copper);
  f.head.stud({-8.5, 0}, 3.6, gold);
  f.head.stud({-8.5, 0}, 2, rgb(0x1b5a70));
  f.head.ball({6, 0.5}, 8.6, 9.2, gold);
  f.head.stud({6.4, 0.5}, 6.6, rgb(0x123c52));
  paintSlitEyes(f.head.at({2.6, 0.5}, 0, 0.8), f.mood, rgb(0x9ffff0));
  f.head.line({{2, -3}, {4.4, -4.8}, {8, -5}}, white.withAlpha(0.7), 1.2);
  for (const double lag : {0.0, 0.5}) {
    const double rise = std::fmod(f.flow.phase + lag, 1);
    f.head.spot({-4 - 5 * rise + lag * 6, -20 - 9 * rise}, 1.2 + rise, 1.2 + rise, rgb(0xd5f8ff, 1 - rise * 0.8));
  }
}

void folds(const Figure& /*f*/, const LimbPens& limb) {
  for (const double x : {10.0, 15.0}) limb.upper.line({{x, -5}, {x + 1.6, 0}, {x, 5}}, shadowOf(shadowOf(canvas)), 0.9);
  limb.lower.strap({{13, -7}, {13.8, 0}, {13, 7}}, gold, 1.1);
}

// The diver: plodding as if through water, stiff arms and leaden boots.
constexpr Manner manner{.sink = 3,
                        .stride = 1.2,
                        .lean = -4,
                        .hunch = 4,
                        .guard = 8,
                        .beats = 1,
                        .bounce = 0.5,
                        .weight = 0.95,
                        .flutter = 0.5,
                        .spread = 0.7,
                        .flight = Flight::swim,
                        .cover = Cover::low,
                        .gathering = Gathering::strain,
                        .triumph = Triumph::fistUp,
                        .arrival = Arrival::stamp,
                        .collapse = Collapse::forward,
                        .reel = Reel::wade};
constexpr StrikeSet strikes{Blow::stiffArm,  Blow::jab,         Blow::stamp,       Blow::smash,
                            Blow::uppercut,  Blow::hammerDrop,  Blow::airKnee,     Blow::bodyPress,
                            Blow::stompDown, Blow::flyingStamp, Blow::flyingBarge, Blow::reelingHook};

}  // namespace

Costume ulrem(int /*form*/) {
  return {.build = {.legs = 0.88,
                    .arms = 1.05,
                    .trunk = 1.08,
                    .breadth = 1.25,
                    .head = 1.25,
                    .hands = 1.4,
                    .feet = 1.5,
                    .neck = {2, -10}},
          .school = School::heavy,
          .stance = {.hips = {0, 4},
                     .lean = 6,
                     .nearHand = {6, 27},
                     .farHand = {23, 15},
                     .nearFoot = {-22, 0},
                     .farFoot = {20, 0},
                     .farGrip = Grip::open,
                     .splay = 0.8},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0x5fd4f0),
          .arms = {canvas, {7, 6.2, 6.6, 5}, {copper, 0.66, 6.6, 5.6}, rgb(0x8a5a3a), folds},
          .legs = {canvas, {9, 7.6, 7.6, 6}, {lead, 0.62, 7.6, 7}, lead, folds},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
