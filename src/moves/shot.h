#pragma once

#include "core/roster.h"
#include "engine/sprite.h"

namespace moves {

/// The trail pictures that one fighter's beams choose from. A field that none of them uses may be left out.
struct TrailSprites {
  core::Character character{};
  const engine::Sprite* aura1 = nullptr;
  const engine::Sprite* aura2 = nullptr;
  const engine::Sprite* aura3 = nullptr;
};

/// A beam's trail picture: one of its fighter's three, which `specialTable` looks up, or a sprite outright.
struct Trail {
  const engine::Sprite* TrailSprites::*field = nullptr;
  const engine::Sprite* sprite = nullptr;
};

inline constexpr Trail aura1{&TrailSprites::aura1};
inline constexpr Trail aura2{&TrailSprites::aura2};
inline constexpr Trail aura3{&TrailSprites::aura3};

enum class ShotMirror { asDrawn, flipped, likeCaster };

/// What a special sends out in one direction. Points are offsets from the caster in room pixels, whatever its mirror.
struct Shot {
  engine::Vec2 at;
  const engine::Sprite* sprite = nullptr;
  double angle = 0;

  // Of a beam.
  Trail trail;
  engine::Vec2 origin;

  // Of something thrown.
  engine::Vec2 speed;
  bool flashes = false;  ///< Every other kind of special always does.

  ShotMirror mirror = ShotMirror::asDrawn;
  /// Unless 0, the picture of its wind-up that the caster shows in the frame of the release; -1 is the last.
  int casterPicture = 0;
};

}  // namespace moves
