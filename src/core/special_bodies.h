#pragma once

#include "core/attacks.h"

namespace core {

/// A beam is drawn as a row of its trail sprite, centred on points this far apart.
inline constexpr double beamLinkLength = 90;

/// A projectile, a beam origin or a trail piece.
class SpecialBody : public Attack {
 public:
  /// A trail special hits again and again, and lives only while its caster holds it. Without `hasAura` the body is a
  /// thrown special: one heavy hit and no trail, and the caster's leaving the hold does not end it (an own hold
  /// removes it as it ends).
  bool hasAura = true;
  /// The sprite of the trail that a beam's head leaves.
  const engine::Sprite* aura = nullptr;

  HitKind hitKind() const override { return hasAura ? HitKind::trailSpecial : HitKind::thrownSpecial; }
  void onContacts() override;

 protected:
  SpecialBody(const Fighter& caster, const engine::Kind& kind, engine::Vec2 at, const engine::Sprite& picture);

  bool isBeamHead() const { return hasAura && aura; }
};

/// Makes the projectile of special 1 (aimed down), 2 (level), 3 (aimed up) or 4 (a burst or a rider), of the kind
/// that flies in `direction`, with that kind's `velocity`. It shakes the screen and lives four seconds at most.
SpecialBody& makeProjectile(const Fighter& caster, int special, int direction, engine::Vec2 at,
                            const engine::Sprite& sprite);
bool hasProjectile(const Fighter& caster, int special);
void removeProjectiles(const Fighter& caster, int special);

/// Where a beam is seen to start, from its caster. Some origins stand beyond an arm's reach, and are shown drawn back
/// along the beam's line.
engine::Vec2 shownMuzzle(engine::Vec2 origin, double degrees);

/// Makes the fixed end of a beam. It lasts while the caster stays in a shared hold.
SpecialBody& makeBeamOrigin(const Fighter& caster, engine::Vec2 at, const engine::Sprite& sprite);

}  // namespace core
