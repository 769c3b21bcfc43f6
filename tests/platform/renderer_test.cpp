/*
 * Draws every test card through the texture renderer and the software renderer into a window on a
 * virtual X display, reads the pixels back, and measures each picture against one that the
 * compositor draws straight into memory. The software renderer has to match it exactly, the
 * texture renderer nearly. Both share one SDL renderer, so each drawing clears it first.
 */
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include "support/picture.h"
#include "support/process.h"
#include "support/test_card.h"

namespace {

using support::Picture;

Picture drawn(platform::Renderer& renderer, SDL_Renderer* target, const engine::DrawList& list, SDL_Rect viewport) {
  Picture picture({viewport.w, viewport.h});
  SDL_RenderClear(target);
  SDL_RenderSetViewport(target, &viewport);
  renderer.draw(list, picture.size);
  // A null rectangle reads the viewport set above, which has the picture's size; the rows lie end
  // to end, at four bytes a pixel.
  SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), viewport.w * 4);
  return picture;
}

TEST(Renderers, TexturesAndTheCompositorDrawTheSameFrames) {
  const support::VirtualDisplay display("-screen 0 1920x1200x24");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  const platform::Subsystem video(SDL_INIT_VIDEO);
  const platform::Owned<SDL_Window> window(SDL_CreateWindow("", 0, 0, 1920, 1200, SDL_WINDOW_OPENGL));
  const platform::Owned<SDL_Renderer> target(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  ASSERT_TRUE(target) << SDL_GetError();
  const auto textures = platform::makeTextureRenderer(target.get(), support::testCardArtwork);
  const auto software = platform::makeSoftwareRenderer(target.get(), support::testCardArtwork);

  for (const SDL_Rect viewport : {SDL_Rect{100, 50, 1280, 720}, {0, 60, 1920, 1080}, {7, 0, 1003, 564}}) {
    for (const auto& [name, list] : support::testCards()) {
      Picture expected({viewport.w, viewport.h});
      render::Compositor(support::testCardArtwork).draw(list, expected.frame());
      SCOPED_TRACE(testing::Message() << name << " at " << viewport.w);
      EXPECT_EQ(shareDiffering(drawn(*software, target.get(), list, viewport), expected, 0), 0);
      // At 1280 by 720, a share under 0.0001 of 921600 pixels lets at most 92 differ.
      EXPECT_LT(shareDiffering(drawn(*textures, target.get(), list, viewport), expected, 6), 0.0001);
    }
  }
}

}  // namespace
