#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "sound/format.h"
#include "soundbank/bank.h"

namespace platform {
namespace {

using engine::SoundCommand;

constexpr int mixerChannels = 16;
/// The other channels are for sounds that are fading out.
constexpr int mostSoundsAtOnce = 12;
/// 16 milliseconds: about one frame.
constexpr int bufferLength = 512;

constexpr float fadeInStep = 1 / (0.001F * sound::sampleRate);
constexpr float fadeOutStep = 1 / (0.012F * sound::sampleRate);

/// A moment of the mix, in the units of the bank's samples. It is rounded to a sample only at the device.
struct Frame {
  float left = 0;
  float right = 0;
};

float faded(float level, float target) {
  return std::clamp(target, level - fadeOutStep, level + fadeInStep);
}

/// Plays one sound straight from the bank. Its level moves a little every sample, so that its starts, stops and
/// pauses do not click.
class Channel {
 public:
  enum class State { free, stopping, paused, playing };

  bool isInUse() const { return state_ >= State::paused; }
  bool holds(const engine::Sound* sound) const { return isInUse() && sound_ == sound; }
  bool yieldsTo(const SoundCommand& play) const {
    return !sound_->music && (play.sound->music || priority_ <= play.priority);
  }
  /// Least for the sound that would be missed least. Channels with no sound to give up come last.
  auto claim() const { return std::tuple(!isInUse(), isInUse() && sound_->music, priority_, startedAs_); }
  State state() const { return state_; }

  void play(const SoundCommand& command, std::uint64_t serialNumber) {
    halt();
    sound_ = command.sound;
    priority_ = command.priority;
    startedAs_ = serialNumber;
    samples_ = soundbank::samplesOf(*sound_);
    looped_ = command.playback == engine::Playback::looped;
    next_ = 0;
    level_ = 0;
    state_ = State::playing;
  }

  void enter(State state) { state_ = state; }

  /// Frees the channel once its sound has run out or faded out after a stop.
  void settle() {
    if (state_ != State::free && (next_ == samples_.size() || (state_ == State::stopping && level_ == 0))) halt();
  }

  /// On the audio thread.
  void mixInto(std::span<Frame> mix) {
    const float target = state_ == State::playing ? 1 : 0;
    // A paused sound waits where it fell silent.
    if (state_ == State::free || (level_ == 0 && target == 0)) return;
    for (Frame& frame : mix) {
      // Only a sound played once comes to its end: a loop starts again at once.
      if (next_ == samples_.size()) return;
      level_ = faded(level_, target);
      // A sound that is made to loop ends at full strength when it is played once.
      const std::size_t framesAfter = (samples_.size() - next_) / sound::channelCount - 1;
      if (!looped_) level_ = std::min(level_, static_cast<float>(framesAfter) * fadeOutStep);
      frame.left += level_ * samples_[next_];
      frame.right += level_ * samples_[next_ + 1];
      next_ += sound::channelCount;
      if (looped_ && next_ == samples_.size()) next_ = 0;
    }
  }

 private:
  void halt() {
    if (state_ != State::free && sound_->music) soundbank::release(*sound_);
    state_ = State::free;
  }

  State state_ = State::free;
  const engine::Sound* sound_ = nullptr;
  int priority_ = 0;
  std::uint64_t startedAs_ = 0;
  std::span<const std::int16_t> samples_;
  bool looped_ = false;
  std::size_t next_ = 0;
  float level_ = 0;
};

/// Brings the mix to the master gain, turns it down for a moment wherever it would pass the ceiling, and rounds it to
/// the device's samples.
class Limiter {
 public:
  void setMasterGain(double gain) { masterGain_ = static_cast<float>(gain); }

  /// On the audio thread.
  void process(std::span<const Frame> mix, std::span<std::int16_t> samples) {
    constexpr float ceiling = 0.95F * INT16_MAX;
    constexpr float recovery = 1 - 1 / (0.15F * sound::sampleRate);
    auto sample = samples.begin();
    for (const Frame& frame : mix) {
      level_ = faded(level_, masterGain_);
      const float peak = level_ * std::max(std::abs(frame.left), std::abs(frame.right));
      overload_ = std::max({1.0F, overload_ * recovery, peak / ceiling});
      const float gain = level_ / overload_;
      *sample++ = static_cast<std::int16_t>(std::lrint(frame.left * gain));
      *sample++ = static_cast<std::int16_t>(std::lrint(frame.right * gain));
    }
  }

 private:
  float masterGain_ = 1;
  float level_ = 1;
  float overload_ = 1;
};

/// Keeps the audio thread out while the channels change.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

/// An open audio device, and the channels that its thread mixes.
class Mixer::Device {
 public:
  /// The audio thread never waits on the memory allocator.
  Device() { mix_.reserve(bufferLength); }
  ~Device() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool open() {
    // No change of format is allowed: SDL converts for a device that wants another.
    const SDL_AudioSpec wanted{.freq = sound::sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = sound::channelCount,
                               .samples = bufferLength,
                               .callback = fill,
                               .userdata = this};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id_ != 0) SDL_PauseAudioDevice(id_, 0);
    return id_ != 0;
  }

  void apply(std::span<const SoundCommand> commands) {
    const DeviceLock lock(id_);
    for (Channel& channel : channels_) channel.settle();
    for (const SoundCommand& command : commands) obey(command);
  }

 private:
  /// On the audio thread, which holds the device's lock.
  static void fill(void* device, Uint8* stream, int bytes) {
    static_cast<Device*>(device)->fill({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
  }

  void fill(std::span<std::int16_t> samples) {
    mix_.assign(samples.size() / sound::channelCount, Frame{});
    for (Channel& channel : channels_) channel.mixInto(mix_);
    limiter_.process(mix_, samples);
  }

  void obey(const SoundCommand& command) {
    switch (command.type) {
      case SoundCommand::Type::play: return play(command);
      case SoundCommand::Type::stop: return putEveryCopy(command.sound, Channel::State::stopping);
      case SoundCommand::Type::pause: return putEveryCopy(command.sound, Channel::State::paused);
      case SoundCommand::Type::resume: return putEveryCopy(command.sound, Channel::State::playing);
      case SoundCommand::Type::masterGain: return limiter_.setMasterGain(command.gain);
    }
  }

  void play(const SoundCommand& command) {
    if (std::ranges::count_if(channels_, &Channel::isInUse) >= mostSoundsAtOnce) {
      Channel& least = *std::ranges::min_element(channels_, {}, &Channel::claim);
      if (!least.yieldsTo(command)) return;
      least.enter(Channel::State::stopping);
    }
    // A free channel if there is one, else one that is fading out.
    std::ranges::min_element(channels_, {}, &Channel::state)->play(command, ++soundsStarted_);
  }

  void putEveryCopy(const engine::Sound* sound, Channel::State state) {
    for (Channel& channel : channels_) {
      if (channel.holds(sound)) channel.enter(state);
    }
  }

  SDL_AudioDeviceID id_ = 0;
  std::array<Channel, mixerChannels> channels_;
  Limiter limiter_;
  std::vector<Frame> mix_;
  std::uint64_t soundsStarted_ = 0;
};

Mixer::Mixer() {
  if (!audio_.running()) return;
  device_ = std::make_unique<Device>();
  if (!device_->open()) device_.reset();
}

Mixer::~Mixer() = default;

void Mixer::apply(std::span<const SoundCommand> commands) {
  if (device_) device_->apply(commands);
}

}  // namespace platform
