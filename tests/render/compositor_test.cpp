/*
 * Compares the compositor's frames with those that Cairo draws from the same draw lists and
 * artwork, pixel by pixel. Each comparison allows a share of the pixels to differ by more than a
 * given amount, and the limits are tightest where the sprites lie on whole pixels.
 */
#include "render/compositor.h"

#include <gtest/gtest.h>

#include "support/drawn_by_cairo.h"
#include "support/picture.h"
#include "support/test_card.h"

namespace {

using engine::SpriteDraw;
using support::Picture;

/// The frame as Cairo draws it straight from the artwork, with none of the renderer's sums.
Picture drawnByCairo(const engine::DrawList& list, render::Size size) {
  return support::drawnByCairo(list, size, support::testCardArtwork);
}

Picture composited(const engine::DrawList& list, render::Size size = {1280, 720}) {
  Picture picture(size);
  // The fill makes a pixel that the compositor leaves untouched show up as a difference.
  std::ranges::fill(picture.pixels, 0xffff00ff);
  render::Compositor(support::testCardArtwork).draw(list, picture.frame());
  return picture;
}

TEST(Compositor, DrawsWhatCairoWould) {
  for (const auto& [name, list] : support::testCards()) {
    for (const render::Size size : {render::Size{1280, 720}, {1920, 1080}, {1003, 564}}) {
      // Edges are filtered differently, but a picture that is one pixel out of place changes them by more than this.
      EXPECT_LT(shareDiffering(composited(list, size), drawnByCairo(list, size), 70), 0.0006) << name << size.width;
      // Two limits work together: at 1280 x 720, fewer than 553 pixels may differ strongly, and
      // fewer than 46,080 by more than a little.
      EXPECT_LT(shareDiffering(composited(list, size), drawnByCairo(list, size), 8), 0.05) << name << size.width;
    }
  }
}

TEST(Compositor, StaysSharpBetweenPixelsAndAfterAShake) {
  const engine::DrawList onPixels{{40, 30, 680, 390},
                                  0,
                                  {SpriteDraw{&support::backdrop}, SpriteDraw{&support::pennant, 0, {200, 150}}},
                                  {640, 360}};
  // A unit is two pixels at 1280 x 720, so the view and the pennant are each shifted by 0.4 of a
  // pixel across, which rounds to none. Added up they would make 0.8, which rounds to a whole
  // pixel, so equal frames need each to be rounded by itself.
  const engine::DrawList between{onPixels.view.moved({0.2, -0.1}),
                                 0.04,
                                 {SpriteDraw{&support::backdrop}, SpriteDraw{&support::pennant, 0, {199.8, 150.2}}},
                                 {640, 360}};
  EXPECT_EQ(shareDiffering(composited(between), composited(onPixels), 0), 0);

  for (const render::Size size : {render::Size{1280, 720}, {1920, 1080}}) {
    EXPECT_LT(shareDiffering(composited(onPixels, size), drawnByCairo(onPixels, size), 4), 0.0001) << size.width;
  }
}

TEST(Compositor, SkipsASpriteWithoutArtworkAndSaysSoOnce) {
  constexpr engine::Sprite unknown{"sUnknown", 2};
  const engine::DrawList list{{0, 0, 640, 360}, 0, {SpriteDraw{&unknown, 0}, SpriteDraw{&unknown, 1}}, {640, 360}};
  // Capturing has to begin before the drawing, as the message comes during it. Both draws of the
  // sprite are in one list, and yet one line is expected.
  testing::internal::CaptureStderr();
  const Picture picture = composited(list);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "no artwork for the sprite sUnknown\n");
  EXPECT_EQ(shareDiffering(picture, Picture(), 0), 0);
}

}  // namespace
