#pragma once

#include <span>

#include "core/roster.h"
#include "engine/sprite.h"
#include "moves/move_states.h"

namespace kinds {

// clang-format off
/// What a fighter's sprite shows. Its name is the form's prefix followed by this word, with a few exceptions.
enum class Role {
  Entrance, Idle, Fly,
  Left, Right,  // Walking toward that side of the unmirrored picture.
  Up, Down, Ki,
  Special1, Special2, Special3, Special4,
  Special1Hold, Special2Hold, Special3Hold, Special4Hold,
  Combo1Attack1, Combo1Attack2, Combo1Attack3, Combo1Attack4, Combo1Attack5,
  Combo2Attack1, Combo2Attack2, Combo2Attack3, Combo2Attack4,
  Combo3Attack1, Combo3Attack2, Combo3Attack3,
  AirBlock, AirBlockDamage, Block, BlockDamage, Charge,
  Damage1, Damage2, Damage3, Damage4, Damage5, Dead,
  Transform,  // From the sprite's form into the next.
  Win,
  last = Win,
};
// clang-format on

/// The twelve melee moves: five ground hits, the air hits with the down attack, and the flying hits.
constexpr bool isMelee(Role role) {
  return role >= Role::Combo1Attack1 && role <= Role::Combo3Attack3;
}

/// A fighter's sprite, with what the moves that show it need of its pictures.
struct FighterSprite : engine::Sprite {
  core::Look look{};
  Role role{};
  /// The pictures of contact, release, aura or flash. They span several where the controllers' moves differ.
  int firstKey = 0;
  int lastKey = 0;
  /// For a special and its hold, as side 1 casts it.
  moves::Delivery delivery = moves::Delivery::none;
  engine::Vec2 muzzle{};  ///< x ahead, y down.
};

/// Every fighter sprite that some pose table can show.
std::span<const FighterSprite* const> allFighterSprites();
/// Null if the sprite is not a fighter's.
const FighterSprite* asFighterSprite(const engine::Sprite& sprite);

}  // namespace kinds
