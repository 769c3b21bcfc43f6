/*
 * Paints projectiles about the origin; those with a direction fly right. Glows go down first, then
 * the body in nested tones, then rings, blades or glints on top. Motion comes from the time alone,
 * mostly through whole turns, whole cycles or steps from one blade to the next, so that the
 * pictures can run in a loop. `orb` and `whirl` are shared building blocks, and `whirl` only lays
 * a path, which its caller has to fill.
 */
#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "core/sprites.h"
#include "moves/sprites.h"

namespace art::effects {
namespace {

void paintDart(cairo_t* cr, Moment now) {
  glow(cr, {2, 0}, 22, gale.body.withAlpha(0.7));
  // The bands draw in from both ends, but far more from the tail: the rim runs from -48 to 19, the
  // white core from -19.2 to 11.2. That keeps the heat in the head.
  fillHot(cr, gale, [&](double share) { shard(cr, {-48 * share, 0}, {6 + 13 * share, 0}, 19 * share); });
  // Two rings half a cycle apart. Each drifts back from -4 to -34 while it shrinks to half its
  // size, then starts again at the head.
  for (const double lag : {0.0, 0.5}) {
    const double age = cycle(now.time + lag);
    crescent(cr, {.radii = Vec2{6, 13} * (1 - age * 0.5), .from = -0.33, .to = 0.33, .centre = {-4 - 30 * age, 0}},
             2.4);
  }
  fillLit(cr, gale);
}

void paintCinder(cairo_t* cr, Moment now) {
  glow(cr, {3, 0}, 22, fire.body.withAlpha(0.7));
  cairo_translate(cr, 4, 0);
  comet(cr, 10, 48, {scarlet.deep, mix(scarlet.body, fire.body, 0.5), fire.bright}, now.time);
}

void orb(cairo_t* cr, double radius, const Palette& palette) {
  glow(cr, {}, radius * 1.75, palette.body);
  // The bands are pulled toward the full radius, so the white core takes up 0.52 of it instead of
  // 0.4.
  fillHot(cr, palette, [&](double share) { circle(cr, {}, radius * mix(share, 1, 0.2)); });
}

/// Blades that spiral out from one radius to another. They repeat after a `time` of 1.
void whirl(cairo_t* cr, int blades, double from, double to, double width, double time) {
  for (int i = 0; i < blades; ++i) {
    // At time 1 blade `i` lies where blade `i + 1` lay at 0, which is why the loop closes after
    // only a fraction of a turn. Any whole multiple of the time closes it too.
    const double turn = (i + time) / blades;
    ribbon(
        cr, [&](double along) { return polar(turn - along * 0.42, mix(from, to, along)); }, width, 0.35);
  }
}

void paintWindSphere(cairo_t* cr, Moment now) {
  // These blades start at 22, inside the orb of 29 that is painted next, so their pointed roots
  // are hidden.
  whirl(cr, 4, 22, 47, 9, now.time);
  fillOutlined(cr, gale.body, 1, gale.deep);
  orb(cr, 29, gale);
  whirl(cr, 3, 8, 29, 4.5, now.time + 0.3);
  fill(cr, gale.body);
  // The white blades go on last and reach 39, past the orb's edge, which ties the ball to the gust
  // around it.
  whirl(cr, 3, 12, 39, 5, now.time);
  fill(cr, white);
}

/// A black heart, split by the light that breaks out of it.
void paintRendfall(cairo_t* cr, Moment now) {
  glow(cr, {}, 46, moon.body);
  fillHot(cr, {moon.deep, moon.body, blossom.body}, [&](double share) {
    const double size = mix(share, 1, 0.55);
    // One loop turns the star by a sixth, two of its 12 points. Odd points are cut shorter than
    // even ones, so a step of one point would put short where long had been.
    star(cr, {}, {.points = 12, .inner = 25 * size, .outer = 42 * size, .turn = now.time / 6, .ragged = 0.6});
  });
  circle(cr, {}, 18);
  fillOutlined(cr, rgb(0x1c0b38), 2.2, white);
  const double turn = now.time + 0.1;
  // The bolt runs between opposite points at 30, so it crosses the dark disc of 18 and sticks out
  // on both sides. Its seed is the picture number, which gives a new shape every time.
  lightning(cr, polar(turn, 30), polar(turn + 0.5, 30), blossom, now.picture);
  glint(cr, {}, 12 + 3 * wave(2 * now.time + 0.1), turn);
  fill(cr, white);
}

/// Plates of basalt afloat on a ball of lava.
void paintBoulder(cairo_t* cr, Moment now) {
  constexpr Colour rock = rgb(0x55424a);
  // The share scales only the width. All four tones follow the same blades, each thinner than the
  // last.
  fillHot(cr, fire, [&](double share) { whirl(cr, 3, 28, 50, 13 * share, now.time); });
  glow(cr, {}, 58, fire.body);
  circle(cr, {}, 33);
  setRadial(cr, {}, 33, {{0.3, fire.bright}, {0.75, fire.body}, {1, fire.deep}});
  cairo_fill(cr);
  star(cr, {}, {.points = 3, .inner = 10, .outer = 15, .turn = now.time, .ragged = 0.3});
  fillOutlined(cr, rock, 1.1, fire.deep);
  constexpr int plates = 7;
  for (int i = 0; i < plates; ++i) {
    // The noise depends on the plate and not on the picture, so the uneven gaps turn with the ball
    // and do not flicker.
    const double turn = (i + 0.25 * noise(i, 4)) / plates + now.time;
    const double inner = mix(15, 21, noise(i, 5));
    const Vec2 peak = polar(turn + 0.01, 26);
    // The outer corners reach 32 to 36 on a ball of 33, so the plates break its outline.
    const std::array corners{polar(turn - 0.056, 32), polar(turn - 0.01, 36), polar(turn + 0.056, 32),
                             polar(turn + 0.05, inner + 2), polar(turn - 0.04, inner)};
    polygon(cr, corners);
    fillOutlined(cr, rock, 1.1, fire.deep);
    // A lighter face over the outer part of the plate, from its three outer corners in to a peak
    // at 26.
    polygon(cr, {corners[0], corners[1], corners[2], peak});
    fill(cr, rgb(0x8c7f84));
  }
}

/// A star in an armillary sphere.
void paintStarSeed(cairo_t* cr, Moment now) {
  orb(cr, 21, sap);
  // Four points look the same after a quarter turn, so turning by a quarter per loop is enough to
  // close it.
  glint(cr, {}, 36 + 5 * wave(2 * now.time + 0.1), now.time / 4);
  fill(cr, white);
  for (const double tilt : {-0.1, 0.23, 0.56}) {
    // The tilt also shifts the start, which keeps the three beads from running side by side.
    const double turn = now.time + tilt * 2;
    const Arc orbit{.radii = {33, 13}, .from = turn - 0.6, .to = turn, .tilt = tilt};
    crescent(cr, orbit, 2.6, 0.8);
    // The bead sits at the arc's leading end, and the trail is widest at 0.8, close behind it.
    circle(cr, orbit.at(1), 2.8);
    fillOutlined(cr, sap.bright, 0.9, sap.deep);
  }
}

void paintDisc(cairo_t* cr, Moment now) {
  // Everything below is laid out as if seen from above and flattened by this scale: a blade tip at
  // 46 comes to 18.4 in height.
  cairo_scale(cr, 1, 0.4);
  glow(cr, {}, 54, storm.body);
  whirl(cr, 5, 24, 46, 12, now.time * 2);
  fillOutlined(cr, storm.bright, 1.8, storm.deep);
  circle(cr, {}, 31);
  fillOutlined(cr, storm.body, 2.5, white);
  whirl(cr, 3, 8, 29, 8, now.time * 2);
  fill(cr, storm.deep);
  // The small shift up, 1.2 after the scale, lifts the hub off the disc.
  circle(cr, {0, -3}, 10);
  fillOutlined(cr, white, 3, storm.bright);
}

constexpr std::array effects{
    Effect{&core::sKiBlast1, {-50, -24, 26, 24}, paintDart}, Effect{&core::sKiBlast2, {-50, -24, 26, 24}, paintCinder},
    Effect{&moves::Orbalis, around(52), paintWindSphere},    Effect{&moves::sRendfall, around(48), paintRendfall},
    Effect{&moves::sGorvathKi, around(59), paintBoulder},    Effect{&moves::sIthranKi, around(43), paintStarSeed},
    Effect{&moves::sSpirac, {-56, -23, 56, 23}, paintDisc},
};

}  // namespace

std::span<const Effect> missiles() {
  return effects;
}

}  // namespace art::effects
