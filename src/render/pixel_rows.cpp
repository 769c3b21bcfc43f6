#include "render/pixel_rows.h"

#include <bit>
#include <cstring>

namespace render {
namespace {

// The compiler's portable vectors: SSE2 on x86-64, NEON on ARM. Each holds something of four pixels.
using Pixels [[gnu::vector_size(16)]] = std::uint32_t;
using Pairs [[gnu::vector_size(16)]] = std::uint64_t;
using Words [[gnu::vector_size(16)]] = std::uint16_t;
using Integers [[gnu::vector_size(16)]] = std::int32_t;
using Reals [[gnu::vector_size(16)]] = float;

constexpr std::size_t lanes = 4;

Pixels load(const Pixel* from, std::size_t count = lanes) {
  Pixels pixels{};
  std::memcpy(&pixels, from, count * sizeof(Pixel));
  return pixels;
}

void store(Pixel* to, Pixels pixels, std::size_t count = lanes) {
  std::memcpy(to, &pixels, count * sizeof(Pixel));
}

/// Pixels with their channels spread over 16 bits each, which leaves room to multiply by a weight of up to 256.
struct Channels {
  Words redBlue;
  Words alphaGreen;
};

Channels spread(Pixels pixels) {
  const auto words = std::bit_cast<Words>(pixels);
  return {words & 0xff, words >> 8};
}

Pixels packed(Channels channels) {
  return std::bit_cast<Pixels>(channels.redBlue | channels.alphaGreen << 8);
}

/// Each pixel's weight, for both of its words.
Words weights(Pixels perPixel) {
  return std::bit_cast<Words>(perPixel | perPixel << 16);
}

Pixels scaled(Pixels pixels, Words weight) {
  const Channels channels = spread(pixels);
  return std::bit_cast<Pixels>((channels.redBlue * weight) >> 8 | ((channels.alphaGreen * weight) & 0xff00));
}

Channels mix(Channels from, Channels to, Words share) {
  const Words rest = 256 - share;
  return {(from.redBlue * rest + to.redBlue * share) >> 8, (from.alphaGreen * rest + to.alphaGreen * share) >> 8};
}

Pixels over(Pixels above, Pixels below) {
  return above + scaled(below, weights(256 - (above >> 24)));
}

/// Calls `work(index, count)` for each group of pixels. The count is a constant for all groups but the last.
template <class Work>
void inGroups(std::size_t length, Work work) {
  std::size_t i = 0;
  for (; i + lanes <= length; i += lanes) work(i, lanes);
  if (i < length) work(i, length - i);
}

/// Places along one axis of an image, in 1/256 pixels from the first pixel's centre.
class Axis {
 public:
  Axis(double start, double step, int size)
      : start_(Reals{} + static_cast<float>((start - 0.5) * 256 + 0.5)),
        step_(Reals{} + static_cast<float>(step * 256)),
        last_(Reals{} + static_cast<float>((size - 1) * 256 - 1)) {}

  /// Held short of the last pixel, so that there is always a next one to mix with.
  Pixels at(Reals steps) const {
    Reals place = start_ + step_ * steps;
    place = place > Reals{} ? place : Reals{};
    place = place < last_ ? place : last_;
    return std::bit_cast<Pixels>(__builtin_convertvector(place, Integers));
  }

 private:
  Reals start_;
  Reals step_;
  Reals last_;
};

/// Mixes the pixel at each offset with its right neighbour.
Channels mixAcross(const Pixel* pixels, Pixels offsets, Words share) {
  const auto pairAt = [pixels](std::uint32_t offset) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels + offset, sizeof pair);
    return pair;
  };
  const auto front = std::bit_cast<Pixels>(Pairs{pairAt(offsets[0]), pairAt(offsets[1])});
  const auto back = std::bit_cast<Pixels>(Pairs{pairAt(offsets[2]), pairAt(offsets[3])});
  return mix(spread(__builtin_shufflevector(front, back, 0, 2, 4, 6)),
             spread(__builtin_shufflevector(front, back, 1, 3, 5, 7)), share);
}

}  // namespace

[[gnu::flatten]] void blendRow(std::span<Pixel> row, std::span<const Pixel> source, int opacity) {
  const Words weight = Words{} + static_cast<std::uint16_t>(opacity);
  inGroups(row.size(), [=](std::size_t i, std::size_t count) {
    Pixels above = load(&source[i], count);
    if (opacity != fullOpacity) above = scaled(above, weight);
    store(&row[i], over(above, load(&row[i], count)), count);
  });
}

[[gnu::flatten]] void sampleRow(std::span<Pixel> row, const art::Image& image, engine::Vec2 start, engine::Vec2 step) {
  const Axis across(start.x, step.x, image.width);
  const Axis down(start.y, step.y, image.height);
  const Pixel* pixels = image.pixels.data();
  const auto width = static_cast<std::uint32_t>(image.width);
  Reals steps{0, 1, 2, 3};
  inGroups(row.size(), [&](std::size_t i, std::size_t count) {
    const Pixels x = across.at(steps);
    const Pixels y = down.at(steps);
    steps += float{lanes};
    const Pixels offsets = (y >> 8) * width + (x >> 8);
    const Words share = weights(x & 0xff);
    const Channels upper = mixAcross(pixels, offsets, share);
    const Channels lower = mixAcross(pixels + width, offsets, share);
    store(&row[i], packed(mix(upper, lower, weights(y & 0xff))), count);
  });
}

}  // namespace render
