/*
 * Decides what a computer fighter does after a melee move. An Exit selects one of the constant
 * rule tables, the rules are tested from top to bottom against distance, ki, footing and the
 * opponent's position, and the first that fits supplies up to four choices. One is drawn at
 * random, turned into a state index and stored in the fighter. The tables never change at run
 * time, so all variation comes from the fighter's situation and the random draw.
 */
#include "moves/computer/exits.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/states/routines.h"
#include "engine/keyed.h"

namespace moves {
namespace {

using core::Fighter;
using core::HeightBand;

// Splits every distance in two: what is less counts as near, all the rest as far.
constexpr double nearRange = 30;

enum Range { anyRange, near, far };
enum Footing { anyFooting, grounded, airborne };
// aloft asks only whether the opponent is off the ground, whereas above, level and below compare
// heights. An opponent can be aloft and below at once.
enum Opponent { anywhere, aloft, above, level, below };

// clang-format off
enum Choice {
  // Must stay first, with value 0: slots that a rule leaves out are zero-filled and so read as
  // unused. {rest} is stored as rest, unused, unused, unused.
  unused,
  attack2, attack3, attack4, attack5, attackdown, airattack2, airattack3, flyattack2, flyattack3,
  special1, special2, special3,  ///< Of the current form.
  volley, teleport, hover, flyAt,
  approach, rest,                ///< On the ground or in the air, by footing.
};
// clang-format on

/// In a table the first rule that applies decides.
struct Rule {
  Range range;
  int ki;  ///< At least.
  Footing footing;
  Opponent opponent;
  // Filled from the front without gaps, since counting stops at the first unused slot. At least
  // one choice is needed, or the draw would get the range 0 to -1.
  std::array<Choice, 4> choices;  ///< Each is as likely as any other.
};

// Puts tables one after another, and as the first fitting rule wins, the order of the arguments is
// their priority. afterGroundHit1 becomes 3 + 1 + 1 + 6 = 11 rules.
template <std::size_t... Counts>
constexpr auto joined(const std::array<Rule, Counts>&... tables) {
  std::array<Rule, (Counts + ...)> all{};
  // Each copy returns the position after its last rule, where the next table starts; the comma
  // fold keeps them in argument order.
  Rule* next = all.data();
  ((next = std::ranges::copy(tables, next).out), ...);
  return all;
}

// clang-format off
// An opponent that is still near gets the next hit.
constexpr auto comboChainToHit2 = std::to_array<Rule>({
    {near,       0, anyFooting, aloft,    {flyattack2}},
    {near,       0, grounded,   anywhere, {attack2}},
    {near,       0, airborne,   anywhere, {airattack2}},
});
// The aloft rule has to lead, because the two footing rules together take every near case.
constexpr auto comboChainToHit3 = std::to_array<Rule>({
    {near,       0, anyFooting, aloft,    {flyattack3}},
    {near,       0, grounded,   anywhere, {attack3}},
    {near,       0, airborne,   anywhere, {airattack3}},
});

// An opponent exactly 15 px higher or lower is in no band, and so gets no special.
constexpr auto chooseFollowUp = std::to_array<Rule>({
    {far,      100, anyFooting, above,    {special3, teleport, approach}},
    {far,      100, anyFooting, level,    {volley, special2, approach}},
    {far,      100, anyFooting, below,    {special1, teleport, approach}},
    {far,       30, anyFooting, level,    {volley, teleport, approach}},
    {far,       30, anyFooting, anywhere, {teleport, approach}},
    {far,        0, anyFooting, anywhere, {rest}},
});
// Has to precede chooseFollowUp, whose rule for an opponent below would offer special1 on the
// ground as well.
constexpr auto noSpecialDownFromTheGround = std::to_array<Rule>({
    {far,      100, grounded,   below,    {teleport, approach}},
});

// With 100 ki and the opponent far below, a grounded fighter meets the second table and an
// airborne one the third, so special1 is never drawn here.
constexpr auto afterGroundHit1 = joined(comboChainToHit2, noSpecialDownFromTheGround, std::to_array<Rule>({
    {far,      100, airborne,   below,    {special3, teleport, approach}},
}), chooseFollowUp);

constexpr auto afterGroundHit2 = joined(comboChainToHit3, chooseFollowUp);

// The near and far rules differ only in attackdown. With less than 30 ki both are skipped and the
// last rule decides.
constexpr auto afterGroundHit3 = std::to_array<Rule>({
    {near,      30, anyFooting, anywhere, {attack4, attackdown, volley, teleport}},
    {far,       30, anyFooting, anywhere, {attack4, volley, teleport}},
    {anyRange,   0, anyFooting, anywhere, {attack4, approach}},
});

constexpr auto afterFinisher1 = std::to_array<Rule>({
    {anyRange,  30, anyFooting, anywhere, {attack5, volley, teleport}},
    {anyRange,   0, anyFooting, anywhere, {attack5, approach}},
});

// These two rules settle all near cases, so chooseFollowUp, which has only far rules, decides the
// rest.
constexpr auto afterFinisher2 = joined(std::to_array<Rule>({
    {near,     100, anyFooting, anywhere, {special3}},
    {near,       0, anyFooting, anywhere, {rest}},
}), chooseFollowUp);

constexpr auto afterDownStrike = std::to_array<Rule>({
    {near,     100, anyFooting, anywhere, {flyAt, special1}},
    {anyRange,   0, anyFooting, anywhere, {flyAt}},
});

constexpr auto afterAirHit1 = joined(comboChainToHit2, noSpecialDownFromTheGround, chooseFollowUp);

constexpr auto afterAirHit2 = joined(comboChainToHit3, noSpecialDownFromTheGround, chooseFollowUp);

// Far away with little ki there is no rule: the swing repeats until one applies.
constexpr auto afterAirHit3 = std::to_array<Rule>({
    {near,      30, anyFooting, anywhere, {attackdown, volley, teleport}},
    {near,       0, anyFooting, anywhere, {attackdown, flyAt}},
    {far,       30, airborne,   anywhere, {flyAt, volley, teleport}},
    {far,       30, grounded,   anywhere, {flyAt}},
});

// The airborne rules mirror the first three of chooseFollowUp with hover in place of approach. A
// grounded fighter falls through to the originals.
constexpr auto afterFlyingHit1 = joined(std::to_array<Rule>({
    {near,       0, anyFooting, anywhere, {flyattack2}},
    {far,      100, airborne,   above,    {special3, teleport, hover}},
    {far,      100, airborne,   level,    {volley, special2, hover}},
    {far,      100, airborne,   below,    {special1, teleport, hover}},
}), chooseFollowUp);

constexpr auto afterFlyingHit2 = joined(std::to_array<Rule>({
    {near,       0, anyFooting, anywhere, {flyattack3}},
}), chooseFollowUp);

constexpr auto afterFlyingHit3 = std::to_array<Rule>({
    {near,     100, anyFooting, anywhere, {flyAt, attackdown, special2}},
    {anyRange,   0, anyFooting, anywhere, {flyAt}},
});

// Far away with 100 ki this picks special2 or volley, half and half, where afterFlyingHit3 would
// give flyAt.
constexpr auto afterFlyingHit3Ranged = std::to_array<Rule>({
    {near,     100, anyFooting, anywhere, {flyAt, attackdown, special3}},
    {far,      100, anyFooting, anywhere, {special2, volley}},
    {anyRange,   0, anyFooting, anywhere, {flyAt}},
});

// Spans let tables of different lengths share one type; they point at the constant arrays above.
constexpr engine::ByKey<Exit, std::span<const Rule>> tables{{
    {Exit::groundHit1,       afterGroundHit1},
    {Exit::groundHit2,       afterGroundHit2},
    {Exit::groundHit3,       afterGroundHit3},
    {Exit::finisher1,        afterFinisher1},
    {Exit::finisher2,        afterFinisher2},
    {Exit::downStrike,       afterDownStrike},
    {Exit::airHit1,          afterAirHit1},
    {Exit::airHit2,          afterAirHit2},
    {Exit::airHit3,          afterAirHit3},
    {Exit::flyingHit1,       afterFlyingHit1},
    {Exit::flyingHit2,       afterFlyingHit2},
    {Exit::flyingHit3,       afterFlyingHit3},
    {Exit::flyingHit3Ranged, afterFlyingHit3Ranged},
}};
// clang-format on

bool isWhere(Opponent where, const Fighter& self) {
  switch (where) {
    case aloft: return !self.opponent().grounded;
    case above: return self.opponentBand() == HeightBand::above;
    case level: return self.opponentBand() == HeightBand::level;
    case below: return self.opponentBand() == HeightBand::below;
    default: return true;
  }
}

// All four conditions must hold.
bool applies(const Rule& rule, const Fighter& self) {
  const Range range = engine::less(self.distanceToOpponent(), nearRange) ? near : far;
  const Footing footing = self.grounded ? grounded : airborne;
  return (rule.range == anyRange || rule.range == range) && self.hasKi(rule.ki) &&
         (rule.footing == anyFooting || rule.footing == footing) && isWhere(rule.opponent, self);
}

core::StateIndex stateOf(Choice choice, const Fighter& self) {
  switch (choice) {
    case attack2: return self.moves.attack2;
    case attack3: return self.moves.attack3;
    case attack4: return self.moves.attack4;
    case attack5: return self.moves.attack5;
    case attackdown: return self.moves.attackdown;
    case airattack2: return self.moves.airattack2;
    case airattack3: return self.moves.airattack3;
    case flyattack2: return self.moves.flyattack2;
    case flyattack3: return self.moves.flyattack3;
    case special1: return self.special(1);
    case special2: return self.special(2);
    case special3: return self.special(3);
    case volley: return core::IA_Ki;
    case teleport: return core::IA_Teleport;
    case hover: return core::IA_Fly;
    case flyAt: return core::IA_FlyToPlayer;
    case approach: return core::computer::approachByFooting(self);
    // Footing is read when the exit is taken, so one choice serves both ground and air.
    case rest: return self.grounded ? core::IA_Normal : core::IA_Fly;
    case unused: break;
  }
  return core::noState;
}

}  // namespace

void takeExit(Fighter& self, Exit exit) {
  const std::span<const Rule> table = tables[exit];
  const auto rule = std::ranges::find_if(table, [&](const Rule& each) { return applies(each, self); });
  // The state is left as it was, which is how a move goes on.
  if (rule == table.end()) return;

  // With four choices the search finds no unused slot and returns the end, which gives 4.
  const auto count = static_cast<int>(std::ranges::find(rule->choices, unused) - rule->choices.begin());
  // A draw is made even for a single choice, so adding or removing an exit shifts later results of
  // the world's generator.
  self.state = stateOf(rule->choices[self.fight.world.random.integer(0, count - 1)], self);
}

}  // namespace moves
