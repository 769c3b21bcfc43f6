/*
 * Runs the human sides' hurt reactions and round-end states. Each reaction takes its pose and
 * yields the camera in every mode, but applies the whole of its `hurtMotion` row in live frames
 * alone.
 */
#include "core/effects.h"
#include "core/states/human_rules.h"
#include "core/states/reactions.h"
#include "core/states/routines.h"

namespace core::human {

void flinch(Fighter& self) {
  enterHurtPose(self, Reaction::flinch);
  yieldCamera(self);
  if (self.fight.isLive()) {
    push(self, reactionSpeedsOf(self, Reaction::flinch));
  } else if (!rulesOf(self).flinchDriftsInCinematic) {
    self.halt();
  }
}

void knockback(Fighter& self) {
  const ReactionSpeeds& speeds = reactionSpeedsOf(self, Reaction::knockback);
  enterHurtPose(self, Reaction::knockback);
  // Sets the speed down to 0 in a cinematic too; the speed across keeps its value there and
  // otherwise gains 1 a frame along the drift.
  speeds.down.apply(self.yspeed);
  if (self.fight.isLive()) speeds.across.apply(self.xspeed, self.drift());
  yieldCamera(self);
}

void launch(Fighter& self) {
  enterHurtPose(self, Reaction::launch);
  self.halt();
  if (self.fight.isLive()) push(self, reactionSpeedsOf(self, Reaction::launch));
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
    push(self, reactionSpeedsOf(self, Reaction::spike));
  }
}

void dead(Fighter& self) {
  if (rulesOf(self).roundEndStopsChargeSounds) self.stopChargeSounds();
  // True in the frame that takes the air pose, so a knockout in the air arms the round end at
  // once; `fallKnockedOut` arms it again on landing.
  if (fallKnockedOut(self)) self.fight.armRoundEnd();
}

void win(Fighter& self) {
  if (rulesOf(self).roundEndStopsChargeSounds) self.stopChargeSounds();
  self.halt();
  if (self.enterPose(Pose::win)) self.fight.armRoundEnd();
}

}  // namespace core::human
