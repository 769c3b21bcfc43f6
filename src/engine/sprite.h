#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

/// What game logic knows of a sprite. The art paints it by name. Sprites are constants, referred to by address.
struct Sprite {
  std::string_view name;
  int pictures = 1;
  Box shape{};  ///< Collision shape about the origin, unmirrored and unturned.
};

/// Counts animation in whole 1/300 pictures: every speed in the game is then exact, where summed reals would step
/// over the pictures that moves wait for.
struct AnimationClock {
  static constexpr int ticksPerPicture = 300;

  /// Fights always count at 60 frames a second, whatever the room's rate is in the frame after a pause.
  static constexpr int perSecond(int pictures) { return pictures * ticksPerPicture / 60; }
  static constexpr int perFrame(double pictures) { return static_cast<int>(pictures * ticksPerPicture + tolerance); }

  int ticks = 0;
  int speed = perSecond(12);  ///< Ticks a frame.

  constexpr void restart(int picture = 0) { ticks = picture * ticksPerPicture; }

  /// True only in the frame in which the clock stands exactly on the picture's start.
  constexpr bool isAt(int picture) const { return ticks == picture * ticksPerPicture; }
  constexpr bool hasReached(int picture) const { return ticks >= picture * ticksPerPicture; }
  constexpr bool isPast(int picture) const { return ticks > picture * ticksPerPicture; }
  /// True in every frame in which the picture is on show.
  constexpr bool shows(int picture) const { return hasReached(picture) && !hasReached(picture + 1); }

  constexpr double position() const { return static_cast<double>(ticks) / ticksPerPicture; }

  /// The picture to draw. The clock survives a change of sprite, so it may stand outside the new one.
  constexpr int pictureOf(const Sprite& sprite) const {
    const int length = sprite.pictures * ticksPerPicture;
    return (ticks % length + length) % length / ticksPerPicture;
  }

  /// Returns whether the animation ended and wrapped.
  constexpr bool advance(const Sprite& sprite) {
    const int length = sprite.pictures * ticksPerPicture;
    ticks += speed;
    if (ticks < length) return false;
    ticks %= length;
    return true;
  }
};

}  // namespace engine
