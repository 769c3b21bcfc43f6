/*
 * Ties the index and the name of each shared state to its routine, and holds the steps that the
 * humans and the computer share. The rows are the single source: at compile time they are checked
 * and spread into a table for the lookup by index, while the lookup by name walks the rows
 * themselves. The shared steps run in every frame of a state, so those that take a pose report
 * whether it is new. Callers rely on that to arm a timer or the round end once instead of in each
 * frame.
 */
#include "core/states/shared_states.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/effects.h"
#include "core/states/reactions.h"
#include "core/states/routines.h"

namespace core {
namespace {

// clang-format off
constexpr auto sharedStateRows = std::to_array<SharedState>({
    {PlayerState_Entrance,       "PlayerState_Entrance",       human::entrance},
    {PlayerState_Normal,         "PlayerState_Normal",         human::normal},
    {PlayerState_Block,          "PlayerState_Block",          human::block},
    {PlayerState_AirBlock,       "PlayerState_AirBlock",       human::airBlock},
    {PlayerState_Fly,            "PlayerState_Fly",            human::fly},
    {PlayerState_Ki,             "PlayerState_Ki",             human::kiVolley},
    {PlayerState_Hurt,           "PlayerState_Hurt",           human::flinch},
    {PlayerState_Hurt2,          "PlayerState_Hurt2",          human::knockback},
    {PlayerState_Hurt3,          "PlayerState_Hurt3",          human::launch},
    {PlayerState_Hurt4,          "PlayerState_Hurt4",          human::spike},
    {PlayerState_Dead,           "PlayerState_Dead",           human::dead},
    {PlayerState_BlockDamage,    "PlayerState_BlockDamage",    human::blockDamage},
    {PlayerState_AirBlockDamage, "PlayerState_AirBlockDamage", human::airBlockDamage},
    {PlayerState_Teleport,       "PlayerState_Teleport",       human::teleport},
    {PlayerState_Special1Hold,   "PlayerState_Special1Hold",   human::hold},
    {PlayerState_Special2Hold,   "PlayerState_Special2Hold",   human::hold},
    {PlayerState_Special3Hold,   "PlayerState_Special3Hold",   human::hold},
    {PlayerState_Special4Hold,   "PlayerState_Special4Hold",   human::hold},
    {PlayerState_Win,            "PlayerState_Win",            human::win},
    {EnemyState_Entrance,        "EnemyState_Entrance",        human::entrance},
    {EnemyState_Normal,          "EnemyState_Normal",          human::normal},
    {EnemyState_Damage,          "EnemyState_Damage",          human::flinch},
    {EnemyState_Damage1,         "EnemyState_Damage1",         human::spike},
    {EnemyState_Damage2,         "EnemyState_Damage2",         human::knockback},
    {EnemyState_Damage3,         "EnemyState_Damage3",         human::launch},
    {EnemyState_Block,           "EnemyState_Block",           human::block},
    {EnemyState_AirBlock,        "EnemyState_AirBlock",        human::airBlock},
    {EnemyState_BlockDamage,     "EnemyState_BlockDamage",     human::blockDamage},
    {EnemyState_AirBlockDamage,  "EnemyState_AirBlockDamage",  human::airBlockDamage},
    {EnemyState_Fly,             "EnemyState_Fly",             human::fly},
    {EnemyState_Ki,              "EnemyState_Ki",              human::kiVolley},
    {EnemyState_Dead,            "EnemyState_Dead",            human::dead},
    {EnemyState_Teleport,        "EnemyState_Teleport",        human::teleport},
    {EnemyState_Special1Hold,    "EnemyState_Special1Hold",    human::hold},
    {EnemyState_Special2Hold,    "EnemyState_Special2Hold",    human::hold},
    {EnemyState_Special3Hold,    "EnemyState_Special3Hold",    human::hold},
    {EnemyState_Special4Hold,    "EnemyState_Special4Hold",    human::hold},
    {EnemyState_Win,             "EnemyState_Win",             human::win},
    {IA_Normal,                  "IA_Normal",                  computer::normal},
    {IA_MoveToPlayer,            "IA_MoveToPlayer",            computer::moveToPlayer},
    {IA_Ki,                      "IA_Ki",                      computer::kiVolley},
    {IA_Teleport,                "IA_Teleport",                computer::teleport},
    {IA_Special1Hold,            "IA_Special1Hold",            computer::hold},
    {IA_Special2Hold,            "IA_Special2Hold",            computer::hold},
    {IA_Special3Hold,            "IA_Special3Hold",            computer::hold},
    {IA_Special4Hold,            "IA_Special4Hold",            computer::hold},
    {IA_Block,                   "IA_Block",                   computer::block},
    {IA_BlockDamage,             "IA_BlockDamage",             computer::blockDamage},
    {IA_AirBlock,                "IA_AirBlock",                computer::airBlock},
    {IA_AirBlockDamage,          "IA_AirBlockDamage",          computer::airBlockDamage},
    {IA_Hurt,                    "IA_Hurt",                    computer::flinch},
    {IA_Hurt2,                   "IA_Hurt2",                   computer::spike},
    {IA_Hurt3,                   "IA_Hurt3",                   computer::knockback},
    {IA_Hurt4,                   "IA_Hurt4",                   computer::launch},
    {IA_Dead,                    "IA_Dead",                    computer::dead},
    {IA_Win,                     "IA_Win",                     computer::win},
    {IA_Fly,                     "IA_Fly",                     computer::fly},
    {IA_FlyToPlayer,             "IA_FlyToPlayer",             computer::flyToPlayer},
});
// clang-format on

constexpr auto routinesByIndex = [] {
  // The braces fill the table with null, so an index in range that no row names is answered with
  // null as well.
  std::array<StateRoutine, stateCount> routines{};
  // This runs at compile time, so a row whose index lay outside the array would stop the build
  // instead of writing past the end.
  for (const SharedState& state : sharedStateRows) routines[state.index] = state.routine;
  return routines;
}();

// The check returns true or throws, and a throw cannot be part of a constant expression, so a bad
// row shows up as a build error here.
static_assert(namesMatchIndices(sharedStateRows));

}  // namespace

// Takes any index, negative ones too: both bounds are tested before the table is read.
StateRoutine findSharedState(StateIndex index) {
  return index >= 0 && index < stateCount ? routinesByIndex[index] : nullptr;
}

// Compares whole names, so `"IA_Hurt"` does not find `"IA_Hurt2"`. The compile-time check leaves
// one row to a name, so the first match is the only one.
StateIndex findSharedStateNamed(std::string_view name) {
  const auto found = std::ranges::find(sharedStateRows, name, &SharedState::name);
  return found == sharedStateRows.end() ? noState : found->index;
}

bool enterHurtPose(Fighter& self, Pose pose) {
  if (!self.enterPose(pose)) return false;
  // Chosen just when the pose is new. A fighter that is carried past its opponent in the same pose
  // therefore keeps its way instead of turning back.
  self.driftFromOpponent();
  return true;
}

// Gravity is added first, and the poses are chosen by the speed that results. There is no exit
// here; leaving the guard is up to the callers and the timers they arm.
bool holdGuard(Fighter& self) {
  self.xspeed = 0;
  self.yspeed += Fighter::grav;
  // Speeds between -1 and 1 leave the pose alone: 0.8 changes nothing, while 1.5 or -1.5 takes the
  // air guard.
  const bool tookAirPose = engine::greater(std::abs(self.yspeed), 1) && self.enterPose(Pose::airGuard);
  // Comes second so that a fighter on the floor ends in the ground guard, even if its speed has
  // just taken the air one.
  const bool tookGroundPose = self.grounded && self.enterPose(Pose::guard);
  // Both results are worked out beforehand, as a single `||` over the two calls would skip the
  // ground pose whenever the air pose was new.
  return tookAirPose || tookGroundPose;
}

void bounceOffFloor(Fighter& self, bool raisesDust) {
  if (raisesDust) makeDust(self);
  self.fight.playSound(soundHitToGround);
  // The launch routine first runs in the next frame, and its row then replaces the speed down: -7
  // for the human sides, -5 for the computer. The spike's speeds are left alone until then.
  self.state = self.states.reaction(Reaction::launch);
}

// Called in each frame of the fall and after it. A fighter knocked out in the air takes the air
// pose, then the dead pose once it lands. One knocked out on the ground goes straight to the dead
// pose, so the result is false and `form` is not reset.
bool fallKnockedOut(Fighter& self) {
  const bool tookAirPose = !self.grounded && enterHurtPose(self, Pose::hurt37);
  if (tookAirPose) self.form = 0;
  // The pose is new in one frame only, which keeps the sound and the round end from being repeated
  // while the fighter lies there.
  if (self.grounded && enterHurtPose(self, Pose::dead)) {
    self.fight.playSound(soundDead);
    self.fight.armRoundEnd();
  }
  const ReactionSpeeds& knockedOut = hurtMotionOf(self).knockedOut;
  // Applied on the ground as well; only the speed across is stopped there.
  knockedOut.down.apply(self.yspeed);
  if (self.grounded) {
    self.xspeed = 0;
  } else {
    // Adds up while the fall lasts: from 0, ten frames in the air give a speed of 2 for side 1 and
    // the computer, and 6 for side 2.
    knockedOut.across.apply(self.xspeed, self.drift());
  }
  return tookAirPose;
}

}  // namespace core
