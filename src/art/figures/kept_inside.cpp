#include "art/figures/kept_inside.h"

#include "art/figures/reach.h"
#include "art/figures/shot.h"

namespace art::figures {
namespace {

/// A beam leaves the hands where the game makes it, from its release on.
bool holdsBeam(const kinds::FighterSprite& sprite, int picture) {
  return sprite.delivery == moves::Delivery::beam &&
         (sprite.role >= kinds::Role::Special1Hold || picture >= sprite.firstKey);
}

/// A body that tumbles or lies may be lifted off the floor a little, to keep inside the view.
bool keepsAboveFloor(const kinds::FighterSprite& sprite) {
  return sprite.role >= kinds::Role::Damage2 && sprite.role <= kinds::Role::Dead;
}

/// How far to move a picture, recorded where nothing is kept, so that it keeps inside the room that the view leaves
/// it, if it can. Only a tumbling body is lifted: a figure that stands would leave the floor.
Vec2 clearingOf(cairo_surface_t* record, engine::Clearance clearance, bool lifts) {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  cairo_recording_surface_ink_extents(record, &left, &top, &width, &height);
  const auto room = [](int steps) { return steps * engine::Clearance::step; };
  const double pastLeft = std::max(-room(clearance.left) - left, 0.0);
  const double pastRight = std::max(left + width - room(clearance.right), 0.0);
  const double pastTop = std::max(-room(clearance.top) - top, 0.0);
  const double pastBottom = lifts ? std::max(top + height - room(clearance.bottom), 0.0) : 0;
  // A picture too large for the view keeps inside the nearer side.
  return {clearance.left < clearance.right ? pastLeft : -pastRight,
          clearance.top < clearance.bottom ? pastTop : -pastBottom};
}

}  // namespace

void paintKeptInside(cairo_t* cr, const kinds::FighterSprite& sprite, int picture, Shot shot, bool facesRight,
                     engine::Clearance clearance) {
  const Surface record(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  {
    const Canvas canvas(cairo_create(record.get()));
    paintShot(canvas.get(), shot, facesRight);
  }
  const Vec2 by = clearingOf(record.get(), clearance, keepsAboveFloor(sprite));
  if (holdsBeam(sprite, picture)) {
    shot.pose = handsKept(shot.pose, costumeOf(shot.look).build, {facesRight ? by.x : -by.x, by.y});
  }
  const Saved saved(cr);
  cairo_translate(cr, by.x, by.y);
  paintShot(cr, shot, facesRight);
}

}  // namespace art::figures
