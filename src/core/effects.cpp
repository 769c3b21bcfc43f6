/*
 * Makes the passing pictures that mark hits and power-ups, each an instance that removes itself.
 * Plain effects go when their animation ends and the short flash when its timer runs out, while
 * the pulsing flash and the aura check in each step whether their cause still lasts. Auras are
 * looked up by the kind that their owner's side names, so no caller has to keep a pointer to one.
 */
#include "core/effects.h"

#include "core/sprites.h"

namespace core {
namespace {

using engine::AnimationClock;
using engine::Vec2;

class Effect : public engine::Instance {
 public:
  using Instance::Instance;
  void onAnimationEnd() override { destroy(); }
};

/// Drawn on the overlay, under the bars.
class ViewFlash : public engine::Instance {
 public:
  ViewFlash(const engine::Kind& kind, Vec2 at, const engine::Sprite& picture) : Instance(kind, at, &picture) {
    depth = 10;
  }

  // Left empty so that the picture is not drawn in the room as well as on the overlay.
  void draw(engine::Layer& /*layer*/) const override {}
  void drawOverlay(engine::Layer& overlay) const override {
    overlay.emplace_back(engine::SpriteDraw{.sprite = sprite, .alpha = alpha});
  }
};

class Flash : public ViewFlash {
 public:
  explicit Flash(Vec2 at) : ViewFlash(objFlash, at, sFlash) { timers.arm(0, 5); }
  void onTimer(int /*slot*/) override { destroy(); }
};

class SpecialFlash : public ViewFlash {
 public:
  SpecialFlash(const engine::World& world, Vec2 at) : ViewFlash(objFlash2, at, sFlash2), world_(world) {}

  void onStep() override {
    alpha -= 0.03;
    // From 0.9, thirty steps of 0.03 reach 0, and the pulse starts over.
    if (engine::atMost(alpha, 0)) alpha = 0.9;
    // A special body must be in play by the flash's first step, or the flash goes at once.
    if (!world_.exists(objSpecial_Parent) && !world_.exists(objSpecial2_Parent)) destroy();
  }

 private:
  const engine::World& world_;
};

class ChargeAura : public engine::Instance {
 public:
  ChargeAura(const Fighter& owner, const engine::Sprite& picture)
      : Instance(owner.side.chargeAura, owner.position(), &picture), owner_(owner) {
    clock.speed = AnimationClock::perFrame(0.8);
  }

  void onStep() override {
    const MoveTable& moves = owner_.moves;
    const bool fed = owner_.state == moves.transform || owner_.state == moves.charge || owner_.state == moves.aircharge;
    // The owner's state or camera mode must be set before the aura's first step, or the aura is
    // gone in that step.
    if (!fed && owner_.fight.special != owner_.side.cinematic) destroy();
  }

 private:
  const Fighter& owner_;
};

}  // namespace

// The effect destroys itself, so the returned reference is for adjusting it right away and not for
// keeping.
engine::Instance& makeEffect(Fight& fight, const engine::Kind& kind, Vec2 at, const engine::Sprite& sprite,
                             int picturesPerSecond) {
  auto& effect = fight.world.create<Effect>(kind, at, &sprite);
  effect.clock.speed = AnimationClock::perSecond(picturesPerSecond);
  effect.depth = -3;
  return effect;
}

void makeDust(const Fighter& fallen) {
  makeEffect(fallen.fight, objGroundHit, {fallen.x, freeSpace.bottom}, sGroundHit, 12);
}

void makeFlash(Fight& fight, Vec2 at) {
  fight.world.create<Flash>(at);
}

void makeSpecialFlash(Fight& fight, Vec2 at) {
  fight.world.create<SpecialFlash>(fight.world, at);
}

engine::Instance& makeChargeAura(const Fighter& owner, const engine::Sprite& sprite, int depth) {
  auto& aura = owner.fight.world.create<ChargeAura>(owner, sprite);
  aura.depth = depth;
  return aura;
}

bool hasChargeAura(const Fighter& owner) {
  return owner.fight.world.exists(owner.side.chargeAura);
}

void removeChargeAura(const Fighter& owner) {
  owner.fight.world.destroyAll(owner.side.chargeAura);
}

}  // namespace core
