/*
 * Settles each attack that touches a defender. takeHits makes a short-lived Hit for each contact,
 * which picks its rule by the defender's controller and the kind of hit. The defender's state then
 * decides whether the hit is blocked, lands, breaks an air guard or does nothing more. The outcome
 * changes health and ki, arms the timers that end the stun, and sets the defender's new state.
 */
#include "core/damage.h"

#include "core/damage_rules.h"
#include "core/effects.h"
#include "core/sprites.h"

namespace core {
namespace {

constexpr bool isMelee(HitKind kind) {
  // Relies on the four box kinds standing first in HitKind.
  return kind <= HitKind::spikeBox;
}

/// One attack meeting one defender.
class Hit {
 public:
  Hit(Fighter& defender, Attack& attack)
      : defender_(defender),
        attacker_(defender.opponent()),
        fight_(defender.fight),
        attack_(attack),
        kind_(attack.hitKind()),
        rules_(damageRules[defender.controller]),
        rule_(rules_.hits[kind_]) {}

  void settle() {
    defender_.stopChargeSounds();
    if (!connect()) return;

    const SharedStates& states = defender_.states;
    // A defender still reeling from a hit on its air guard goes by `onAirGuardHit`. If the rule
    // there is neither `blocked` nor `breaksGuard`, the contact costs it nothing, though the
    // attack may be spent.
    const bool reeling = defender_.state == states.airBlockDamage;
    if (defender_.state == states.block || defender_.state == states.blockDamage) {
      block(states.blockDamage);
    } else if (defender_.state == states.airBlock || (reeling && rule_.onAirGuardHit == OnAirGuardHit::blocked)) {
      block(states.airBlockDamage);
    } else if (!reeling) {
      land();
    } else if (rule_.onAirGuardHit == OnAirGuardHit::breaksGuard) {
      breakGuard();
    }
  }

 private:
  /// What happens whether or not the defender guards. Returns false if the contact does not count.
  bool connect() {
    if (kind_ == HitKind::kiBlast) return true;  // It ends itself, with its own explosion.
    if (kind_ == HitKind::trailSpecial) {
      // A trail is not used up by touching, so it would hurt again on each frame of contact.
      // Clearing `canHurt` makes further contacts count for nothing until it is set again.
      if (!defender_.canHurt) return false;
      defender_.canHurt = false;
      defender_.timers.arm(hurtGuardTimer, trailHitInterval);
    } else {
      attack_.destroy();
    }
    makeEffect(fight_, objHit, defender_.position(), kind_ == HitKind::thrownSpecial ? sExplosion2 : sHit);
    return true;
  }

  void block(StateIndex guardHit) {
    apply(rule_.blocked);
    // The computer's own guard-hit states end its stun; its timer handler ignores this slot.
    defender_.timers.arm(blockStunTimer, blockStunFrames);
    fight_.playSound(kind_ == HitKind::kiBlast ? soundKiExplotion : soundBlock);
    defender_.state = guardHit;
  }

  void land() {
    apply(rule_.hit);
    // Must come before react(): the choice of timer may depend on whether the defender was flying,
    // and react() replaces that state.
    stun();
    if (isMelee(kind_)) recordFinisherStage(rules_.comboSound);
    if (rule_.onCinematic == OnCinematic::ends) fight_.endCinematic();
    if (rule_.onCinematic == OnCinematic::removesMarker) fight_.world.destroyAll(objSpecialWall);
    react();
  }

  /// Arms no timer: the block stun that is still pending ends the reaction.
  void breakGuard() {
    apply(guardBreakAmounts);
    recordFinisherStage(nullptr);
    react();
  }

  void apply(const HitAmounts& amounts) {
    // Health is a loss and is subtracted; both ki amounts are added, so a cost in ki has to be
    // negative.
    defender_.hp -= amounts.health;
    defender_.ki += amounts.defenderKi;
    attacker_.ki += amounts.attackerKi;
  }

  void stun() {
    const int frames = rule_.frames + (attack_.mirror == left ? rule_.extraFramesFlyingLeft : 0);
    // Two timers, ten frames apart: with 40 frames the ground timer runs out at 30 and the air
    // timer at 40. Such a rule therefore needs more than 10 frames.
    if (rule_.stun == Stun::groundThenAir) defender_.timers.arm(groundStunTimer, frames - 10);
    defender_.timers.arm(stunSlot(), frames);
  }

  int stunSlot() const {
    switch (rule_.stun) {
      case Stun::byFooting: return defender_.grounded ? groundStunTimer : airStunTimer;
      case Stun::byFlight: return defender_.state == defender_.states.fly ? airStunTimer : groundStunTimer;
      case Stun::ground: return groundStunTimer;
      case Stun::recovery: return recoveryTimer;
      // Also serves `groundThenAir`, whose ground timer stun() has already armed.
      default: return airStunTimer;
    }
  }

  /// Goes by the attacker's state at the moment of contact, not by the move that made the box.
  void recordFinisherStage(const engine::Sound* comboSound) {
    // The third, fourth and fifth attacks set the stage to 1, 2 and back to 0. Other states leave
    // it alone.
    if (attacker_.state == attacker_.moves.attack3) attacker_.combo = 1;
    if (attacker_.state == attacker_.moves.attack4) attacker_.combo = 2;
    if (attacker_.state == attacker_.moves.attack5) {
      attacker_.combo = 0;
      if (comboSound) fight_.playSound(*comboSound, rules_.comboSoundPriority);
    }
  }

  void react() {
    fight_.playSound(*rule_.sound);
    defender_.state = defender_.states.reaction(rule_.reaction);
  }

  Fighter& defender_;
  Fighter& attacker_;
  Fight& fight_;
  Attack& attack_;
  // Members are set up in the order declared here, and `rule_` is looked up with `kind_` and
  // `rules_`, so it must stay below both.
  const HitKind kind_;
  const DamageRules& rules_;
  const HitRule& rule_;
};

}  // namespace

void takeHits(Fighter& defender) {
  defender.fight.world.forEachTouching(defender, *defender.opponent().side.attackParent, [&](engine::Instance& attack) {
    // The cast needs everything under `attackParent` to be an Attack. Several contacts in one
    // frame are settled in turn, each meeting the state the last one left.
    Hit(defender, static_cast<Attack&>(attack)).settle();
  });
}

}  // namespace core
