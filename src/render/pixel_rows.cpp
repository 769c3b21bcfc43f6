#include "render/pixel_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace render {
namespace {

// The compiler's portable vectors, which it splits where the processor's are narrower. Each holds eight pixels.
using Pixels [[gnu::vector_size(32)]] = std::uint32_t;
using Words [[gnu::vector_size(32)]] = std::uint16_t;

constexpr std::size_t lanes = sizeof(Pixels) / sizeof(Pixel);

Pixels load(const Pixel* from, std::size_t count = lanes) {
  Pixels pixels{};
  std::memcpy(&pixels, from, count * sizeof(Pixel));
  return pixels;
}

void store(Pixel* to, Pixels pixels, std::size_t count = lanes) {
  std::memcpy(to, &pixels, count * sizeof(Pixel));
}

/// Calls `work(index, count)` for each group of pixels. The count is a constant for all groups but the last.
template <class Work>
void inGroups(std::size_t length, Work work) {
  std::size_t i = 0;
  for (; i + lanes <= length; i += lanes) work(i, lanes);
  if (i < length) work(i, length - i);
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

Pixels packed(const Channels& channels) {
  return std::bit_cast<Pixels>(channels.redBlue | channels.alphaGreen << 8);
}

/// Each pixel's weight, for both of its words.
Words weights(Pixels perPixel) {
  return std::bit_cast<Words>(perPixel | perPixel << 16);
}

Pixels scaled(Pixels pixels, Words weight) {
  const Channels channels = spread(pixels);
  return packed({(channels.redBlue * weight) >> 8, (channels.alphaGreen * weight) >> 8});
}

Channels mix(const Channels& from, const Channels& to, Words share) {
  const Words rest = 256 - share;
  return {(from.redBlue * rest + to.redBlue * share) >> 8, (from.alphaGreen * rest + to.alphaGreen * share) >> 8};
}

Pixels over(Pixels above, Pixels below) {
  return above + scaled(below, weights(256 - (above >> 24)));
}

/// Samples are taken a batch at a time, in three short loops. One long loop keeps the processor waiting on itself.
struct Batch {
  static constexpr int size = 128;
  using Column = std::array<std::uint32_t, size>;

  Column offset;
  Column shareAcross;
  Column shareDown;
  std::array<Pixel, 2 * size> upperPairs;
  std::array<Pixel, 2 * size> lowerPairs;
};

/// Finds each sample's upper left pixel and its shares of the others, working in 1/65536 pixels.
void locate(Batch& batch, int count, const art::Image& image, engine::Vec2 start, engine::Vec2 step) {
  const auto fixed = [](double pixels) { return static_cast<int>(pixels * 0x10000); };
  // Held short of the last pixel, so that there is always a next one to mix with.
  const int lastX = fixed(image.width - 1) - 1;
  const int lastY = fixed(image.height - 1) - 1;
  const int width = image.width;
  for (int i = 0; i < count; ++i) {
    const int x = std::min(std::max(fixed(start.x - 0.5) + i * fixed(step.x), 0), lastX);
    const int y = std::min(std::max(fixed(start.y - 0.5) + i * fixed(step.y), 0), lastY);
    batch.offset[i] = (y >> 16) * width + (x >> 16);
    batch.shareAcross[i] = x >> 8 & 0xff;
    batch.shareDown[i] = y >> 8 & 0xff;
  }
}

void gather(Batch& batch, int count, const art::Image& image) {
  const Pixel* upper = image.pixels.data();
  const Pixel* lower = upper + image.width;
  // The next rows of the screen will want these. The processor does not foresee a slanting walk through memory.
  for (int i = 0; i < count; i += 8) {
    const std::size_t below = batch.offset[i] + 3 * static_cast<std::size_t>(image.width);
    if (below < image.pixels.size()) __builtin_prefetch(upper + below);
  }
#pragma GCC unroll 4
  for (int i = 0; i < count; ++i) {
    const std::size_t offset = batch.offset[i];
    std::memcpy(&batch.upperPairs[2 * i], upper + offset, 2 * sizeof(Pixel));
    std::memcpy(&batch.lowerPairs[2 * i], lower + offset, 2 * sizeof(Pixel));
  }
}

Channels mixPairs(const Pixel* pairs, Words share) {
  const Pixels front = load(pairs);
  const Pixels back = load(pairs + lanes);
  return mix(spread(__builtin_shufflevector(front, back, 0, 2, 4, 6, 8, 10, 12, 14)),
             spread(__builtin_shufflevector(front, back, 1, 3, 5, 7, 9, 11, 13, 15)), share);
}

void filter(const Batch& batch, std::span<Pixel> row) {
  inGroups(row.size(), [&](std::size_t i, std::size_t count) {
    const Words across = weights(load(&batch.shareAcross[i]));
    const Channels upper = mixPairs(&batch.upperPairs[2 * i], across);
    const Channels lower = mixPairs(&batch.lowerPairs[2 * i], across);
    store(&row[i], packed(mix(upper, lower, weights(load(&batch.shareDown[i])))), count);
  });
}

}  // namespace

#ifdef __x86_64__
[[gnu::target_clones("avx2", "default")]]
#endif
[[gnu::flatten]] void blendRow(std::span<Pixel> row, std::span<const Pixel> source, int opacity) {
  const Words weight = Words{} + static_cast<std::uint16_t>(opacity);
  inGroups(row.size(), [=](std::size_t i, std::size_t count) {
    Pixels above = load(&source[i], count);
    if (opacity != fullOpacity) above = scaled(above, weight);
    store(&row[i], over(above, load(&row[i], count)), count);
  });
}

#ifdef __x86_64__
[[gnu::target_clones("avx2", "default")]]
#endif
[[gnu::flatten]] void sampleRow(std::span<Pixel> row, const art::Image& image, engine::Vec2 start, engine::Vec2 step) {
  Batch batch;
  for (; !row.empty(); start = start + step * Batch::size) {
    const int count = std::min(static_cast<int>(row.size()), Batch::size);
    locate(batch, count, image, start, step);
    gather(batch, count, image);
    filter(batch, row.first(count));
    row = row.subspan(count);
  }
}

}  // namespace render
