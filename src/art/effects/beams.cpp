/*
 * Paints the origin of a beam, the links of its ray and its head, for three families that differ
 * in palette, width, ornament and head shape. A link is built to repeat without a seam, while an
 * end carries a stub of ray that beamEnd erases gradually, so that it melts into the links. The
 * painters are templates over a Family, since Effect::paint is a bare function pointer. The glow
 * or halo comes first, then the hot bands, then what lies in front.
 */
#include <vector>

#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "core/special_bodies.h"
#include "moves/sprites.h"

// Every part of a beam is painted pointing right. The ray is a row of links that travel with the head, so a link's
// picture repeats along its length, and runs on a little at both ends for its neighbours to cover.

namespace art::effects {
namespace {

constexpr double linkLength = core::beamLinkLength;
constexpr double linkOverlap = 3;
// Neighbours lie linkLength apart, so reaching 3 units past both ends gives them a shared strip 6
// units wide.
constexpr double linkReach = linkLength / 2 + linkOverlap;

struct Family {
  Palette palette;
  double halfWidth;
  /// Paints what winds round one length of the ray, either behind it or in front.
  void (*ornament)(cairo_t*, Moment, bool front);
  /// Adds the head's outline, at a share of its size.
  void (*head)(cairo_t*, Moment, double share);
};

// Vorta: a torrent of wind.

void gusts(cairo_t* cr, Moment now, bool front) {
  for (const double side : {-1.0, 1.0}) {
    const double start = side * 22;
    const double flutter = wave(now.time + side / 4);
    if (front) {
      shard(cr, {-start - 30, side * 12.5}, {-start + 20, side * 12.5}, 2.6);
      shard(cr, {-start - 22, side * (27 + flutter)}, {-start + 8, side * (27 + flutter)}, 1.8);
      fill(cr, mix(gale.bright, white, 0.6));
    } else {
      fillHot(cr, gale, [&](double share) {
        const Vec2 root{start + 18, side * 13};
        tongue(cr, root, root + Vec2{-50, side * (17 + 2 * flutter)} * mix(share, 1, 0.3), 17 * share, now.time);
      });
    }
  }
}

void prowHead(cairo_t* cr, Moment now, double share) {
  const double size = mix(share, 1, 0.15);
  blob(cr, {{48 * size, 0},
            {48 * size, 0},
            {16 * size, 24 * size},
            {-24, 24 * size},
            {-24, -24 * size},
            {16 * size, -24 * size}});
  for (int i = 0; i < 3; ++i) {
    for (const double side : {-1.0, 1.0}) {
      // Three tongues follow one path down the prow: at a cycle of 0 their ages are 0, 1/3 and
      // 2/3, and by its end each has reached the next one's place. The two sides run half a loop
      // apart.
      const double age = (i + cycle(now.time + side / 4)) / 3;
      const Vec2 root{mix(22, -22, age) * size, side * mix(6, 18, age) * size};
      tongue(cr, root, root + Vec2{-36, side * 30 * size} * (0.5 + 0.6 * swell(age * 0.8)) * size, 20 * size, age);
    }
  }
}

// Lunvar: moonlight, carrying crescents and stars.

void moonCrescents(cairo_t* cr, Moment now, bool front) {
  if (front) {
    // This arc covers the right of the ring, and the back arc, which the ray hides in part, the
    // left. Their ranges overlap from 0.2 to 0.32 of a turn, so the ring shows no gap where it
    // passes behind.
    crescent(cr, {.radii = {13, 23}, .from = -0.32, .to = 0.32}, 6.5);
    glint(cr, {-32, -19}, 5 + 2.5 * wave(now.time));
    glint(cr, {36, 19}, 5 - 2.5 * wave(now.time));
    fillLit(cr, moon);
  } else {
    crescent(cr, {.radii = {13, 23}, .from = 0.2, .to = 0.8}, 3);
    fill(cr, moon.deep);
  }
}

void crescentHead(cairo_t* cr, Moment now, double share) {
  const double horns = 0.27 + 0.012 * wave(now.time) + 0.07 * share;
  crescent(cr, {.radii = {34, 38}, .from = -horns, .to = horns, .centre = {-6, 0}}, 25 * share);
  circle(cr, {}, (23 + 1.5 * wave(now.time)) * share);
}

// Dremmin: a needle of heat that crackles.

void crackle(cairo_t* cr, Moment now, bool front) {
  const double side = front ? 1 : -1;
  const double start = front ? -44 : -4;
  lightning(cr, {start, side * 13 * wave(now.time + 0.125)}, {start + 48, -side * 15 * wave(now.time + 0.125)}, fire,
            now.picture);
}

void barbedHead(cairo_t* cr, Moment now, double share) {
  shard(cr, {-44, 0}, {14 + 34 * share, 0}, 36 * share);
  for (const double side : {-1.0, 1.0}) {
    const Vec2 root{16, 0};
    shard(cr, root + Vec2{-46, side * (38 + 3 * wave(now.time))} * mix(share, 1, 0.4), root, 17 * share);
    shard(cr, Vec2{-52, side * (24 - 3 * wave(now.time))} * mix(share, 1, 0.4), {-6, 0}, 11 * share);
  }
}

constexpr Family vorta{gale, 18, gusts, prowHead};
constexpr Family lunvar{moon, 14, moonCrescents, crescentHead};
constexpr Family dremmin{scarlet, 10, crackle, barbedHead};

/// Fades in and out over the overlaps, where two links add up to one.
void linkHalo(cairo_t* cr, const Family& family) {
  const double reach = family.halfWidth + 16;
  const Colour light = family.palette.body;
  setLinear(cr, {0, -reach}, {0, reach},
            {{0, light.withAlpha(0)}, {0.5, light.withAlpha(0.8)}, {1, light.withAlpha(0)}});
  const Pattern ends(cairo_pattern_create_linear(-linkReach, 0, linkReach, 0));
  // The gradient spans 2 * linkReach, so this share is 5.4 of the 6 shared units. Midway both
  // links have an alpha of 3 / 5.4 = 0.56, and one over the other gives about 0.8.
  constexpr double fade = 0.9 * linkOverlap / linkReach;  // Two halves blend to a little less than a whole.
  for (const auto& [at, alpha] : {std::pair{0.0, 0}, {fade, 1}, {1 - fade, 1}, {1.0, 0}}) {
    cairo_pattern_add_color_stop_rgba(ends.get(), at, 0, 0, 0, alpha);
  }
  // The mask lends its alpha to the light set as the source above. Cairo pads a gradient with its
  // end stops, which are clear here, so no light falls beyond the link.
  cairo_mask(cr, ends.get());
}

void linkBand(cairo_t* cr, double halfWidth, double ripple, double phase) {
  constexpr int steps = 24;
  std::vector<Vec2> outline;
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i <= steps; ++i) {
      // Side -1 runs left to right along the top and side 1 back along the bottom, so the points
      // go round in order. The extra unit puts the cut ends outside linkBounds.
      const double x = -side * mix(-1, 1, static_cast<double>(i) / steps) * (linkReach + 1);
      const double along = x / linkLength;
      // The position enters with one and two whole cycles per link, so the edges of neighbours
      // meet. A factor such as 1.5 would leave a step at the joins.
      const double swelling = wave(along + side * 0.12) + 0.5 * wave(2 * along + phase + side * 0.2);
      outline.push_back({x, side * (halfWidth + ripple * swelling)});
    }
  }
  polygon(cr, outline);
}

