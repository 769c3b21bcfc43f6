#include "render/placement.h"

#include <cmath>

namespace render {
namespace {

/// A shake leaves a last small angle behind. Below this many degrees it would only blur the picture.
constexpr double leastViewAngle = 0.05;

Vec2 wholePixels(Vec2 point) {
  // Halves are common, and must round the same way whatever error the sums before left in them.
  constexpr double half = 0.5 + engine::tolerance;
  return {std::floor(point.x + half), std::floor(point.y + half)};
}

Transform stretching(Vec2 size, Size screen) {
  return Transform::scaling({screen.width / size.x, screen.height / size.y});
}

}  // namespace

Transform roomToScreen(const engine::DrawList& list, Size screen) {
  const engine::Box& view = list.view;
  Transform camera = Transform::moving({-view.left, -view.top}).then(stretching({view.width(), view.height()}, screen));
  // The camera moves by whole pixels, so that things at rest do not jitter against the stage.
  camera.origin = wholePixels(camera.origin);
  if (std::abs(list.viewAngle) < leastViewAngle) return camera;

  const Vec2 centre{screen.width / 2.0, screen.height / 2.0};
  return camera.then(Transform::moving(centre * -1))
      .then(Transform::turning(list.viewAngle))
      .then(Transform::moving(centre));
}

Transform overlayToScreen(const engine::DrawList& list, Size screen) {
  return stretching(list.overlaySize, screen);
}

Transform artworkToLayer(const engine::SpriteDraw& draw) {
  return Transform::scaling(draw.scale).then(Transform::turning(draw.angle)).then(Transform::moving(draw.position));
}

Transform artworkToLayer(const engine::BoxDraw& draw) {
  return {{draw.box.width(), 0}, {0, draw.box.height()}, {draw.box.left, draw.box.top}};
}

Transform artworkToLayer(const engine::TextDraw& draw) {
  return Transform::moving(draw.position);
}

Transform pixelsToArtwork(const art::Image& image) {
  const double pixel = 1 / image.density;
  return {{pixel, 0}, {0, pixel}, {image.left * pixel, image.top * pixel}};
}

Transform snapped(Transform pixelsToScreen) {
  if (!pixelsToScreen.keepsPixels()) return pixelsToScreen;
  return {{std::round(pixelsToScreen.across.x), 0}, {0, 1}, wholePixels(pixelsToScreen.origin)};
}

}  // namespace render
