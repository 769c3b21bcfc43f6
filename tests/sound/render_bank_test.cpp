// The build step that renders the bank, run as the build runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/process.h"

namespace {

using support::quoted;

struct Finished {
  int status;
  std::string output;  ///< Both streams.
};

Finished renderBankTo(const std::string& path) {
  const std::string command = quoted(RENDER_BANK) + " " + quoted(path) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string output;
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A full device, a folder and a path through a file: each fails the build with one line that names the path, and
// whatever stood there is left as it was.
TEST(RenderBank, FailsWithOneLineOnAPathThatItCannotWrite) {
  const std::filesystem::path folder = testing::TempDir() + "render bank " + std::to_string(getpid());
  std::filesystem::create_directory(folder);
  const std::filesystem::path file = folder / "a file";
  std::ofstream(file) << "kept";
  for (const std::string& path : {std::string("/dev/full"), folder.string(), (file / "bank.pcm").string()}) {
    const Finished finished = renderBankTo(path);
    EXPECT_EQ(finished.status, 1) << path;
    const std::string line = "render_bank: cannot write " + path;
    EXPECT_TRUE(finished.output.starts_with(line)) << path << " gave: " << finished.output;
    EXPECT_EQ(finished.output.find('\n'), finished.output.size() - 1) << path << " gave: " << finished.output;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::string kept;
  std::ifstream(file) >> kept;
  EXPECT_EQ(kept, "kept");
  std::filesystem::remove_all(folder);
}

}  // namespace
