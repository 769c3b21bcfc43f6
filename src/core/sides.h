/*
 * Gathers what differs between the two sides of a fight into two constants of one type, side1 and
 * side2, so that shared fighter code can take a Side and need not ask which side it serves. A
 * Reaction selects the pose, hitbox kind and miss sound; a special's number and a direction select
 * the projectile and trail kinds. The kinds hang below a parent for each side, and that parent
 * tells whose attack they are. The two tables don't mirror each other, so values should be read
 * through the Side and not worked out from names or numbers.
 */
#pragma once

#include <array>

#include "core/pose.h"
#include "core/sounds.h"
#include "core/sprites.h"
#include "core/states.h"
#include "engine/instance.h"
#include "engine/keyed.h"

// What belongs to each of the two sides of a fight, whoever steers it.

namespace core {

enum class CameraMode { fight = 0, side1Cinematic = 1, side2Cinematic = 2, roundIntro = 3 };

/// A direction along x, as a factor.
inline constexpr int left = -1;
inline constexpr int right = 1;

// The parents of everything that hurts the other side's fighter.
inline constexpr engine::Kind objAttack1_Parent{"objAttack1_Parent"};
inline constexpr engine::Kind objAttack2_Parent{"objAttack2_Parent"};

// The parents of each side's special bodies: projectiles, beam origins and trail pieces.
inline constexpr engine::Kind objSpecial_Parent{"objSpecial_Parent", &objAttack1_Parent};
// The special parents are themselves children of the attack parents, so a projectile descends from
// both: objPlayer2Special1, then objSpecial2_Parent, then objAttack2_Parent.
inline constexpr engine::Kind objSpecial2_Parent{"objSpecial2_Parent", &objAttack2_Parent};

/// Two kinds that differ only in the way they fly.
struct KindPair {
  engine::Kind flyingLeft;
  engine::Kind flyingRight;

  // Whatever isn't `left` counts as right, 0 included.
  constexpr const engine::Kind& flying(int direction) const { return direction == left ? flyingLeft : flyingRight; }
};

// The pointers in it lead to inline constants, which last for the whole program.
struct Side {
  CameraMode cinematic;
  // The same pose means different reactions on the two sides: hurt36 is the launch on side 1 but
  // the knockback on side 2. A pose can't be turned back into a reaction without knowing the side.
  engine::ByKey<Reaction, Pose> hurtPoses;
  // With a `facing` of 1, a side 1 fighter drifts by -1, to the left, and a side 2 fighter by 1,
  // to the right.
  int facingSign;  ///< A fighter's `facing` times this is the way that it drifts.
  const engine::Kind* attackParent;
  const engine::Kind* specialParent;
  // The numbers in the kind names don't follow the order of the reactions. On side 1 the launch is
  // objHitbox4 and the spike objHitbox3.
  engine::ByKey<Reaction, engine::Kind> boxes;
  KindPair blasts;
  const engine::Sprite* blastSprite;
  bool blastsExplodeOnWalls;
  // Null means that there is no sound: for the launch on side 1, and for all four reactions on
  // side 2.
  engine::ByKey<Reaction, const engine::Sound*> missSounds;  ///< When a melee box meets nobody.
  bool leftBurstShakesSharply;                               ///< A special 4 cast to the left.
  // Indexed by the special's number less 1, so special 3 is entry 2. Its left-flying kind is
  // objPlayer1Special6 on side 1 and objPlayer2Special5 on side 2.
  std::array<KindPair, 4> projectiles;                       ///< Of specials 1 to 4.
  // Also indexed by number less 1, but special 4 has no trail, so its index 3 would lie past the
  // end.
  std::array<KindPair, 3> trails;                            ///< Of specials 1 to 3.
  engine::Kind beamOrigin;
  // Has no parent on either side, so unlike the boxes, blasts and specials it doesn't count among
  // the attacks.
  engine::Kind chargeAura;
  // Both sides list their charges in the same order, so one index means the same charge on either
  // side.
  std::array<const engine::Sound*, 5> chargeSounds;

