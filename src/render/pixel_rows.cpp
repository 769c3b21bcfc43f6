#include "render/pixel_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace render {
namespace {

/// Samples are taken a batch at a time, in three short loops. One long loop keeps the processor waiting on itself.
struct Batch {
  static constexpr int size = 128;

  /// Finds each sample's upper left pixel and its shares of the others, working in 1/65536 pixels.
  void locate(int count, const art::Image& image, engine::Vec2 start, engine::Vec2 step) {
    const auto fixed = [](double pixels) { return static_cast<int>(pixels * 0x10000); };
    // Held short of the last pixel, so that there is always a next one to mix with.
    const int lastX = fixed(image.width - 1) - 1;
    const int lastY = fixed(image.height - 1) - 1;
    const int width = image.width;
    for (int i = 0; i < count; ++i) {
      const int x = std::min(std::max(fixed(start.x - 0.5) + i * fixed(step.x), 0), lastX);
      const int y = std::min(std::max(fixed(start.y - 0.5) + i * fixed(step.y), 0), lastY);
      offset[i] = (y >> 16) * width + (x >> 16);
      shareAcross[i] = x >> 8 & 0xff;
      shareDown[i] = y >> 8 & 0xff;
    }
  }

  void gather(int count, const art::Image& image) {
    const Pixel* upper = image.pixels.data();
    const Pixel* lower = upper + image.width;
    // The next rows of the screen will want these. The processor does not foresee a slanting walk through memory.
    for (int i = 0; i < count; i += 8) {
      const std::size_t below = offset[i] + 3 * static_cast<std::size_t>(image.width);
      if (below < image.pixels.size()) __builtin_prefetch(upper + below);
    }
#pragma GCC unroll 4
    for (int i = 0; i < count; ++i) {
      const std::size_t at = offset[i];
      std::memcpy(&upperPairs[2 * i], upper + at, 2 * sizeof(Pixel));
      std::memcpy(&lowerPairs[2 * i], lower + at, 2 * sizeof(Pixel));
    }
  }

  std::array<std::uint32_t, size> offset;
  std::array<std::uint32_t, size> shareAcross;  ///< Of 256.
  std::array<std::uint32_t, size> shareDown;
  std::array<Pixel, 2 * size> upperPairs;
  std::array<Pixel, 2 * size> lowerPairs;
};

/// The loops that work on several pixels at once, in the compiler's portable vectors.
template <class Pixels, class Words>
class VectorLoops {
 public:
  static void blend(std::span<Pixel> row, std::span<const Pixel> source, int opacity) {
    const Words weight = Words{} + static_cast<std::uint16_t>(opacity);
    inGroups(row.size(), [=](std::size_t i, std::size_t count) {
      Pixels above = load(&source[i], count);
      if (opacity != fullOpacity) above = scaled(above, weight);
      store(&row[i], above + scaled(load(&row[i], count), weights(256 - (above >> 24))), count);
    });
  }

  static void filter(std::span<Pixel> row, const Batch& batch) {
    inGroups(row.size(), [&](std::size_t i, std::size_t count) {
      const Words across = weights(load(&batch.shareAcross[i]));
      const Channels upper = mixPairs(&batch.upperPairs[2 * i], across, std::make_index_sequence<lanes>());
      const Channels lower = mixPairs(&batch.lowerPairs[2 * i], across, std::make_index_sequence<lanes>());
      store(&row[i], packed(mix(upper, lower, weights(load(&batch.shareDown[i])))), count);
    });
  }

 private:
  static constexpr std::size_t lanes = sizeof(Pixels) / sizeof(Pixel);

  /// Pixels with their channels spread over 16 bits each, which leaves room to multiply by a weight of up to 256.
  struct Channels {
    Words redBlue;
    Words alphaGreen;
  };

  /// Calls `work(index, count)` for each group of pixels. The count is a constant for all groups but the last.
  template <class Work>
  static void inGroups(std::size_t length, Work work) {
    std::size_t i = 0;
    for (; i + lanes <= length; i += lanes) work(i, lanes);
    if (i < length) work(i, length - i);
  }

  static Pixels load(const Pixel* from, std::size_t count = lanes) {
    Pixels pixels{};
    std::memcpy(&pixels, from, count * sizeof(Pixel));
    return pixels;
  }

  static void store(Pixel* to, Pixels pixels, std::size_t count) { std::memcpy(to, &pixels, count * sizeof(Pixel)); }

  static Channels spread(Pixels pixels) {
    const auto words = std::bit_cast<Words>(pixels);
    return {words & 0xff, words >> 8};
  }

  static Pixels packed(const Channels& channels) {
    return std::bit_cast<Pixels>(channels.redBlue | channels.alphaGreen << 8);
  }

  /// Each pixel's weight, for both of its words.
  static Words weights(Pixels perPixel) { return std::bit_cast<Words>(perPixel | perPixel << 16); }

  static Pixels scaled(Pixels pixels, Words weight) {
    const Channels channels = spread(pixels);
    return packed({(channels.redBlue * weight) >> 8, (channels.alphaGreen * weight) >> 8});
  }

  static Channels mix(const Channels& from, const Channels& to, Words share) {
    const Words rest = 256 - share;
    return {(from.redBlue * rest + to.redBlue * share) >> 8, (from.alphaGreen * rest + to.alphaGreen * share) >> 8};
  }

  template <std::size_t... lane>
  static Channels mixPairs(const Pixel* pairs, Words share, std::index_sequence<lane...> /*lanes*/) {
    const Pixels front = load(pairs);
    const Pixels back = load(pairs + lanes);
    return mix(spread(__builtin_shufflevector(front, back, (2 * lane)...)),
               spread(__builtin_shufflevector(front, back, (2 * lane + 1)...)), share);
  }
};

using FourPixels [[gnu::vector_size(16)]] = std::uint32_t;
using EightWords [[gnu::vector_size(16)]] = std::uint16_t;

#ifdef __x86_64__
using EightPixels [[gnu::vector_size(32)]] = std::uint32_t;
using SixteenWords [[gnu::vector_size(32)]] = std::uint16_t;

template <class Work>
[[gnu::target("avx2"), gnu::flatten]] void withAvx2(Work work) {
  work(VectorLoops<EightPixels, SixteenWords>());
}
#endif

/// Hands `work` the widest loops that the processor has. Four lanes suit SSE2 and NEON.
template <class Work>
[[gnu::flatten]] void withWidestLoops(Work work) {
#ifdef __x86_64__
  if (__builtin_cpu_supports("avx2")) return withAvx2(work);
#endif
  work(VectorLoops<FourPixels, EightWords>());
}

}  // namespace

void blendRow(std::span<Pixel> row, std::span<const Pixel> source, int opacity) {
  withWidestLoops([=](auto loops) { loops.blend(row, source, opacity); });
}

void sampleRow(std::span<Pixel> row, const art::Image& image, engine::Vec2 start, engine::Vec2 step) {
  withWidestLoops([=, &image](auto loops) {
    Batch batch;
    for (std::size_t done = 0; done < row.size(); done += Batch::size) {
      const int count = std::min(static_cast<int>(row.size() - done), Batch::size);
      batch.locate(count, image, start + step * static_cast<double>(done), step);
      batch.gather(count, image);
      loops.filter(row.subspan(done, count), batch);
    }
  });
}

}  // namespace render
