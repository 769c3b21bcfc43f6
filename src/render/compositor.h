#pragma once

#include <cstddef>

#include "render/crew.h"
#include "render/pixel_rows.h"
#include "render/scene.h"

namespace render {

/// Somebody else's pixels, to draw into.
struct Frame {
  Pixel* pixels;
  Size size;
  std::ptrdiff_t pitch;  ///< Pixels from one row to the next.
};

struct Bitmap {
  explicit Bitmap(art::Image painted);

  art::Image image;
  bool plain;  ///< All of one colour, as boxes and flashes are.
};

/// Draws frames with the processor alone.
class Compositor {
 public:
  explicit Compositor(ArtworkFinder findArtwork = art::findArtwork);

  void draw(const engine::DrawList& list, const Frame& frame);
  void flush() { scene_.flush(); }

 private:
  Scene<Bitmap> scene_;
  Crew crew_;
};

}  // namespace render
