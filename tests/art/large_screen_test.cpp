#include <gtest/gtest.h>

#include "support/drawn_by_cairo.h"
#include "support/picture.h"
#include "support/play.h"

namespace {

/// A fight on the largest common screen: the renderer paints its pictures in as much detail as Cairo shows them there,
/// so that nothing is upscaled and soft.
TEST(LargeScreen, AFightFrameIsAsSharpAsCairoPaintsIt) {
  support::Play play;
  play.begin(core::Character::Tavlo, core::Character::Vexa);
  play.script("set p1.x 800; set p2.x 1000; set p1.ki 150; run 20");
  engine::DrawList list;
  play.world().draw(list);

  constexpr render::Size size{3840, 2160};
  support::Picture composited(size);
  render::Compositor().draw(list, composited.frame());
  const support::Picture painted = support::drawnByCairo(list, size, art::findArtwork);
  // Pictures painted at two thirds of this detail and upscaled blur every edge: in this frame that made 1.6% of the
  // pixels differ by more than 24 of 255, and one in 600 by more than 70.
  EXPECT_LT(shareDiffering(composited, painted, 70), 0.0003) << "pixels out of place";
  EXPECT_LT(shareDiffering(composited, painted, 24), 0.006) << "edges softer than Cairo paints them";
}

}  // namespace
