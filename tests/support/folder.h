#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace support {

/// A folder of its own for a test, gone with this object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& purpose)
      : path(testing::TempDir() + "skyfist-" + purpose + "-" + std::to_string(getpid())) {
    std::filesystem::create_directory(path);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  const std::string path;
};

}  // namespace support
