#pragma once

#include "art/figures/skeleton.h"
#include "kinds/sprites.h"

namespace art::figures {

/// The trail of a blow: a curve that ends at the striking hand or foot, with its points given from there.
struct Swoosh {
  Limb Skeleton::*limb = nullptr;
  Vec2 from{};
  Vec2 via{};
};

struct Strike {
  Pose windUp;
  Pose contact;
  Swoosh swoosh;
};

// clang-format off
/// Every blow that some fighter throws. A fighter's costume picks its twelve.
enum class Blow {
  // Standing.
  jab, straight, sideKick, uppercut, lunge, roundhouse, sweep, hammer, palmThrust, downwardCut, risingCut, barge,
  overhand, flipKick, smash, hook, thrust, spinKick, stamp, stiffArm, piston, twinPiston, antlerButt, grab,
  bellyBump, slide, arabesque, pirouette, kneeStrike, forearmBash, groundSlam, robeSweep, skywardPalm,
  backhandChop, coatSweep, palmStrike, flail, heronSlash, tailSpin, capButt, scissorKick, elbow, riposte,
  // In a jump.
  divingPunch, jumpKick, axeKick, plunge, airKnee, airScissors, somersault, bodyPress, stompDown, diveSlash,
  hammerDrop, spinningHeel, airPalm, airGrab, tailWhip,
  // In flight.
  backfist, flyingPunch, dropKick, fleche, flyingBarge, flyingSlash, flyingKnee, corkscrew, flyingButt,
  flyingPalm, flyingStamp, reelingHook,
  last = reelingHook,
};
// clang-format on

/// Wind-up to recovery, in the order of the melee roles from `Combo1Attack1`.
using StrikeSet = std::array<Blow, 12>;

const Strike& strikeOf(Blow blow);

/// The blow that this sprite shows, from its fighter's set.
const Strike& strikeOf(const kinds::FighterSprite& sprite);

}  // namespace art::figures
