#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <tuple>

#include "engine/audio.h"

namespace platform {

/// The channels and the limiter: the frame's sound commands in, the device's 16-bit samples out. It knows nothing of
/// the device or of time but the samples it is asked for, so what it plays follows from the commands and the points
/// between samples where they come.
class Mix {
 public:
  /// Takes the frame's commands, after freeing the channels whose sounds have run out or faded out since the last.
  /// Where nothing is heard a sound played once is not started: it would be heard late, when a device opens.
  void apply(std::span<const engine::SoundCommand> commands, bool heard = true);

  /// Mixes the next samples, left and right in turn.
  void fill(std::span<std::int16_t> samples);

  /// What is heard next rises from silence over `fadeInFrames`, as the mix goes on where it was: for a device that
  /// opens in the middle of the sounds.
  void fadeIn() { limiter_.riseFromSilence(); }

  /// 10 ms.
  static constexpr int fadeInFrames = 320;

  /// How many frames the limiter looks ahead, 2 ms: everything is heard as much later.
  static constexpr int lookAhead = 64;

 private:
  /// A moment of the mix, in the units of the bank's samples. It is rounded to a sample only at the device.
  struct Frame {
    float left = 0;
    float right = 0;
  };

  /// One sound's samples as they are played, and the level they are played at.
  struct Voice {
    std::span<const std::int16_t> samples;
    std::size_t next = 0;
    bool looped = false;
    float level = 0;

    bool hasEnded() const { return next == samples.size(); }
    /// Mixes frames from the first, moving the level towards the target, until the mix is full, the sound has run
    /// out, or the level has reached a target of 0. Returns how many frames it mixed.
    std::size_t mixInto(std::span<Frame> mix, float target);
  };

  /// Plays one sound straight from the bank. Its level moves a little every sample, so that its starts, stops and
  /// pauses do not click. A sound that comes while the channel's last sound is still fading out waits for it to fall
  /// silent.
  class Channel {
   public:
    enum class State { free, stopping, paused, playing };

    /// Whether the channel holds a sound that is to be heard: one that is stopping is only fading out.
    bool isInUse() const { return state_ == State::paused || state_ == State::playing; }
    bool holds(const engine::Sound* sound) const { return isInUse() && sound_ == sound; }
    bool yieldsTo(const engine::SoundCommand& play) const;
    /// Least for the sound that would be missed least. Channels with no sound to give up come last.
    auto claim() const { return std::tuple(!isInUse(), isInUse() && sound_->music, priority_, startedAs_); }
    /// How loud the channel is now: how long a new sound would wait for it.
    float loudness() const;

    void play(const engine::SoundCommand& command, std::uint64_t serialNumber);
    void enter(State state) { state_ = state; }
    /// Frees the channel once its sound has run out or faded out after a stop, and gives back the pages of music
    /// that has fallen silent.
    void settle();

    /// On the audio thread.
    void mixInto(std::span<Frame> mix);

   private:
    /// Gives back the pages of a leaving sound that has fallen silent.
    void letGo();

    State state_ = State::free;
    const engine::Sound* sound_ = nullptr;
    int priority_ = 0;
    std::uint64_t startedAs_ = 0;
    Voice voice_;
    /// The sound that had the channel before, fading out; none once it is silent.
    const engine::Sound* leavingSound_ = nullptr;
    Voice leaving_;
  };

  /// Brings the mix to the master gain and rounds it to the device's samples. It looks ahead by a short delay, so
  /// that wherever the mix would pass the ceiling, the gain is already down when it gets there.
  class Limiter {
   public:
    Limiter() { held_.fill(1); }
    void setMasterGain(double gain) { masterGain_ = static_cast<float>(gain); }
    void riseFromSilence() { risen_ = 0; }
    /// On the audio thread.
    void process(std::span<const Frame> mix, std::span<std::int16_t> samples);

    static constexpr int delay = lookAhead;

   private:
    float masterGain_ = 1;
    float level_ = 1;
    float overload_ = 1;
    /// The frames that have gone out since the output began to rise from silence, up to `fadeInFrames`.
    int risen_ = fadeInFrames;
    /// The last frames that came in, at the master gain, each heard `delay` frames later.
    std::array<Frame, delay> delayed_{};
    /// The gains that the last `delay` frames came to, and their sum: the gain that goes out is their mean.
    std::array<float, delay> held_{};
    double heldSum_ = delay;
    int at_ = 0;
    /// The gains needed over the last `delay` + 1 frames that no later frame needs less than, the least first, by
    /// their frames' numbers: the first is the least of them all. A ring whose ends count on.
    struct Low {
      std::uint64_t frame;
      float gain;
    };
    static constexpr std::size_t lowsRing = 128;
    static_assert(lowsRing > delay && (lowsRing & (lowsRing - 1)) == 0);
    std::array<Low, lowsRing> lows_{};
    std::size_t lowsBegin_ = 0;
    std::size_t lowsEnd_ = 0;
    std::uint64_t frameNumber_ = 0;
  };

  void play(const engine::SoundCommand& command, bool heard);
  void putEveryCopy(const engine::Sound* sound, Channel::State state);

  static constexpr int mixerChannels = 16;
  std::array<Channel, mixerChannels> channels_;
  Limiter limiter_;
  std::array<Frame, 512> mix_{};
  std::uint64_t soundsStarted_ = 0;
};

}  // namespace platform
