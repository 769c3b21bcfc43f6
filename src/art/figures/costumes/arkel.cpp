/*
 * Supplies the drawing functions and fixed tables of one costume, which arkel() gathers into a
 * Costume. back, body and head each paint a layer from a Figure, and arm decorates one limb
 * through its pens. Within a function later calls cover earlier ones, so their order is part of
 * the picture. Cloth hangs from f.loose, which passes on a share of the figure's flow.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The owl-masked astronomer, whose robe is a chart of the stars.

constexpr Colour night = rgb(0x3f56d0);
constexpr Colour plumage = rgb(0xa87b4f);
constexpr Colour down = rgb(0xf5ead2);

void back(const Figure& f) {
  const Pen orbit = f.head.at({-3, -3});
  orbit.strap({{-14, 14}, {-21, 0}, {-15, -16}, {0, -23}, {15, -17}, {21, -3}}, gold, 0.6);
  // Swings 22 degrees either side of -40, so from -62 to -18, to the left of straight up. One unit
  // of phase is a full swing, which ends where it began.
  orbit.stud(turned({0, -22}, -40 + 22 * std::sin(2 * pi * f.flow.phase)), 2.8, rgb(0x8fe8ff));
  paintCoatTails(f, rgb(0x312c7c), 50);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::slender, night);
  // The robe's y = 0 lies at y = -12 of the trunk, where the gold belt painted later covers the
  // seam. A give of 0.35 passes on about a third of the lift and flutter.
  const Pen robe = f.loose(f.trunk, {0, -12}, 0.35);
  robe.shape({{-8, 0, sharp}, {9, 0, sharp}, {18, 22}, {24, 47, sharp}, {0, 51}, {-26, 47, sharp}, {-17, 22}}, night);
  robe.line({{-24, 44}, {0, 48}, {22.5, 44}}, gold, 2.8);
  robe.line({{-13, 36}, {-6, 25, sharp}, {4, 31, sharp}, {12, 38, sharp}, {9, 18, sharp}, {0, 12}}, rgb(0xd2dcff), 0.7);
  // The same six points as the line above, so each star sits on a bend or an end of it; move both
  // together.
  for (const Vec2 star : {Vec2{-13, 36}, {-6, 25}, {4, 31}, {12, 38}, {9, 18}, {0, 12}})
    robe.sparkle(star, 3, lamplight);
  f.trunk.strap({{-8, -12}, {1, -10.5}, {9, -12}}, gold, 1.6);
  f.trunk.stud({4, -11}, 3, rgb(0x8fe8ff));
  // From the outermost pair inward, so that the middle feather is painted last and overlaps the
  // others.
  for (const double angle : {150.0, 30.0, 118.0, 58.0, 88.0})
    paintFeather(f.trunk.at({1, -38}, angle).stretched(1, 1.3), plumage);
}

void head(const Figure& f) {
  f.head.shape(
      {{-15, -19, sharp}, {-4, -12.5}, {6, -12.5}, {16, -18, sharp}, {14, -5}, {13, 6}, {3, 12.5}, {-9, 9}, {-13, -3}},
      plumage);
  f.head.trim({{6, -5, sharp}, {11, -9}, {14, -2}, {12, 7}, {6, 11, sharp}, {-4, 7}, {-7, -2}, {-2, -9}}, down);
  paintRoundEye(f.head.at({0, -0.5}, 0, 0.85), f.mood, rgb(0xffb62e), plumage);
  // The negative stretch mirrors the far eye, so that x runs toward the beak in both, and makes it
  // narrower than the near one for the turned head.
  paintRoundEye(f.head.at({10.4, -0.5}).stretched(-0.58, 0.85), f.mood, rgb(0xffb62e), plumage);
  f.head.trim({{6.2, 1, sharp}, {9, 4}, {6.6, 10, sharp}, {4.2, 4}}, rgb(0x4a3a48));
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  limb.lower.shape({{1, -4.6, sharp}, {18, -6, sharp}, {19.5, 4}, {16, 16, sharp}, {6, 9}, {-1, 4}}, night);
  limb.lower.line({{16.6, -5.6}, {18, 4}, {15, 14.4}}, gold, 2.2);
  limb.lower.sparkle({10, 3}, 2.8, lamplight);
}

// The astronomer: a scholar's hop, the robe swept wide, a finger for the stars.
constexpr Manner manner{.sink = -1,
                        .stride = 0.9,
                        .lean = -4,
                        .hunch = 6,
                        .guard = 6,
                        .beats = 2,
                        .bounce = 1.5,
                        .weight = 0.35,
                        .flutter = 1.3,
                        .spread = 1.25,
                        .flight = Flight::swim,
                        .cover = Cover::palms,
                        .gathering = Gathering::meditate,
                        .triumph = Triumph::pointUp,
                        .arrival = Arrival::stretch,
                        .reel = Reel::billow};
constexpr StrikeSet strikes{Blow::robeSweep,   Blow::palmThrust,  Blow::elbow,      Blow::skywardPalm,
                            Blow::downwardCut, Blow::airPalm,     Blow::tailWhip,   Blow::somersault,
                            Blow::plunge,      Blow::flyingSlash, Blow::flyingPalm, Blow::fleche};

}  // namespace

// The arms have an empty Cuff, whose default `from` of 1 leaves the whole lower bone bare, because
// arm() paints the sleeve there.
Costume arkel(int /*form*/) {
  return {.build = {.head = 1.15, .hands = 0.95, .feet = 0.9},
          .school = School::mystic,
          .stance = {.hips = {0, 1},
                     .lean = 4,
                     .nearHand = {13, 17},
                     .farHand = {25, -5},
                     .nearFoot = {-11, 0},
                     .farFoot = {11, 0},
                     .nearGrip = Grip::open,
                     .farGrip = Grip::open},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0x9fb2ff),
          .arms = {night, {5, 4.6, 4.6, 3}, {}, down, arm},
          .legs = {rgb(0x312c7c), {6.4, 5.4, 5.6, 3.6}, {}, gold},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
