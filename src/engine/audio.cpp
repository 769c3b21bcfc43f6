/*
 * Keeps a list of the voices that are sounding and, beside it, a queue of commands that report
 * each change. Calls made during a frame update both. `beginFrame` empties the queue and ages the
 * voices, so the commands have to be read before it runs again.
 */
#include "engine/audio.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

/// Divides evenly into milliseconds and into frames at both rates.
constexpr int ticksPerSecond = 3000;

}  // namespace

void Audio::play(const Sound& sound, int priority, Playback playback) {
  // The voice keeps a pointer, and voices are matched by that address, so the sound must outlive
  // them.
  voices_.push_back({&sound, playback, priority, sound.milliseconds * (ticksPerSecond / 1000)});
  commands_.push_back({SoundCommand::Type::play, &sound, playback, priority});
}

void Audio::stop(const Sound& sound) {
  // One command covers all voices of the sound, and none is sent if it is not playing.
  if (!isPlaying(sound)) return;
  std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == &sound; });
  commands_.push_back({SoundCommand::Type::stop, &sound});
}

// Each `stop` erases at least the front voice, so the loop ends.
void Audio::stopAll() {
  while (!voices_.empty()) stop(*voices_.front().sound);
}

void Audio::setPaused(const Sound& sound, bool paused) {
  bool changed = false;
  for (Voice& voice : voices_) {
    if (voice.sound != &sound || voice.paused == paused) continue;
    voice.paused = paused;
    changed = true;
  }
  if (changed) commands_.push_back({paused ? SoundCommand::Type::pause : SoundCommand::Type::resume, &sound});
}

void Audio::setMasterGain(double gain) {
  masterGain_ = gain;
  commands_.push_back({.type = SoundCommand::Type::masterGain, .gain = gain});
}

bool Audio::isPlaying(const Sound& sound) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.sound == &sound; });
}

std::vector<Audio::Voice> Audio::stopLoopedEffects() {
  std::vector<Voice> loops;
  std::ranges::copy_if(voices_, std::back_inserter(loops),
                       [](const Voice& voice) { return voice.playback == Playback::looped && !voice.sound->music; });
  // Works on the copies, since `stop` erases from `voices_`.
  for (const Voice& loop : loops) stop(*loop.sound);
  return loops;
}

void Audio::beginFrame(int framesPerSecond) {
  commands_.clear();
  for (Voice& voice : voices_) {
    // A sound of 500 ms starts with 1500 ticks; at 60 frames a second it loses 50 a frame and ends
    // after 30. Looped and paused voices keep theirs.
    if (voice.playback == Playback::once && !voice.paused) voice.ticksLeft -= ticksPerSecond / framesPerSecond;
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.ticksLeft <= 0; });
}

}  // namespace engine
