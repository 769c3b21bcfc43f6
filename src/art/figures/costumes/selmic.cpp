#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The clockwork figure: one lens, and a key that turns in its back.

constexpr Colour brass = rgb(0xd9a441);
constexpr Colour steel = rgb(0x596073);
constexpr Colour patina = rgb(0x3fae9a);

void back(const Figure& f) {
  const Pen key = f.trunk.at({-12, -23}, 18);
  key.band({{0, 0}, {-17, 0}}, rgb(0xbfc7d6), 2, 2, 2);
  const Pen bow = key.at({-21, 0}).stretched(1, 0.3 + 0.7 * std::abs(std::cos(pi * f.flow.phase)));
  bow.shape({{4, 0, sharp}, {6, -9}, {0, -16}, {-7, -10}, {-3, 0, sharp}, {-7, 10}, {0, 16}, {6, 9}}, rgb(0xbfc7d6));
  for (const double y : {-9.5, 9.5}) bow.spot({-0.3, y}, 2.8, 3, ink);
}

void body(const Figure& f) {
  f.trunk.band({{0, 0}, {1, -44}}, steel, 5, 4.4, 2.6);
  for (const double y : {-7.0, -10.0}) f.trunk.line({{-5, y}, {5, y}});
  f.trunk.shape({{-11, -5, sharp}, {11, -5, sharp}, {9, 3}, {1, 7}, {-9, 3}}, brass);
  f.trunk.shape({{-10, -36, sharp}, {11, -36, sharp}, {16, -26}, {10, -12, sharp}, {-9, -12, sharp}, {-15, -26}},
                brass);
  f.trunk.stud({4, -24}, 7.6, patina);
  f.trunk.stud({4, -24}, 5.8, rgb(0xfff6dc));
  f.trunk.line({{4, -24}, Vec2{4, -24} + turned({5, 0}, 360 * f.flow.phase)}, ink, 1.3);
  f.trunk.line({{4, -24}, {2, -27.4}}, rgb(0xc8401f), 1.5);
  for (const double x : {-6.0, -1.0, 4.0, 8.5}) f.trunk.spot({x, -14}, 0.8, 0.8, ink);
}

void head(const Figure& f) {
  f.head.band({{-5, -8}, {-8, -20}}, steel, 2, 2, 3.2);
  f.head.spot({-11 - 5 * f.flow.phase, -25 - 7 * f.flow.phase}, 3 + 2 * f.flow.phase, 2.6 + 2 * f.flow.phase,
              white.withAlpha(0.7 * (1 - f.flow.phase)));
  f.head.shape({{-6, 5, sharp}, {10, 5, sharp}, {8, f.mood == Mood::shout ? 14.0 : 11.5, sharp}, {-4, 11, sharp}},
               steel);
  f.head.shape({{-11, 6, sharp}, {-11, -5}, {0, -13}, {11, -6}, {12, 6, sharp}}, brass);
  f.head.stud({-6.5, 0}, 3.2, patina);
  f.head.ball({6, -2}, 7.4, 7.8, steel);
  paintRoundEye(f.head.at({6.8, -2}, 0, 1.05), f.mood, rgb(0x7ff3ff), shadowOf(brass));
}

void plating(const Figure& /*f*/, const LimbPens& limb) {
  limb.upper.shape({{-5, 0}, {-2, -5.6}, {12, -4.4, sharp}, {12, 4.4, sharp}, {-2, 5.6}}, brass);
  limb.upper.stud({0, 0}, 2.2, patina);
  limb.lower.stud({0, 0}, 3.6, patina);
  limb.lower.line({{-2, 0}, {2, 0}});
}

// Clockwork: stiff and square, every motion a ratchet held on the beat.
constexpr Manner manner{.sink = 2,
                        .stride = 1.0,
                        .lean = 0,
                        .hunch = -2,
                        .sideOn = -0.3,
                        .beats = 2,
                        .bounce = 1.0,
                        .ticks = 4,
                        .weight = 0.6,
                        .flutter = 0.4,
                        .spread = 0.6,
                        .flight = Flight::glide,
                        .cover = Cover::low,
                        .gathering = Gathering::coil,
                        .triumph = Triumph::salute,
                        .arrival = Arrival::salute,
                        .collapse = Collapse::forward,
                        .reel = Reel::rigid};
constexpr StrikeSet strikes{Blow::piston,    Blow::twinPiston,  Blow::stiffArm,    Blow::hammer,
                            Blow::uppercut,  Blow::divingPunch, Blow::hammerDrop,  Blow::airPalm,
                            Blow::stompDown, Blow::flyingPunch, Blow::flyingStamp, Blow::backfist};

}  // namespace

Costume selmic(int /*form*/) {
  return {.build = {.legs = 1.02, .arms = 1.1, .breadth = 1.08, .hands = 1.2, .feet = 1.1, .neck = {2, -13}},
          .stance = {.hips = {0, 4},
                     .nearHand = {17, 19},
                     .farHand = {20, 16},
                     .nearFoot = {-16, 0},
                     .farFoot = {15, 0},
                     .nearGrip = Grip::open,
                     .farGrip = Grip::open,
                     .splay = 0.9},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0x7fe9dc),
          .arms = {steel, {2.4, 2.2, 2.2, 2.2}, {brass, 0.28, 4, 5.6}, rgb(0xbfc7d6), plating},
          .legs = {steel, {3, 2.6, 2.6, 2.6}, {brass, 0.25, 4, 6.2}, steel, plating},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
