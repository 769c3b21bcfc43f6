#include <gtest/gtest.h>

#include <algorithm>

#include "art/image.h"
#include "core/sprites.h"
#include "frontend/sprites.h"

namespace {

// Opaque pictures are copied rather than blended, so a gap in one would show as a black hole.
TEST(StageArt, BackgroundsAndPreviewsLeaveNoPixelBare) {
  for (const auto* sprites : {&core::stageBackgrounds, &frontend::stagePreviews}) {
    for (const engine::Sprite& sprite : *sprites) {
      const art::Image image = art::render(art::findArtwork(sprite).value_or(art::Artwork{}), 0);
      EXPECT_EQ(std::ranges::count_if(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0xff; }), 0)
          << sprite.name;
    }
  }
}

}  // namespace
