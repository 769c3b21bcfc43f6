#include "art/fighters/fighters.h"

#include "art/fighters/animation.h"
#include "art/fighters/figure.h"
#include "art/fighters/portraits.h"
#include "art/fighters/reach.h"
#include "frontend/sprites.h"

namespace art::figures {
namespace {

constexpr Box bounds{-134, -114, 134, 92};

void paintSwoosh(const Pen& pen, const Shot& shot, const Costume& costume) {
  const Limb limb = fit(shot.pose, costume.build).*shot.swoosh.limb;
  const Vec2 tip = limb.end + unit(limb.end - limb.joint) * 10;
  const Vec2 from = tip + shot.swoosh.from;
  const Vec2 middle = mix(mix(from, tip, 0.5), tip + shot.swoosh.via, 0.5);
  const Vec2 side = across(unit(tip - middle));
  const Vec2 belly = across(unit(tip - from));
  for (const auto& [width, colour] : {std::pair(9.0, costume.accent.withAlpha(0.6)), {4.5, white.withAlpha(0.9)}}) {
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
void paintShot(cairo_t* cr, const Shot& shot) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  const Costume& costume = costumeOf(shot.look);
  const Pen pen(cr, bounds.bottom);
  if (shot.trail > 0) paintSwoosh(pen, shot, costume);
  paintFigure(cr, costume, shot.pose, shot.phase);
  if (shot.power > 0) paintPower(cr, pen, shot, costume);
}

/// A beam leaves the hands where the game makes it, from its release on.
bool holdsBeam(const fighters::FighterSprite& sprite, int picture) {
  return sprite.delivery == moves::Delivery::beam &&
         (sprite.role >= fighters::Role::Special1Hold || picture >= sprite.firstKey);
}

/// Paints the shot facing the way that the sprite is drawn.
void paintFacing(cairo_t* cr, const Shot& shot, bool facesRight) {
  const Saved saved(cr);
  if (!facesRight) cairo_scale(cr, -1, 1);
  paintShot(cr, shot);
}

/// A body that tumbles or lies may be lifted off the floor a little, to keep inside the view.
bool keepsAboveFloor(const fighters::FighterSprite& sprite) {
  return sprite.role >= fighters::Role::Damage2 && sprite.role <= fighters::Role::Dead;
}

/// How far to move a picture, recorded where nothing is kept, so that it keeps inside the room that the view leaves
/// it, if it can. Only a tumbling body is lifted: a figure that stands would leave the floor.
Vec2 clearingOf(cairo_surface_t* record, engine::Clearance clear, bool lifts) {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  cairo_recording_surface_ink_extents(record, &left, &top, &width, &height);
  const auto room = [](int steps) { return steps * engine::Clearance::step; };
  const double pastLeft = std::max(-room(clear.left) - left, 0.0);
  const double pastRight = std::max(left + width - room(clear.right), 0.0);
  const double pastTop = std::max(-room(clear.top) - top, 0.0);
  const double pastBottom = lifts ? std::max(top + height - room(clear.bottom), 0.0) : 0;
  // A picture too large for the view keeps inside the nearer side.
  return {clear.left < clear.right ? pastLeft : -pastRight, clear.top < clear.bottom ? pastTop : -pastBottom};
}

void paintSprite(cairo_t* cr, const fighters::FighterSprite& sprite, int picture, bool airborne,
                 engine::Clearance clear = {}) {
  const bool facesRight = core::isDrawnFacingRight(core::infoOf(sprite.look).character);
  Shot shot = shotOf(sprite, picture, airborne);
  if (!clear.any()) {
    paintFacing(cr, shot, facesRight);
    return;
  }
  const Surface record(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  {
    const Canvas canvas(cairo_create(record.get()));
    paintFacing(canvas.get(), shot, facesRight);
  }
  const Vec2 by = clearingOf(record.get(), clear, keepsAboveFloor(sprite));
  if (holdsBeam(sprite, picture)) {
    shot.pose = handsKept(shot.pose, costumeOf(shot.look).build, {facesRight ? by.x : -by.x, by.y});
  }
  const Saved saved(cr);
  cairo_translate(cr, by.x, by.y);
  paintFacing(cr, shot, facesRight);
}

}  // namespace

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  if (const fighters::FighterSprite* fighter = fighters::asFighterSprite(sprite)) {
    Artwork artwork{bounds, [fighter](cairo_t* cr, int picture) { paintSprite(cr, *fighter, picture, false); }};
    if (hasAirborneVariant(*fighter)) {
      artwork.paintAirborne = [fighter](cairo_t* cr, int picture) { paintSprite(cr, *fighter, picture, true); };
    }
    artwork.paintClear = [fighter](cairo_t* cr, int picture, bool airborne, engine::Clearance clear) {
      paintSprite(cr, *fighter, picture, airborne && hasAirborneVariant(*fighter), clear);
    };
    return artwork;
  }
  for (const frontend::Likeness& likeness : frontend::likenesses) {
    if (&sprite == &likeness.face) return faceArtwork(likeness.character);
    if (&sprite == &likeness.portrait) return portraitArtwork(likeness.character);
  }
  return std::nullopt;
}

}  // namespace art::figures
