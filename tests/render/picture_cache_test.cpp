/*
 * Drives the cache through frames with a painter that counts its calls, and checks when a picture
 * is painted, shared or forgotten. One shared integer serves for all pictures: its value counts
 * the paintings of a frame, and its owners tell how many pictures the cache still holds.
 */
#include "render/picture_cache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

/// Every picture is a mebibyte at a detail of 1.
class PictureCache : public testing::Test {
 protected:
  using Cache = render::PictureCache<std::shared_ptr<int>>;

  /// Shows a frame of these pictures, and returns how many had to be painted.
  int show(std::initializer_list<int> pictures, double detail = 1) {
    // Being static, the sprite keeps one address from frame to frame, so that the same number
    // means the same picture in each call.
    static constexpr engine::Sprite sprite{"sprite", 1000};
    *painted_ = 0;
    cache.beginFrame(detail);
    for (const int picture : pictures) cache.get(engine::SpriteDraw{&sprite, picture});
    cache.endFrame();
    return *painted_;
  }

  // Each picture kept is one more owner of the integer, and the fixture's own share is taken off.
  long kept() const { return painted_.use_count() - 1; }

  // The painter reaches painted_ through this, and only when called, so it does not matter that
  // the cache is constructed first.
  Cache cache{[this](const art::Image&) {
                ++*painted_;
                return painted_;
              },
              [](const engine::Sprite&) {
                // At a detail of 1 a unit is two pixels: 256 units make 512 pixels, and 512 x 512
                // x 4 bytes are the mebibyte.
                return art::Artwork{.bounds = {-128, -128, 128, 128},
                                    .paint = [](cairo_t*, int) {},
                                    .opaque = true,
                                    .paintKept = [](cairo_t*, int, bool, engine::Clearance) {}};
              }};

 private:
  std::shared_ptr<int> painted_ = std::make_shared<int>();
};

TEST_F(PictureCache, StaysWithinItsBudgetByForgettingWhatWasShownLongestAgo) {
  constexpr int stage = 0;
  EXPECT_EQ(show({stage, 1, 1}), 2) << "a picture shown twice is painted once";
  // The stage is in every frame, so a count of 1 means that only the new pose was painted and the
  // stage was never forgotten. The shift by 20 turns the budget into mebibytes, and so into
  // pictures.
  for (int pose = 2; pose < 200; ++pose) {
    ASSERT_EQ(show({stage, pose}), 1);
    ASSERT_LE(kept(), Cache::budget >> 20);
  }
  EXPECT_EQ(show({stage, 190, 199}), 0) << "the latest are still kept";
  EXPECT_EQ(show({1}), 1);
}

TEST_F(PictureCache, AFlushSparesOnlyWhatTheNextFrameShows) {
  show({0, 1, 2});
  // Picture 0 survives as the next frame shows it, while 1 and 2 go. The frame after that shows
  // only 4 and still keeps 0 and 3, so a flush works on one frame alone.
  cache.flush();
  EXPECT_EQ(show({0, 3}), 1);
  EXPECT_EQ(kept(), 2) << "0 and 3";
  show({4});
  EXPECT_EQ(kept(), 3) << "0, 3 and 4";
}

TEST_F(PictureCache, PaintsAfreshForAnotherDetail) {
  show({0, 1});
  EXPECT_EQ(show({0}, 2), 1);
  EXPECT_EQ(kept(), 1);
}

TEST_F(PictureCache, APictureThatKeepsInsideTheViewByItselfIsThePlainOne) {
  static constexpr engine::Sprite sprite{"sprite", 1};
  // The picture reaches 128 from its origin every way: 16 steps.
  const auto shown = [&](engine::Clearance clear) {
    // Equal addresses mean the same entry of the cache.
    return &cache.get(engine::SpriteDraw{.sprite = &sprite, .clearance = clear});
  };
  const auto* plain = shown({});
  EXPECT_EQ(shown({.left = 16, .right = 16, .top = 16, .bottom = 16}), plain) << "exactly as far as the room";
  // A step is 128 / 16 = 8 units, so 15 steps leave 120 units and the picture reaches 8 too far.
  // It then needs a painting of its own.
  const auto* keptInside = shown({.right = 15});
  EXPECT_NE(keptInside, plain);
  EXPECT_EQ(shown({.right = 15}), keptInside) << "painted once for each room";
  EXPECT_NE(shown({.bottom = 15}), keptInside);
  EXPECT_EQ(kept(), 3);
}

TEST_F(PictureCache, TextsShareAPictureOnlyIfTheyLookAlike) {
  using engine::TextDraw;
  // Six texts make five pictures: the second differs from the first only in its position and
  // alpha.
  for (const TextDraw& text : {TextDraw{"Ki"}, TextDraw{.text = "Ki", .position = {5, 5}, .alpha = 0.5}, TextDraw{"Hp"},
                               TextDraw{.text = "Ki", .size = 13}, TextDraw{.text = "Ki", .colour = {1, 2, 3}},
                               TextDraw{.text = "Ki", .align = engine::Align::left}}) {
    cache.get(text);
  }
  EXPECT_EQ(kept(), 5) << "where it is drawn, and how faintly, do not change the picture";
}

}  // namespace
