/*
 * Paints the icon's artwork into a square Cairo surface, converts its pixels in place to straight
 * alpha and hands them to SDL as the window's icon. Without artwork the surface stays transparent.
 */
#include "platform/icon.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "art/image.h"
#include "frontend/sprites.h"

namespace platform {
namespace {

/// Cairo's colours are multiplied by their alpha, and those of a window's icon are not.
std::uint32_t unmultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
  if (alpha == 0) return 0;
  // At alpha 128, a stored 64 becomes 64 * 255 / 128 = 127.
  const auto channel = [=](int shift) { return (pixel >> shift & 0xff) * 255 / alpha << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

art::Surface paintIcon(int side) {
  art::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
  if (const std::optional<art::Artwork> artwork = art::findArtwork(frontend::sIcon)) {
    const engine::Box& bounds = artwork->bounds;
    const double scale = side / std::max(bounds.width(), bounds.height());
    const art::Canvas canvas(cairo_create(surface.get()));
    // Cairo applies these to the drawing in reverse: the artwork's centre moves to the origin, is
    // scaled, then goes to the icon's middle.
    cairo_translate(canvas.get(), side / 2.0, side / 2.0);
    cairo_scale(canvas.get(), scale, scale);
    cairo_translate(canvas.get(), -bounds.centre().x, -bounds.centre().y);
    art::paintPicture(canvas.get(), *artwork, 0);
  }
  cairo_surface_flush(surface.get());
  return surface;
}

void setIcon(SDL_Window* window) {
  constexpr int side = 128;
  const art::Surface icon = paintIcon(side);
  const std::span pixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(icon.get())), side * side);
  std::ranges::transform(pixels, pixels.begin(), unmultiplied);
  // SDL borrows these pixels without copying them, so the Cairo surface must outlive this one.
  const Owned<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace platform
