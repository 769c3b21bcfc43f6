#pragma once

#include <memory>
#include <span>

#include "engine/audio.h"
#include "platform/sdl.h"

namespace platform {

/// Plays what the game asks for. It mixes the bank's samples in floats and rounds only their sum to the device's 16
/// bits. With no audio device it stays silent.
class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Call it every frame, also with no commands: it finishes the stops and pauses that have faded out since.
  void apply(std::span<const engine::SoundCommand> commands);

 private:
  class Device;

  Subsystem audio_{SDL_INIT_AUDIO};
  std::unique_ptr<Device> device_;
};

}  // namespace platform
