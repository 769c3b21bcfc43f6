#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "render/placement.h"
#include "render/subject.h"

namespace render {

/// Keeps painted pictures, in the form that a renderer draws from, and forgets the least recently shown first.
template <class Picture>
class PictureCache {
 public:
  using Loader = std::function<Picture(art::Image)>;

  struct Entry {
    std::optional<Picture> picture;  ///< Empty when there is nothing to see.
    Size size;
    Transform pixelsToArtwork;
    std::size_t bytes = 0;
    std::int64_t lastShown = 0;
  };

  /// At a detail of 1: a stage, and the poses and effects of a good many seconds.
  static constexpr std::size_t budget = std::size_t{40} << 20;

  PictureCache(Loader load, ArtworkFinder findArtwork) : load_(std::move(load)), painter_(std::move(findArtwork)) {}

  void beginFrame(double detail) {
    ++frame_;
    if (std::exchange(detail_, detail) != detail) shrinkTo(0);
  }

  /// Valid until the next frame begins.
  template <class Draw>
  const Entry& get(const Draw& draw) {
    if constexpr (std::is_same_v<Draw, engine::SpriteDraw>) {
      // A picture that keeps inside the view by itself is the plain one.
      if (draw.clearance.limited()) {
        engine::SpriteDraw plain = draw;
        plain.clearance = {};
        const Entry& entry = get(plain);
        if (!entry.picture || draw.clearance.admits(coverOf(entry))) return entry;
      }
    }
    Subject subject = subjectOf(draw);
    auto found = entries_.find(subject);
    if (found == entries_.end()) {
      found = entries_.emplace(std::move(subject), makeEntry(painter_.paint(draw, detail_))).first;
      bytes_ += found->second.bytes;
    }
    found->second.lastShown = frame_;
    return found->second;
  }

  void endFrame() {
    const auto allowed = static_cast<std::size_t>(budget * detail_ * detail_);
    shrinkTo(std::exchange(flushing_, false) ? 0 : allowed);
  }

  /// Drops every picture but those of the next frame, which would only be painted again.
  void flush() { flushing_ = true; }

 private:
  /// In the artwork's units.
  static engine::Box coverOf(const Entry& entry) {
    const Vec2 first = entry.pixelsToArtwork({0, 0});
    const Vec2 last =
        entry.pixelsToArtwork({static_cast<double>(entry.size.width), static_cast<double>(entry.size.height)});
    return {first.x, first.y, last.x, last.y};
  }

  Entry makeEntry(art::Image image) const {
    constexpr std::size_t bookkeeping = 4096;  // Generous, so that tiny pictures cannot pile up.
    Entry entry{.size = {image.width, image.height},
                .pixelsToArtwork = pixelsToArtwork(image),
                .bytes = bookkeeping + image.pixels.size() * sizeof(std::uint32_t)};
    if (!image.pixels.empty()) entry.picture.emplace(load_(std::move(image)));
    return entry;
  }

  void shrinkTo(std::size_t limit) {
    while (bytes_ > limit) {
      const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.lastShown; });
      if (oldest->second.lastShown == frame_) return;
      bytes_ -= oldest->second.bytes;
      entries_.erase(oldest);
    }
  }

  Loader load_;
  Painter painter_;
  std::map<Subject, Entry> entries_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  double detail_ = 1;
  bool flushing_ = false;
};

}  // namespace render
