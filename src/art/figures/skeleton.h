#pragma once

#include "art/figures/pose.h"

namespace art::figures {

inline constexpr double floorLevel = 66;
inline constexpr double armLength = 40;

/// Proportions, as multiples of the standard build.
struct Build {
  double legs = 1;
  double arms = 1;
  double trunk = 1;
  double breadth = 1;
  double head = 1.1;
  double hands = 1.1;
  double feet = 1;
  Vec2 neck{2, -11};  ///< From the top of the trunk to the middle of the head.
};

struct Limb {
  Vec2 root;
  Vec2 joint;
  Vec2 end;
  double endAngle = 0;  ///< Of the hand or foot.
};

/// A pose fitted to a build, about the sprite's origin.
struct Skeleton {
  Vec2 pelvis;
  double trunkAngle = 0;
  Vec2 head;
  double headAngle = 0;
  Limb nearArm;
  Limb farArm;
  Limb nearLeg;
  Limb farLeg;
  bool airborne = false;
};

Skeleton fit(const Pose& pose, const Build& build);

}  // namespace art::figures
