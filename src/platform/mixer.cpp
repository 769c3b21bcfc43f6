#include "platform/mixer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <memory>
#include <set>
#include <thread>
#include <utility>

#include "platform/mix.h"
#include "sound/format.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// 16 milliseconds: about one frame.
constexpr int bufferLength = 512;

constexpr std::uint64_t framesPlayedLong = Mixer::playedLong.count() * sound::sampleRate;

class StandardSystem : public AudioSystem {
 public:
  SDL_AudioDeviceID open(const SDL_AudioSpec& wanted) override {
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
  }
  void pause(SDL_AudioDeviceID device) override { SDL_PauseAudioDevice(device, 1); }
  void close(SDL_AudioDeviceID device) override { SDL_CloseAudioDevice(device); }

  Time now() const override { return std::chrono::steady_clock::now(); }
  void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, std::optional<Time> time,
                 const std::function<bool()>& woken) override {
    if (time) {
      wake.wait_until(lock, *time, woken);
    } else {
      wake.wait(lock, woken);
    }
  }

  void say(std::string_view line) override { std::cerr << "skyfist: " << line << '\n' << std::flush; }
};

/// The waits before the tries at the default device that follow losses one after another.
class Backoff {
 public:
  /// The wait before the next try. The one after it is longer.
  std::chrono::milliseconds next() {
    const std::chrono::milliseconds wait = wait_;
    wait_ = wait_ == 0ms ? Mixer::firstWait : std::min<std::chrono::milliseconds>(2 * wait_, Mixer::longestWait);
    return wait;
  }
  void reset() { wait_ = 0ms; }

 private:
  std::chrono::milliseconds wait_ = 0ms;
};

/// The devices that are closing, each on a thread of its own, so that a close that never returns holds up neither the
/// next device nor the game's end. The threads share it, so it outlasts the mixer.
class Closes : public std::enable_shared_from_this<Closes> {
 public:
  void start(AudioSystem& system, SDL_AudioDeviceID device) {
    {
      const std::scoped_lock lock(lock_);
      ++closing_;
    }
    std::thread([self = shared_from_this(), &system, device] {
      system.close(device);
      {
        const std::scoped_lock lock(self->lock_);
        --self->closing_;
      }
      self->closed_.notify_all();
    }).detach();
  }

  /// Whether every close has returned within `longest`.
  bool awaitAll(std::chrono::milliseconds longest) {
    std::unique_lock lock(lock_);
    return closed_.wait_for(lock, longest, [this] { return closing_ == 0; });
  }

 private:
  std::mutex lock_;
  std::condition_variable closed_;
  int closing_ = 0;
};

}  // namespace

AudioSystem& AudioSystem::standard() {
  static StandardSystem system;
  return system;
}

