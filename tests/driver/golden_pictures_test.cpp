#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "art/font.h"
#include "driver/digests.h"
#include "driver/driver.h"
#include "support/picture.h"
#include "support/text.h"

namespace {

using driver::ShotDigests;

/// Every room of the front end, every stage and its preview, every banner, fighters in each kind of pose, and every
/// blast and missile in flight.
constexpr const char* scenario = "pictures";

const std::string lookAtTheShots =
    std::string("mkdir -p build/shots && cd build/shots && ../tools/scenario ../../tests/") + scenario + ".scenario";

TEST(GoldenPictures, ShowWhatTheStoredDigestsSay) {
  const std::string path = std::string(RECORDED_SCENARIOS) + "/" + scenario;
  std::ifstream file(path + ".shots");
  std::ifstream script(path + ".scenario");
  ASSERT_TRUE(file && script) << "cannot read " << path << ".scenario and .shots";
  const ShotDigests stored = ShotDigests::read(file);
  if (const auto otherwise = driver::drawnOtherwise(stored.drawnWith(), art::drawnWith())) {
    GTEST_SKIP() << "The stored digests cannot hold these pictures, " << *otherwise
                 << ". To look at the shots, run from the repository: " << lookAtTheShots;
  }

  render::Compositor compositor;
  support::Picture picture;
  ShotDigests played;
  driver::Driver({.shoot = [&](const engine::DrawList& list, const std::string& name) {
    compositor.draw(list, picture.frame());
    played.add(name, picture.pixels, picture.size.width);
  }}).executeAll(script);

  if (const auto difference = driver::differences(stored, played)) {
    ADD_FAILURE() << scenario << ".scenario shows otherwise than its stored digests:\n"
                  << *difference << "\nTo look at the shots, run from the repository\n  " << lookAtTheShots
                  << "\nwhich writes each one there under its name. "
                  << "If an issue asks for this change of look, refresh the digests from the repository with\n  "
                  << "build/tools/scenario --shots tests/" << scenario << ".scenario";
  }
}

TEST(GoldenPictures, StoredDigestsAreWrittenBackByteForByteByTheirWriter) {
  const std::string path = std::string(RECORDED_SCENARIOS) + "/" + scenario + ".shots";
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << path;
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::istringstream in(text);
  const ShotDigests stored = ShotDigests::read(in);
  std::ostringstream out;
  driver::writeScenarioShots(out, std::string(scenario) + ".scenario", stored);
  EXPECT_EQ(support::firstDifferentLine(text, out.str()), std::nullopt)
      << "scenario --shots would not write " << path << " back as it is";

  const auto namesIn = [](const ShotDigests::DrawnWith& drawnWith) {
    std::vector<std::string> named;
    for (const auto& [name, version] : drawnWith) named.push_back(name);
    return named;
  };
  EXPECT_EQ(namesIn(stored.drawnWith()), namesIn(art::drawnWith()))
      << "the stored digests do not say all that they were drawn with";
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
  ShotDigests gone;
  gone.add("gone.png", madeUpPicture(80, 80), 80);
  before.append(gone);
  before.setDrawnWith({{"font", "Letters.otf 1200 bytes 0a1b2c3d"}, {"cairo", "1.16.0"}});
  std::stringstream file;
  file << "# a comment\n";
  before.write(file);
  const ShotDigests stored = ShotDigests::read(file);
  EXPECT_EQ(stored.drawnWith(), before.drawnWith());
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
  EXPECT_THAT(
      [&] {
        after.append(gone);
        after.append(gone);
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("two shots named gone.png")));
  for (const char* broken : {"shot a.png 160 80\n00000000", "with cairo\nshot a.png 80 80\n00000000"}) {
    std::istringstream text(broken);
    EXPECT_THROW(ShotDigests::read(text), std::runtime_error) << broken;
  }
}

TEST(ShotDigests, NameEachThingThatTheyWereDrawnWithOtherwiseThanNow) {
  const ShotDigests::DrawnWith now = art::drawnWith();
  EXPECT_EQ(driver::drawnOtherwise(now, now), std::nullopt);
  for (std::size_t at = 0; at < now.size(); ++at) {
    const auto& [name, version] = now[at];
    const std::string drawn = std::string("drawn with ").append(name).append(" ").append(version);
    ShotDigests::DrawnWith stored = now;
    stored[at].second = "9.9.9";
    EXPECT_EQ(driver::drawnOtherwise(stored, now), drawn + " here, but 9.9.9 in the stored digests");
    stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(driver::drawnOtherwise(stored, now), drawn + " here, but nothing in the stored digests");
  }
  ShotDigests::DrawnWith stored = now;
  stored.emplace_back("shaper", "8.0");
  stored.front().second = "other";
  EXPECT_THAT(driver::drawnOtherwise(stored, now),
              testing::Optional(testing::EndsWith(
                  " here, but other in the stored digests; shaper nothing here, but 8.0 in the stored digests")));
}

}  // namespace
