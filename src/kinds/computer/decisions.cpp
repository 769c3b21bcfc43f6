/*
 * Chooses a computer fighter's next state when one of its decision timers fires. After hovering or
 * standing, the fighter's ki, the opponent's footing and the distance pick a die, and a random
 * face of it names the move. After recovering, it picks between guarding and approaching, and
 * after charging it follows fixed tests of range and height. The outcome comes back as a state
 * index, where noState means that the running state goes on.
 */
#include "kinds/computer/decisions.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/states/computer_rules.h"
#include "core/states/routines.h"

namespace kinds {
namespace {

using core::Character;
using core::Fighter;
using core::HeightBand;
using core::StateIndex;

enum Choice {
  approach,  ///< On foot after standing, through the air after hovering.
  flyAt,
  teleport,
  bandSpecial,
  volley,
  charge,
  special4,
  transform,
  nothing,
};

/// The faces of a die: each is as likely as any other.
using Die = std::span<const Choice>;

// clang-format off
constexpr std::array aloftFullKi          {flyAt,    flyAt,    teleport, bandSpecial};
// A choice listed twice comes up twice as often: here flyAt takes two faces of five, and transform
// one.
constexpr std::array aloftFullKiCanChange {flyAt,    flyAt,    teleport, bandSpecial, transform};
constexpr std::array aloft                {flyAt,    flyAt,    teleport, bandSpecial, charge};
constexpr std::array aloftCanChange       {flyAt,    flyAt,    teleport, bandSpecial, charge, transform};
constexpr std::array aloftHesitant        {flyAt,    flyAt,    teleport, bandSpecial, charge, nothing};
// Far and near differ by special4 alone, which is offered only within its range.
constexpr std::array groundedFar          {approach, approach, teleport, bandSpecial, volley};
constexpr std::array groundedNear         {approach, approach, teleport, bandSpecial, volley, special4};
constexpr std::array littleKi             {approach, approach, teleport, volley};
// A single face, so the roll is certain to give approach.
constexpr std::array noKi                 {approach};
// clang-format on

using core::computer::rules;

/// The dice that are not the same for every fighter.
struct Temper {
  // The dice are spans over the constexpr arrays above, which last as long as the program, so a
  // die may outlive the Temper it came from.
  Die againstAloft = aloft;
  Die againstNear = groundedNear;
};

struct TemperRow {
  Character character;
  Temper temper;
};

/// After hovering. Everybody else, and everybody after standing, has the common temper.
constexpr auto hoverTempers = std::to_array<TemperRow>({
    {Character::Pemric, {.againstAloft = aloftHesitant, .againstNear = groundedFar}},
    {Character::Tescan, {.againstAloft = aloftHesitant, .againstNear = groundedFar}},
    {Character::Selmic, {.againstNear = groundedFar}},
});

// A field that a row leaves out keeps its default: Selmic rolls the common aloft die but never
// gets special4 from the near one.
constexpr Temper temperAfterHovering(Character character) {
  const auto row = std::ranges::find(hoverTempers, character, &TemperRow::character);
  return row == hoverTempers.end() ? Temper{} : row->temper;
}

// A form still to come outranks temper, so a hesitant fighter rolls the die with `nothing` only in
// its last form.
Die dieAgainstAloft(const Fighter& self, const Temper& temper) {
  return self.form < self.formMax ? aloftCanChange : temper.againstAloft;
}

bool rollsAtFullKi(const Fighter& self) {
  return self.hasKi(core::maxKi) && !self.opponent().grounded;
}

// The order of the tests matters. Full ki against an airborne opponent comes first, and its dice
// have no charge face. Then come the poor: below specialCost the die is littleKi, or noKi when ki
// is not above teleportCost either. Whoever is left can pay for a special, and only then do
// footing and distance count. Full ki against a grounded opponent ends up here too.
Die pickDie(const Fighter& self, const Temper& temper) {
  if (rollsAtFullKi(self)) return self.form < self.formMax ? Die(aloftFullKiCanChange) : Die(aloftFullKi);
  if (!self.hasKi(core::specialCost)) return engine::greater(self.ki, core::teleportCost) ? Die(littleKi) : Die(noKi);
  if (!self.opponent().grounded) return dieAgainstAloft(self, temper);
  return engine::greater(self.distanceToOpponent(), rules.special4Range) ? groundedFar : temper.againstNear;
}

/// Special 1 flies down and special 3 up, so these are aimed away from the opponent.
StateIndex specialForBand(const Fighter& self) {
  switch (self.opponentBand()) {
    case HeightBand::above: return self.special(1);
    case HeightBand::level: return self.special(2);
    case HeightBand::below: return self.special(3);
    default: return core::noState;
  }
}

// The bounds are those of the die's indices: groundedNear has six faces, so the draw is from 0 to
// 5, and a 4 gives volley. Both `nothing` and a band without a special end in noState.
StateIndex roll(const Fighter& self, Die die, StateIndex approachState) {
  switch (die[self.fight.world.random.integer(0, static_cast<int>(die.size()) - 1)]) {
    case approach: return approachState;
    case flyAt: return core::IA_FlyToPlayer;
    case teleport: return core::IA_Teleport;
    case bandSpecial: return specialForBand(self);
    case volley: return core::IA_Ki;
    case charge: return self.moves.charge;
    case special4: return self.special(4);
    case transform: return self.moves.transform;
    default: return core::noState;
  }
}

StateIndex afterHovering(const Fighter& self) {
  return roll(self, pickDie(self, temperAfterHovering(self.character)), core::IA_FlyToPlayer);
}

// At full ki against an airborne opponent, a roll without outcome is followed at once by a second
// one on the ordinary aloft dice, which do have a charge face. That roll may come to nothing as
// well, and its result stands.
StateIndex afterStanding(const Fighter& self) {
  const StateIndex chosen = roll(self, pickDie(self, {}), core::IA_MoveToPlayer);
  if (chosen != core::noState || !rollsAtFullKi(self)) return chosen;
  return roll(self, dieAgainstAloft(self, {}), core::IA_MoveToPlayer);
}

StateIndex afterRecovering(const Fighter& self) {
  const StateIndex guard = self.grounded ? core::IA_Block : core::IA_AirBlock;
  return self.fight.world.random.choose({guard, core::computer::approachByFooting(self)});
}

// The equality test must come first, so that a distance counted as equal to the range neither
// approaches nor attacks. Within range but at another height, the fighter teleports or charges. At
// the same height the attack follows both footings: both grounded gives attack, both aloft
// flyattack, and a grounded fighter facing an airborne one jumps before its airattack. An airborne
// fighter over a grounded opponent gets noState.
StateIndex afterCharging(Fighter& self) {
  const double distance = self.distanceToOpponent();
  if (engine::equal(distance, rules.groundAttackRange)) return core::noState;
  if (distance > rules.groundAttackRange) return core::computer::approachByFooting(self);
  if (self.opponentBand() != HeightBand::level) return core::computer::teleportOrCharge(self);
  if (self.opponent().grounded) return self.grounded ? self.moves.attack : core::noState;
  if (!self.grounded) return self.moves.flyattack;
  core::computer::jump(self);
  return self.moves.airattack;
}

}  // namespace

// A slot that is not listed returns at once, leaving pose and state untouched.
void decide(Fighter& self, int slot) {
  StateIndex chosen = core::noState;
  switch (slot) {
    case core::hoverDecisionTimer: chosen = afterHovering(self); break;
    case core::idleDecisionTimer: chosen = afterStanding(self); break;
    case core::recoveryTimer: chosen = afterRecovering(self); break;
    case core::chargeTimer: chosen = afterCharging(self); break;
    default: return;
  }
  // Whatever runs next does its entry work, even a state that is running already: so a roll with no outcome is made
  // again.
  if (slot != core::chargeTimer) self.forgetPose();
  // After the charge timer the pose was kept, so a fighter with no new state carries on without
  // doing its entry work again.
  if (chosen != core::noState) self.state = chosen;
}

}  // namespace kinds