/// The mix and the device that plays it. A thread of its own opens the device again when it is lost, so that the game
/// never waits for it; SDL's events about devices only wake that thread, from whichever thread sends them. A device
/// that is lost again before it has played long is tried again later each time, so that one that cannot play costs
/// the game little.
class Mixer::Output {
 public:
  explicit Output(AudioSystem& system) : system_(system) {
    // Before the first device opens: it may be lost at once.
    SDL_AddEventWatch(watch, this);
    open();
    keeper_ = std::thread([this] { keep(); });
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// Stops the keeper and closes the device, before the output goes. Whether every device has closed in time.
  bool end() {
    SDL_DelEventWatch(watch, this);
    {
      const std::scoped_lock lock(keeperLock_);
      finished_ = true;
    }
    wake_.notify_one();
    keeper_.join();
    letGo();
    return closes_->awaitAll(longestClose);
  }

  void apply(std::span<const engine::SoundCommand> commands) {
    const bool heard = device_.load() != 0;
    const std::scoped_lock lock(mixLock_);
    mix_.apply(commands, heard);
  }

  bool hasADevice() const { return device_ != 0; }
  bool awaitsADevice() const { return awaits_; }

 private:
  /// On the audio thread.
  static void fill(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<Output*>(output);
    const std::span samples(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
    {
      const std::scoped_lock lock(self.mixLock_);
      self.mix_.fill(samples);
    }
    const std::uint64_t frames = samples.size() / sound::channelCount;
    if (const std::uint64_t before = self.framesPlayed_.fetch_add(frames);
        before < framesPlayedLong && before + frames >= framesPlayedLong) {
      {
        const std::scoped_lock lock(self.keeperLock_);
        self.playedLong_ = true;
      }
      self.wake_.notify_one();
    }
  }

  /// On any thread that sends an event. It only takes note, of every output device that SDL says is lost: SDL tells
  /// of the devices that it has not opened too, with the number 0, and the one that is lost may be one that the
  /// keeper has yet to take note of.
  static int watch(void* output, SDL_Event* event) {
    auto& self = *static_cast<Output*>(output);
    const SDL_AudioDeviceEvent& device = event->adevice;
    if ((event->type == SDL_AUDIODEVICEREMOVED || event->type == SDL_AUDIODEVICEADDED) && device.iscapture == 0) {
      {
        const std::scoped_lock lock(self.keeperLock_);
        if (event->type == SDL_AUDIODEVICEREMOVED && device.which != 0) self.lost_.insert(device.which);
        self.added_ = self.added_ || event->type == SDL_AUDIODEVICEADDED;
      }
      self.wake_.notify_one();
    }
    return 0;
  }

  /// On the keeper's thread: opens the default device again when this one is lost, at once, then after longer and
  /// longer waits while the devices that open are lost again before they have played long. When none opens, it tries
  /// again as a device is added. It says once that the sound is lost, and once that it plays again.
  void keep() {
    Backoff backoff;
    bool retrying = false;
    std::optional<AudioSystem::Time> nextTry;
    std::unique_lock lock(keeperLock_);
    while (true) {
      system_.waitUntil(lock, wake_, nextTry, [this] { return finished_ || !lost_.empty() || playedLong_ || added_; });
      if (finished_) return;
      const SDL_AudioDeviceID device = device_;
      const bool lost = std::exchange(lost_, {}).contains(device) && device != 0;
      // A lost device is asked for samples all the same until it is paused: what it plays while none is open is not
      // heard.
      bool playsAgain = false;
      if (std::exchange(playedLong_, false) && device != 0) {
        backoff.reset();
        playsAgain = std::exchange(retrying, false);
      }
      bool retries = false;
      if (lost) {
        retries = !std::exchange(retrying, true);
        nextTry = system_.now() + backoff.next();
      }
      const bool due =
          (std::exchange(added_, false) || (nextTry && system_.now() >= *nextTry)) && (lost || device == 0);
      lock.unlock();
      if (playsAgain) system_.say("the sound plays again");
      if (retries) system_.say("the sound device was lost; trying again to open one");
      if (lost) letGo();
      if (due) {
        nextTry.reset();
        reopen();
      }
      lock.lock();
    }
  }

  void reopen() {
    {
      const std::scoped_lock lock(mixLock_);
      mix_.fadeIn();
    }
    {
      // Only the new device plays from here on.
      const std::scoped_lock lock(keeperLock_);
      playedLong_ = false;
    }
    open();
  }

  void open() {
    // No change of format is allowed: SDL converts for a device that wants another.
    const SDL_AudioSpec wanted{.freq = sound::sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = sound::channelCount,
                               .samples = bufferLength,
                               .callback = fill,
                               .userdata = this};
    framesPlayed_ = 0;
    const SDL_AudioDeviceID device = system_.open(wanted);
    device_ = device;
    awaits_ = device == 0;
  }

  /// Stops the device at once, so that only the next one takes the mix, and leaves its close to a thread of its own.
  void letGo() {
    if (const SDL_AudioDeviceID device = device_.exchange(0); device != 0) {
      system_.pause(device);
      closes_->start(system_, device);
    }
  }

  AudioSystem& system_;

  std::mutex mixLock_;
  Mix mix_;
  /// 0 while there is none. Only the keeper's thread changes it, once the output is made.
  std::atomic<SDL_AudioDeviceID> device_ = 0;
  std::atomic<bool> awaits_ = false;
  /// How many frames the device has played since it opened.
  std::atomic<std::uint64_t> framesPlayed_ = 0;
  std::shared_ptr<Closes> closes_ = std::make_shared<Closes>();

  std::mutex keeperLock_;
  std::condition_variable wake_;
  /// The devices that SDL has said are lost since the keeper last looked.
  std::set<SDL_AudioDeviceID> lost_;
  bool added_ = false;
  bool playedLong_ = false;
  bool finished_ = false;
  std::thread keeper_;
};

Mixer::Mixer(AudioSystem& system) {
  if (audio_.running()) output_ = std::make_unique<Output>(system);
}

Mixer::~Mixer() {
  if (output_ && !output_->end()) audio_.leaveRunning();
}

void Mixer::apply(std::span<const engine::SoundCommand> commands) {
  if (output_) output_->apply(commands);
}

bool Mixer::hasADevice() const {
  return output_ && output_->hasADevice();
}

bool Mixer::awaitsADevice() const {
  return output_ && output_->awaitsADevice();
}

}  // namespace platform
