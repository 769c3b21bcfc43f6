/*
 * Paints sprites and labels on a Cairo image surface and gives the result out as raw pixels or as
 * a PNG file. The canvas is scaled once, on construction, so that callers work in the game's units
 * throughout, while pixels() and width() count real pixels.
 */
#include "sheet.h"

#include <stdexcept>
#include <string>

#include "art/image.h"

namespace gallery {
namespace {

// Pixels to a unit: a sheet of 640 by 360 units has 1280 by 720 pixels.
constexpr double density = 2;
constexpr art::Colour background = art::rgb(0x6f86a8);

}  // namespace

Sheet::Sheet(engine::Vec2 size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.x * density),
                                          static_cast<int>(size.y * density))),
      canvas_(cairo_create(surface_.get())) {
  cairo_scale(canvas(), density, density);
  art::setColour(canvas(), background);
  cairo_paint(canvas());
}

void Sheet::draw(const engine::SpriteDraw& draw) {
  std::optional<art::Artwork> artwork = art::findArtwork(*draw.sprite);
  if (!artwork) throw std::runtime_error("no artwork for " + std::string(draw.sprite->name));
  art::Image image = art::render(art::asDrawn(*std::move(artwork), draw), draw.picture);
  // This surface borrows the pixels of `image`, which must therefore live until the painting below
  // is done.
  const art::Surface source(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                                CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                                image.width * 4));
  const art::Saved saved(canvas());
  // Cairo applies these to the picture in reverse: it is scaled about the sprite's origin, then
  // turned, then moved into place.
  cairo_translate(canvas(), draw.position.x, draw.position.y);
  // The angle is in degrees and turns the picture anticlockwise when positive; Cairo, with y
  // pointing down, turns the other way.
  cairo_rotate(canvas(), -draw.angle * art::pi / 180);
  // Dividing by the density brings image pixels back to units: at density 4 and scale 1, 8 pixels
  // cover 2 units.
  cairo_scale(canvas(), draw.scale.x / image.density, draw.scale.y / image.density);
  cairo_set_source_surface(canvas(), source.get(), image.left, image.top);
  cairo_paint_with_alpha(canvas(), draw.alpha);
}

void Sheet::label(std::string_view text, engine::Vec2 at, engine::Align align) {
  art::textPath(canvas(), text, at, 9, align);
  art::fillOutlined(canvas(), art::white, 0.8);
}

std::span<const std::uint32_t> Sheet::pixels() {
  // Cairo may hold back drawing until a flush, so this comes before the memory is read.
  cairo_surface_flush(surface_.get());
  const int height = cairo_image_surface_get_height(surface_.get());
  // The span runs over the rows without a gap, so it is right only if each row is exactly width()
  // four-byte pixels.
  if (cairo_image_surface_get_stride(surface_.get()) != width() * 4)
    throw std::runtime_error("a sheet with padded rows");
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          static_cast<std::size_t>(width()) * height};
}

int Sheet::width() const {
  return cairo_image_surface_get_width(surface_.get());
}

void Sheet::save(const std::filesystem::path& file) {
  if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace gallery
