#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The wind courier. His wraps light up amber, then his scarf catches fire and a sun stands at his back.

constexpr Colour skin = rgb(0xe0a071);
constexpr Colour hair = rgb(0x6b3524);
constexpr std::array ponchos{rgb(0x1fb0a6), rgb(0x14868c), rgb(0xfff0d2)};
constexpr std::array scarves{rgb(0xf7f5ee), rgb(0xffb62e), rgb(0xff6a24)};
constexpr std::array braids{rgb(0xfff0d2), rgb(0xffb62e), rgb(0xff7a2b)};
constexpr std::array wraps{rgb(0xe9dfc8), rgb(0xffc542), rgb(0xffc542)};

void sunDisc(const Pen& pen, double phase) {
  for (int ray = 0; ray < 12; ++ray) {
    const double tip = 37 + 3 * std::sin(2 * pi * (phase + ray / 2.0));
    pen.at({}, ray * 30).trim({{24, -5, sharp}, {tip, 0, sharp}, {24, 5, sharp}}, rgb(0xff9a2b));
  }
  pen.stud({}, 27, rgb(0xffcb45));
  pen.spot({}, 22, 22, rgb(0xfff0a8));
}

void back(const Figure& f) {
  if (f.form == 2) sunDisc(f.trunk.at({-4, -42}), f.flow.phase);
  const Colour colour = scarves[f.form];
  const Pen tail = f.loose(f.trunk, {-5, -36}, 0.7);
  if (f.form == 2) {
    for (const Vec2 at : {Vec2{-20, 1}, Vec2{-33, 4}, Vec2{-46, 7}}) paintFlame(tail.at(at, f.flow.lift * 0.6 - 55));
  }
  if (f.form > 0)
    f.loose(f.trunk, {-5, -36}, 0.5, 0.4).band({{0, 0}, {-16, -6}, {-32, -14}, {-47, -12}}, colour, 2.5, 4.5, 0.6);
  f.loose(f.trunk, {-5, -35}, 0.9, 0.3).band({{0, 0}, {-16, 8}, {-24, 20}, {-35, 27}}, colour, 2.5, 3.4, 3.4);
  tail.shape(
      {{0, -3}, {-18, -2}, {-36, 2}, {-57, 5, sharp}, {-50, 10, sharp}, {-54, 16, sharp}, {-35, 11}, {-17, 5}, {0, 3}},
      colour);
  tail.line({{-45, 4.4}, {-44, 12.4}}, f.form == 0 ? ponchos[0] : lamplight, 2.4);
  f.loose(f.trunk, {-2, -32}, 0.5)
      .shape({{0, -4}, {-14, 2}, {-24, 26, sharp}, {-6, 31, sharp}, {10, 20}}, shadowOf(ponchos[f.form]));
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, rgb(0x39405e));
  paintBelt(f, leather, gold);
  f.trunk.shape({{-17, -7, sharp}, {-6, -5, sharp}, {-7, 6}, {-17, 5}}, rgb(0xb0713a));
  f.trunk.stud({-11.5, -1}, 1.2, gold);
  const Pen poncho = f.loose(f.trunk, {1, -36}, 0.2);
  poncho.shape(
      {{-7, -2}, {-16, 3}, {-21, 16, sharp}, {-8, 22}, {4, 31, sharp}, {12, 22}, {19, 15, sharp}, {15, 3}, {7, -2}},
      ponchos[f.form]);
  const Colour braid = braids[f.form];
  poncho.line({{-19, 13}, {-7, 18}, {4, 26, sharp}, {11, 18}, {17.5, 12.5}}, braid, 2.6);
  poncho.patch({{4, 12, sharp}, {7, 16, sharp}, {4, 20, sharp}, {0.5, 16, sharp}}, braid);
  f.trunk.shape({{-9, -40}, {1, -38}, {11, -39}, {11, -32}, {2, -28}, {-9, -32}}, scarves[f.form]);
}

void head(const Figure& f) {
  const Pen locks = f.loose(f.head, {0, -4}, 0.3);
  locks.shape({{8, -9},
               {-1, -13},
               {-11, -12},
               {-19, -9, sharp},
               {-14, -5, sharp},
               {-19, 1, sharp},
               {-13, 3, sharp},
               {-15, 10, sharp},
               {-5, 11}},
              hair);
  paintFace(f, {.skin = skin, .iris = f.form == 0 ? rgb(0x1b8f8a) : rgb(0xf08a12)});
  f.head.shape({{-6, 2, sharp},
                {-11, -3},
                {-9, -12},
                {2, -16},
                {11, -13},
                {15.5, -5, sharp},
                {9, -7.5, sharp},
                {6, -5, sharp},
                {3, -7.5, sharp},
                {-3.5, -5}},
               hair);
  paintGoggles(f.head.at({0, -11.5}, -6), f.form == 0 ? rgb(0x8fe8ff) : rgb(0xffe98a));
}

void arm(const Figure& f, const LimbPens& limb) {
  if (f.form > 0) limb.lower.halo({18, 0}, 12, rgb(0xffb62e));
  for (const double x : {9.0, 13.0, 17.0})
    limb.lower.line({{x - 1, -4}, {x + 1, 4}}, shadowOf(shadowOf(wraps[f.form])), 0.8);
  limb.upper.shape({{-7, 0}, {-3, -6.5}, {11, -8.5, sharp}, {10.5, 0}, {15, 13, sharp}, {-2, 7.5}}, ponchos[f.form]);
  limb.upper.line({{8.4, -7.4}, {8, 0}, {11.6, 11.2}}, braids[f.form], 2.6);
}

void leg(const Figure& f, const LimbPens& limb) {
  for (const double x : {10.0, 13.5, 17.0})
    limb.lower.line({{x - 1, -4.4}, {x + 1, 4.4}}, shadowOf(shadowOf(wraps[f.form])), 0.8);
  limb.upper.line({{8, 3}, {13, 0}, {17, 1}}, ink, 0.8);
}

// Bouncing on the balls of his feet, quick and light; the scarf whips after every turn.
constexpr Manner manner{.sink = -1,
                        .stride = 0.85,
                        .lean = 6,
                        .beats = 2,
                        .bounce = 2.4,
                        .weight = 0.15,
                        .flutter = 1.5,
                        .spread = 1.1,
                        .flight = Flight::dart,
                        .cover = Cover::high,
                        .gathering = Gathering::coil,
                        .triumph = Triumph::flip,
                        .arrival = Arrival::kneel,
                        .reel = Reel::tumble};
constexpr StrikeSet strikes{Blow::jab,       Blow::straight, Blow::spinKick,     Blow::flipKick,
                            Blow::overhand,  Blow::jumpKick, Blow::spinningHeel, Blow::axeKick,
                            Blow::stompDown, Blow::backfist, Blow::corkscrew,    Blow::dropKick};

}  // namespace

Costume tavlo(int form) {
  return {
      .stance = {.lean = 8, .nearHand = {11, 19}, .farHand = {25, 2}, .lift = 8.0 + 8 * form},
      .manner = fiercer(manner, form),
      .strikes = strikes,
      .accent = form == 0 ? rgb(0x5fe6d6) : rgb(0xffb62e),
      .arms = {skin, {5, 3.8, 4.5, 3.2}, {wraps[form], 0.3, 4.9, 3.7}, skin, arm},
      .legs = {form == 2 ? rgb(0xa6322c) : rgb(0x3d4a78), {7.5, 6.4, 7, 4}, {wraps[form], 0.4, 5.4, 4}, leather, leg},
      .back = back,
      .body = body,
      .head = head};
}

}  // namespace art::figures