  constexpr Pose hurtPose(Reaction reaction) const { return hurtPoses[reaction]; }
  // Refers to the kind stored inside this Side, so the result lasts no longer than the Side does.
  // side1 and side2 themselves last for the whole program.
  constexpr const engine::Kind& box(Reaction reaction) const { return boxes[reaction]; }
  // Can return null, so the result has to be tested before it is played.
  constexpr const engine::Sound* missSound(Reaction reaction) const { return missSounds[reaction]; }
};

// clang-format off
inline constexpr Side side1{
    .cinematic = CameraMode::side1Cinematic,
    .hurtPoses = {{{Reaction::flinch, Pose::flinch}, {Reaction::knockback, Pose::hurt35},
                   {Reaction::launch, Pose::hurt36}, {Reaction::spike, Pose::hurt37}}},
    .facingSign = -1,
    .attackParent = &objAttack1_Parent,
    .specialParent = &objSpecial_Parent,
    .boxes = {{{Reaction::flinch, {"objHitbox", &objAttack1_Parent}},
               {Reaction::knockback, {"objHitbox2", &objAttack1_Parent}},
               {Reaction::launch, {"objHitbox4", &objAttack1_Parent}},
               {Reaction::spike, {"objHitbox3", &objAttack1_Parent}}}},
    .blasts = {{"objBullet2", &objAttack1_Parent}, {"objBullet1", &objAttack1_Parent}},
    .blastSprite = &sKiBlast1,
    .blastsExplodeOnWalls = false,
    .missSounds = {{{Reaction::flinch, &soundMiss1}, {Reaction::knockback, &soundMiss2},
                    {Reaction::launch, nullptr}, {Reaction::spike, &soundMiss3}}},
    .leftBurstShakesSharply = false,
    .projectiles = {{{{"objPlayer1Special2", &objSpecial_Parent}, {"objPlayer1Special1", &objSpecial_Parent}},
                     {{"objPlayer1Special4", &objSpecial_Parent}, {"objPlayer1Special3", &objSpecial_Parent}},
                     {{"objPlayer1Special6", &objSpecial_Parent}, {"objPlayer1Special5", &objSpecial_Parent}},
                     {{"objPlayer1Special8", &objSpecial_Parent}, {"objPlayer1Special7", &objSpecial_Parent}}}},
    .trails = {{{{"objPlayer1Special2Aura", &objSpecial_Parent}, {"objPlayer1Special1Aura", &objSpecial_Parent}},
                {{"objPlayer1Special4Aura", &objSpecial_Parent}, {"objPlayer1Special3Aura", &objSpecial_Parent}},
                {{"objPlayer1Special6Aura", &objSpecial_Parent}, {"objPlayer1Special5Aura", &objSpecial_Parent}}}},
    .beamOrigin = {"objPlayer1Special", &objSpecial_Parent},
    .chargeAura = {"objCharge1_Parent"},
    .chargeSounds = {&soundChargeTKR, &soundChargeTKR2, &soundChargeGod, &soundChargeBlue, &soundChargeBlueOrun},
};

// Unlike side 1, box 3 is the launch and box 4 the spike, and the odd projectile kinds fly left.
inline constexpr Side side2{
    .cinematic = CameraMode::side2Cinematic,
    .hurtPoses = {{{Reaction::flinch, Pose::flinch}, {Reaction::knockback, Pose::hurt36},
                   {Reaction::launch, Pose::hurt37}, {Reaction::spike, Pose::hurt35}}},
    .facingSign = 1,
    .attackParent = &objAttack2_Parent,
    .specialParent = &objSpecial2_Parent,
    .boxes = {{{Reaction::flinch, {"objHitbox1", &objAttack2_Parent}},
               {Reaction::knockback, {"objPlayer2Hitbox2", &objAttack2_Parent}},
               {Reaction::launch, {"objPlayer2Hitbox3", &objAttack2_Parent}},
               {Reaction::spike, {"objPlayer2Hitbox4", &objAttack2_Parent}}}},
    .blasts = {{"objBullet4", &objAttack2_Parent}, {"objBullet3", &objAttack2_Parent}},
    .blastSprite = &sKiBlast2,
    .blastsExplodeOnWalls = true,
    .missSounds = {{{Reaction::flinch, nullptr}, {Reaction::knockback, nullptr},
                    {Reaction::launch, nullptr}, {Reaction::spike, nullptr}}},
    .leftBurstShakesSharply = true,
    .projectiles = {{{{"objPlayer2Special1", &objSpecial2_Parent}, {"objPlayer2Special2", &objSpecial2_Parent}},
                     {{"objPlayer2Special3", &objSpecial2_Parent}, {"objPlayer2Special4", &objSpecial2_Parent}},
                     {{"objPlayer2Special5", &objSpecial2_Parent}, {"objPlayer2Special6", &objSpecial2_Parent}},
                     {{"objPlayer2Special7", &objSpecial2_Parent}, {"objPlayer2Special8", &objSpecial2_Parent}}}},
    .trails = {{{{"objPlayer2Special1Aura", &objSpecial2_Parent}, {"objPlayer2Special2Aura", &objSpecial2_Parent}},
                {{"objPlayer2Special3Aura", &objSpecial2_Parent}, {"objPlayer2Special4Aura", &objSpecial2_Parent}},
                {{"objPlayer2Special5Aura", &objSpecial2_Parent}, {"objPlayer2Special6Aura", &objSpecial2_Parent}}}},
    .beamOrigin = {"objPlayer2Special", &objSpecial2_Parent},
    .chargeAura = {"objCharge2_Parent"},
    .chargeSounds = {&Player2soundChargeTKR, &Player2soundChargeTKR2, &Player2soundChargeGod,
                     &Player2soundChargeBlue, &Player2soundChargeBlueOrun},
};
// clang-format on

}  // namespace core
