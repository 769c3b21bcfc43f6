/*
 * Paints a frame on several threads, in bands of rows. The scene first arranges the stamps on the
 * calling thread, and each becomes a brush that the threads share without changing it. For every
 * row, a brush works out which columns its picture covers, fetches those pixels and copies or
 * blends them over what earlier brushes left. Bands share no rows and each has its own scratch
 * row, so painting needs no locks.
 */
#include "render/compositor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

namespace render {
namespace {

constexpr Pixel black = 0xff000000;

/// The whole numbers from `first` up to, but without, `end`.
struct Range {
  int first;
  int end;

  /// Keeps the numbers n for which `start + n * step` lies from 0 up to `limit`.
  void keepWithin(double start, double step, double limit) {
    if (step == 0) {
      if (start < 0 || start >= limit) end = first;
      return;
    }
    // The values of n at which the line crosses 0 and the limit; a negative step swaps their
    // order. Start 9.5, step -1 and limit 10 give 9.5 and -0.5, which keeps 0 to 9.
    const double one = -start / step;
    const double other = (limit - start) / step;
    keepBetween(std::min(one, other), std::max(one, other));
  }

  void keepBetween(double low, double high) {
    // Clamped before the cast, as a tiny step can put a crossing beyond the range of an int.
    // Rounding both ends up keeps whole numbers from low to just short of high: 2.5 and 6 keep 3,
    // 4 and 5.
    const auto held = [this](double n) { return static_cast<int>(std::ceil(std::clamp<double>(n, first, end))); };
    *this = {held(low), held(high)};
  }
};

/// Draws one stamp, a row of the screen at a time.
class Brush {
 public:
  Brush(const Stamp<Bitmap>& stamp, int screenHeight)
      : bitmap_(stamp.picture),
        toImage_(stamp.toScreen.inverse()),
        opacity_(static_cast<int>(std::lround(stamp.alpha * fullOpacity))),
        aligned_(stamp.toScreen.keepsPixels()),
        rows_{0, screenHeight} {
    const double across = stamp.toScreen.across.y * stamp.size.width;
    const double down = stamp.toScreen.down.y * stamp.size.height;
    // The highest point of the slanted picture: with the origin at 100, across adding -20 and down
    // 50, it spans 80 to 130. The rows are only a quick bound, and paint() finds the exact
    // columns.
    const double top = stamp.toScreen.origin.y + std::min(across, 0.0) + std::min(down, 0.0);
    rows_.keepBetween(top - 1, top + std::abs(across) + std::abs(down));
  }

  void paint(int y, std::span<Pixel> row, std::span<Pixel> scratch) const {
    if (y < rows_.first || y >= rows_.end) return;
    const art::Image& image = bitmap_->image;
    // Pixels are taken at their centres, hence the halves. Each column further right adds
    // toImage_.across.
    const Vec2 leftmost = toImage_({0.5, y + 0.5});
    Range columns{0, static_cast<int>(row.size())};
    columns.keepWithin(leftmost.x, toImage_.across.x, image.width);
    columns.keepWithin(leftmost.y, toImage_.across.y, image.height);
    if (columns.first == columns.end) return;

    const std::span covered = row.subspan(columns.first, columns.end - columns.first);
    const Vec2 start = leftmost + toImage_.across * columns.first;
    // Nothing below shows through, so read() may fill the row itself, and a copy is needed only if
    // it returned the image's own pixels. Blending still needs the old row and reads into scratch
    // instead.
    if (image.opaque && opacity_ == fullOpacity) {
      const std::span source = read(start, covered);
      if (source.data() != covered.data()) std::ranges::copy(source, covered.begin());
    } else {
      blendRow(covered, read(start, scratch.first(covered.size())), opacity_);
    }
  }

 private:
  /// The picture's pixels from `start` on: the image's own where they serve as they are, or else `buffer`, filled.
  std::span<const Pixel> read(Vec2 start, std::span<Pixel> buffer) const {
    const art::Image& image = bitmap_->image;
    if (bitmap_->plain) {
      std::ranges::fill(buffer, image.pixels.front());
    } else if (!aligned_) {
      sampleRow(buffer, image, start, toImage_.across);
    } else {
      const auto first = static_cast<std::size_t>(start.y) * image.width + static_cast<std::size_t>(start.x);
      const std::span pixels(image.pixels);
      if (toImage_.across.x > 0) return pixels.subspan(first, buffer.size());
      // Mirrored: the row starts at its rightmost pixel and runs left. With first at 27 and four
      // pixels wanted, 24 to 27 are copied backwards.
      std::ranges::reverse_copy(pixels.first(first + 1).last(buffer.size()), buffer.begin());
    }
    return buffer;
  }

  const Bitmap* bitmap_;
  Transform toImage_;
  int opacity_;
  bool aligned_;
  Range rows_;
};

/// Row by row rather than stamp by stamp: the row stays in the processor's nearest cache under all its layers.
void paintRows(Range rows, std::span<const Brush> brushes, const Frame& frame) {
  std::vector<Pixel> scratch(frame.size.width);
  for (int y = rows.first; y < rows.end; ++y) {
    const std::span row(frame.pixels + y * frame.pitch, scratch.size());
    std::ranges::fill(row, black);
    for (const Brush& brush : brushes) brush.paint(y, row, scratch);
  }
}

// The calling thread paints too, so it is left out of the count: 2 processors give one helper, 8
// give three. An unknown count is reported as 0 and gives none.
int helperThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3);
}

}  // namespace

Bitmap::Bitmap(art::Image painted)
    : image(std::move(painted)),
      plain(std::ranges::adjacent_find(image.pixels, std::not_equal_to{}) == image.pixels.end()) {}

Compositor::Compositor(ArtworkFinder findArtwork)
    : scene_([](art::Image image) { return Bitmap(std::move(image)); }, std::move(findArtwork)),
      crew_(helperThreads()) {}

void Compositor::draw(const engine::DrawList& list, const Frame& frame) {
  std::vector<Brush> brushes;
  // Brushes point at the scene's bitmaps, which must stay in place until the crew is done.
  for (const Stamp<Bitmap>& stamp : scene_.arrange(list, frame.size)) brushes.emplace_back(stamp, frame.size.height);

  constexpr int bandHeight = 24;
  // Rounded up, so that a last, shorter band takes the remainder: 500 rows make 21 bands, the last
  // of 20 rows.
  crew_.run((frame.size.height + bandHeight - 1) / bandHeight, [&](int band) {
    paintRows({band * bandHeight, std::min((band + 1) * bandHeight, frame.size.height)}, brushes, frame);
  });
}

}  // namespace render
