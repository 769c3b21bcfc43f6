#include "moves/box_sprite.h"

#include <algorithm>

#include "core/arena.h"

namespace moves {
namespace {

/// How far a character's boxes reach from their origin.
struct Reach {
  /// Enough for an opponent 30 px away, and for one 90 px from a finisher's landing point.
  double ahead = 65;
  /// Enough for an opponent that a wall has kept the finisher from landing clear of.
  double behind = core::bodyBox.right;
  int downAttackNumber = 9;
};

struct ReachRow {
  core::Character character;
  Reach reach;
};

/// Everybody else has the usual reach.
constexpr auto reaches = std::to_array<ReachRow>({
    // As the computer, Tavlo makes some boxes behind himself and finishes with his back to the opponent.
    {core::Character::Tavlo, {.ahead = 85, .behind = 40, .downAttackNumber = 8}},
});

constexpr Reach reachOf(core::Character character) {
  const auto row = std::ranges::find(reaches, character, &ReachRow::character);
  return row == reaches.end() ? Reach{} : row->reach;
}

constexpr engine::Box shapeOf(core::Character character, int number) {
  constexpr double top = -35;
  constexpr double waist = 30;
  constexpr double belowFeet = core::bodyBox.bottom + 35;

  const Reach reach = reachOf(character);
  const double bottom = number == reach.downAttackNumber ? belowFeet : waist;
  if (core::isDrawnFacingRight(character)) return {-reach.behind, top, reach.ahead, bottom};
  return {-reach.ahead, top, reach.behind, bottom};
}

constexpr std::size_t perLook = BoxSprite::endings.size();
constexpr std::size_t spriteCount = core::looks.size() * perLook;

constexpr const core::LookInfo& lookOfSprite(std::size_t sprite) {
  return core::infoOf(static_cast<core::Look>(sprite / perLook));
}

constexpr auto names = [] {
  std::array<std::array<char, 24>, spriteCount> all{};
  for (std::size_t i = 0; i < spriteCount; ++i) {
    auto* const afterPrefix = std::ranges::copy(lookOfSprite(i).spritePrefix, all[i].data()).out;
    std::ranges::copy(BoxSprite::endings[i % perLook], afterPrefix);
  }
  return all;
}();

constexpr auto sprites = [] {
  std::array<engine::Sprite, spriteCount> all{};
  for (std::size_t i = 0; i < spriteCount; ++i) {
    all[i] = {names[i].data(), 1, shapeOf(lookOfSprite(i).character, static_cast<int>(i % perLook) + 1)};
  }
  return all;
}();

}  // namespace

const engine::Sprite& BoxSprite::sprite() const {
  return sprites[static_cast<std::size_t>(look_) * perLook + number_ - 1];
}

}  // namespace moves
