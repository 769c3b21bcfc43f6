/*
 * Finds the detail at which a scene has its pictures painted for a given screen, by arranging a
 * single sprite and measuring its stamp, and checks it on both sides of each step.
 */
#include "render/scene.h"

#include <gtest/gtest.h>

namespace {

/// How many pixels a picture gets for each pixel that it would have in a 1280 x 720 window.
double detailShownAt(render::Size screen) {
  static constexpr engine::Sprite card{"card"};
  // The painter's result is a mere 0, since only the size of the stamp matters.
  render::Scene<int> scene([](const art::Image&) { return 0; },
                           [](const engine::Sprite&) {
                             return art::Artwork{.bounds = {0, 0, 100, 100},
                                                 .paint = [](cairo_t* cr, int) { cairo_paint(cr); },
                                                 .opaque = true};
                           });
  const engine::DrawList list{{0, 0, 640, 360}, 0, {engine::SpriteDraw{&card}}, {640, 360}};
  const auto stamps = scene.arrange(list, screen);
  // No row expects 0, so a missing stamp fails the comparison instead of being read past the end.
  if (stamps.size() != 1) return 0;
  // The card is 100 of the view's 640 units wide, which is 200 pixels in a window of 1280. A stamp
  // of 300 pixels thus means a detail of 1.5.
  return stamps[0].size.width / 200.0;
}

TEST(Scene, PaintsInDetailByTheScreensWidthInHalvesFromOneToThree) {
  struct Case {
    render::Size screen;
    double detail;
  };
  // The width over 1280 is rounded up to the next half: 1920 gives exactly 1.5, while 1921 already
  // gives 2. Below 1280 it stays at 1, and above 3840 at 3.
  for (const auto& [screen, detail] : {Case{{800, 450}, 1},
                                       {{1280, 720}, 1},
                                       {{1281, 721}, 1.5},
                                       {{1600, 900}, 1.5},
                                       {{1920, 1080}, 1.5},
                                       {{1921, 1080}, 2},
                                       {{2560, 1440}, 2},
                                       {{2561, 1440}, 2.5},
                                       {{3200, 1800}, 2.5},
                                       {{3201, 1800}, 3},
                                       {{3840, 2160}, 3},
                                       {{5120, 2880}, 3},
                                       {{7680, 4320}, 3}}) {
    EXPECT_EQ(detailShownAt(screen), detail) << screen.width << " x " << screen.height;
  }
}

}  // namespace
