#include "core/effects.h"
#include "core/states/human_rules.h"
#include "core/states/routines.h"

namespace core::human {

void flinch(Fighter& self) {
  enterHurtPose(self, Reaction::flinch);
  yieldCamera(self);
  if (self.fight.isLive()) {
    self.xspeed = 0.1 * self.drift();
    self.yspeed = 0;
  } else if (!rulesOf(self).flinchDriftsInCinematic) {
    self.halt();
  }
}

void knockback(Fighter& self) {
  enterHurtPose(self, Reaction::knockback);
  self.yspeed = 0;
  if (self.fight.isLive()) self.xspeed += self.drift();
  yieldCamera(self);
}

void launch(Fighter& self) {
  enterHurtPose(self, Reaction::launch);
  self.halt();
  if (self.fight.isLive()) {
    self.xspeed = rulesOf(self).launchDrift * self.drift();
    self.yspeed = -7;
  }
  yieldCamera(self);
}

void spike(Fighter& self) {
  const Rules& rules = rulesOf(self);
  enterHurtPose(self, Reaction::spike);
  self.halt();
  yieldCamera(self);
  if (!self.fight.isLive()) return;

  if (self.grounded) {
    bounceOffFloor(self, !(rules.spikeDustWaitsForLast && self.fight.world.exists(objGroundHit)));
  } else {
    self.xspeed = 0.8 * self.drift();
    self.yspeed = 7;
  }
}

void dead(Fighter& self) {
  if (rulesOf(self).roundEndStopsChargeSounds) self.stopChargeSounds();
  if (fallKnockedOut(self, rulesOf(self).deadDrift)) self.fight.armRoundEnd();
}

void win(Fighter& self) {
  if (rulesOf(self).roundEndStopsChargeSounds) self.stopChargeSounds();
  self.halt();
  if (self.enterPose(Pose::win)) self.fight.armRoundEnd();
}

}  // namespace core::human
