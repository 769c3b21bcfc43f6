#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "driver/digests.h"
#include "driver/driver.h"

namespace {

/// The recorded scenarios, beside this folder, each with its digests.
constexpr std::array recorded{"determinism", "roster"};

std::string refreshCommand() {
  std::string command = "build/tools/scenario --digests";
  for (const char* name : recorded) command += std::string(" tests/") + name + ".scenario";
  return command;
}

class GoldenReplay : public testing::TestWithParam<const char*> {};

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

  if (const auto difference = driver::firstDifference(driver::TraceDigests::read(stored), played, lines.lines())) {
    ADD_FAILURE() << GetParam() << ".scenario plays otherwise than its stored digests: " << *difference
                  << "\nIf an issue asks for this change of play, refresh the digests from the repository with\n  "
                  << refreshCommand();
  }
}

}  // namespace
