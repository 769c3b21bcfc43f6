#pragma once

#include "core/arena.h"
#include "core/controls.h"
#include "core/fight.h"
#include "core/pose.h"
#include "core/roster.h"
#include "core/sides.h"
#include "core/states.h"
#include "engine/instance.h"

namespace core {

/// A fighter's timer slots. Slot 2 means one thing to a human and another to the computer.
enum : int {
  shotTimer = 0,
  comboTimer = 1,
  groundStunTimer = 2,
  airStunTimer = 3,
  hurtGuardTimer = 4,
  teleportTimer = 5,
  blockStunTimer = 6,

  idleDecisionTimer = 2,
  recoveryTimer = 7,
  chargeTimer = 8,
  hoverDecisionTimer = 9,
};

inline constexpr double maxKi = 300;
inline constexpr double blastCost = 5;
inline constexpr double teleportCost = 30;
inline constexpr double specialCost = 100;
inline constexpr double transformCost = 100;

/// Where the opponent is. Exactly 15 px higher or lower is in no band.
enum class HeightBand { above, level, below, none };

/// The fighter record, the same for all three controllers, and the small vocabulary that state routines are written
/// in. The frame step and the timer handlers are added in src/kinds.
class Fighter : public engine::Instance, public InputFlags {
 public:
  static constexpr double run_speed = 5;
  static constexpr double grav = 0.2;
  static constexpr double jump_height = 120;
  static constexpr int jump_number = 1;

  Fight& fight;
  const Character character;
  const Controller controller;
  const Side& side;
  const SharedStates& states;
  const MoveTable& moves;
  const int formMax;

  double hp = 100;  ///< Never clamped: 0 or less is a knock-out.
  double ki = 100;  ///< Clamped at the start of each step, so it may be out of range in between.
  StateIndex state;
  Pose action;
  int form = 0;

  /// Applied by the next step, which adds no gravity or friction of its own.
  double xspeed = 0;
  double yspeed = 0;
  double lastSpeed = 0;  ///< The last `xspeed` that was not 0.
  bool grounded = false;
  /// A sign that the running state picks on entry for its own drift. It has nothing to do with the mirror.
  int facing = 1;
  int jump_current = 0;

  bool canShoot = true;
  bool canTeleport = true;
  bool canHurt = true;  ///< A trail special may hit.
  bool canAttack = true;
  bool canAttack2 = false;  ///< Hit 2 is queued.
  bool canAttack3 = false;  ///< Hit 3 is queued.
  int combo = 0;            ///< The finisher stage: 1 after hit 3 has landed, 2 after hit 4.

  bool isIA() const { return controller == Controller::computer; }
  Fighter& opponent() const { return controller == Controller::side1 ? *fight.player2 : *fight.player1; }
  bool hasKi(double amount) const { return engine::atLeast(ki, amount); }
  /// Special 1 to 4 of the current form.
  StateIndex special(int number) const { return moves.special(form, number); }

  /// Takes the pose and restarts the animation, unless the pose is showing already. Returns whether it did: a state's
  /// entry work hangs on this, never on a change of `state`.
  bool enterPose(Pose pose);
  /// Makes whatever state runs next do its entry work, even one that is running already. Until then the fighter has
  /// the flinch pose: the computer's decisions pick no state that has it.
  void forgetPose() { action = Pose::flinch; }
  /// Goes back to standing or hovering, by footing.
  void rest() { state = grounded ? states.normal : states.fly; }
  void halt() { xspeed = yspeed = 0; }

  /// The one way to set the position outright: it keeps the body in free space.
  void place(engine::Vec2 wanted) { moveTo(nearestFreePosition(wanted)); }
  engine::Box body(engine::Vec2 offset = {}) const { return bodyBox.moved(position() + offset); }
  /// The gap between the two bodies.
  double distanceToOpponent() const { return engine::distance(body(), opponent().body()); }
  HeightBand opponentBand() const;
  /// `left` or `right`; `tie` when both stand at the same x.
  int towardOpponent(int tie) const;

  /// `left` or `right`: the way the picture looks.
  int ahead() const { return isDrawnFacingRight(character) ? mirror : -mirror; }
  void look(int direction) { mirror = isDrawnFacingRight(character) ? direction : -direction; }

  /// `left` or `right`: the way that `facing` stands for on this side.
  int drift() const { return side.facingSign * facing; }
  // From the opponent's own x, both send the fighter the way that it looked as the round began.
  void driftToOpponent() { facing = side.facingSign * towardOpponent(-side.facingSign); }
  void driftFromOpponent() { facing = -side.facingSign * towardOpponent(side.facingSign); }

  /// A human's button on the device in use. States that last while a button is held poll its release with this.
  engine::Button button(Control control) const;
  void stopChargeSounds() const;

  void onContacts() override;

 protected:
  Fighter(Fight& inFight, const FighterKind& fighterKind, const MoveTable& moveTable);
};

}  // namespace core
