/*
 * Makes and runs the bodies that a special move puts into the fight. makeProjectile picks the
 * class by the special's number; a flying beam head then leaves invisible trail pieces that do the
 * hitting along the ray, while the head itself draws that ray. Bodies end themselves in onStep by
 * watching their owner's state or, for a trail piece, whether a head still exists, so leaving the
 * hold takes a whole beam down. They share SpecialBody::onContacts, which settles clashes with the
 * other side's specials.
 */
#include "core/special_bodies.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/effects.h"
#include "core/screen_shake.h"
#include "core/sprites.h"

namespace core {
namespace {

using engine::Vec2;

// Must differ from FlyingProjectile's trailTimer, which takes slot 0 of the same body's timers.
constexpr int lifeTimer = 1;
constexpr int life = 4 * fightFrameRate;

/// The way that the projectile of special 1, 2 or 3 takes.
struct Course {
  Vec2 velocity;  ///< When flying right.
  // In degrees, growing counter-clockwise although y grows downward: (9, 7.5) heads down and right
  // at about -40, which is 320.
  double trailAngleRight;
  double trailAngleLeft;
};

// Indexed by special - 1; special 4 has no course.
constexpr std::array<Course, 3> courses{{
    {{9, 7.5}, 320, 220},
    {{10, 0}, 0, 0},
    {{9, -7.5}, 40, 140},
}};

/// Trails end a little way outside the room. Only the edge that the projectile heads for counts.
bool isWithinTrailLimit(int special, int direction, Vec2 at) {
  constexpr double margin = 80;
  if (special == 1) return engine::less(at.y, fightRoomSize.y + margin);
  if (special == 3) return engine::greater(at.y, -margin);
  return direction == right ? engine::less(at.x, fightRoomSize.x + margin) : engine::greater(at.x, -margin);
}

Vec2 muzzleOf(const Fighter& caster, const engine::Instance& origin) {
  // shownMuzzle works relative to the caster, so the caster's position is taken off first and
  // added back after.
  return caster.position() + shownMuzzle(origin.position() - caster.position(), origin.angle);
}

/// It only hits: its head draws the whole ray.
class TrailPiece : public SpecialBody {
 public:
  // The head's aura must be set, since it is dereferenced here; onStep tests it before it calls
  // leaveTrailPiece. The piece keeps the head's kind, not the head, which may be destroyed first.
  TrailPiece(const Fighter& caster, const engine::Kind& kind, const SpecialBody& head)
      : SpecialBody(caster, kind, head.position(), *head.aura), headKind_(head.kind()) {
    visible = false;
  }

  void onStep() override {
    if (!owner.fight.world.exists(headKind_)) destroy();
  }

 private:
  const engine::Kind& headKind_;
};

class BeamOrigin : public SpecialBody {
 public:
  BeamOrigin(const Fighter& caster, Vec2 at, const engine::Sprite& picture)
      : SpecialBody(caster, caster.side.beamOrigin, at, picture) {
    depth = -3;  // Over the ray's end.
  }

  void onStep() override {
    // Worked out at the first step, not in the constructor, because it depends on the angle, which
    // can still be set through the reference that makeBeamOrigin returns. Later steps keep the
    // first result.
    if (!muzzle_) muzzle_ = muzzleOf(owner, *this);
    if (!owner.states.isHold(owner.state)) destroy();
  }

  void draw(engine::Layer& layer) const override {
    layer.emplace_back(
        engine::SpriteDraw{sprite, clock.pictureOf(*sprite), muzzle_.value_or(position()), {1, 1}, angle});
  }

 private:
  std::optional<Vec2> muzzle_;
};

class Projectile : public SpecialBody {
 public:
  Projectile(const Fighter& caster, int special, int direction, Vec2 at, const engine::Sprite& picture)
      : SpecialBody(caster, caster.side.projectiles[special - 1].flying(direction), at, picture),
        special_(special),
        direction_(direction) {
    depth = -2;
    timers.arm(lifeTimer, life);
  }

