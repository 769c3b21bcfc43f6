#pragma once

#include "core/adverts.h"
#include "core/globals.h"
#include "engine/world.h"

namespace core {

/// The collaborators that every part of the game is handed.
struct Context {
  engine::World& world;
  Globals& globals;
  Adverts& adverts;

  /// Starts an effect, unless sound is switched off.
  void playSound(const engine::Sound& sound, int priority = 1,
                 engine::Playback playback = engine::Playback::once) const {
    if (globals.volume) world.audio.play(sound, priority, playback);
  }

  void stopFightMusic() const {
    if (globals.musicRoom) world.audio.stop(*globals.musicRoom);
  }
};

}  // namespace core
