/*
 * Draws building parts and hangings from a few flat layers in light, body and shade tones. Round
 * things, from domes to lantern glass, go through one routine that shades a profile as if turned
 * on a lathe. Hanging things share a Swag, which gives points along the curve. Most functions
 * paint at once, but the archway leaves its path open for the caller to fill, so several can share
 * one fill.
 */
#include "art/stages/scenery/buildings.h"

#include <cmath>

#include "art/stages/scenery/floor.h"

namespace art::stages {
namespace {

void shadeTurned(cairo_t* cr, Vec2 foot, std::span<const Vec2> profile, const Tones& tones) {
  // The profile holds pairs of radius and height above the foot. The outline climbs one side and
  // comes back down the other, with `from` and `to` as shares of the radius: at radius 20 the
  // light band runs from 9 to 17.6 right of the axis. Layers go from widest to narrowest, which
  // leaves shade on the left third.
  const auto band = [&](double from, double to, Colour colour) {
    std::vector<Vec2> outline(2 * profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
      outline[i] = foot + Vec2{profile[i].x * from, -profile[i].y};
      outline[outline.size() - 1 - i] = foot + Vec2{profile[i].x * to, -profile[i].y};
    }
    polygon(cr, outline);
    fill(cr, colour);
  };
  band(-1, 1, tones.shade);
  band(-0.35, 1, tones.body);
  band(0.45, 0.88, tones.light);
}

int piecesOf(const Swag& swag, double length) {
  // The length is estimated from the span and twice the sag. A span of 124 with sag 12 gives about
  // 126, or 10 pieces of 13. Adding one keeps the count above zero, as callers divide by it.
  return static_cast<int>(std::hypot(swag.to.x - swag.from.x, swag.to.y - swag.from.y, 2 * swag.sag) / length) + 1;
}

}  // namespace

void turned(cairo_t* cr, Vec2 foot, std::initializer_list<Vec2> profile, const Tones& tones) {
  shadeTurned(cr, foot, profile, tones);
}

void dome(cairo_t* cr, Vec2 foot, double radius, const Tones& tones) {
  std::vector<Vec2> profile;
  // The limit of 91 lets the last step, 90, through, so the profile closes at the top. The angle
  // is negated because profile heights count upward.
  for (const double degrees : steps(0, 91, 7.5)) profile.push_back(engine::rotated({radius, 0}, -degrees));
  shadeTurned(cr, foot, profile, tones);
}

void block(cairo_t* cr, const Box& box, const Tones& tones) {
  // The cap of 22 percent leaves room for the body tone on thin blocks: a width of 6 gets a bevel
  // of 1.32 instead of 2.5.
  const double bevel = std::min({box.width() * 0.22, box.height() * 0.22, 2.5});
  rectangle(cr, box);
  fill(cr, tones.shade);
  rectangle(cr, {box.left + bevel, box.top, box.right, box.bottom - bevel});
  fill(cr, tones.light);
  rectangle(cr, {box.left + bevel, box.top + bevel, box.right - bevel, box.bottom - bevel});
  fill(cr, tones.body);
}

void masonry(cairo_t* cr, const Box& box, Vec2 stone, const Tones& tones) {
  Scatter scatter(static_cast<int>(box.top));
  rectangle(cr, box);
  fill(cr, tones.shade);
  for (const double y : steps(box.top, box.bottom - 2, stone.y)) {
    double x = box.left;
    while (x < box.right - 1) {
      const double wanted = x + stone.x * scatter.between(0.6, 1.4);
      // A stone that would leave a gap under 30 percent of the usual width is stretched to the
      // edge instead, so no slivers appear. With stones of 34 that means under 10.2. The usual
      // width must be positive, or x would never advance and the loop would not end.
      const double end = wanted > box.right - stone.x * 0.3 ? box.right : wanted;
      const double lit = scatter.between(-0.5, 0.3);
      rectangle(cr, {x + 1, y + 1, end, std::min(y + stone.y, box.bottom)});
      fill(cr, toneAt(tones, lit));
      rectangle(cr, {x + 1, y + 1, end, y + 2});
      fill(cr, toneAt(tones, lit + 0.5));
      x = end;
    }
  }
}

void archway(cairo_t* cr, Vec2 sill, double halfWidth, double height) {
  cairo_move_to(cr, sill.x - halfWidth, sill.y);
  // The centre sits one radius below the crown, so `height` includes the round top and should not
  // be less than `halfWidth`. Going from pi to 0, cairo adds a full turn to the end angle, which
  // takes the arc over the top.
  cairo_arc(cr, sill.x, sill.y - height + halfWidth, halfWidth, pi, 0);
  cairo_line_to(cr, sill.x + halfWidth, sill.y);
  cairo_close_path(cr);
}

void balustrade(cairo_t* cr, double height, double spacing, const Tones& tones) {
  const double top = floorBack - height;
  for (const double x : steps(scene.left, scene.right, spacing)) {
    turned(cr, {x, floorBack}, {{1.8, 4}, {3.6, height * 0.35}, {1.4, height * 0.7}, {2.6, height}}, tones);
  }
  block(cr, {scene.left - 4, top - 3, scene.right + 4, top + 3}, tones);
  block(cr, {scene.left - 4, floorBack - 5, scene.right + 4, floorBack + 1}, tones);
  // Posts come after the rails to cover them, and begin at a half gap, so the nearest stand 75
  // either side of the middle.
  for (const double x : steps(middle - 4.5 * 150, scene.right, 150)) {
    block(cr, {x - 7, top - 5, x + 7, floorBack + 2}, tones);
    block(cr, {x - 9, top - 9, x + 9, top - 4}, tones);
    turned(cr, {x, top - 9}, {{2, 0}, {4.5, 3}, {4.5, 6}, {0, 11}}, tones);
  }
}

void rope(cairo_t* cr, const Swag& swag, Colour colour, double width) {
  // At its midpoint a cubic curve takes three quarters of the control points' drop, so 4/3 makes
  // the rope hang by exactly `sag`: for 12, the controls drop 16.
  const Vec2 pull{0, swag.sag * 4 / 3};
  const Vec2 leaving = mix(swag.from, swag.to, 1.0 / 3) + pull;
  const Vec2 arriving = mix(swag.from, swag.to, 2.0 / 3) + pull;
  cairo_move_to(cr, swag.from.x, swag.from.y);
  cairo_curve_to(cr, leaving.x, leaving.y, arriving.x, arriving.y, swag.to.x, swag.to.y);
  stroke(cr, colour, width);
}

void chain(cairo_t* cr, const Swag& swag, const Tones& tones) {
  const int links = piecesOf(swag, 13);
  for (int i = 0; i < links; ++i) {
    const Vec2 centre = swag.at((i + 0.5) / links);
    const Vec2 next = swag.at((i + 1.5) / links);
    ellipse(cr, centre, 5, 2.8, std::atan2(next.y - centre.y, next.x - centre.x));
    stroke(cr, tones.body, 1.6);
    line(cr, mix(centre, next, 0.25), mix(centre, next, 0.75));
    stroke(cr, tones.light, 1.8);
  }
}

void bunting(cairo_t* cr, const Swag& swag, Colour cord, std::initializer_list<Colour> flags) {
  const int count = piecesOf(swag, 17);
  for (int i = 0; i < count; ++i) {
    const Vec2 tip = swag.at((i + 0.5) / count) + Vec2{5 * noise(i), 14};
    polygon(cr, {swag.at((i + 0.15) / count), swag.at((i + 0.85) / count), tip});
    // Colours repeat in order along the cord. The list must not be empty, because the remainder
    // would divide by zero.
    fill(cr, flags.begin()[i % flags.size()]);
  }
  rope(cr, swag, cord, 0.9);
}

void banner(cairo_t* cr, const Box& box, const Tones& cloth, Colour trim) {
  const double half = box.width() / 2;
  const double drop = box.height();
  const Placed placed(cr, {box.centre().x, box.top});
  polygon(cr, {{-half, 0}, {half, 0}, {half, drop}, {0, drop - half}, {-half, drop}});
  fill(cr, cloth.body);
  polygon(cr, {{-half, 0}, {-half * 0.2, 0}, {-half * 0.55, drop - half * 0.45}, {-half, drop}});
  fill(cr, cloth.shade);
  lens(cr, {half * 0.4, 0}, {half * 0.5, drop - half}, half * 0.3);
  fill(cr, cloth.light);
  const double hem = half - 2.5;
  // The hem stays on the path and is stroked together with the badge's rays below.
  polyline(cr, {{-hem, 0}, {-hem, drop - 6}, {0, drop - half - 4}, {hem, drop - 6}, {hem, 0}});
  const Vec2 badge{0, drop - half * 2.6};
  for (const double degrees : steps(0, 360, 45)) {
    line(cr, badge + engine::rotated({half * 0.45, 0}, degrees), badge + engine::rotated({half * 0.62, 0}, degrees));
  }
  stroke(cr, trim, 1.1);
  circle(cr, badge, half * 0.3);
  rectangle(cr, {-half - 4, -2, half + 4, 2}, 2);
  fill(cr, trim);
}

void lantern(cairo_t* cr, Vec2 hook, const Tones& frame, Colour light) {
  glow(cr, hook + Vec2{0, 16}, 38, light.withAlpha(0.55));
  // Everything hangs down from the hook: roof from 0 to 10, glass from 10 to 23, base to 27. The
  // glow is painted first so that it stays behind the frame.
  turned(cr, hook + Vec2{0, 23}, {{4.5, 0}, {6.5, 13}}, {white, light, light});
  turned(cr, hook + Vec2{0, 10}, {{8.5, 0}, {2, 5}, {0.7, 10}}, frame);
  turned(cr, hook + Vec2{0, 27}, {{0, 0}, {5.5, 3}, {5.5, 4.5}}, frame);
  for (const double x : {-6.0, 0.0, 6.0}) line(cr, hook + Vec2{x, 10}, hook + Vec2{x * 0.75, 23});
  stroke(cr, frame.shade, 0.9);
}

}  // namespace art::stages
