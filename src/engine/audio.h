#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// What game logic knows of a sound. Sounds are constants, referred to by address.
struct Sound {
  std::string_view name;
  int milliseconds = 0;
  bool music = false;  ///< Music plays on from room to room; a looped effect is heard in its own room only.
};

enum class Playback { once, looped };

/// An order for the mixer. All but `play` act on every copy of the sound.
struct SoundCommand {
  enum class Type { play, stop, pause, resume, masterGain };

  Type type;
  const Sound* sound = nullptr;
  Playback playback = Playback::once;
  int priority = 0;
  double gain = 1;
};

/// Keeps track of the playing sounds on the frame clock, so that play is the same with no audio device.
class Audio {
 public:
  struct Voice {
    const Sound* sound;
    Playback playback;
    int priority;
    int ticksLeft;
    bool paused = false;
  };

  void play(const Sound& sound, int priority, Playback playback = Playback::once);
  void stop(const Sound& sound);
  void pause(const Sound& sound) { setPaused(sound, true); }
  void resume(const Sound& sound) { setPaused(sound, false); }
  void stopAll();
  void setMasterGain(double gain);

  /// A paused sound counts as playing.
  bool isPlaying(const Sound& sound) const;
  std::span<const Voice> voices() const { return voices_; }
  double masterGain() const { return masterGain_; }

  /// Stops the looped effects and returns them, for a kept room to start again.
  std::vector<Voice> stopLoopedEffects();

  /// Lets one frame's time pass and forgets the last frame's commands.
  void beginFrame(int framesPerSecond);
  std::span<const SoundCommand> commands() const { return commands_; }

 private:
  void setPaused(const Sound& sound, bool paused);

  std::vector<Voice> voices_;
  std::vector<SoundCommand> commands_;
  double masterGain_ = 1;
};

}  // namespace engine