template <const Family& family>
void paintLink(cairo_t* cr, Moment now) {
  const auto ornaments = [&](bool front) {
    // The copies one link to either side bring in what sticks out of the neighbours, so an
    // ornament is not cut off at a join.
    for (const double shift : {-linkLength, 0.0, linkLength}) {
      const Saved saved(cr);
      cairo_translate(cr, shift, 0);
      family.ornament(cr, now, front);
    }
  };
  linkHalo(cr, family);
  ornaments(false);
  fillHot(cr, family.palette, [&](double share) {
    linkBand(cr, family.halfWidth * share, family.halfWidth * mix(0.11, 0.03, share), now.time + share);
  });
  ornaments(true);
}

/// Paints an end of the beam, whose bands run on along the ray as far as `neck` and melt into the ray's own.
void beamEnd(cairo_t* cr, const Family& family, double neck, const std::function<void(double share)>& shape) {
  fillHot(cr, family.palette, [&](double share) {
    const double half = family.halfWidth * share;
    // The neck is negative for a head, whose ray lies to the left, and positive for an origin, so
    // the corners have to be sorted.
    rectangle(cr, {std::min(neck, 0.0), -half, std::max(neck, 0.0), half});
    shape(share);
  });
  const Saved saved(cr);
  // Takes paint away, from nothing at 0.65 of the neck to all of it at the neck and beyond,
  // including the glow painted earlier. The rectangle's width is the signed neck: -68 covers -44.2
  // to -112.2, and 58 covers 37.7 to 95.7.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  setLinear(cr, {neck * 0.65, 0}, {neck, 0}, {{0, ink.withAlpha(0)}, {1, ink}});
  cairo_rectangle(cr, neck * 0.65, -60, neck, 120);
  cairo_fill(cr);
}

