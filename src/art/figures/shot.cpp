/*
 * Paints one picture of a sprite in layers, the swoosh behind the figure and the light over its
 * hand, all from the same fitted pose.
 */
#include "art/figures/shot.h"

#include "art/figures/figure.h"

namespace art::figures {
namespace {

void paintSwoosh(const Pen& pen, const Shot& shot, const Costume& costume) {
  const Limb limb = fit(shot.pose, costume.build).*shot.swoosh.limb;
  const Vec2 tip = limb.end + unit(limb.end - limb.joint) * 10;
  const Vec2 from = tip + shot.swoosh.from;
  // The halfway point of a quadratic curve from `from` to `tip` with `via` as its control point:
  // offsets of (-40, 0) and (-20, -20) give (-20, -10) from the tip.
  const Vec2 middle = mix(mix(from, tip, 0.5), tip + shot.swoosh.via, 0.5);
  const Vec2 side = across(unit(tip - middle));
  const Vec2 belly = across(unit(tip - from));
  for (const auto& [width, colour] : {std::pair(9.0, costume.accent.withAlpha(0.6)), {4.5, white.withAlpha(0.9)}}) {
    // The trail scales the width alone, so a fading swoosh thins but keeps its length.
    const double half = width * shot.trail;
    pen.patch({{from, sharp},
               middle + belly * (half * 0.6),
               tip + side * half,
               tip + unit(tip - middle) * half,
               tip - side * half,
               middle - belly * (half * 0.6)},
              colour);
  }
}

void paintPower(cairo_t* cr, const Pen& pen, const Shot& shot, const Costume& costume) {
  const Limb arm = fit(shot.pose, costume.build).nearArm;
  const Vec2 at = arm.end + turned({7, 0}, arm.endAngle);
  glow(cr, at, 8 + 16 * shot.power, costume.accent);
  pen.at(at, shot.power * 140).sparkle({}, 4 + 10 * shot.power, white);
}

/// Facing right, about the sprite's origin.
void paintFacingRight(cairo_t* cr, const Shot& shot) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  const Costume& costume = costumeOf(shot.look);
  // The floor is the sprite's bottom, 92, not floorLevel at 66, so a swoosh that dips below the
  // feet is not squashed.
  const Pen pen(cr, spriteBounds.bottom);
  if (shot.trail > 0) paintSwoosh(pen, shot, costume);
  paintFigure(cr, costume, shot.pose, shot.phase);
  if (shot.power > 0) paintPower(cr, pen, shot, costume);
}

}  // namespace

void paintShot(cairo_t* cr, const Shot& shot, bool facesRight) {
  const Saved saved(cr);
  // Everything is drawn facing right, and the mirror about x = 0 keeps the sprite's origin in
  // place.
  if (!facesRight) cairo_scale(cr, -1, 1);
  paintFacingRight(cr, shot);
}

}  // namespace art::figures
