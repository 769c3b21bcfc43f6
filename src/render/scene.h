#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <variant>
#include <vector>

#include "engine/input.h"
#include "render/picture_cache.h"

namespace render {

/// One picture, placed. It covers the pixels whose centres it holds, and is filtered bilinearly up to its edges.
template <class Picture>
struct Stamp {
  const Picture* picture;
  Size size;
  Transform toScreen;  ///< From the picture's pixels.
  double alpha;        ///< Above 0, up to 1.
};

/// Turns draw lists into stamps: all the work that does not depend on how pixels reach the screen.
template <class Picture>
class Scene {
 public:
  Scene(typename PictureCache<Picture>::Loader load, ArtworkFinder findArtwork)
      : cache_(std::move(load), std::move(findArtwork)) {}

  /// In painting order, and valid until the next call.
  std::span<const Stamp<Picture>> arrange(const engine::DrawList& list, Size screen) {
    stamps_.clear();
    cache_.beginFrame(detailFor(screen));
    addLayer(list.room, roomToScreen(list, screen));
    addLayer(list.overlay, overlayToScreen(list, screen));
    cache_.endFrame();
    return stamps_;
  }

  void flush() { cache_.flush(); }

 private:
  /// In halves, which fit the common screens exactly and spare a window that is being resized most repainting.
  static double detailFor(Size screen) {
    return std::clamp(std::ceil(2 * screen.width / engine::screenSize.x) / 2, 1.0, 3.0);
  }

  void addLayer(const engine::Layer& layer, const Transform& layerToScreen) {
    for (const engine::DrawCommand& command : layer) {
      std::visit([&](const auto& draw) { add(draw, artworkToLayer(draw).then(layerToScreen)); }, command);
    }
  }

  template <class Draw>
  void add(const Draw& draw, const Transform& artworkToScreen) {
    if (draw.alpha <= 0 || engine::equal(artworkToScreen.determinant(), 0)) return;
    const auto& entry = cache_.get(draw);
    if (!entry.picture) return;
    const Transform toScreen = snapped(entry.pixelsToArtwork.then(artworkToScreen));
    stamps_.push_back({&*entry.picture, entry.size, toScreen, std::min(draw.alpha, 1.0)});
  }

  PictureCache<Picture> cache_;
  std::vector<Stamp<Picture>> stamps_;
};

}  // namespace render
