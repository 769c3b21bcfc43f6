/*
 * Carries out the steps that the melee rows are made of: making the box, lunging, pinning the
 * opponent and snapping to him. The steps keep no state of their own; they read the clock and
 * positions and act on the fighters passed in.
 */
#include "moves/melee_steps.h"

#include "core/attacks.h"

namespace moves {

using core::Fighter;

void Strike::makeIfDue(const Fighter& self) const {
  if (!self.clock.isAt(picture)) return;
  core::makeMeleeBox(self, reaction, {self.x + ahead * self.ahead(), self.y + down}, sprites[self.form].sprite());
}

void Lunge::push(Fighter& self) const {
  if (!self.clock.isPast(afterPicture)) return;
  self.xspeed += speed * (homes ? self.towardOpponent(0) : self.drift());
  self.yspeed -= rise;
}

void Pin::hold(Fighter& opponent) const {
  // With never and entryOnly neither test applies, so this does nothing.
  if ((lasts == Lasts::untilState && opponent.state != opponent.states.reaction(reaction)) ||
      (lasts == Lasts::untilPose && opponent.action != opponent.side.hurtPose(reaction))) {
    opponent.halt();
  }
}

void Pin::holdOnEntry(Fighter& opponent) const {
  if (lasts == Lasts::entryOnly) opponent.halt();
}

void Snap::land(Fighter& self) const {
  const Fighter& opponent = self.opponent();
  self.fight.playSound(core::soundTeleport);
  // With distance 80, downByMirror 15, ahead() at 1 and the mirror at -1, an opponent at (300,
  // 200) puts the fighter at (220, 185).
  self.place({opponent.x - distance * self.ahead(), opponent.y + down + downByMirror * self.mirror});
}

}  // namespace moves
