/*
 * Replays the recorded scenarios through the driver and compares digests of the trace with those
 * stored beside the script. A mismatch is reported with its block, frame and fields, and with the
 * command that refreshes the files. The last test needs no recording: it sends made-up trace lines
 * through splitting, digesting, writing, reading back and comparing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "driver/digests.h"
#include "driver/driver.h"

namespace {

/// The recorded scenarios, beside this folder, each with its digests.
constexpr std::array recorded{"determinism", "roster"};

// Covers the whole recorded list, not just the scenario that failed. The paths are relative to the
// repository root, whereas the test itself reads from RECORDED_SCENARIOS.
std::string refreshCommand() {
  std::string command = "build/tools/scenario --digests";
  for (const char* name : recorded) command += std::string(" tests/") + name + ".scenario";
  return command;
}

class GoldenReplay : public testing::TestWithParam<const char*> {};

// The scenario's name becomes the test's suffix, so a new entry may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, testing::ValuesIn(recorded),
                         [](const auto& name) { return std::string(name.param); });

TEST_P(GoldenReplay, PlaysAsTheStoredDigestsSay) {
  const std::string path = std::string(RECORDED_SCENARIOS) + "/" + GetParam();
  std::ifstream stored(path + ".digests");
  std::ifstream script(path + ".scenario");
  ASSERT_TRUE(stored && script) << "cannot read " << path << ".scenario and .digests";

  driver::TraceLines lines;
  std::ostream trace(&lines);
  driver::Driver({.trace = &trace}).executeAll(script);
  driver::TraceDigests played;
  for (const std::string& line : lines.lines()) played.add(line);
  played.finish();

  // The lines go along with the digests because the message quotes the changed fields' present
  // values.
  if (const auto difference = driver::firstDifference(driver::TraceDigests::read(stored), played, lines.lines())) {
    ADD_FAILURE() << GetParam() << ".scenario plays otherwise than its stored digests: " << *difference
                  << "\nIf an issue asks for this change of play, refresh the digests from the repository with\n  "
                  << refreshCommand();
  }
}

std::vector<std::string> madeUpTrace(int frames, int changedFrame = 0) {
  std::vector<std::string> lines;
  for (int frame = 1; frame <= frames; ++frame) {
    // Frames count from 1, so the default of 0 changes none. The remainder runs from 0 to 6, so -1
    // differs from whatever stood there.
    const int x = frame == changedFrame ? -1 : frame % 7;
    lines.push_back(R"({"frame":)" + std::to_string(frame) + R"(,"p1":{"x":)" + std::to_string(x) +
                    R"(,"sprite":"a \"b\""},"made":[{"kind":"c","x":1}],"sounds":[]})");
  }
  return lines;
}

driver::TraceDigests digestsOf(const std::vector<std::string>& lines) {
  driver::TraceDigests digests;
  for (const std::string& line : lines) digests.add(line);
  digests.finish();
  return digests;
}

TEST(TraceDigests, NameTheBlockTheFrameAndTheFieldThatChangedAndReadBackAsWritten) {
  EXPECT_THAT(driver::traceFields(madeUpTrace(1).front()),
              testing::ElementsAre(testing::Pair("frame", "1"), testing::Pair("p1.x", "1"),
                                   testing::Pair("p1.sprite", R"("a \"b\"")"),
                                   testing::Pair("made", R"([{"kind":"c","x":1}])"), testing::Pair("sounds", "[]")));

  std::stringstream stored;
  digestsOf(madeUpTrace(2500)).write(stored);
  const driver::TraceDigests read = driver::TraceDigests::read(stored);
  ASSERT_EQ(read.blocks().size(), 3U);
  EXPECT_EQ(read.blocks()[2].frames.size(), 2U * 500) << "two letters a frame";
  EXPECT_EQ(driver::firstDifference(read, digestsOf(madeUpTrace(2500)), madeUpTrace(2500)), std::nullopt);

  // Frame 1234 would have x = 1234 % 7 = 2 and gets -1 instead.
  const std::vector<std::string> changed = madeUpTrace(2500, 1234);
  const std::optional<std::string> difference = driver::firstDifference(read, digestsOf(changed), changed);
  ASSERT_TRUE(difference);
  EXPECT_EQ(*difference,
            "block 2 (frames 1001-2000) differs, first in frame 1234.\n"
            "Fields that differ in the block, with their values in that frame now:\n  p1.x = -1");
  // One frame short of two full blocks, so block 2 is the first to differ, although block 3 is
  // missing as well.
  const std::vector<std::string> shorter = madeUpTrace(1999);
  EXPECT_THAT(driver::firstDifference(read, digestsOf(shorter), shorter),
              testing::Optional(std::string("block 2 (frames 1001-1999) ends early: the trace stops after frame 1999, "
                                            "the stored one after frame 2000")));
}

}  // namespace
