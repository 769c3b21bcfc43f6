#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/pose.h"
#include "core/roster.h"
#include "engine/sprite.h"

namespace moves {

/// Names the sprite of a melee box, such as `"PemricHitbox1"`. These sprites are hit shapes and are never drawn.
class BoxSprite {
 public:
  static constexpr std::array<std::string_view, 13> endings{"Hitbox1",  "Hitbox2",  "Hitbox3",  "Hitbox4", "Hitbox5",
                                                            "Hitbox6",  "Hitbox7",  "Hitbox8",  "Hitbox9", "Hitbox10",
                                                            "Hitbox11", "Hitbox12", "Hitbox4_5"};

  constexpr BoxSprite() = default;

  consteval BoxSprite(const char* spriteName) {
    const std::string_view name = spriteName;
    for (const core::LookInfo& info : core::looks) {
      if (!name.starts_with(info.spritePrefix)) continue;
      for (int ending = 0; ending < std::ssize(endings); ++ending) {
        if (name.substr(info.spritePrefix.size()) != endings[ending]) continue;
        *this = {info.look, ending + 1};
        return;
      }
    }
    throw std::invalid_argument("no such box sprite");
  }

  /// The first form's sprite for a melee pose: 1 to 5 on the ground, 6 to 8 in the air, 9 down, 10 to 12 in flight.
  static constexpr BoxSprite usual(core::Character character, core::Pose pose) {
    constexpr std::array numbers{1, 2, 3, 4, 5, 9, 6, 7, 8, 10, 11, 12};
    return {core::lookOf(character), numbers.at(static_cast<int>(pose) - static_cast<int>(core::Pose::groundHit1))};
  }

  constexpr bool isNamed() const { return number_ != 0; }
  const engine::Sprite& sprite() const;

 private:
  constexpr BoxSprite(core::Look look, int number) : look_(look), number_(number) {}

  core::Look look_{};
  int number_ = 0;
};

}  // namespace moves
