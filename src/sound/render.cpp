#include "sound/render.h"

#include <stdexcept>
#include <string>

#include "sound/effects.h"
#include "sound/filters.h"
#include "sound/mastering.h"
#include "sound/music/performance.h"
#include "sound/music/songs.h"

namespace sound {
namespace {

/// Even at its loudest the music stays under the blows and the announcer.
constexpr double musicLoudness = -21.5;

std::vector<std::int16_t> renderEffect(const Effect& effect) {
  const Signal dry = effect.recipe();
  Stereo mix = panned(dry, 0);
  // A short sound gets a small room, so that its tail has died by the time it ends.
  mix.add(reverberation(dry, std::min(1.6, effect.sound->milliseconds / 1000.0)), 0, effect.reverb);
  return master(mix, *effect.sound, effect.ending, effect.loudness);
}

}  // namespace

std::vector<std::int16_t> render(const engine::Sound& sound) {
  for (const auto effects : {combatEffects(), chargeEffects(), specialEffects(), announcerCalls()}) {
    const auto effect = std::ranges::find(effects, &sound, &Effect::sound);
    if (effect != effects.end()) return renderEffect(*effect);
  }
  for (const Song& song : allSongs()) {
    if (song.sound == &sound) return master(perform(song), sound, Ending::loop, musicLoudness);
  }
  throw std::invalid_argument(std::string(sound.name) + " has neither a recipe nor a score");
}

}  // namespace sound
