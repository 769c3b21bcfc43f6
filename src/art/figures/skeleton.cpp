#include "art/figures/skeleton.h"

#include <algorithm>

#include "art/figures/contour.h"

namespace art::figures {
namespace {

constexpr double legLength = 50;
constexpr double hipHeight = 48;
constexpr double ankleHeight = 7;
/// A limb at full stretch grows a little, which gives a blow its snap.
constexpr double mostStretch = 1.15;

/// Two equal bones. The joint lies clockwise of the line to the target if `bend` is 1; a smaller bend is foreshortened.
Limb reach(Vec2 root, Vec2 target, double span, double bend) {
  const Vec2 direction = unit(target - root);
  const double distance = std::clamp(length(target - root), span * 0.3, span * mostStretch);
  const double sag = std::sqrt(std::max(span * span - distance * distance, 4.0)) / 2;
  const Vec2 joint = root + direction * (distance / 2) + across(direction) * (sag * bend);
  const Vec2 end = root + direction * distance;
  return {root, joint, end, headingOf(end - joint)};
}

/// From 0 on the floor to 1 well clear of it.
double raised(Vec2 foot) {
  return std::clamp(-foot.y / 8, 0.0, 1.0);
}

}  // namespace

Skeleton fit(const Pose& pose, const Build& build) {
  const Vec2 ground{0, floorLevel - ankleHeight * build.feet};
  const Vec2 pelvis = ground + (pose.hips - Vec2{0, hipHeight}) * build.legs;
  const auto onTrunk = [&](double x, double y) {
    return pelvis + turned({x * build.breadth, y * build.trunk}, pose.lean);
  };
  const auto arm = [&](double x, Vec2 hand) {
    const Vec2 shoulder = onTrunk(x, -29);
    return reach(shoulder, shoulder + hand * build.arms, armLength * build.arms, 1);
  };
  const auto leg = [&](double x, Vec2 foot, double bend) {
    Limb limb = reach(onTrunk(x, 0), ground + foot * build.legs, legLength * build.legs, bend);
    // Flat on the floor, and pointed once it has left it.
    limb.endAngle = std::remainder(limb.endAngle - 58, 360) * raised(foot);
    if (pose.lean < -60) limb.endAngle = -60;
    return limb;
  };

  Skeleton skeleton{.pelvis = pelvis,
                    .trunkAngle = pose.lean + pose.spin,
                    .head = onTrunk(0, -36) + turned(build.neck, (pose.lean + pose.nod) / 2),
                    .headAngle = pose.nod + pose.spin,
                    .nearArm = arm(-11 + 17 * pose.twist, pose.nearHand),
                    .farArm = arm(10 - 15 * pose.twist, pose.farHand),
                    .nearLeg = leg(-4.5, pose.nearFoot, 2 * pose.splay * (1 - raised(pose.nearFoot)) - 1),
                    .farLeg = leg(4.5, pose.farFoot, -1),
                    .airborne = std::max(pose.nearFoot.y, pose.farFoot.y) < -2};

  const auto spin = [&](Vec2& point) {
    constexpr Vec2 middle{0, 6};
    point = middle + turned(point - middle, pose.spin);
  };
  spin(skeleton.pelvis);
  spin(skeleton.head);
  for (Limb* limb : {&skeleton.nearArm, &skeleton.farArm, &skeleton.nearLeg, &skeleton.farLeg}) {
    for (Vec2* point : {&limb->root, &limb->joint, &limb->end}) spin(*point);
    limb->endAngle += pose.spin;
  }
  return skeleton;
}

}  // namespace art::figures
