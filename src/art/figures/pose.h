#pragma once

#include "art/paint.h"

namespace art::figures {

enum class Grip { fist, open, palm };
enum class Mood { calm, shout, pain, glad, out };

/// An attitude of a body of standard build that faces right; the rig fits it to each fighter. Angles run clockwise.
/// The near side is toward the viewer and at the rear; the far side leads.
struct Pose {
  Vec2 hips{0, 5};  ///< From standing upright.
  double lean = 0;
  double twist = 0;       ///< At 1 the near shoulder has come round to the front.
  double nod = 0;         ///< From the vertical, not from the spine.
  Vec2 nearHand{15, 12};  ///< From its shoulder. An arm is 40 long.
  Vec2 farHand{24, 2};
  Vec2 nearFoot{-21, 0};  ///< From the floor under the origin. A leg is 50 long.
  Vec2 farFoot{18, 0};
  Grip nearGrip = Grip::fist;
  Grip farGrip = Grip::fist;
  Mood mood = Mood::calm;
  double lift = 0;     ///< How far cloth is blown back and up.
  double spin = 0;     ///< Of the whole body, about its middle.
  double wrist = -50;  ///< Between the near forearm and what that hand holds.
  double splay = 0.3;  ///< Of the near leg on the floor: at 0 its knee points ahead, at 1 outward.
};

/// Grips and mood change halfway. A share outside 0 to 1 overshoots.
Pose blend(const Pose& from, const Pose& to, double share);

}  // namespace art::figures
