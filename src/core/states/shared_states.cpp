#include "core/states/shared_states.h"

#include <cmath>

#include "core/effects.h"
#include "core/states/routines.h"

namespace core {

StateRoutine findSharedState(StateIndex index) {
  // clang-format off
  switch (index) {
    case PlayerState_Entrance:       case EnemyState_Entrance:       return human::entrance;
    case PlayerState_Normal:         case EnemyState_Normal:         return human::normal;
    case PlayerState_Fly:            case EnemyState_Fly:            return human::fly;
    case PlayerState_Block:          case EnemyState_Block:          return human::block;
    case PlayerState_AirBlock:       case EnemyState_AirBlock:       return human::airBlock;
    case PlayerState_BlockDamage:    case EnemyState_BlockDamage:    return human::blockDamage;
    case PlayerState_AirBlockDamage: case EnemyState_AirBlockDamage: return human::airBlockDamage;
    case PlayerState_Ki:             case EnemyState_Ki:             return human::kiVolley;
    case PlayerState_Teleport:       case EnemyState_Teleport:       return human::teleport;
    case PlayerState_Hurt:           case EnemyState_Damage:         return human::flinch;
    case PlayerState_Hurt2:          case EnemyState_Damage2:        return human::knockback;
    case PlayerState_Hurt3:          case EnemyState_Damage3:        return human::launch;
    case PlayerState_Hurt4:          case EnemyState_Damage1:        return human::spike;
    case PlayerState_Dead:           case EnemyState_Dead:           return human::dead;
    case PlayerState_Win:            case EnemyState_Win:            return human::win;
    case PlayerState_Special1Hold:   case EnemyState_Special1Hold:
    case PlayerState_Special2Hold:   case EnemyState_Special2Hold:
    case PlayerState_Special3Hold:   case EnemyState_Special3Hold:
    case PlayerState_Special4Hold:   case EnemyState_Special4Hold:   return human::hold;

    case IA_Normal:         return computer::normal;
    case IA_Fly:            return computer::fly;
    case IA_MoveToPlayer:   return computer::moveToPlayer;
    case IA_FlyToPlayer:    return computer::flyToPlayer;
    case IA_Ki:             return computer::kiVolley;
    case IA_Teleport:       return computer::teleport;
    case IA_Block:          return computer::block;
    case IA_AirBlock:       return computer::airBlock;
    case IA_BlockDamage:    return computer::blockDamage;
    case IA_AirBlockDamage: return computer::airBlockDamage;
    case IA_Hurt:           return computer::flinch;
    case IA_Hurt2:          return computer::spike;
    case IA_Hurt3:          return computer::knockback;
    case IA_Hurt4:          return computer::launch;
    case IA_Dead:           return computer::dead;
    case IA_Win:            return computer::win;
    case IA_Special1Hold:
    case IA_Special2Hold:
    case IA_Special3Hold:
    case IA_Special4Hold:   return computer::hold;

    default: return nullptr;
  }
  // clang-format on
}

bool enterHurtPose(Fighter& self, Pose pose) {
  if (!self.enterPose(pose)) return false;
  self.driftFromOpponent();
  return true;
}

bool holdGuard(Fighter& self) {
  self.xspeed = 0;
  self.yspeed += Fighter::grav;
  const bool tookAirPose = engine::greater(std::abs(self.yspeed), 1) && self.enterPose(Pose::airGuard);
  const bool tookGroundPose = self.grounded && self.enterPose(Pose::guard);
  return tookAirPose || tookGroundPose;
}

void bounceOffFloor(Fighter& self, bool raisesDust) {
  if (raisesDust) makeDust(self);
  self.fight.playSound(soundHitToGround);
  self.state = self.states.reaction(Reaction::launch);
}

bool fallKnockedOut(Fighter& self, double airDrift) {
  const bool tookAirPose = !self.grounded && enterHurtPose(self, Pose::hurt37);
  if (tookAirPose) self.form = 0;
  if (self.grounded && enterHurtPose(self, Pose::dead)) {
    self.fight.playSound(soundDead);
    self.fight.armRoundEnd();
  }
  self.yspeed += 3 * Fighter::grav;
  self.xspeed = self.grounded ? 0 : self.xspeed + airDrift * self.drift();
  return tookAirPose;
}

}  // namespace core
