#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

namespace engine {

/// Where every seed comes from, so that one source and one input script give one run.
using SeedSource = std::function<std::uint64_t()>;

/// A source that always gives the same series of seeds.
inline SeedSource seedsFrom(std::uint64_t first) {
  return std::mt19937_64(first);
}

/// The game's random numbers. The standard distributions are avoided: they differ between libraries.
class Random {
 public:
  explicit Random(SeedSource seeds) { useSeeds(std::move(seeds)); }

  void useSeeds(SeedSource seeds) {
    seeds_ = std::move(seeds);
    reseed();
  }
  void reseed() { generator_.seed(seeds_()); }

  /// From `low` to `high`, both included.
  int integer(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
  /// From `low` up to, but without, `high`.
  double real(double low, double high) {
    return low + (high - low) * static_cast<double>(generator_() >> 11) * 0x1p-53;
  }

  template <class T>
  T choose(std::initializer_list<T> values) {
    return values.begin()[below(values.size())];
  }

  template <class T, std::size_t count>
  T choose(const std::array<T, count>& values) {
    return values[below(count)];
  }

  template <class T>
  void shuffle(std::vector<T>& values) {
    for (std::size_t left = values.size(); left > 1; --left) std::swap(values[left - 1], values[below(left)]);
  }

 private:
  std::size_t below(std::size_t count) { return generator_() % count; }

  SeedSource seeds_;
  std::mt19937_64 generator_;
};

}  // namespace engine