  void onTimer(int slot) override {
    if (slot == lifeTimer) destroy();
  }

 protected:
  // True only in the shared hold of this very special: side 1's firstHold is 16, so special 2
  // needs state 16 + 2 - 1 = 17.
  bool isHeld() const { return owner.state == owner.states.hold(special_); }

  const int special_;
  const int direction_;
};

/// Of specials 1 to 3: a beam's head, or something thrown.
class FlyingProjectile : public Projectile {
 public:
  FlyingProjectile(const Fighter& caster, int special, int direction, Vec2 at, const engine::Sprite& picture)
      : Projectile(caster, special, direction, at, picture) {
    velocity = {course().velocity.x * direction, course().velocity.y};
    shakeScreen(caster.fight.world, {.speedIn = 0.03, .speedOut = 0.015});
  }

  void onStep() override {
    // hasAura and aura may be set after construction, so they are tested here and not in the
    // constructor. A thrown special goes no further and is left to its life timer.
    if (!hasAura) return;
    if (!root_) {
      const engine::Instance* origin = owner.fight.world.first(owner.side.beamOrigin);
      root_ = origin ? muzzleOf(owner, *origin) : position();
    }
    if (!timers.isRunning(trailTimer)) {
      timers.arm(trailTimer, trailInterval);
      if (aura && isWithinTrailLimit(special_, direction_, position())) leaveTrailPiece();
    }
    if (!isHeld()) destroy();
  }

  void draw(engine::Layer& layer) const override {
    if (!isBeamHead()) {
      Projectile::draw(layer);
      return;
    }
    drawRay(layer);
    layer.emplace_back(engine::SpriteDraw{
        .sprite = sprite, .picture = clock.pictureOf(*sprite), .position = position(), .angle = heading()});
  }

 private:
  static constexpr int trailTimer = 0;
  // Nine steps at the level speed of 10 cover 90, which is one beamLinkLength.
  static constexpr int trailInterval = 9;
  static constexpr double flareDepth = 16;  ///< The ray's blunt end lies hidden this far into the origin's flare.

  const Course& course() const { return courses[special_ - 1]; }
  double heading() const { return std::atan2(-velocity.y, velocity.x) * 180 / std::numbers::pi; }

  /// The links follow the head, so the ray streams out of the hands; the last is squeezed into what length is left.
  void drawRay(engine::Layer& layer) const {
    const Vec2 forward = engine::rotated({1, 0}, heading());
    // The distance from root to head, measured along the heading. Before the first step there is
    // no root, so this gives -16 and no link is drawn.
    const double length = dot(position() - root_.value_or(position()), forward) - flareDepth;
    // A rest of 1 or less gets no link. A length of 200 gives three links with shares 1, 1 and
    // 0.22, centred 45, 135 and 190 behind the head, so the last covers just 180 to 200.
    for (int link = 0; link * beamLinkLength + 1 < length; ++link) {
      const double share = std::min(length / beamLinkLength - link, 1.0);
      const Vec2 centre = position() - forward * ((link + share / 2) * beamLinkLength);
      layer.emplace_back(engine::SpriteDraw{aura, clock.pictureOf(*aura), centre, {share, 1}, heading()});
    }
  }

  void leaveTrailPiece() const {
    const engine::Kind& pieceKind = owner.side.trails[special_ - 1].flying(direction_);
    auto& piece = owner.fight.world.create<TrailPiece>(owner, pieceKind, *this);
    // Taken from the table and not from heading(): a level trail has angle 0 in both directions,
    // while a head flying left is turned by half a circle.
    piece.angle = direction_ == right ? course().trailAngleRight : course().trailAngleLeft;
  }

