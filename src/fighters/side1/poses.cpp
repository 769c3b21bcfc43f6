/*
 * Adapts the common pose rows to side 1, going from settings for all looks to those for single
 * characters and looks, so that the special cases override the general ones.
 */
#include "fighters/pose_table.h"

namespace fighters {

PoseTable side1Poses(core::Look look) {
  using core::Character;
  using core::Look;
  using enum core::Pose;

  const Character character = core::infoOf(look).character;
  const int formMax = core::formMaxOf(character);

  PoseTable table(look);
  table.setTurn({entrance, idle, hover, rising, falling, kiBlast}, Turn::toOpponentElseLeft);
  table.setTurn({charge}, Turn::toOpponentElseRight);
  table.setHurtRoles(Role::Damage2, Role::Damage4, Role::Damage5);

  if (formMax > 0) table.setRate({kiBlast}, 14);
  // Replaces the roles set just above.
  if (formMax == 1) table.setHurtRoles(Role::Damage4, Role::Damage3, Role::Damage2);
  if (character == Character::Tavlo) {
    table.setTurn({entrance}, Turn::keep);
    table.swapAirAndFlyingHits();
  }
  if (character == Character::DravikTKV) {
    table.setRate({groundHit3, groundHit4, groundHit5, airHit1, airHit2, airHit3, flyingHit2, flyingHit3}, 10);
  }
  // Gives this look a separate sprite: the role word Combo1Attack5 is followed by _1 when the name
  // is built.
  if (look == Look::DravikTKV2) table[groundHit5].nameSuffix = "_1";
  if (look == Look::Dravik || look == Look::Pemricteen) table.setRate({groundHit3}, 10);
  return table;
}

}  // namespace fighters
