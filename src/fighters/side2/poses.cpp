/*
 * Adapts the common pose rows to side 2 with one case for each look that departs from the default.
 */
#include "fighters/pose_table.h"

namespace fighters {

PoseTable side2Poses(core::Look look) {
  using core::Look;
  using enum core::Pose;

  PoseTable table(look);
  switch (look) {
    case Look::Tavlo: table.swapAirAndFlyingHits(); break;
    case Look::TavloTKR:
      table.removeRow(entrance);
      table.setRate({airHit1, airHit2}, 10);
      break;
    case Look::TavloTKM:
      table.removeRow(entrance);
      table.setHurtRoles(Role::Damage2, Role::Damage4, Role::Damage5);
      break;
    case Look::DravikTKV:
    case Look::DravikTKV2:
    case Look::Dravik:
    case Look::DravikTKR:
    case Look::TavloTKV:
    case Look::Pemricteen:
    case Look::PemricteenTKR:
      table.setRate({groundHit3, groundHit4, groundHit5, airHit1, airHit2, airHit3, flyingHit2, flyingHit3}, 10);
      break;
    case Look::Pemric: table.setRate({airHit1, airHit2, airHit3, flyingHit2, flyingHit3}, 10); break;
    // Listed only to escape the default, so their air hits stay at the common 12 pictures a
    // second.
    case Look::TavloTKVK:
    case Look::Tescan: break;
    // Also catches a newly added look, whose first air hit then runs at 10.
    default: table.setRate({airHit1}, 10);
  }
  table.blinkAfterOnlyTransformation();
  return table;
}

}  // namespace fighters