  std::optional<Vec2> root_;  ///< Where the ray starts. It outlasts an origin that is lost in a clash.
};

/// Of special 4: a burst that plays once where it was made, or a rider that goes with its caster.
class CloseProjectile : public Projectile {
 public:
  CloseProjectile(const Fighter& caster, int direction, Vec2 at, const engine::Sprite& picture)
      : Projectile(caster, 4, direction, at, picture) {
    const bool shakesSharply = caster.side.leftBurstShakesSharply && direction == left;
    shakeScreen(caster.fight.world, shakesSharply ? ShakeRequest{.speedIn = 0.03, .speedOut = 0.025}
                                                  : ShakeRequest{.speedIn = 0.01, .speedOut = 0.015});
  }

  void onStep() override {
    // A rider is placed anew from its caster at each step and does not look at the hold; a burst
    // stays put and ends at its last picture or with the hold.
    if (!hasAura) {
      moveTo({owner.x - 25 * mirror, owner.y - 5});
    } else if (clock.hasReached(sprite->pictures - 1) || !isHeld()) {
      destroy();
    }
  }
};

}  // namespace

SpecialBody::SpecialBody(const Fighter& caster, const engine::Kind& kind, Vec2 at, const engine::Sprite& picture)
    : Attack(caster, kind, at, picture) {
  depth = -1;
}

void SpecialBody::onContacts() {
  // A body outside the room is hidden, not destroyed, and nothing here shows it again. A beam head
  // is exempt because it draws the ray, which may still cross the room.
  if (!isBeamHead() && !overlaps(shape().bounds(), {0, 0, fightRoomSize.x, fightRoomSize.y})) visible = false;

  // The older of two clashing bodies handles the clash: it is lost itself, and takes all of the other side's with it.
  Fight& fight = owner.fight;
  const engine::Kind& opposing = *owner.opponent().side.specialParent;
  fight.world.forEachTouching(*this, opposing, [&](const engine::Instance& other) {
    makeSpecialFlash(fight, {0, fight.viewCorner().y});
    makeEffect(fight, objExplosion, other.position(), sClash);
    // Only this one body goes. If it is a head, its trail pieces follow in their own onStep once
    // no head of that kind is left; if it is a trail piece, the head flies on.
    destroy();
    fight.world.deactivateAll(opposing);
  });
}

// `special` must be 1 to 4, as it indexes tables from special - 1. Set hasAura and aura on the
// result before its first step, which already acts on them.
SpecialBody& makeProjectile(const Fighter& caster, int special, int direction, Vec2 at, const engine::Sprite& sprite) {
  engine::World& world = caster.fight.world;
  if (special == 4) return world.create<CloseProjectile>(caster, direction, at, sprite);
  return world.create<FlyingProjectile>(caster, special, direction, at, sprite);
}

// Looks for both directions, since the caster may have fired either way. The computer's hold ends
// when this turns false.
bool hasProjectile(const Fighter& caster, int special) {
  const KindPair& pair = caster.side.projectiles[special - 1];
  return caster.fight.world.exists(pair.flyingLeft) || caster.fight.world.exists(pair.flyingRight);
}

void removeProjectiles(const Fighter& caster, int special) {
  const KindPair& pair = caster.side.projectiles[special - 1];
  caster.fight.world.destroyAll(pair.flyingLeft);
  caster.fight.world.destroyAll(pair.flyingRight);
}

Vec2 shownMuzzle(Vec2 origin, double degrees) {
  constexpr Vec2 shoulders{0, -22};
  constexpr double reach = 46;
  const Vec2 forward = engine::rotated({1, 0}, degrees);
  // Only the part beyond the reach is taken off, and only along the beam, so the start stays on
  // its line. At 0 degrees an origin of (70, -22) is 24 too far and becomes (46, -22); one at (30,
  // -22) stays, as max stops it from being pushed outward.
  return origin - forward * std::max(dot(origin - shoulders, forward) - reach, 0.0);
}

SpecialBody& makeBeamOrigin(const Fighter& caster, Vec2 at, const engine::Sprite& sprite) {
  return caster.fight.world.create<BeamOrigin>(caster, at, sprite);
}

}  // namespace core