template <const Family& family>
void paintHead(cairo_t* cr, Moment now) {
  glow(cr, {4, 0}, 54, family.palette.body);
  beamEnd(cr, family, -68, [&](double share) { family.head(cr, now, share); });
}

template <const Family& family>
void paintOrigin(cairo_t* cr, Moment now) {
  const double radius = family.halfWidth + 3 + wave(now.time);
  glow(cr, {6, 0}, radius + 24, family.palette.body);
  beamEnd(cr, family, 58, [&](double share) {
    const double size = mix(share, 1, 0.25);
    circle(cr, {8, 0}, radius * size);
    for (int i = -3; i <= 3; ++i) {
      // The noise depends on the spike and the picture but not on share, so the bands of a spike
      // stay nested while it flickers. Index 0 is left out because it would point along the ray.
      const double reach = radius + mix(12, 28, noise(i, now.picture)) - std::abs(i) * 2;
      if (i != 0) shard(cr, Vec2{8, 0} + polar(i * 0.075 + (i < 0 ? -0.04 : 0.04), reach * size), {8, 0}, 17 * size);
    }
  });
  // This ripple comes after beamEnd, which would otherwise fade it on its way from x = 21 towards
  // 51.
  const double age = now.time + 0.1;
  crescent(
      cr, {.radii = Vec2{0.3, 1} * (radius + mix(17, 6, age)), .from = -0.42, .to = 0.42, .centre = {18 + 30 * age, 0}},
      mix(5, 2, age));
  fillLit(cr, family.palette);
}

constexpr Box originBounds{-42, -52, 62, 52};
constexpr Box linkBounds{-linkReach, -36, linkReach, 36};
// The left edge lies just past the head's neck at -68, where beamEnd has left nothing to show.
constexpr Box headBounds{-70, -58, 60, 58};

constexpr std::array effects{
    Effect{&moves::sBeamOrigin, originBounds, paintOrigin<vorta>},
    Effect{&moves::sTrail10, linkBounds, paintLink<vorta>},
    Effect{&moves::sTrail11, linkBounds, paintLink<vorta>},
    Effect{&moves::sTrail279, linkBounds, paintLink<vorta>},
    Effect{&moves::vorta2, headBounds, paintHead<vorta>},
    Effect{&moves::vorta3, headBounds, paintHead<vorta>},
    Effect{&moves::vorta4, headBounds, paintHead<vorta>},
    Effect{&moves::vorta5, headBounds, paintHead<vorta>},

    Effect{&moves::sLunvar, originBounds, paintOrigin<lunvar>},
    Effect{&moves::sTrail1326, linkBounds, paintLink<lunvar>},
    Effect{&moves::sTrail1327, linkBounds, paintLink<lunvar>},
    Effect{&moves::sLunvarAura, headBounds, paintHead<lunvar>},
    Effect{&moves::sLunvarAura1, headBounds, paintHead<lunvar>},

    Effect{&moves::sDremminGun, originBounds, paintOrigin<dremmin>},
    Effect{&moves::sTrail1486, linkBounds, paintLink<dremmin>},
    Effect{&moves::sTrail1487, linkBounds, paintLink<dremmin>},
    Effect{&moves::sDremminGunAura, headBounds, paintHead<dremmin>},
    Effect{&moves::sDremminGunAura1, headBounds, paintHead<dremmin>},
};

}  // namespace

std::span<const Effect> beams() {
  return effects;
}

}  // namespace art::effects
