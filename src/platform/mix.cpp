#include "platform/mix.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "sound/format.h"
#include "soundbank/bank.h"

namespace platform {
namespace {

using engine::SoundCommand;

/// The other channels are for sounds that are fading out.
constexpr int mostSoundsAtOnce = 12;

constexpr float fadeInStep = 1 / (0.001F * sound::sampleRate);
constexpr float fadeOutStep = 1 / (0.012F * sound::sampleRate);

float faded(float level, float target) {
  return std::clamp(target, level - fadeOutStep, level + fadeInStep);
}

}  // namespace

std::size_t Mix::Voice::mixInto(std::span<Frame> mix, float target) {
  std::size_t mixed = 0;
  for (Frame& frame : mix) {
    // Only a sound played once comes to its end: a loop starts again at once. A sound that is silent and meant to
    // be waits where it fell silent.
    if (hasEnded() || (level == 0 && target == 0)) break;
    level = faded(level, target);
    // A sound that is made to loop ends at full strength when it is played once.
    const std::size_t framesAfter = (samples.size() - next) / sound::channelCount - 1;
    if (!looped) level = std::min(level, static_cast<float>(framesAfter) * fadeOutStep);
    frame.left += level * samples[next];
    frame.right += level * samples[next + 1];
    next += sound::channelCount;
    if (looped && next == samples.size()) next = 0;
    ++mixed;
  }
  return mixed;
}

bool Mix::Channel::yieldsTo(const SoundCommand& play) const {
  return !sound_->music && (play.sound->music || priority_ <= play.priority);
}

float Mix::Channel::loudness() const {
  // At most one of them is heard: a sound waits for the one leaving the channel to fall silent.
  return std::max(leavingSound_ != nullptr ? leaving_.level : 0, state_ != State::free ? voice_.level : 0);
}

void Mix::Channel::letGo() {
  if (leavingSound_ != nullptr && (leaving_.level == 0 || leaving_.hasEnded())) {
    if (leavingSound_->music) soundbank::release(*leavingSound_);
    leavingSound_ = nullptr;
  }
}

void Mix::Channel::play(const SoundCommand& command, std::uint64_t serialNumber) {
  letGo();
  // A channel that is still heard carries on fading out what it played, and the new sound starts once it is silent.
  // While a sound is leaving, the one that waits for it has not started.
  if (state_ != State::free && voice_.level > 0) {
    leavingSound_ = sound_;
    leaving_ = voice_;
  } else if (state_ != State::free && sound_->music) {
    soundbank::release(*sound_);
  }
  sound_ = command.sound;
  priority_ = command.priority;
  startedAs_ = serialNumber;
  voice_ = {.samples = soundbank::samplesOf(*sound_), .looped = command.playback == engine::Playback::looped};
  state_ = State::playing;
}

void Mix::Channel::settle() {
  letGo();
  if (state_ != State::free && (voice_.hasEnded() || (state_ == State::stopping && voice_.level == 0))) {
    if (sound_->music) soundbank::release(*sound_);
    state_ = State::free;
  }
}

void Mix::Channel::mixInto(std::span<Frame> mix) {
  if (leavingSound_ != nullptr) {
    const std::size_t mixed = leaving_.mixInto(mix, 0);
    if (mixed == mix.size()) return;
    // It fell silent on the last frame that it mixed.
    mix = mix.subspan(mixed);
    leaving_.level = 0;
  }
  if (state_ != State::free) voice_.mixInto(mix, state_ == State::playing ? 1 : 0);
}

void Mix::Limiter::process(std::span<const Frame> mix, std::span<std::int16_t> samples) {
  constexpr float ceiling = 0.95F * INT16_MAX;
  constexpr float recovery = 1 - 1 / (0.15F * sound::sampleRate);
  auto sample = samples.begin();
  for (const Frame& frame : mix) {
    level_ = faded(level_, masterGain_);
    const Frame in{level_ * frame.left, level_ * frame.right};
    overload_ = std::max({1.0F, overload_ * recovery, std::max(std::abs(in.left), std::abs(in.right)) / ceiling});
    const float needed = 1 / overload_;

    // The least of the gains needed over the last `delay` + 1 frames: every frame that goes out in the next `delay`
    // frames is turned down by as much as its own needs, at the least.
    const std::uint64_t now = frameNumber_++;
    if (lowsBegin_ != lowsEnd_ && lows_[lowsBegin_ % lowsRing].frame + delay < now) ++lowsBegin_;
    while (lowsBegin_ != lowsEnd_ && lows_[(lowsEnd_ - 1) % lowsRing].gain >= needed) --lowsEnd_;
    lows_[lowsEnd_++ % lowsRing] = {now, needed};
    const float least = lows_[lowsBegin_ % lowsRing].gain;

    // Their mean over `delay` frames comes down smoothly, and reaches the least by the time the frame that needed it
    // goes out.
    heldSum_ += least - held_[at_];
    held_[at_] = least;
    const Frame out = std::exchange(delayed_[at_], in);
    if (++at_ == delay) {
      at_ = 0;
      // Summed afresh, so that rounding never builds up.
      heldSum_ = std::accumulate(held_.begin(), held_.end(), 0.0);
    }
    auto gain = static_cast<float>(heldSum_ / delay);
    if (risen_ < fadeInFrames) gain *= static_cast<float>(risen_++) / fadeInFrames;
    *sample++ = static_cast<std::int16_t>(std::lrint(out.left * gain));
    *sample++ = static_cast<std::int16_t>(std::lrint(out.right * gain));
  }
}

void Mix::apply(std::span<const SoundCommand> commands, bool heard) {
  for (Channel& channel : channels_) channel.settle();
  for (const SoundCommand& command : commands) {
    switch (command.type) {
      case SoundCommand::Type::play: play(command, heard); break;
      case SoundCommand::Type::stop: putEveryCopy(command.sound, Channel::State::stopping); break;
      case SoundCommand::Type::pause: putEveryCopy(command.sound, Channel::State::paused); break;
      case SoundCommand::Type::resume: putEveryCopy(command.sound, Channel::State::playing); break;
      case SoundCommand::Type::masterGain: limiter_.setMasterGain(command.gain); break;
    }
  }
}

void Mix::fill(std::span<std::int16_t> samples) {
  while (!samples.empty()) {
    const std::size_t frames = std::min(mix_.size(), samples.size() / sound::channelCount);
    const std::span<Frame> mix(mix_.data(), frames);
    std::ranges::fill(mix, Frame{});
    for (Channel& channel : channels_) channel.mixInto(mix);
    limiter_.process(mix, samples.first(frames * sound::channelCount));
    samples = samples.subspan(frames * sound::channelCount);
  }
}

void Mix::play(const SoundCommand& command, bool heard) {
  if (!heard && command.playback == engine::Playback::once) return;
  if (std::ranges::count_if(channels_, &Channel::isInUse) >= mostSoundsAtOnce) {
    Channel& least = *std::ranges::min_element(channels_, {}, &Channel::claim);
    if (!least.yieldsTo(command)) return;
    least.enter(Channel::State::stopping);
  }
  // The quietest channel that holds no sound: a free one if there is one, else the one that will fall silent first.
  const auto quietest = [](const Channel& channel) { return std::pair(channel.isInUse(), channel.loudness()); };
  std::ranges::min_element(channels_, {}, quietest)->play(command, ++soundsStarted_);
}

void Mix::putEveryCopy(const engine::Sound* sound, Channel::State state) {
  for (Channel& channel : channels_) {
    if (channel.holds(sound)) channel.enter(state);
  }
}

}  // namespace platform
