/*
 * Turns vector artwork into pixels with cairo. render sizes a buffer from the artwork's bounds and
 * density, lets cairo paint straight into it, then trims it unless the artwork is opaque. left and
 * top carry the first pixel's place through both steps, so a trimmed picture keeps its position.
 */
#include "art/image.h"

#include <algorithm>
#include <cmath>

#include "art/paint.h"

namespace art {
namespace {

// The box found is half-open: right and bottom lie one past the last painted pixel. In a blank
// image left stays at width and right at 0, so both sizes clamp to 0 and no row is copied.
void crop(Image& image) {
  int left = image.width;
  int right = 0;
  int top = image.height;
  int bottom = 0;
  const auto rowOf = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
  for (int y = 0; y < image.height; ++y) {
    const auto row = rowOf(y);
    int first = 0;
    while (first < image.width && row[first] == 0) ++first;
    if (first == image.width) continue;
    // A nonzero pixel is known to be in this row, so the search needs no bounds check.
    int end = image.width;
    while (row[end - 1] == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }

  // Paint in columns 3 to 7 gives left 3 and right 8, widened here to 2 and 9.
  if (left < right) {
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.width);
    bottom = std::min(bottom + 1, image.height);
  }

  Image cropped{std::max(right - left, 0), std::max(bottom - top, 0), image.left + left, image.top + top,
                image.density};
  cropped.pixels.reserve(static_cast<std::size_t>(cropped.width) * cropped.height);
  for (int y = top; y < bottom; ++y) cropped.pixels.insert(cropped.pixels.end(), rowOf(y) + left, rowOf(y) + right);
  image = std::move(cropped);
}

}  // namespace

void paintPicture(cairo_t* cr, const Artwork& artwork, int picture) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  artwork.paint(cr, picture);
}

Image render(const Artwork& artwork, int picture) {
  const double density = artwork.density;
  Image image{.density = density, .opaque = artwork.opaque};
  // Rounding goes outward: bounds from -1.3 to 1.3 at density 2 give left -3 and width 6.
  image.left = static_cast<int>(std::floor(artwork.bounds.left * density));
  image.top = static_cast<int>(std::floor(artwork.bounds.top * density));
  image.width = std::max(static_cast<int>(std::ceil(artwork.bounds.right * density)) - image.left, 2);
  image.height = std::max(static_cast<int>(std::ceil(artwork.bounds.bottom * density)) - image.top, 2);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);

  {
    // The surface borrows the pixel buffer, so the vector must not be resized or moved before this
    // block ends.
    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                              image.width * 4));
    const Canvas canvas(cairo_create(surface.get()));
    // The shift is in whole pixels, so it comes before the scale.
    cairo_translate(canvas.get(), -image.left, -image.top);
    cairo_scale(canvas.get(), density, density);
    paintPicture(canvas.get(), artwork, picture);
    cairo_surface_flush(surface.get());
  }
  if (!artwork.opaque) crop(image);
  return image;
}

Artwork textArtwork(const engine::TextDraw& text) {
  // No glyph of the font is wider than it is high.
  const double reach = text.size * static_cast<double>(text.text.size() + 1);
  return {{-reach, -text.size, reach, text.size}, [text](cairo_t* cr, int /*picture*/) {
            textPath(cr, text.text, {}, text.size, text.align);
            if (text.colour != engine::Colour{}) {  // An outline would blot black letters.
              setColour(cr, ink);
              // Half the stroke falls inside the letter and is covered by the fill, leaving 0.11
              // of the size visible.
              cairo_set_line_width(cr, text.size * 0.22);
              cairo_stroke_preserve(cr);
            }
            setColour(cr, {text.colour.red / 255.0, text.colour.green / 255.0, text.colour.blue / 255.0});
            cairo_fill(cr);
          }};
}

}  // namespace art
