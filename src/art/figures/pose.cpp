/*
 * Mixes two poses: points and numbers slide, the rest switches.
 */
#include "art/figures/pose.h"

namespace art::figures {

Pose blend(const Pose& from, const Pose& to, double share) {
  // A field of Pose that is in neither list below jumps at a share of 0.5.
  Pose pose = share < 0.5 ? from : to;
  for (const auto point : {&Pose::hips, &Pose::nearHand, &Pose::farHand, &Pose::nearFoot, &Pose::farFoot}) {
    pose.*point = mix(from.*point, to.*point, share);
  }
  for (const auto number :
       {&Pose::lean, &Pose::twist, &Pose::nod, &Pose::lift, &Pose::spin, &Pose::wrist, &Pose::splay}) {
    pose.*number = mix(from.*number, to.*number, share);
  }
  return pose;
}

}  // namespace art::figures
