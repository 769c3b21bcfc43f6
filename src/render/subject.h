#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "art/image.h"
#include "engine/draw_list.h"

namespace render {

/// What a command shows, without where and how faintly. Commands with equal subjects share one picture.
struct Subject {
  const engine::Sprite* sprite = nullptr;
  int picture = 0;
  bool airborne = false;
  engine::Clearance clearance{};
  std::uint32_t colour = 0;
  std::optional<std::string> text;
  double textSize = 0;
  engine::Align align = engine::Align::left;

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparisons for a pointer.
  friend std::partial_ordering operator<=>(const Subject&, const Subject&) = default;
};

Subject subjectOf(const engine::SpriteDraw& draw);
Subject subjectOf(const engine::BoxDraw& draw);
Subject subjectOf(const engine::TextDraw& draw);

using ArtworkFinder = std::function<std::optional<art::Artwork>(const engine::Sprite&)>;

/// Paints what commands show. `detail` multiplies the artwork's density, for screens larger than 1280 x 720.
class Painter {
 public:
  explicit Painter(ArtworkFinder findArtwork) : findArtwork_(std::move(findArtwork)) {}

  /// A sprite that has no artwork gives an empty image, and is reported on the standard error stream once.
  art::Image paint(const engine::SpriteDraw& draw, double detail);
  static art::Image paint(const engine::BoxDraw& draw, double detail);
  static art::Image paint(const engine::TextDraw& draw, double detail);

 private:
  ArtworkFinder findArtwork_;
  std::set<const engine::Sprite*> reported_;
};

}  // namespace render
