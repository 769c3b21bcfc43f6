/*
 * Gathers sprites from several game tables and checks that lookup finds artwork for them and that
 * a middle picture renders with pixels, while an unknown name finds nothing.
 */
#include "art/artwork.h"

#include <gtest/gtest.h>

#include "art/image.h"
#include "core/sprites.h"
#include "frontend/sprites.h"
#include "kinds/sprites.h"
#include "moves/sprites.h"

namespace art {
namespace {

std::vector<const engine::Sprite*> everySprite() {
  std::vector<const engine::Sprite*> sprites = frontend::allSprites();
  const auto add = [&](const auto& more) { sprites.insert(sprites.end(), more.begin(), more.end()); };
  add(core::fightSprites);
  add(moves::specialSprites);
  add(kinds::allFighterSprites());
  // The stages are held by value, so the loop must bind references: pointers to copies would
  // dangle once the loop moved on.
  for (const engine::Sprite& stage : core::stageBackgrounds) sprites.push_back(&stage);
  return sprites;
}

TEST(Artwork, EverySpriteThatTheGameCanAskForIsPainted) {
  for (const engine::Sprite* sprite : everySprite()) {
    const std::optional<Artwork> artwork = findArtwork(*sprite);
    ASSERT_TRUE(artwork) << sprite->name;
    EXPECT_FALSE(render(*artwork, sprite->pictures / 2).pixels.empty()) << sprite->name;
  }
}

TEST(Artwork, AnUnknownSpriteGetsNoStandIn) {
  EXPECT_FALSE(findArtwork({"TavloCartwheel"}));
}

}  // namespace
}  // namespace art
