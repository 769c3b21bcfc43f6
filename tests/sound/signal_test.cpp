#include "sound/signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace sound {
namespace {

// A pan is heard by which side is louder, and it keeps the sound as loud wherever it puts it. At either end the
// other side is silent.
TEST(Pan, PutsTheSoundOnItsSideAsLoudAsItWas) {
  struct Case {
    double position;
    int louder;  ///< The louder side, as a direction; 0 for both alike.
    bool oneSideOnly;
  };
  for (const Case& c :
       {Case{-1, -1, true}, Case{-0.5, -1, false}, Case{0, 0, false}, Case{0.25, 1, false}, Case{1, 1, true}}) {
    const Stereo stereo = panned(Signal{{0.5F}}, c.position);
    ASSERT_EQ(stereo.left.size(), 1U);
    ASSERT_EQ(stereo.right.size(), 1U);
    const double left = stereo.left.samples[0];
    const double right = stereo.right.samples[0];
    const std::string at =
        "at " + std::to_string(c.position) + ": left " + std::to_string(left) + ", right " + std::to_string(right);
    if (c.louder == 0) {
      EXPECT_NEAR(left, right, 1e-6) << at;
    } else {
      EXPECT_GT(c.louder * (right - left), 0) << at;
    }
    EXPECT_NEAR(left * left + right * right, 0.25, 1e-6) << at;
    EXPECT_EQ(std::abs(std::min(left, right)) < 1e-6, c.oneSideOnly) << at;
  }
}

}  // namespace
}  // namespace sound
