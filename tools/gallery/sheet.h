#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "art/paint.h"
#include "engine/draw_list.h"

namespace gallery {

/// A contact sheet, laid out in the game's units at two pixels to the unit.
class Sheet {
 public:
  explicit Sheet(engine::Vec2 size);

  /// Throws if the sprite has no artwork.
  void draw(const engine::SpriteDraw& draw);
  void label(std::string_view text, engine::Vec2 at, engine::Align align = engine::Align::centre);
  cairo_t* canvas() { return canvas_.get(); }

  /// The painted pixels, row after row, with the unused top byte of each as Cairo leaves it.
  std::span<const std::uint32_t> pixels();
  int width() const;

  /// Throws if the file cannot be written.
  void save(const std::filesystem::path& file);

 private:
  art::Surface surface_;
  art::Canvas canvas_;
};

}  // namespace gallery
