#include "art/figures/reach.h"

#include <algorithm>

#include "art/figures/contour.h"
#include "core/special_bodies.h"

namespace art::figures {
namespace {

/// A melee box reaches 65 ahead, and a figure is slimmer than its body box.
constexpr double longestBlow = 77;
constexpr double sabreLength = 48;
/// From the wrists to the beam's first point: the hands, and the back of the flare.
constexpr double flareGap = 20;

double reachOf(const Pose& pose, const Costume& costume) {
  const Skeleton skeleton = fit(pose, costume.build);
  const auto past = [](const Limb& limb, double by) { return limb.end.x + turned({by, 0}, limb.endAngle).x; };
  const double hand = 10 * costume.build.hands;
  const double foot = 10 * costume.build.feet;
  const double sabre = costume.school == School::blade ? sabreLength : 0;
  // A blow that the body leads, such as a butt or a barge, reaches as far as the head.
  const double head = skeleton.head.x + 14 * costume.build.head;
  return std::max({head, past(skeleton.nearArm, hand), past(skeleton.farArm, hand), skeleton.nearLeg.end.x + foot,
                   skeleton.farLeg.end.x + foot,
                   past(skeleton.nearArm, hand / 2) + turned({sabre, 0}, skeleton.nearArm.endAngle + pose.wrist).x});
}

/// The whole body, feet and all.
Pose moved(Pose pose, Vec2 by) {
  for (Vec2* point : {&pose.hips, &pose.nearFoot, &pose.farFoot}) *point = *point + by;
  return pose;
}

/// The same blow from further back, with less of a lunge. The limbs stay straight, or it would lose its force.
Pose heldBack(const Pose& blow) {
  Pose pose = moved(blow, {-20, 0});
  pose.hips.x -= 6;
  pose.lean = std::min(blow.lean, blow.lean * 0.3);
  pose.wrist -= 30;
  return pose;
}

Vec2 shouldersOf(const Pose& pose, const Build& build) {
  const Skeleton skeleton = fit(pose, build);
  return mix(skeleton.nearArm.root, skeleton.farArm.root, 0.5);
}

}  // namespace

Pose withinReach(const Pose& blow, const Costume& costume) {
  constexpr int steps = 12;
  const Pose shortest = heldBack(blow);
  for (int step = 0; step < steps; ++step) {
    const Pose pose = blend(blow, shortest, static_cast<double>(step) / steps);
    if (reachOf(pose, costume) <= longestBlow) return pose;
  }
  return shortest;
}

Pose bracedBehind(Pose pose, const Build& build, Vec2 muzzle, double aim) {
  const double arm = armLength * build.arms;
  const Vec2 wrists = core::shownMuzzle(muzzle, -aim) - turned({flareGap, 0}, aim);

  // The body steps and the knees give, to bring the arms in line with the beam.
  const Vec2 offLine = (wrists - turned({arm, 0}, aim) - shouldersOf(pose, build)) * (1 / build.legs);
  pose = moved(pose, {std::clamp(offLine.x, -26.0, 14.0), 0});
  pose.hips.y += std::clamp(offLine.y, -7.0, 7.0);

  // What is still out of reach takes a leap or a dive.
  const Vec2 span = wrists - shouldersOf(pose, build);
  const Vec2 leap = unit(span) * (std::max(length(span) - arm * 1.05, 0.0) / build.legs);
  pose = moved(pose, {leap.x, aim > 0 ? std::min(leap.y, 18.0) : std::min(leap.y, 0.0)});
  if (leap.y < -4) pose.farFoot = pose.farFoot + Vec2{-8, -16};

  const Vec2 line = wrists - shouldersOf(pose, build);
  const Vec2 ahead = unit(line) * (std::clamp(length(line), arm * 0.6, arm * 1.1) / build.arms);
  pose.nearHand = ahead + across(ahead) * 0.08;
  pose.farHand = ahead - across(ahead) * 0.14;
  return pose;
}

Pose handsKept(Pose pose, const Build& build, Vec2 by) {
  constexpr double longest = armLength * 1.1;
  for (Vec2* hand : {&pose.nearHand, &pose.farHand}) {
    const Vec2 kept = *hand - by * (1 / build.arms);
    const double span = length(kept);
    *hand = span > longest ? kept * (longest / span) : kept;
  }
  return pose;
}

}  // namespace art::figures
