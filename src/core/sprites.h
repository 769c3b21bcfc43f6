#pragma once

#include <array>

#include "engine/keyed.h"
#include "engine/sprite.h"

// The sprites that every fight uses. Those of the moves and of the fighters themselves stand beside their tables.

namespace core {

inline constexpr engine::Sprite sKiBlast1{"sKiBlast1", 4, {-14, -9, 14, 9}};  ///< Side 1's, drawn flying right.
inline constexpr engine::Sprite sKiBlast2{"sKiBlast2", 4, {-14, -9, 14, 9}};  ///< Side 2's.

inline constexpr engine::Sprite sHit{"sHit", 8};
inline constexpr engine::Sprite sExplosion2{"sExplosion2", 14};
inline constexpr engine::Sprite sKiExplosion{"sKiExplosion", 9};
inline constexpr engine::Sprite sClash{"sClash", 16};
inline constexpr engine::Sprite sGroundHit{"sGroundHit", 7};  ///< Its origin lies on the floor.
inline constexpr engine::Sprite sTeleport{"sTeleport", 2};
inline constexpr engine::Sprite sShadow{"sShadow"};

// The two flashes fill the overlay, from their origin at its top left corner.
inline constexpr engine::Sprite sFlash{"sFlash"};
inline constexpr engine::Sprite sFlash2{"sFlash2"};

inline constexpr engine::Sprite sRound1{"sRound1"};
inline constexpr engine::Sprite sRound2{"sRound2"};
inline constexpr engine::Sprite sRound3{"sRound3"};
inline constexpr engine::Sprite sWin{"sWin"};    ///< Side 1 has won the round.
inline constexpr engine::Sprite sLose{"sLose"};  ///< Side 2 has.
inline constexpr engine::Sprite sprNumber1{"sprNumber1", 3};
// Trim that lies over a bar, from the bar's top left corner.
inline constexpr engine::Sprite sHealthTrim{"sHealthTrim"};
inline constexpr engine::Sprite sKiTrim{"sKiTrim", 2};  ///< For the thin bar, then for the thick one.

inline constexpr std::array fightSprites{&sKiBlast1,  &sKiBlast2,   &sHit,      &sExplosion2, &sKiExplosion,
                                         &sClash,     &sGroundHit,  &sTeleport, &sFlash,      &sFlash2,
                                         &sRound1,    &sRound2,     &sRound3,   &sWin,        &sLose,
                                         &sprNumber1, &sHealthTrim, &sKiTrim,   &sShadow};

/// The stages, in the order in which the select rooms offer them.
// clang-format off
enum class Stage {
  cloudTerrace, windmillMeadow, lighthouseRock, basaltForge, observatory, glacierBridge, autumnShrine, airshipDeck,
  stormSummit,
  last = stormSummit,
};
// clang-format on
inline constexpr int stageCount = static_cast<int>(Stage::last) + 1;

/// The stages' backgrounds, painted in room coordinates.
inline constexpr engine::ByKey<Stage, engine::Sprite> stageBackgrounds{{
    {Stage::cloudTerrace, {"bgCloudTerrace"}},
    {Stage::windmillMeadow, {"bgWindmillMeadow"}},
    {Stage::lighthouseRock, {"bgLighthouseRock"}},
    {Stage::basaltForge, {"bgBasaltForge"}},
    {Stage::observatory, {"bgObservatory"}},
    {Stage::glacierBridge, {"bgGlacierBridge"}},
    {Stage::autumnShrine, {"bgAutumnShrine"}},
    {Stage::airshipDeck, {"bgAirshipDeck"}},
    {Stage::stormSummit, {"bgStormSummit"}},
}};

}  // namespace core
