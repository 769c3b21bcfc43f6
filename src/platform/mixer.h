#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

#include "engine/audio.h"
#include "platform/sdl.h"

namespace platform {

/// What the mixer reaches beyond itself: the default device, the clock that it waits on for its next try at a lost
/// device, and the lines that it says. The system's own are SDL's, the steady clock and the standard error.
class AudioSystem {
 public:
  using Time = std::chrono::steady_clock::time_point;

  virtual ~AudioSystem() = default;

  /// Opens the default device as `wanted` says, and starts it. 0 where none opens.
  virtual SDL_AudioDeviceID open(const SDL_AudioSpec& wanted) = 0;
  /// Stops the device's calls for samples. It waits at most for the call under way.
  virtual void pause(SDL_AudioDeviceID device) = 0;
  /// The close of a lost device may never return: the mixer closes each on a thread of its own.
  virtual void close(SDL_AudioDeviceID device) = 0;

  virtual Time now() const = 0;
  /// Waits on `wake`, under `lock`, until `woken` holds or `time` has come; with no time, until `woken` holds.
  virtual void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, std::optional<Time> time,
                         const std::function<bool()>& woken) = 0;

  /// One line for the player.
  virtual void say(std::string_view line) = 0;

  /// SDL's, the steady clock and the standard error.
  static AudioSystem& standard();
};

/// Plays what the game asks for. It mixes the bank's samples in floats and rounds only their sum to the device's 16
/// bits. With no audio device it stays silent. When its device is lost it opens the default device again, or else the
/// next device to be added, and the sounds go on where they were, faded in. A device that is lost again and again is
/// tried less and less often. Neither the game nor the mixer ever waits for long on a lost device.
class Mixer {
 public:
  /// How long a device must play for the next loss to be tried again at once, and for the mixer to say that the sound
  /// plays again.
  static constexpr std::chrono::seconds playedLong{2};
  /// The waits before the tries that follow a loss, until one device plays long enough: none, then half a second,
  /// doubling up to eight seconds.
  static constexpr std::chrono::milliseconds firstWait{500};
  static constexpr std::chrono::seconds longestWait{8};
  /// How long the mixer's end waits for its devices to close. A close that has not returned by then is left to run
  /// on, and SDL's sound with it.
  static constexpr std::chrono::milliseconds longestClose{250};

  explicit Mixer(AudioSystem& system = AudioSystem::standard());
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Call it every frame, also with no commands: it finishes the stops and pauses that have faded out since. It never
  /// waits for a device to open or close.
  void apply(std::span<const engine::SoundCommand> commands);

  /// Whether a device is open to play the mix.
  bool hasADevice() const;
  /// Whether it has no device, having found none to open: it tries again when one is added.
  bool awaitsADevice() const;

 private:
  class Output;

  Subsystem audio_{SDL_INIT_AUDIO};
  std::unique_ptr<Output> output_;
};

}  // namespace platform
