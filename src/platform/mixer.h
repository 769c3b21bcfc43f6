#pragma once

#include <memory>
#include <span>

#include "engine/audio.h"
#include "platform/sdl.h"

namespace platform {

/// Plays what the game asks for. It mixes the bank's samples in floats and rounds only their sum to the device's 16
/// bits. With no audio device it stays silent. When its device is lost it opens the default device again, or else the
/// next device to be added, and the sounds go on where they were.
class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Call it every frame, also with no commands: it finishes the stops and pauses that have faded out since. It never
  /// waits for a device to open or close.
  void apply(std::span<const engine::SoundCommand> commands);

  /// Whether it has no device, having found none to open: it tries again when one is added.
  bool awaitsADevice() const;

 private:
  class Output;

  Subsystem audio_{SDL_INIT_AUDIO};
  std::unique_ptr<Output> output_;
};

}  // namespace platform
