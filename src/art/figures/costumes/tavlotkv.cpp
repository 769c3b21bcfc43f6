#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The courier grown old, in a greatcoat that cracks with embers.

constexpr Colour skin = rgb(0xcf946c);
constexpr Colour grey = rgb(0xd5d8e2);
constexpr Colour ember = rgb(0xff8a2b);
constexpr std::array coats{rgb(0x2c4585), rgb(0x35304a)};

void back(const Figure& f) {
  if (f.form == 1) {
    paintFlame(f.loose(f.trunk, {-15, -31}, 2).stretched(1.3, 1.3));
    paintFlame(f.loose(f.trunk, {17, -31}, 1.5, 0.4));
    paintFlame(f.loose(f.trunk, {-24, 22}, 2, 0.7));
  }
  paintCoatTails(f, f.form == 0 ? rgb(0x187c80) : rgb(0xc8401f), 46);
  const Pen braid = f.loose(f.head, {-9, 0});
  paintFeather(braid.at({-20, 24}, 115 + f.flow.lift, 0.6), grey);
  for (int knot = 5; knot >= 0; --knot)
    braid.ball({-2.0 - knot * 3.6, knot * (1.6 + knot * 0.6)}, 3.4, 3.4, knot == 5 ? ember : grey);
}

void body(const Figure& f) {
  const Colour coat = coats[f.form];
  paintTrunk(f, Physique::athletic, coat);
  paintCoatSkirts(f, coat, f.form == 0 ? grey : ember, 46);
  paintBelt(f, leather, gold);
  for (const double y : {-25.0, -19.0, -13.0}) {
    for (const double x : {2.0, 9.0}) f.trunk.stud({x, y}, 1.1, gold);
  }
  f.trunk.shape({{-12, -44, sharp}, {2, -37}, {14, -42, sharp}, {15, -31, sharp}, {6, -27, sharp}, {-12, -31, sharp}},
                mix(coat, white, 0.18));
  if (f.form == 0) return;
  f.trunk.line({{-9, -28}, {-3, -22, sharp}, {-6, -17, sharp}, {-1, -10}}, ember, 1.8);
  f.loose(f.trunk, {-4, -8}, 0.7, 0.15)
      .line({{-2, 5}, {-8, 14, sharp}, {-4, 22, sharp}, {-13, 30, sharp}, {-11, 41}}, ember, 2.2);
}

void head(const Figure& f) {
  paintFace(f, {.skin = skin, .iris = f.form == 0 ? rgb(0x1b8f8a) : ember, .brows = white, .browWeight = 2.6});
  f.head.shape({{-5.5, 1, sharp}, {-11, 0}, {-10, -11}, {1, -15.5}, {11, -10, sharp}, {2, -9}, {-4, -6}}, grey);
  f.head.shape({{-5, 3, sharp}, {0, 6.5}, {7, 5}, {12, 5, sharp}, {11.5, 12}, {7, 20, sharp}, {-2, 13}}, grey);
  paintMouth(f.head.at({6, 9}), f.mood);
  paintGoggles(f.head.at({0, -11.5}, -6), f.form == 0 ? rgb(0x8fe8ff) : ember);
}

void arm(const Figure& f, const LimbPens& limb) {
  limb.upper.shape({{-7, 0}, {-4, -7}, {8, -9, sharp}, {9.5, 0}, {8, 9, sharp}, {-4, 7}}, coats[f.form]);
  limb.upper.line({{6.4, -8}, {7.7, 0}, {6.4, 8}}, f.form == 0 ? grey : ember, 1.6);
  if (f.form == 1) limb.lower.line({{0, 1}, {4, -2, sharp}, {7, 2, sharp}, {11, -1}}, ember, 1.6);
}

// The veteran: upright, one hand behind his back, nothing spent that is not needed.
constexpr Manner manner{.sink = -2,
                        .stride = 0.8,
                        .lean = -6,
                        .hunch = -4,
                        .beats = 1,
                        .bounce = 0.6,
                        .weight = 0.55,
                        .flutter = 0.8,
                        .spread = 0.7,
                        .handBehind = true,
                        .flight = Flight::glide,
                        .cover = Cover::palms,
                        .gathering = Gathering::meditate,
                        .triumph = Triumph::bow,
                        .arrival = Arrival::bow,
                        .rush = Rush::skyward,
                        .reel = Reel::billow};
constexpr StrikeSet strikes{Blow::palmStrike,  Blow::backhandChop, Blow::coatSweep,  Blow::hammer,
                            Blow::skywardPalm, Blow::airPalm,      Blow::tailWhip,   Blow::hammerDrop,
                            Blow::plunge,      Blow::flyingStamp,  Blow::flyingPalm, Blow::flyingBarge};

}  // namespace

Costume tavloTKV(int form) {
  return {.build = {.legs = 1.03, .trunk = 1.05, .breadth = 1.1, .head = 1.05},
          .stance = {.hips = {0, 3},
                     .lean = 3,
                     .nearHand = {4, 22},
                     .farHand = {27, 14},
                     .farGrip = Grip::open,
                     .lift = 10.0 * form},
          .manner = fiercer(manner, form),
          .strikes = strikes,
          .accent = form == 0 ? rgb(0x6fa5ff) : ember,
          .arms = {coats[form], {6, 5, 5.2, 4}, {form == 0 ? rgb(0x187c80) : ember, 0.62, 6.2, 5}, skin, arm},
          .legs = {rgb(0x77738a), {7, 5.4, 5.6, 4}, {rgb(0x4d3226), 0.25, 6.4, 4.4}, rgb(0x4d3226)},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
