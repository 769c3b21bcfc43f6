#pragma once

#include <span>

#include "sound/mastering.h"
#include "sound/signal.h"

namespace sound {

struct Effect {
  const engine::Sound* sound;
  Signal (*recipe)();
  double loudness;
  double reverb = 0.15;
  Ending ending = Ending::fade;
};

/// Menus, footwork, blows and blasts.
std::span<const Effect> combatEffects();
std::span<const Effect> chargeEffects();
/// The wind-ups and releases of the specials.
std::span<const Effect> specialEffects();
std::span<const Effect> announcerCalls();

/// What the announcer says in a call, and how slowly.
struct Announcement {
  const engine::Sound* sound;
  const char* words;
  float drawl;  ///< Flite's stretch of the speech's length.
};

std::span<const Announcement> announcements();

}  // namespace sound
