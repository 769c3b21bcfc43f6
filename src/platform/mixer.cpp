#include "platform/mixer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/mix.h"
#include "sound/format.h"

namespace platform {
namespace {

/// 16 milliseconds: about one frame.
constexpr int bufferLength = 512;

}  // namespace

/// The mix and the device that plays it. A thread of its own opens the device again when it is lost, so that the game
/// never waits for it; SDL's events about devices only wake that thread, from whichever thread sends them.
class Mixer::Output {
 public:
  Output() {
    open();
    SDL_AddEventWatch(watch, this);
    keeper_ = std::thread([this] { keep(); });
  }
  ~Output() {
    SDL_DelEventWatch(watch, this);
    {
      const std::scoped_lock lock(keeperLock_);
      finished_ = true;
    }
    wake_.notify_one();
    keeper_.join();
    close();
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void apply(std::span<const engine::SoundCommand> commands) {
    const bool heard = device_.load() != 0;
    const std::scoped_lock lock(mixLock_);
    mix_.apply(commands, heard);
  }

  bool awaitsADevice() const { return awaits_; }

 private:
  /// On the audio thread.
  static void fill(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<Output*>(output);
    const std::scoped_lock lock(self.mixLock_);
    self.mix_.fill({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
  }

  /// On any thread that sends an event. It only takes note.
  static int watch(void* output, SDL_Event* event) {
    auto& self = *static_cast<Output*>(output);
    const SDL_AudioDeviceEvent& device = event->adevice;
    const bool lost = event->type == SDL_AUDIODEVICEREMOVED && device.iscapture == 0 && device.which == self.device_;
    const bool added = event->type == SDL_AUDIODEVICEADDED && device.iscapture == 0;
    if (lost || added) {
      {
        const std::scoped_lock lock(self.keeperLock_);
        self.lost_ = self.lost_ || lost;
        self.added_ = self.added_ || added;
      }
      self.wake_.notify_one();
    }
    return 0;
  }

  /// On the keeper's thread: opens the default device again when this one is lost, and when none opens, tries again
  /// as a device is added.
  void keep() {
    std::unique_lock lock(keeperLock_);
    while (true) {
      wake_.wait(lock, [this] { return finished_ || lost_ || (added_ && device_ == 0); });
      if (finished_) return;
      const bool lost = std::exchange(lost_, false);
      added_ = false;
      lock.unlock();
      if (lost) close();
      if (device_ == 0) open();
      lock.lock();
    }
  }

  void open() {
    // No change of format is allowed: SDL converts for a device that wants another.
    const SDL_AudioSpec wanted{.freq = sound::sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = sound::channelCount,
                               .samples = bufferLength,
                               .callback = fill,
                               .userdata = this};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    device_ = device;
    awaits_ = device == 0;
  }

  void close() {
    if (const SDL_AudioDeviceID device = device_.exchange(0); device != 0) SDL_CloseAudioDevice(device);
  }

  std::mutex mixLock_;
  Mix mix_;
  /// 0 while there is none. Only the keeper's thread changes it, once the output is made.
  std::atomic<SDL_AudioDeviceID> device_ = 0;
  std::atomic<bool> awaits_ = false;

  std::mutex keeperLock_;
  std::condition_variable wake_;
  bool lost_ = false;
  bool added_ = false;
  bool finished_ = false;
  std::thread keeper_;
};

Mixer::Mixer() {
  if (audio_.running()) output_ = std::make_unique<Output>();
}

Mixer::~Mixer() = default;

void Mixer::apply(std::span<const engine::SoundCommand> commands) {
  if (output_) output_->apply(commands);
}

bool Mixer::awaitsADevice() const {
  return output_ && output_->awaitsADevice();
}

}  // namespace platform
