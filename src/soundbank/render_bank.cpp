#include <exception>
#include <fstream>
#include <future>
#include <iostream>
#include <vector>

#include "core/sounds.h"
#include "sound/render.h"

// The build step that writes the samples which bank.cpp takes in.

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_bank FILE\n";
    return 2;
  }
  try {
    std::vector<std::future<std::vector<std::int16_t>>> renderings;
    renderings.reserve(core::allSounds.size());
    for (const engine::Sound* each : core::allSounds) {
      const std::launch when = each->music ? std::launch::async : std::launch::deferred;
      renderings.push_back(std::async(when, [each] { return sound::render(*each); }));
    }
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(argv[1], std::ios::binary);
    for (auto& rendering : renderings) {
      const std::vector<std::int16_t> samples = rendering.get();
      file.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2);
    }
    file.close();
  } catch (const std::exception& error) {
    std::cerr << "render_bank: " << error.what() << '\n';
    return 1;
  }
}
