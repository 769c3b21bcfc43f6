#include "moves/melee_steps.h"

#include "core/attacks.h"

namespace moves {
namespace {

using core::Fighter;
using core::Pose;

Pose poseOf(core::Reaction reaction, const Fighter& fighter) {
  static constexpr std::array side1{Pose::flinch, Pose::hurt35, Pose::hurt36, Pose::hurt37};
  static constexpr std::array side2{Pose::flinch, Pose::hurt36, Pose::hurt37, Pose::hurt35};
  return (fighter.controller == core::Controller::side1 ? side1 : side2)[static_cast<int>(reaction)];
}

}  // namespace

void Strike::makeIfDue(const Fighter& self) const {
  if (!self.clock.isAt(picture)) return;
  core::makeMeleeBox(self, reaction, {self.x + ahead * self.ahead(), self.y + down}, sprites[self.form].sprite());
}

void Lunge::push(Fighter& self, int direction) const {
  if (!self.clock.isPast(afterPicture)) return;
  self.xspeed += speed * (homes ? self.towardOpponent(0) : direction);
  self.yspeed -= rise;
}

void Pin::hold(Fighter& opponent) const {
  if ((lasts == Lasts::untilState && opponent.state != opponent.states.reaction(reaction)) ||
      (lasts == Lasts::untilPose && opponent.action != poseOf(reaction, opponent))) {
    opponent.halt();
  }
}

void Pin::holdOnEntry(Fighter& opponent) const {
  if (lasts == Lasts::entryOnly) opponent.halt();
}

void Snap::land(Fighter& self) const {
  const Fighter& opponent = self.opponent();
  self.fight.playSound(core::soundTeleport);
  self.place({opponent.x - distance * self.ahead(), opponent.y + down + downByMirror * self.mirror});
}

}  // namespace moves
