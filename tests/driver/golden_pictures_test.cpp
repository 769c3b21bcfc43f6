/*
 * Plays a recorded scenario, draws each shot that it asks for and compares digests of the pixels,
 * tile by tile, with those stored beside the scenario. A stored file also says what its pictures
 * were drawn with, and where that cannot be compared with this machine the picture test is
 * skipped. The other tests need no drawing: they check that the stored file is written back
 * unchanged, and try the digests and their messages on made-up pictures and versions.
 */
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
#include "support/stored_pictures.h"
#include "support/text.h"

namespace {

using driver::ShotDigests;

/// Every room of the front end, every stage and its preview, every banner, fighters in each kind of pose, and every
/// blast and missile in flight.
constexpr const char* scenario = "pictures";

// Shown both when the comparison is skipped and when it fails. The paths are relative to
// build/shots, which the command enters first so that the pictures land there.
const std::string lookAtTheShots =
    std::string("mkdir -p build/shots && cd build/shots && ../tools/scenario ../../tests/") + scenario + ".scenario";

TEST(GoldenPictures, ShowWhatTheStoredDigestsSay) {
  const std::string path = std::string(RECORDED_SCENARIOS) + "/" + scenario;
  std::ifstream file(path + ".shots");
  std::ifstream script(path + ".scenario");
  ASSERT_TRUE(file && script) << "cannot read " << path << ".scenario and .shots";
  const ShotDigests stored = ShotDigests::read(file);
  // This comes before any playing, so a machine that draws otherwise skips with the reason instead
  // of reporting differences that no change of the code made.
  if (const auto why = support::whyNotComparable(stored.drawnWith(), lookAtTheShots)) GTEST_SKIP() << *why;

  render::Compositor compositor;
  support::Picture picture;
  ShotDigests played;
  // The one picture is drawn over for the next shot, so its digests are taken at once, inside the
  // callback.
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
  // Binary mode keeps the line endings as they are stored, which a comparison byte for byte needs.
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << path;
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::istringstream in(text);
  const ShotDigests stored = ShotDigests::read(in);
  std::ostringstream out;
  driver::writeScenarioShots(out, std::string(scenario) + ".scenario", stored);
  EXPECT_EQ(support::firstDifferentLine(text, out.str()), std::nullopt)
      << "scenario --shots would not write " << path << " back as it is";

  // Only the names are compared, in their order, and not the versions. So this holds on a machine
  // with other library versions too, but fails once something is added to or dropped from
  // art::drawnWith() and the stored file is not refreshed.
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
  // The two colours differ by one in the lowest byte, the least change that a digest has to
  // notice. With the default corners of -1 both loops stop at their first test, and the picture
  // stays plain.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xff204080);
  for (int y = static_cast<int>(from.y); y >= 0 && y <= to.y; ++y) {
    for (int x = static_cast<int>(from.x); x >= 0 && x <= to.x; ++x) pixels[y * width + x] = 0xff204081;
  }
  return pixels;
}

// Tiles are 80 pixels a side, so a picture of 200 by 90 has three columns and two rows, the last
// of them 40 wide and 10 high.
TEST(ShotDigests, NameTheShotTheFirstTileAndTheTilesThatDifferAndReadBackAsWritten) {
  ShotDigests before;
  before.add("menu.png", madeUpPicture(200, 90), 200);
  before.add("fight.png", madeUpPicture(200, 90), 200);
  ShotDigests gone;
  gone.add("gone.png", madeUpPicture(80, 80), 80);
  before.append(gone);
  before.setDrawnWith({{"font", "Letters.otf 1200 bytes 0a1b2c3d"}, {"cairo", "1.16.0"}});
  std::stringstream file;
  // The reader has to pass over a comment line ahead of the digests.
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
  // Clears the top byte of one pixel. The menu shot must then be missing from the differences
  // below.
  seeThrough[5] &= 0xffffff;
  after.add("menu.png", seeThrough, 200);
  // The changed part runs over x 150-199 and y 30-85, so it touches columns 2 and 3 in both rows:
  // 4 of 6 tiles. The message counts columns and rows from 1 and gives the bounds of whole tiles,
  // cut off at the picture's edge, hence x 80-199 and y 0-89.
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
        // The first append is allowed, as no shot of that name is there yet; the second one has to
        // throw.
        after.append(gone);
        after.append(gone);
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("two shots named gone.png")));
  // The first text promises a picture two tiles wide but holds one digest; the second names cairo
  // without a value.
  for (const char* broken : {"shot a.png 160 80\n00000000", "with cairo\nshot a.png 80 80\n00000000"}) {
    std::istringstream text(broken);
    EXPECT_THROW(ShotDigests::read(text), std::runtime_error) << broken;
  }
}

TEST(ShotDigests, NameEachThingThatTheyWereDrawnWithOtherwiseThanNowWithBothValues) {
  using DrawnWith = ShotDigests::DrawnWith;
  const DrawnWith stored{{"font", "Play-Bold.otf 171064 bytes 2cc7a3d7"},
                         {"cairo", "1.16.0"},
                         {"pixman", "0.42.2"},
                         {"freetype", "2.12.1"}};
  // Positions follow the list above: 0 is the font, 1 cairo, 2 pixman and 3 freetype.
  const auto with = [&](std::size_t at, std::string version) {
    DrawnWith changed = stored;
    changed[at].second = std::move(version);
    return changed;
  };
  DrawnWith twoOthers = with(1, "1.18.0");
  twoOthers[3].second = "2.13.2";
  const DrawnWith withoutPixman{stored[0], stored[1], stored[3]};
  DrawnWith withAShaper = stored;
  withAShaper.emplace_back("shaper", "8.0");
  // An empty `said` means that nothing differs. Entries are matched by name, so another order is
  // no difference, and a name found on one side only is reported with "nothing" for the other.
  const struct {
    const char* what;
    DrawnWith now;
    std::optional<std::string> said;
  } cases[] = {
      {"the same", stored, std::nullopt},
      {"the same in another order", {stored[3], stored[2], stored[1], stored[0]}, std::nullopt},
      {"one other", with(1, "1.18.0"), "cairo: 1.18.0 here, 1.16.0 in the stored digests"},
      {"two others", twoOthers,
       "cairo: 1.18.0 here, 1.16.0 in the stored digests; freetype: 2.13.2 here, 2.12.1 in the stored digests"},
      {"another font file", with(0, "Play-Bold.otf 170000 bytes 0a1b2c3d"),
       "font: Play-Bold.otf 170000 bytes 0a1b2c3d here, Play-Bold.otf 171064 bytes 2cc7a3d7 in the stored digests"},
      {"no font", with(0, "missing (cannot find the font)"),
       "font: missing (cannot find the font) here, Play-Bold.otf 171064 bytes 2cc7a3d7 in the stored digests"},
      {"one fewer", withoutPixman, "pixman: nothing here, 0.42.2 in the stored digests"},
      {"one more", withAShaper, "shaper: 8.0 here, nothing in the stored digests"},
  };
  for (const auto& [what, now, said] : cases) EXPECT_EQ(driver::drawnOtherwise(stored, now), said) << what;
}

}  // namespace
