#include <cerrno>
#include <exception>
#include <fstream>
#include <future>
#include <iostream>
#include <system_error>
#include <vector>

#include "core/sounds.h"
#include "sound/render.h"

// The build step that writes the samples which bank.cpp takes in.

namespace {

/// Says what could not be written, and why if the system said so.
int cannotWrite(const char* path) {
  std::cerr << "render_bank: cannot write " << path;
  if (errno != 0) std::cerr << ": " << std::generic_category().message(errno);
  std::cerr << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_bank FILE\n";
    return 2;
  }
  const char* const path = argv[1];
  try {
    // The stream is asked after each step, so that a file that cannot be written fails the build, and one that
    // cannot be opened fails it before anything is rendered.
    errno = 0;
    std::ofstream file(path, std::ios::binary);
    if (!file) return cannotWrite(path);
    std::vector<std::future<std::vector<std::int16_t>>> renderings;
    renderings.reserve(core::allSounds.size());
    for (const engine::Sound* each : core::allSounds) {
      const std::launch when = each->music ? std::launch::async : std::launch::deferred;
      renderings.push_back(std::async(when, [each] { return sound::render(*each); }));
    }
    for (auto& rendering : renderings) {
      const std::vector<std::int16_t> samples = rendering.get();
      errno = 0;
      if (!file.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2)) return cannotWrite(path);
    }
    errno = 0;
    file.close();
    if (!file) return cannotWrite(path);
  } catch (const std::exception& error) {
    std::cerr << "render_bank: " << error.what() << '\n';
    return 1;
  }
}
