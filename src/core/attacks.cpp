/*
 * Makes the two attacks a fighter launches directly: a short-lived unseen melee box and a flying
 * ki blast. Both carry a HitKind, which the defender's damage handler reads on contact. That
 * handler destroys a box that hits, while a blast ends itself in onContacts.
 */
#include "core/attacks.h"

#include "core/effects.h"
#include "core/sprites.h"

namespace core {
namespace {

using engine::Vec2;

class MeleeBox : public Attack {
 public:
  MeleeBox(const Fighter& attacker, Reaction reaction, Vec2 at, const engine::Sprite& picture)
      : Attack(attacker, attacker.side.box(reaction), at, picture), reaction_(reaction) {
    mirror = attacker.mirror;
    visible = false;
    timers.arm(0, life);
  }

  HitKind hitKind() const override { return static_cast<HitKind>(reaction_); }

  // A box that hits is destroyed by the damage handler before this runs, so reaching the end of
  // its life means a miss. A side without a miss sound stays silent.
  void onTimer(int /*slot*/) override {
    if (const engine::Sound* miss = owner.side.missSound(reaction_)) owner.fight.playSound(*miss, 0);
    destroy();
  }

  void onStep() override {
    // Ends the box without the miss sound once the fight is no longer live.
    if (!owner.fight.isLive()) destroy();
  }

 private:
  static constexpr int life = 10;

  Reaction reaction_;
};

class KiBlast : public Attack {
 public:
  KiBlast(const Fighter& attacker, int direction, Vec2 at)
      : Attack(attacker, attacker.side.blasts.flying(direction), at, *attacker.side.blastSprite) {
    mirror = direction;
    depth = -1;
  }

  HitKind hitKind() const override { return HitKind::kiBlast; }

  // Set anew on each step, so a blast in the air stops when the fight is not live and flies on if
  // it becomes live again.
  void onStep() override { velocity.x = owner.fight.isLive() ? mirror * speed : 0; }

  /// The fighters are older than any blast, so the opponent has already taken the hit that ends it here.
  void onContacts() override {
    const Fighter& opponent = owner.opponent();
    const engine::Box box = shape().bounds();
    const bool hit = overlaps(box, opponent.body());
    const bool wall = touchesWall(box);
    if (hit || (wall && owner.side.blastsExplodeOnWalls)) {
      makeEffect(owner.fight, objKiExplosion, position(), sKiExplosion);
    }
    // Meeting the opponent's special ends the blast without an explosion, as does a wall if the
    // side's blasts do not explode there.
    if (hit || wall || owner.fight.world.touches(*this, *opponent.side.specialParent)) destroy();
  }

 private:
  static constexpr double speed = 30;
};

}  // namespace

engine::Instance* makeMeleeBox(const Fighter& attacker, Reaction reaction, Vec2 at, const engine::Sprite& shape) {
  engine::World& world = attacker.fight.world;
  if (world.exists(attacker.side.box(reaction))) return nullptr;
  return &world.create<MeleeBox>(attacker, reaction, at, shape);
}

void fireBlast(Fighter& attacker, double reach) {
  const int direction = attacker.towardOpponent(left);
  attacker.fight.playSound(soundKi);
  // Starts 25 px above the attacker's position, `reach` px to the side that `direction` gives.
  attacker.fight.world.create<KiBlast>(attacker, direction, attacker.position() + Vec2{direction * reach, -25});
  attacker.ki -= blastCost;
}

}  // namespace core
