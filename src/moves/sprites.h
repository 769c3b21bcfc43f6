#pragma once

#include <array>

#include "engine/sprite.h"

// The sprites of what charges, transformations and specials make. Directions are those of the picture as drawn:
// unmirrored and at angle 0.

namespace moves {

// Charge auras stand at the fighter's position (the feet are 66 below it), are never mirrored and loop fast.
inline constexpr engine::Sprite sChargeNormal{"sChargeNormal", 24};    ///< Plain: most fighters' first form.
inline constexpr engine::Sprite sTKRCharge{"sTKRCharge", 24};          ///< The TKR forms, Vexa, Faldor and Quorin.
inline constexpr engine::Sprite sTKRPCharge{"sTKRPCharge", 24};        ///< Ithran, Hestrel, Arkel and Plom.
inline constexpr engine::Sprite sTKRLCharge{"sTKRLCharge", 24};        ///< Gorvath's: large, and it shakes the ground.
inline constexpr engine::Sprite sChargeGod{"sChargeGod", 24};          ///< TavloTKM.
inline constexpr engine::Sprite sChargeBlue{"sChargeBlue", 24};        ///< The first forms of DravikTKV and TavloTKV.
inline constexpr engine::Sprite sChargeBlue2{"sChargeBlue2", 24};      ///< DravikTKV2.
inline constexpr engine::Sprite ChargeBlueOrun{"ChargeBlueOrun", 24};  ///< TavloTKVK.
inline constexpr engine::Sprite sChargeRose{"sChargeRose", 24};        ///< Tescan.
/// Sparks and smoke that play once, 10 below the fighter's position, as side 2's Vexa or PemricteenTKR lights up.
inline constexpr engine::Sprite sChargeSpark{"sChargeSpark", 10};

// A beam hits with an origin at the hands, a trail piece every 90 to 106 px from where the head started, and the head.
// It is seen as the origin's flare and one ray that the head draws from the trail sprite. All of these are painted
// pointing right and drawn along the course, whichever way their shapes point. There are three families: vorta (the
// broad ray), lunvar and dremmin (the thin one).

// Origins reach from the hands to the first piece. They are turned along the beam.
/// Vorta: the origin's own art. The head starts 115 to 264 px away.
inline constexpr engine::Sprite sBeamOrigin{"sBeamOrigin", 4, {-20, -18, 180, 18}};
inline constexpr engine::Sprite sLunvar{"sLunvar", 4, {-20, -14, 130, 14}};          ///< Lunvar.
inline constexpr engine::Sprite sDremminGun{"sDremminGun", 4, {-20, -10, 130, 10}};  ///< Dremmin.

// Trail pieces that point right are turned along diagonal beams too; those that point left
// serve the level beams that fly left, and are never turned.
inline constexpr engine::Sprite sTrail11{"sTrail11", 4, {-90, -18, 68, 18}};      ///< Vorta, pointing right.
inline constexpr engine::Sprite sTrail10{"sTrail10", 4, {-68, -18, 90, 18}};      ///< Vorta, pointing left.
inline constexpr engine::Sprite sTrail279{"sTrail279", 4, {-90, -18, 68, 18}};    ///< Vorta, right: computer Selmic.
inline constexpr engine::Sprite sTrail1326{"sTrail1326", 4, {-90, -14, 68, 14}};  ///< Lunvar, pointing right.
inline constexpr engine::Sprite sTrail1327{"sTrail1327", 4, {-68, -14, 90, 14}};  ///< Lunvar, pointing left.
inline constexpr engine::Sprite sTrail1486{"sTrail1486", 4, {-90, -10, 68, 10}};  ///< Dremmin, pointing right.
inline constexpr engine::Sprite sTrail1487{"sTrail1487", 4, {-68, -10, 90, 10}};  ///< Dremmin, pointing left.

inline constexpr engine::Box beamHeadShape{-40, -40, 40, 40};
inline constexpr engine::Sprite vorta2{"vorta2", 4, beamHeadShape};            ///< Vorta, flying right and 40° down.
inline constexpr engine::Sprite vorta3{"vorta3", 4, beamHeadShape};            ///< Vorta, flying left and 40° down.
inline constexpr engine::Sprite vorta4{"vorta4", 4, beamHeadShape};            ///< Vorta, flying right, and upward.
inline constexpr engine::Sprite vorta5{"vorta5", 4, beamHeadShape};            ///< Vorta, flying left.
inline constexpr engine::Sprite sLunvarAura{"sLunvarAura", 4, beamHeadShape};  ///< Lunvar: left, and down to the left.
inline constexpr engine::Sprite sLunvarAura1{"sLunvarAura1", 4, beamHeadShape};        ///< Lunvar: every other course.
inline constexpr engine::Sprite sDremminGunAura{"sDremminGunAura", 4, beamHeadShape};  ///< Dremmin: all but right.
inline constexpr engine::Sprite sDremminGunAura1{"sDremminGunAura1", 4, beamHeadShape};  ///< Dremmin: level, right.

// Thrown things have no front or tail either: some fly sideways or backward to their angle.
inline constexpr engine::Sprite Orbalis{"Orbalis", 6, {-32, -32, 32, 32}};        ///< Tavlo's sphere of wind.
inline constexpr engine::Sprite sRendfall{"sRendfall", 6, {-26, -26, 26, 26}};    ///< Both Draviks' and Selmic's orb.
inline constexpr engine::Sprite sGorvathKi{"sGorvathKi", 6, {-34, -34, 34, 34}};  ///< Gorvath's heavy ball.
inline constexpr engine::Sprite sIthranKi{"sIthranKi", 6, {-24, -24, 24, 24}};    ///< Ithran, Vexa, Hestrel, Arkel.
inline constexpr engine::Sprite sSpirac{"sSpirac", 6, {-34, -14, 34, 14}};  ///< Quorin's and Ulrem's disc, lying flat.

// Bursts rise from 9 or 29 px under the caster's feet and play once. Their length is balance: they hit every 14
// frames, and end as the last picture comes up.
inline constexpr engine::Box burstShape{-100, -160, 100, 0};
inline constexpr engine::Sprite sExplosion{"sExplosion", 12, burstShape};          ///< A shell, in front of the caster.
inline constexpr engine::Sprite sFaldorSpecial{"sFaldorSpecial", 12, burstShape};  ///< Faldor's pillars of fire.
inline constexpr engine::Sprite sSelmicBomb{"sSelmicBomb", 12, burstShape};        ///< Side 2's Selmic: a bomb blast.

// Riders loop in front of their caster, 25 px ahead of it and 5 above, and point left like the caster's art. Those
// named after a hold share the name with the fighter's own sprite for it, but show the effect alone, with no figure.
inline constexpr engine::Box riderShape{-60, -45, 30, 55};
inline constexpr engine::Sprite PemricSpecial4Hold{"PemricSpecial4Hold", 4, riderShape};  ///< A rising lantern punch.
inline constexpr engine::Sprite PemricteenSpecial4Hold{"PemricteenSpecial4Hold", 4, riderShape};  ///< The same, young.
inline constexpr engine::Sprite PemricteenTKRSpecial4Hold{"PemricteenTKRSpecial4Hold", 4, riderShape};  ///< Brighter.
inline constexpr engine::Sprite HestrelSpecial4Hold{"HestrelSpecial4Hold", 4, riderShape};  ///< A level lance of air.
inline constexpr engine::Sprite QuorinSpecial4Hold{"QuorinSpecial4Hold", 4, riderShape};    ///< A level, darting claw.
/// A fist of flame. It points right and rides 25 px behind Tavlo, so its point lies far out.
inline constexpr engine::Sprite TavloTKMSpecial4Hold{"TavloTKMSpecial4Hold", 4, {-20, -45, 110, 55}};
/// TavloTKV's coiling uppercut. It points left and is shown turned to point up, its lower edge toward the opponent.
inline constexpr engine::Sprite sIroncoil{"sIroncoil", 4, {-80, -35, 55, 55}};
/// Ulrem's dazzling lamp: round, and up to four seconds in front of him.
inline constexpr engine::Sprite sLumora{"sLumora", 6, {-85, -85, 85, 85}};

// Tescan's sabre arcs: the effect alone, pointing left, each played once over its hold.
/// A level cut from his position, at an opponent 110 px away.
inline constexpr engine::Sprite TescanSpecial1Hold{"TescanSpecial1Hold", 5, {-130, -60, 20, 66}};
/// A rising cut from his position.
inline constexpr engine::Sprite TescanSpecial3Hold{"TescanSpecial3Hold", 5, {-100, -115, 20, 60}};
/// A flurry that rides 25 px ahead of him.
inline constexpr engine::Sprite TescanSpecial4Hold{"TescanSpecial4Hold", 8, {-95, -55, 30, 65}};

// clang-format off
inline constexpr std::array specialSprites{
    &sChargeNormal, &sTKRCharge, &sTKRPCharge, &sTKRLCharge, &sChargeGod, &sChargeBlue, &sChargeBlue2, &ChargeBlueOrun,
    &sChargeRose, &sChargeSpark,
    &sBeamOrigin, &sLunvar, &sDremminGun,
    &sTrail11, &sTrail10, &sTrail279, &sTrail1326, &sTrail1327, &sTrail1486, &sTrail1487,
    &vorta2, &vorta3, &vorta4, &vorta5, &sLunvarAura, &sLunvarAura1, &sDremminGunAura, &sDremminGunAura1,
    &Orbalis, &sRendfall, &sGorvathKi, &sIthranKi, &sSpirac,
    &sExplosion, &sFaldorSpecial, &sSelmicBomb,
    &PemricSpecial4Hold, &PemricteenSpecial4Hold, &PemricteenTKRSpecial4Hold, &HestrelSpecial4Hold,
    &QuorinSpecial4Hold, &TavloTKMSpecial4Hold, &sIroncoil, &sLumora,
    &TescanSpecial1Hold, &TescanSpecial3Hold, &TescanSpecial4Hold,
};
// clang-format on

}  // namespace moves
