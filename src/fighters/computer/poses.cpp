/*
 * Adapts the common pose rows to fighters steered by the computer, by number of forms, character
 * and look. Where two calls touch the same field, the later one holds.
 */
#include "fighters/pose_table.h"

namespace fighters {

PoseTable computerPoses(core::Look look) {
  using core::Look;
  using enum core::Pose;

  const core::Character character = core::infoOf(look).character;
  const int formMax = core::formMaxOf(character);

  PoseTable table(look);
  if (formMax == 0 && look != Look::Tescan) table.setRate({airHit1, airHit2, airHit3, flyingHit2, flyingHit3}, 10);
  if (character == core::Character::DravikTKV) {
    table.setRate({groundHit3, groundHit4, groundHit5, airHit1, airHit2, airHit3, flyingHit2, flyingHit3}, 10);
  }

  // These two looks are tested before formMax, so they keep an entrance row although other
  // fighters with several forms lose theirs.
  if (look == Look::Tavlo) {
    table.setTurn({entrance}, Turn::left);
    table.swapAirAndFlyingHits();
  } else if (look == Look::DravikTKV) {
    table.setTurn({entrance}, Turn::keep);
  } else if (formMax > 0) {
    table.removeRow(entrance);
  }
  if (look == Look::TavloTKR) table.setRate({airHit1, airHit2}, 10);
  if (look == Look::TavloTKM) table.setHurtRoles(Role::Damage2, Role::Damage4, Role::Damage5);
  table.blinkAfterOnlyTransformation();
  return table;
}

}  // namespace fighters
