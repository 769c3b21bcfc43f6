/*
 * Matches a sprite of the game with the functions that paint it: a fighter's pictures, or else a
 * face or portrait. For a fighter the painters are closures that work out the shot anew at each
 * call, and paint it freely or kept inside a limited view.
 */
#include "art/figures/figures.h"

#include "art/figures/kept_inside.h"
#include "art/figures/portraits.h"
#include "art/figures/shot.h"
#include "frontend/sprites.h"

namespace art::figures {
namespace {

void paintSprite(cairo_t* cr, const kinds::FighterSprite& sprite, int picture, bool airborne,
                 engine::Clearance clearance = {}) {
  const bool facesRight = core::isDrawnFacingRight(core::infoOf(sprite.look).character);
  const Shot shot = shotOf(sprite, picture, airborne);
  if (clearance.limited()) {
    paintKeptInside(cr, sprite, picture, shot, facesRight, clearance);
  } else {
    paintShot(cr, shot, facesRight);
  }
}

}  // namespace

// The closures hold a pointer to the sprite and no copy, so the sprite must outlive the artwork.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  if (const kinds::FighterSprite* fighter = kinds::asFighterSprite(sprite)) {
    Artwork artwork{spriteBounds, [fighter](cairo_t* cr, int picture) { paintSprite(cr, *fighter, picture, false); }};
    if (hasAirborneVariant(*fighter)) {
      artwork.paintAirborne = [fighter](cairo_t* cr, int picture) { paintSprite(cr, *fighter, picture, true); };
    }
    artwork.paintKept = [fighter](cairo_t* cr, int picture, bool airborne, engine::Clearance clearance) {
      paintSprite(cr, *fighter, picture, airborne && hasAirborneVariant(*fighter), clearance);
    };
    return artwork;
  }
  // Sprites are told apart by address, so the loop has to go by reference: a copy would never
  // match.
  for (const frontend::Likeness& likeness : frontend::likenesses) {
    if (&sprite == &likeness.face) return faceArtwork(likeness.character);
    if (&sprite == &likeness.portrait) return portraitArtwork(likeness.character);
  }
  return std::nullopt;
}

}  // namespace art::figures
