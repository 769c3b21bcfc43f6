#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// A painter in the wrong row would show one stage twice, in its preview as in the fight.
TEST(StageArt, EveryStageIsPaintedAsItself) {
  std::set<std::vector<std::uint32_t>> seen;
  for (int index = 0; index < core::stageCount; ++index) {
    const auto stage = static_cast<core::Stage>(index);
    const engine::Sprite& preview = frontend::stagePreviews[stage];
    EXPECT_TRUE(seen.insert(art::render(art::findArtwork(preview).value_or(art::Artwork{}), 0).pixels).second)
        << preview.name;
  }
}

// The previews are painted by their place in the table, so a name in the wrong row would show nothing amiss but
// send whoever looks for a stage's preview by its name to another stage's.
TEST(StageArt, APreviewBearsTheNameOfItsStage) {
  for (int index = 0; index < core::stageCount; ++index) {
    const auto stage = static_cast<core::Stage>(index);
    const std::string_view background = core::stageBackgrounds[stage].name;
    ASSERT_TRUE(background.starts_with("bg")) << background;
    EXPECT_EQ(frontend::stagePreviews[stage].name, "s" + std::string(background.substr(2)) + "Preview");
  }
}

}  // namespace
