#include "platform/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <tuple>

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
/// Channels are mixed this much too quietly, so that their sum cannot clip before it reaches the limiter.
constexpr int headroom = mixerChannels;

constexpr float fadeInStep = 1 / (0.001F * sound::sampleRate);
constexpr float fadeOutStep = 1 / (0.012F * sound::sampleRate);

struct StereoSample {
  std::int16_t left;
  std::int16_t right;

  void scale(float gain) {
    left = static_cast<std::int16_t>(left * gain);
    right = static_cast<std::int16_t>(right * gain);
  }
};

std::span<StereoSample> samplesIn(void* stream, int bytes) {
  return {static_cast<StereoSample*>(stream), static_cast<std::size_t>(bytes) / sizeof(StereoSample)};
}

float faded(float level, float target) {
  return std::clamp(target, level - fadeOutStep, level + fadeInStep);
}

/// Takes the clicks out of a channel's starts, stops and pauses. SDL_mixer's own fades move only once a buffer.
class Fader {
 public:
  /// Only while the channel is halted.
  void reset(std::size_t samplesToPlay) {
    samplesLeft_ = samplesToPlay;
    level_ = 0;
  }
  void fadeTo(float target) { target_ = target; }
  bool isSilent() const { return level_ == 0; }

  /// On the audio thread.
  void process(std::span<StereoSample> samples) {
    const float target = target_;
    float level = level_;
    for (StereoSample& sample : samples) {
      if (samplesLeft_ > 0) --samplesLeft_;
      // A sound that is made to loop ends at full strength when it is played once.
      level = std::min(faded(level, target), static_cast<float>(samplesLeft_) * fadeOutStep);
      sample.scale(level);
    }
    level_ = level;
  }

 private:
  std::atomic<float> target_ = 0;
  std::atomic<float> level_ = 0;
  std::size_t samplesLeft_ = 0;
};

/// Brings the mix up to the master gain, and turns it down for a moment wherever it would clip.
class Limiter {
 public:
  void setMasterGain(double gain) { masterGain_ = static_cast<float>(gain); }

  /// On the audio thread.
  void process(std::span<StereoSample> samples) {
    constexpr float ceiling = 0.95F * INT16_MAX;
    constexpr float recovery = 1 - 1 / (0.15F * sound::sampleRate);
    const float masterGain = masterGain_;
    for (StereoSample& sample : samples) {
      level_ = faded(level_, masterGain);
      const float gain = level_ * headroom;
      const float peak = gain * static_cast<float>(std::max(std::abs(sample.left), std::abs(sample.right)));
      overload_ = std::max({1.0F, overload_ * recovery, peak / ceiling});
      sample.scale(gain / overload_);
    }
  }

 private:
  std::atomic<float> masterGain_ = 1;
  float level_ = 1;
  float overload_ = 1;
};

class Channel {
 public:
  enum class State { free, stopping, paused, playing };

  explicit Channel(int number) : number_(number) {}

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
    const std::span<const std::int16_t> samples = soundbank::samplesOf(*sound_);
    // SDL_mixer only reads a chunk.
    chunk_ = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
              .alen = static_cast<Uint32>(samples.size_bytes()),
              .volume = MIX_MAX_VOLUME / headroom};
    const bool looped = command.playback == engine::Playback::looped;
    fader_.reset(looped ? SIZE_MAX : sound::samplesPerChannel(*sound_));
    enter(State::playing);
    Mix_RegisterEffect(number_, fade, nullptr, &fader_);
    Mix_PlayChannel(number_, &chunk_, looped ? -1 : 0);
  }

  void enter(State state) {
    state_ = state;
    fader_.fadeTo(state == State::playing ? 1 : 0);
    if (state == State::playing) Mix_Resume(number_);
  }

  void settle() {
    if (state_ == State::free) return;
    if (Mix_Playing(number_) == 0 || (state_ == State::stopping && fader_.isSilent())) halt();
    if (state_ == State::paused && fader_.isSilent()) Mix_Pause(number_);
  }

 private:
  static void fade(int, void* stream, int bytes, void* fader) {
    static_cast<Fader*>(fader)->process(samplesIn(stream, bytes));
  }

  void halt() {
    Mix_HaltChannel(number_);
    if (state_ != State::free && sound_->music) soundbank::release(*sound_);
    state_ = State::free;
  }

  int number_;
  State state_ = State::free;
  const engine::Sound* sound_ = nullptr;
  int priority_ = 0;
  std::uint64_t startedAs_ = 0;
  Mix_Chunk chunk_{};
  Fader fader_;
};

}  // namespace

/// An open audio device.
class Mixer::Device {
 public:
  Device() {
    Mix_AllocateChannels(mixerChannels);
    for (int number = 0; number < mixerChannels; ++number) channels_.emplace_back(number);
    Mix_SetPostMix(limit, &limiter_);
  }
  ~Device() { Mix_CloseAudio(); }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  void settle() {
    for (Channel& channel : channels_) channel.settle();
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

 private:
  static void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process(samplesIn(stream, bytes));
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

  std::deque<Channel> channels_;
  Limiter limiter_;
  std::uint64_t soundsStarted_ = 0;
};

Mixer::Mixer() {
  if (!audio_.running()) return;
  // No change of format is allowed: SDL converts for a device that wants another.
  if (Mix_OpenAudioDevice(sound::sampleRate, AUDIO_S16SYS, sound::channelCount, bufferLength, nullptr, 0) == 0) {
    device_ = std::make_unique<Device>();
  }
}

Mixer::~Mixer() = default;

void Mixer::apply(std::span<const SoundCommand> commands) {
  if (!device_) return;
  device_->settle();
  for (const SoundCommand& command : commands) device_->obey(command);
}

}  // namespace platform
