#pragma once

#include "core/fighter.h"

namespace core {

// clang-format off
/// The kind of hit decides damage and reaction, not the move that made it. The first four match `Reaction`.
enum class HitKind {
  flinchBox, knockbackBox, launchBox, spikeBox, kiBlast, trailSpecial, thrownSpecial,
  last = thrownSpecial,
};
// clang-format on
inline constexpr int hitKindCount = static_cast<int>(HitKind::last) + 1;

/// Anything that hurts its owner's opponent on contact. The defender's damage handler does the hurting.
class Attack : public engine::Instance {
 public:
  virtual HitKind hitKind() const = 0;

 protected:
  Attack(const Fighter& attacker, const engine::Kind& kind, engine::Vec2 at, const engine::Sprite& picture)
      : Instance(kind, at, &picture), owner(attacker) {}

  const Fighter& owner;
};

/// Places an unseen hit shape, mirrored as the attacker is, for ten frames. Each side has at most one box of each
/// kind: returns null, and makes nothing, while the last one lives.
engine::Instance* makeMeleeBox(const Fighter& attacker, Reaction reaction, engine::Vec2 at,
                               const engine::Sprite& shape);

/// Fires one ki blast at the opponent from `reach` px toward it, and pays for it.
void fireBlast(Fighter& attacker, double reach);

}  // namespace core
