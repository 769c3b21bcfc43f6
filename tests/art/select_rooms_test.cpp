#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "frontend/menus.h"
#include "support/picture.h"

namespace {

using engine::Vec2;

support::Picture screenOf(support::Menus& play) {
  engine::DrawList list;
  play.world().draw(list);
  support::Picture picture;
  render::Compositor().draw(list, picture.frame());
  return picture;
}

/// The share of the pixels in a box of the screen, around `at` in one picture and `atB` in the other, that differ.
double shareDiffering(const support::Picture& a, Vec2 at, const support::Picture& b, Vec2 atB, Vec2 halfSize) {
  int differing = 0;
  int all = 0;
  for (int dy = static_cast<int>(-halfSize.y); dy <= halfSize.y; ++dy) {
    for (int dx = static_cast<int>(-halfSize.x); dx <= halfSize.x; ++dx) {
      const auto pixel = [dx, dy](const support::Picture& picture, Vec2 centre) {
        return picture.pixels[static_cast<std::size_t>(centre.y + dy) * picture.size.width +
                              static_cast<std::size_t>(centre.x + dx)];
      };
      differing += support::differ(pixel(a, at), pixel(b, atB), 24) ? 1 : 0;
      ++all;
    }
  }
  return differing / static_cast<double>(all);
}

struct SharedFace {
  std::string_view mode;
  std::function<void(support::Menus&)> bothOnTheFirstFace;
  std::function<void(support::Menus&)> side2ToTheNext;
};

/// Each side's tag looks the same whether or not the other side stands on its face.
TEST(SelectRoomArt, BothTagsShowOnAFaceThatBothSidesAreOn) {
  const std::vector<SharedFace> cases{
      {"single match",
       [](support::Menus& play) {
         play.connect(0);
         play.press("bottom bottom");  // Simple Match, then Tavlo; the opponent's cursor starts on him.
       },
       [](support::Menus& play) { play.press("dright"); }},
      {"local versus",
       [](support::Menus& play) {
         play.type("S S Enter");
         for (int face = 1; face < frontend::layout::lowGrid.columns; ++face) play.type("Left");
       },
       [](support::Menus& play) { play.type("Right"); }},
  };
  const double toScreen = engine::screenSize.x / frontend::layout::selectRoom.x;
  const Vec2 first = frontend::layout::lowGrid[0] * toScreen;
  const Vec2 next = frontend::layout::lowGrid[1] * toScreen;
  // Inside the tags, which stand over the top left and the bottom right corners of the frame.
  const Vec2 side1Tag = first + Vec2{-12, -24} * toScreen;
  const Vec2 side2Tag = Vec2{12, 24} * toScreen;
  const Vec2 inside = Vec2{9, 4} * toScreen;

  for (const SharedFace& shared : cases) {
    SCOPED_TRACE(shared.mode);
    support::Menus play;
    shared.bothOnTheFirstFace(play);
    const support::Picture together = screenOf(play);
    shared.side2ToTheNext(play);
    const support::Picture apart = screenOf(play);
    EXPECT_LT(shareDiffering(together, side1Tag, apart, side1Tag, inside), 0.02) << "side 1's tag";
    EXPECT_LT(shareDiffering(together, first + side2Tag, apart, next + side2Tag, inside), 0.02) << "side 2's tag";
  }
}

}  // namespace
