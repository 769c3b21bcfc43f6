#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "driver/digests.h"
#include "driver/driver.h"
#include "support/picture.h"

namespace {

using driver::ShotDigests;

/// Every room of the front end, every stage and its preview, every banner, fighters in each kind of pose, and every
/// blast and missile in flight.
constexpr const char* scenario = "pictures";

TEST(GoldenPictures, ShowWhatTheStoredDigestsSay) {
  const std::string path = std::string(RECORDED_SCENARIOS) + "/" + scenario;
  std::ifstream stored(path + ".shots");
  std::ifstream script(path + ".scenario");
  ASSERT_TRUE(stored && script) << "cannot read " << path << ".scenario and .shots";

  render::Compositor compositor;
  support::Picture picture;
  ShotDigests played;
  driver::Driver({.shoot = [&](const engine::DrawList& list, const std::string& name) {
    compositor.draw(list, picture.frame());
    played.add(name, picture.pixels, picture.size.width);
  }}).executeAll(script);

  if (const auto difference = driver::differences(ShotDigests::read(stored), played)) {
    ADD_FAILURE() << scenario << ".scenario shows otherwise than its stored digests:\n"
                  << *difference
                  << "\nTo look at the shots, run from the repository\n  mkdir -p build/shots && cd build/shots && "
                  << "../tools/scenario ../../tests/" << scenario
                  << ".scenario\nwhich writes each one there under its name. "
                  << "If an issue asks for this change of look, refresh the digests from the repository with\n  "
                  << "build/tools/scenario --shots tests/" << scenario << ".scenario";
  }
}

/// A picture of one colour, with a different one from `from` to `to`, inclusive.
std::vector<std::uint32_t> madeUpPicture(int width, int height, engine::Vec2 from = {-1, -1},
                                         engine::Vec2 to = {-1, -1}) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xff204080);
  for (int y = static_cast<int>(from.y); y >= 0 && y <= to.y; ++y) {
    for (int x = static_cast<int>(from.x); x >= 0 && x <= to.x; ++x) pixels[y * width + x] = 0xff204081;
  }
  return pixels;
}

TEST(ShotDigests, NameTheShotTheFirstTileAndTheTilesThatDifferAndReadBackAsWritten) {
  ShotDigests before;
  before.add("menu.png", madeUpPicture(200, 90), 200);
  before.add("fight.png", madeUpPicture(200, 90), 200);
  before.add("gone.png", madeUpPicture(80, 80), 80);
  std::stringstream file;
  file << "# a comment\n";
  before.write(file);
  const ShotDigests stored = ShotDigests::read(file);
  ASSERT_EQ(stored.shots().size(), 3U);
  EXPECT_EQ(stored.shots()[0].columns(), 3) << "the last one cut short";
  EXPECT_EQ(stored.shots()[0].rows(), 2);
  EXPECT_THAT(stored.shots()[1].tiles, testing::ContainerEq(before.shots()[1].tiles));
  EXPECT_EQ(driver::differences(stored, before), std::nullopt);

  ShotDigests after;
  // Only the byte that the screen ignores.
  auto seeThrough = madeUpPicture(200, 90);
  seeThrough[5] &= 0xffffff;
  after.add("menu.png", seeThrough, 200);
  after.add("fight.png", madeUpPicture(200, 90, {150, 30}, {199, 85}), 200);
  after.add("new.png", madeUpPicture(80, 80), 80);
  EXPECT_THAT(driver::differences(stored, after),
              testing::Optional(std::string("  fight.png: 4 of 6 tiles differ, the first at column 2, row 1 (x 80-159, "
                                            "y 0-79), all within x 80-199, y 0-89\n"
                                            "  new.png is shot now, but was not\n"
                                            "  gone.png is no longer shot")));

  EXPECT_THAT([&] { after.add("new.png", madeUpPicture(80, 80), 80); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("two shots named new.png")));
  std::istringstream broken("shot a.png 160 80\n00000000");
  EXPECT_THROW(ShotDigests::read(broken), std::runtime_error);
}

}  // namespace
