#include "art/fighters/fighters.h"

#include "art/fighters/animation.h"
#include "art/fighters/figure.h"
#include "art/fighters/portraits.h"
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

void paintSprite(cairo_t* cr, const fighters::FighterSprite& sprite, int picture, bool airborne) {
  const Saved saved(cr);
  if (!core::isDrawnFacingRight(core::infoOf(sprite.look).character)) cairo_scale(cr, -1, 1);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  const Shot shot = shotOf(sprite, picture, airborne);
  const Costume& costume = costumeOf(shot.look);
  const Pen pen(cr, bounds.bottom);
  if (shot.trail > 0) paintSwoosh(pen, shot, costume);
  paintFigure(cr, costume, shot.pose, shot.phase);
  if (shot.power > 0) paintPower(cr, pen, shot, costume);
}

}  // namespace

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  if (const fighters::FighterSprite* fighter = fighters::asFighterSprite(sprite)) {
    Artwork artwork{bounds, [fighter](cairo_t* cr, int picture) { paintSprite(cr, *fighter, picture, false); }};
    if (hasAirborneVariant(*fighter)) {
      artwork.paintAirborne = [fighter](cairo_t* cr, int picture) { paintSprite(cr, *fighter, picture, true); };
    }
    return artwork;
  }
  for (const frontend::Likeness& likeness : frontend::likenesses) {
    if (&sprite == &likeness.face) return faceArtwork(likeness.character);
    if (&sprite == &likeness.portrait) return portraitArtwork(likeness.character);
  }
  return std::nullopt;
}

}  // namespace art::figures
