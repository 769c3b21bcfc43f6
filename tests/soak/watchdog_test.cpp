#include "soak/watchdog.h"

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace {

// An unbroken fight passes every check the soak makes, frame after frame.
TEST(Watchdog, PassesAFightThatNothingBreaks) {
  driver::Driver driver;
  driver.execute("fight simple objTavlo1 objIA_Pemric");
  soak::Watchdog watchdog;
  for (int frame = 0; frame < 600; ++frame) {
    driver.run();
    EXPECT_NO_THROW(watchdog.check(driver.world())) << "frame " << driver.frame();
  }
}

}  // namespace
