/*
 * Turns the special tables of three controllers into move states and carries out the special when
 * such a state runs. Each step goes through cast, which winds up and, once the clock reaches the
 * row's release picture, pays the ki, swaps the sounds, changes the state and shoots. Row fields
 * choose the variations, while Habits holds what depends on the controller. The states refer to
 * the table rows instead of copying them, so the tables must outlive the states.
 */
#include "moves/special.h"

#include "core/effects.h"
#include "core/motion.h"
#include "core/special_bodies.h"
#include "engine/keyed.h"
#include "moves/aura.h"
#include "moves/forms.h"

namespace moves {
namespace {

using core::Fighter;

/// What all the specials of one controller have in common.
struct Habits {
  int tie;  ///< The way to shoot at an opponent at the caster's own x.
  // Combined by "or" with the row's own flag, so a row can't switch the habit off.
  bool addsMarker = false;
  // Governs the voice at release only; the wind-up voice depends on the row alone.
  bool hasVoice = false;
};

constexpr engine::ByKey<core::Controller, Habits> habits{{
    {core::Controller::side1, {.tie = core::left, .hasVoice = true}},
    {core::Controller::side2, {.tie = core::right, .addsMarker = true}},
    {core::Controller::computer, {.tie = core::right}},
}};

const Habits& habitsOf(const Fighter& self) {
  return habits[self.controller];
}

/// Voices are started even with sound switched off.
void speak(const Fighter& self, const engine::Sound& voice) {
  self.fight.world.audio.play(voice, 1);
}

void openCinematic(const Fighter& self, const SpecialRow& row) {
  engine::World& world = self.fight.world;
  // Read once, before this cast can add its own marker, so both tests below see what was there
  // beforehand.
  const bool marked = world.exists(core::objSpecialWall);
  // A yielding row leaves the current cinematic alone while a marker stands; other rows take it
  // over regardless.
  if (!marked || !row.yieldsToMarker) self.fight.special = self.side.cinematic;
  // The first marker is always created. With one already present, another is added only if the row
  // or the controller asks for it, as side2 does.
  if (!marked || row.addsMarker || habitsOf(self).addsMarker) {
    world.create<engine::Instance>(core::objSpecialWall, self.position());
  }
  if (row.windUpVoice) speak(self, core::soundSpecial1);
}

void lightUp(const Fighter& self, const WindUpGlow& glow) {
  // A stacking glow adds an aura even over an existing one. The sound below plays whether or not
  // an aura was made.
  if (glow.stacks || !core::hasChargeAura(self)) core::makeChargeAura(self, *glow.aura, auraKindDepth);
  self.fight.playSound(*glow.sound);
}

void windUp(Fighter& self, const SpecialRow& row) {
  // Halting has to come before the push at the end of this function, which would otherwise be
  // halted too. With keepsSpeeds the pushes of successive steps add up.
  if (!row.keepsSpeeds) self.halt();
  // The order of the operands matters: enterPose must run for each row, and setsFacing only
  // decides whether the drift follows.
  if (self.enterPose(core::windUpPose(row.routine.special())) && row.setsFacing) self.driftToOpponent();
  if (row.holdsCamera) self.fight.special = self.side.cinematic;
  if (self.clock.isAt(row.cinematicPicture)) openCinematic(self, row);
  if (row.glow.aura && self.clock.isAt(row.glow.picture)) lightUp(self, row.glow);
  if (row.windUpSound && self.clock.isAt(row.windUpSoundPicture)) self.fight.playSound(*row.windUpSound);
  // From push.from onward this applies on each step, not at a single picture.
  if (engine::atLeast(self.clock.position(), row.push.from)) self.xspeed += row.push.toward * self.drift();
}

void switchSounds(const Fighter& self, const SpecialRow& row) {
  // Either pointer may be null, for a row without a wind-up sound or glow.
  for (const engine::Sound* sound : {row.windUpSound, row.glow.sound}) {
    if (sound) self.fight.world.audio.stop(*sound);
  }
  if (row.teleportSound) self.fight.playSound(core::soundTeleport);
  // There is no null test here, so each row must set releaseSound.
  self.fight.playSound(*row.releaseSound);
  if (habitsOf(self).hasVoice && !row.voiceless) speak(self, core::soundSpecial1Hold);
}

double originAngle(int special, int direction) {
  constexpr std::array<double, 3> toTheLeft{220, 180, 140};
  constexpr std::array<double, 3> toTheRight{320, 0, 40};
  // Works only for specials 1 to 3, so a beam row can't have a higher number. The left angles
  // mirror the right ones: for special 1, 180 - 320 is -140, which is 220.
  return (direction == core::left ? toTheLeft : toTheRight)[special - 1];
}

void shoot(const Fighter& self, const SpecialRow& row, const Shot& shot, int direction) {
  const int special = row.routine.special();
  core::SpecialBody& body = core::makeProjectile(self, special, direction, self.position() + shot.at, *shot.sprite);
  body.angle = shot.angle;
  // Without a depth in the row, the body keeps the one makeProjectile gave it.
  body.depth = row.depth.value_or(body.depth);
  if (shot.mirror != ShotMirror::asDrawn) body.mirror = shot.mirror == ShotMirror::flipped ? -1 : self.mirror;

  // A beam gets a trail and a second sprite at its origin, a burst keeps the body as made, and the
  // other deliveries lose the aura and get a speed.
  if (row.delivery == Delivery::beam) {
    body.aura = shot.trail.sprite;
    core::makeBeamOrigin(self, self.position() + shot.origin, *row.originSprite).angle =
        originAngle(special, direction);
  } else if (row.delivery != Delivery::burst) {
    body.hasAura = false;
    body.velocity = shot.speed;
  }
  // Thrown shots flash only on request; all other deliveries always do.
  if (row.delivery != Delivery::thrown || shot.flashes) core::makeSpecialFlash(self.fight);
}

void release(Fighter& self, const SpecialRow& row) {
  constexpr double behindGap = 110;
  constexpr double upToGap = 130;
  constexpr double upToLift = 15;
  const int special = row.routine.special();
  const int tie = habitsOf(self).tie;

  if (row.flashesView) core::makeFlash(self.fight, self.fight.viewCorner());
  // This jump must precede the reckoning of direction below, since it can put the opponent on the
  // caster's other side.
  if (row.blink == CasterBlink::behindOpponent) core::teleportPastOpponent(self, self.towardOpponent(tie), behindGap);
  self.ki -= core::specialCost;
  switchSounds(self, row);
  if (row.glow.endsAtRelease) core::removeChargeAura(self);
  // Specials with their own hold go to the state from the move tables, the others to the shared
  // one.
  self.state = row.hasOwnHold() ? self.moves.ownHold(special) : self.states.hold(special);

  const int direction = self.towardOpponent(tie);
  const Shot& shot = direction == core::left ? row.left : row.right;
  shoot(self, row, shot, direction);

  if (row.turns == CasterTurn::toOpponent || (row.turns == CasterTurn::onlyToTheLeft && direction == core::left)) {
    self.look(direction);
  }
  // Zero means that the clock runs on untouched.
  if (shot.casterPicture != 0) self.clock.restart(shot.casterPicture);
  if (row.blink == CasterBlink::upToOpponent) {
    // Done last, so that the shot starts from the caster's old place. With ahead() at 1 and the
    // opponent at (500, 300), the caster lands at (370, 285).
    self.place(self.opponent().position() - engine::Vec2{upToGap * self.ahead(), upToLift});
  }
}

void cast(Fighter& self, const SpecialRow& row) {
  windUp(self, row);
  // The wind-up also runs on the step that releases, so cues at that picture still take effect
  // before the shot.
  if (self.clock.hasReached(row.release)) release(self, row);
}

MoveState bind(const SpecialRow& row, std::span<const SpecialRow> table) {
  // A rush in the shared hold goes nowhere: to the eye it is a burst.
  const Delivery shown = row.usesSharedHold ? Delivery::burst : row.delivery;
  const engine::Vec2 muzzle = row.delivery == Delivery::beam ? row.right.origin : row.right.at;
  // The lambda keeps a reference to the row, so bind must be given an element of a lasting table,
  // never a temporary.
  MoveState state{row.routine, [&row](Fighter& self) { cast(self, row); }};
  // One routine may serve several forms, and each gets its own cue with the same timing and
  // muzzle.
  for (const int form : formsServedBy(row.routine, table)) {
    state.cues.push_back({form, core::windUpPose(row.routine.special()), row.release, row.release, shown, muzzle});
  }
  return state;
}

}  // namespace

void bindSpecials(std::vector<MoveState>& states) {
  for (const std::span<const SpecialRow> table : {side1Specials(), side2Specials(), computerSpecials()}) {
    // Iterating by reference is essential: a copy of the row would die with the loop step and
    // leave the state's lambda dangling.
    for (const SpecialRow& row : table) states.push_back(bind(row, table));
  }
}

}  // namespace moves
