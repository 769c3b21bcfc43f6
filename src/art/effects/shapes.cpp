/*
 * Builds the outlines and layered fills from which the effects are put together. Outline functions
 * only add to the current path; the painting ones lay a path and fill it, tone by tone where there
 * are several. Most long shapes come down to `strip`, which gives a line a varying width: `ribbon`
 * and `crescent` use it directly, `comet` through `tongue`. `fireball` and `cloud` share `billow`
 * and a list of puffs. Irregularity comes from seeded noise, so the same seed has to be passed
 * wherever a shape must keep its form from one band to the next.
 */
#include "art/effects/shapes.h"

#include <vector>

namespace art::effects {
namespace {

/// The unit vector to the left of one who goes along `direction`.
Vec2 normalOf(Vec2 direction) {
  const double length = std::hypot(direction.x, direction.y);
  // Without this check a zero direction would divide by zero. The zero vector makes a strip or
  // shard collapse to no width there.
  return length > 0 ? leftOf(direction) * (1 / length) : Vec2{};
}

template <int steps>
void strip(cairo_t* cr, const std::function<Vec2(double)>& line, const std::function<double(double)>& halfWidth) {
  // One side is filled from the front and the other from the back, so the points go once round the
  // shape. With 26 steps there are 54, and step 0 sets the first and the last.
  std::array<Vec2, 2 * steps + 2> outline;
  for (int i = 0; i <= steps; ++i) {
    const double along = static_cast<double>(i) / steps;
    const Vec2 middle = line(along);
    // The direction comes from a point slightly further on, so `line` is also asked for 1.01 and
    // has to carry on past its end.
    const Vec2 side = normalOf(line(along + 0.01) - middle) * halfWidth(along);
    outline[i] = middle + side;
    outline[outline.size() - 1 - i] = middle - side;
  }
  polygon(cr, outline);
}

/// A round shape with a few lobes.
void billow(cairo_t* cr, Vec2 centre, double radius, int seed) {
  constexpr int lobes = 5;
  // The inner noise uses `i % lobes`, so the last dent is the first one a full turn later and the
  // outline meets itself.
  const auto dent = [&](int i) { return noise(seed, 13) + (i + 0.5 * noise(i % lobes, seed)) / lobes; };
  const Vec2 start = centre + polar(dent(0), radius * 0.85);
  cairo_move_to(cr, start.x, start.y);
  for (int i = 0; i < lobes; ++i) {
    // Dents lie at 0.85 of the radius and the curve's handles at 1.2, which makes the edge bulge
    // between dents.
    const Vec2 leaving = centre + polar(mix(dent(i), dent(i + 1), 0.2), radius * 1.2);
    const Vec2 arriving = centre + polar(mix(dent(i), dent(i + 1), 0.8), radius * 1.2);
    const Vec2 end = centre + polar(dent(i + 1), radius * 0.85);
    cairo_curve_to(cr, leaving.x, leaving.y, arriving.x, arriving.y, end.x, end.y);
  }
  cairo_close_path(cr);
}

}  // namespace

void star(cairo_t* cr, Vec2 centre, const Star& shape) {
  const double step = 1.0 / shape.points;
  const auto tip = [&](int i) {
    const int point = i % shape.points;
    // Odd points lose 0.55 of `ragged` before the noise adds more. With an outer radius of 40, an
    // inner of 7 and `ragged` 0.7, they reach 27.3 at most, which gives a beat of long and short
    // rays.
    const double shortfall = shape.ragged * (point % 2 * 0.55 + 0.45 * noise(point, shape.seed));
    const double skew = shape.ragged * (noise(point, shape.seed + 1) - 0.5) * 0.7;
    return centre + polar(shape.turn + (i + skew) * step, mix(shape.outer, shape.inner, shortfall));
  };
  cairo_move_to(cr, tip(0).x, tip(0).y);
  for (int i = 0; i < shape.points; ++i) {
    // Both handles lie on the inner radius, so the sides curve in and the rays come out as spikes.
    // `tip(points)` is the first tip again, one turn on.
    const Vec2 leaving = centre + polar(shape.turn + (i + 0.2) * step, shape.inner);
    const Vec2 arriving = centre + polar(shape.turn + (i + 0.8) * step, shape.inner);
    const Vec2 next = tip(i + 1);
    cairo_curve_to(cr, leaving.x, leaving.y, arriving.x, arriving.y, next.x, next.y);
  }
  cairo_close_path(cr);
}

void glint(cairo_t* cr, Vec2 centre, double radius, double turn) {
  star(cr, centre, {.points = 4, .inner = radius * 0.14, .outer = radius, .turn = turn});
}

void shard(cairo_t* cr, Vec2 from, Vec2 to, double width) {
  const Vec2 belly = mix(from, to, 0.7);
  const Vec2 side = normalOf(to - from) * (width / 2);
  polygon(cr, {from, belly + side, to, belly - side});
}

void ribbon(cairo_t* cr, const std::function<Vec2(double)>& line, double width, double belly) {
  strip<26>(cr, line, [&](double along) {
    // Maps the way up to `belly` onto the first half of the swell and the rest onto the second.
    // With a belly of 0.35, the point 0.175 gives 0.25, or 0.71 of the full width. `belly` must
    // lie strictly between 0 and 1, or one of the two divides by zero.
    return width / 2 * swell((progress(along, 0, belly) + progress(along, belly, 1)) / 2);
  });
}

Vec2 Arc::at(double share) const {
  // The angle is taken on a unit circle, which is then stretched by the radii along two axes
  // turned by `tilt`. A share above 1 runs on past `to`.
  const Vec2 unit = polar(mix(from, to, share), 1);
  return centre + polar(tilt, unit.x * radii.x) + polar(tilt + 0.25, unit.y * radii.y);
}

void crescent(cairo_t* cr, const Arc& arc, double width, double belly) {
  ribbon(
      cr, [&](double along) { return arc.at(along); }, width, belly);
}

void tongue(cairo_t* cr, Vec2 root, Vec2 tip, double width, double phase) {
  const Vec2 side = normalOf(tip - root);
  const auto line = [&](double along) {
    // The swing grows from nothing at the root, so the flame stays fixed to its ball while the tip
    // snakes. A `phase` of 1 more gives the same shape.
    return mix(root, tip, along) + side * (width * 0.38 * along * wave(along * 0.9 - phase));
  };
  circle(cr, root, width / 2);
  // The half width starts at `width / 2`, the radius of the round root, so the two join without a
  // step.
  strip<14>(cr, line, [&](double along) { return width / 2 * (1 - along) * (1 + along * (1 - along)); });
}

void fillHot(cairo_t* cr, const Palette& palette, const std::function<void(double share)>& shape) {
  // Runs from the largest band to the smallest, each painted over the last. `shape` is called once
  // per band and should only add to the path, since the fill that follows gives it its colour.
  for (const auto& [colour, share] : bands(palette)) {
    shape(share);
    fill(cr, colour);
  }
}

void fillLit(cairo_t* cr, const Palette& palette) {
  const Saved saved(cr);
  // With mitred joins the outline would shoot far out past needle-sharp tips.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  fillOutlined(cr, mix(palette.bright, white, 0.5), 0.8, mix(palette.body, palette.deep, 0.3));
}

void erase(cairo_t* cr) {
  const Saved saved(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
}

void lightning(cairo_t* cr, Vec2 from, Vec2 to, const Palette& palette, int seed) {
  constexpr int kinks = 6;
  // This is square to the bolt and just as long, so the kinks grow with the distance.
  const Vec2 side{(to - from).y, (from - to).x};
  std::array<Vec2, kinks + 1> line;
  for (int i = 0; i <= kinks; ++i) {
    // The ends are shifted as well, so a bolt starts and stops near the given points, not exactly
    // on them.
    const double along = (i + 0.7 * (noise(i, seed + 1) - 0.5)) / kinks;
    line[i] = mix(from, to, along) + side * ((i % 2 - 0.5) * 0.3 * noise(i, seed));
  }
  for (const auto& [colour, width] : {std::pair{palette.body, 4.6}, std::pair{white, 2.0}}) {
    // A stroke has one width, so each piece is stroked by itself to taper the bolt. The glow is
    // about 2 wide in the end pieces and 4.5 in the middle ones. It is finished before the white
    // core starts.
    for (int i = 0; i < kinks; ++i) {
      polyline(cr, {line[i], line[i + 1]});
      stroke(cr, colour, width * (0.25 + 0.75 * swell((i + 0.5) / kinks)));
    }
  }
}

void sparks(cairo_t* cr, const Spray& spray, const Palette& palette, double time) {
  for (int i = 0; i < spray.count; ++i) {
    // Each spark has its own life, from 0.6 to 1, so they die out one after another.
    const double age = time / mix(0.6, 1, noise(i, spray.seed + 2));
    if (age >= 1) continue;
    const double turn = (i + 0.8 * noise(i, spray.seed)) / spray.count;
    const double reach = mix(spray.from, spray.to, mix(0.55, 1, noise(i, spray.seed + 1)));
    // Sparks are already about 0.39 of the way out at time 0, so the first picture shows a burst
    // and not a dot.
    const double front = mix(spray.from, reach, easeOut(mix(0.15, 1, age)));
    const double length = (reach - spray.from) * 0.45 * (1 - age) + 2;
    shard(cr, polar(turn, front - length), polar(turn, front), spray.width * (1 - age));
  }
  fillLit(cr, palette);
}

void shockwave(cairo_t* cr, Vec2 radii, double width, Colour colour, double time) {
  if (time >= 1) return;
  const Vec2 size = radii * mix(0.35, 1, easeOut(time));
  // The thickness is measured along x, and the same share is cut from y, so a flat ring is thinner
  // above and below. Radii of 30 and a width of 3.5 start with a size of 10.5 and a hole of two
  // thirds.
  const double hollow = 1 - width * (1 - time) * (1 - time) / size.x;
  const Saved saved(cr);
  // Both ellipses wind the same way, so the usual rule would fill the hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ellipse(cr, {}, size.x, size.y);
  ellipse(cr, {}, size.x * hollow, size.y * hollow);
  fill(cr, colour);
}

void cloud(cairo_t* cr, std::span<const Puff> puffs, const Palette& palette, double decay) {
  const Saved saved(cr);
  // Each tone replaces the one beneath instead of blending with it, so the cloud has the same
  // opacity where bands overlap. It also replaces whatever was painted there before.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const double density = 1 - decay * decay * 0.8;
  for (const auto& [colour, share] : {Band{palette.deep, 1}, Band{palette.body, 0.86}, Band{palette.bright, 0.52}}) {
    for (int i = 0; const Puff& puff : puffs) {
      // Puffs begin to shrink at a decay of 0.2 and each has its own end, so gaps open between
      // them. A radius of 20 with an end of 0.8 is about 14 at decay 0.5. The count starts anew
      // for each band, which gives a puff the same lobes in all three tones.
      const double radius = puff.radius * std::sqrt(1 - progress(decay, 0.2, mix(0.8, 1.15, noise(++i, 12))));
      billow(cr, puff.centre + Vec2{-0.45, -0.85} * (radius * (1 - share)), radius * share, i);
    }
    fill(cr, colour.withAlpha(density));
  }
}

void fireball(cairo_t* cr, double radius, int billows, const Palette& smoke, double time) {
  const Saved saved(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);  // There are many edges, and none is seen for long.
  const double size = radius * mix(0.66, 1, easeOut(time));
  std::vector<Puff> puffs;
  for (int i = 0; i < billows; ++i) {
    // Starts at the rim and works inward. The root, with the golden turn, spreads the puffs evenly
    // over the disc; those near the middle are made larger, to leave no holes.
    const double out = std::sqrt(1 - 1.0 * i / billows);
    const Vec2 centre = polar(i * goldenTurn, size * 0.7 * out) - Vec2{0, radius * 0.2 * time * time};
    puffs.push_back({centre, size * mix(0.27, 0.38, noise(i, 5)) * mix(1.4, 0.92, out)});
  }
  // Smoke goes down before the fire, so it shows only as the flames draw back. Its decay does not
  // begin until time 0.45.
  if (time > 0.25) cloud(cr, puffs, smoke, progress(time, 0.45, 1));

  for (const auto& [colour, share] : bands(fire)) {
    // Hotter bands go out sooner: the white core shrinks from time 0.1 and is gone by about 0.5,
    // the deep red from 0.25 until 0.7.
    const double heat = std::sqrt(1 - progress(time, 0.25 * share, mix(0.36, 0.7, share)));
    for (int i = 0; const Puff& puff : puffs) billow(cr, puff.centre * (share * heat), puff.radius * share * heat, ++i);
    fill(cr, colour);
  }
}

void comet(cairo_t* cr, double radius, double length, const Palette& palette, double time) {
  fillHot(cr, palette, [&](double share) {
    const double size = radius * share;
    // Moves the hotter bands toward the front while they stay inside the rim. For a radius of 24
    // the core is 9.6 in size and sits 5 ahead.
    const Vec2 heart{(radius - size) * 0.35, 0};
    tongue(cr, heart, {-length * share, 0}, 2 * size, time);
    for (const double side : {-1.0, 1.0}) {
      // The side flames vary from 0.48 to 0.76 of the length. They are half a cycle apart, so one
      // stretches while the other draws in.
      const double reach = length * share * (0.62 + 0.14 * wave(time + side * 0.25));
      tongue(cr, heart + Vec2{-0.2, side * 0.5} * size, {-reach, side * size * 1.05}, size * 0.9, time + side * 0.2);
    }
  });
}

}  // namespace art::effects
