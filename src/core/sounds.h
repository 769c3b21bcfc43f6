/*
 * Defines each sound as a constant with a name and a length, and collects their addresses in two
 * arrays: fightMusic for the tracks of a fight and allSounds for the complete set. Being inline,
 * each constant is one object with one address throughout the program, so other tables, such as
 * the sides' charge and miss sounds, can refer to it by pointer. A new sound needs its own
 * definition and an entry in allSounds; the array's size follows from its entries.
 */
#pragma once

#include <array>

#include "engine/audio.h"

// Every sound of the game, with its length in milliseconds. The synthesiser renders each to exactly this length.

namespace core {

// Menus.
inline constexpr engine::Sound soundMove{"soundMove", 90};
inline constexpr engine::Sound soundSelect{"soundSelect", 350};
inline constexpr engine::Sound soundBack{"soundBack", 250};

// The announcer.
inline constexpr engine::Sound soundRoundOne{"soundRoundOne", 1600};
inline constexpr engine::Sound soundRoundTwo{"soundRoundTwo", 1600};
// The three round calls are equally long, 1600 ms, so the round's number makes no difference to
// how long the call takes.
inline constexpr engine::Sound soundFinalRound{"soundFinalRound", 1600};
inline constexpr engine::Sound soundFight{"soundFight", 1300};
inline constexpr engine::Sound soundPlayer1Wins{"soundPlayer1Wins", 2200};
// As long as the call for player 1, so the end of a fight sounds for the same time whoever wins.
inline constexpr engine::Sound soundPlayer2Wins{"soundPlayer2Wins", 2200};
inline constexpr engine::Sound soundFlawlessVictory{"soundFlawlessVictory", 2000};

// Moving.
inline constexpr engine::Sound soundJump{"soundJump", 250};
inline constexpr engine::Sound soundGrounded{"soundGrounded", 200};
inline constexpr engine::Sound soundTeleport{"soundTeleport", 400};
inline constexpr engine::Sound soundHitToGround{"soundHitToGround", 600};
inline constexpr engine::Sound soundDead{"soundDead", 900};

// Blows and blasts.
inline constexpr engine::Sound soundMiss1{"soundMiss1", 180};
// Side 1 uses the three misses for flinch, knockback and spike, in this order. Its launch has
// none, and side 2 uses none of them.
inline constexpr engine::Sound soundMiss2{"soundMiss2", 240};
inline constexpr engine::Sound soundMiss3{"soundMiss3", 300};
inline constexpr engine::Sound soundHit1{"soundHit1", 220};
inline constexpr engine::Sound soundHit2{"soundHit2", 350};
inline constexpr engine::Sound soundHit3{"soundHit3", 400};
inline constexpr engine::Sound soundHit4{"soundHit4", 450};
inline constexpr engine::Sound soundBlock{"soundBlock", 220};
inline constexpr engine::Sound soundCombo{"soundCombo", 800};
inline constexpr engine::Sound soundKi{"soundKi", 300};
// The identifier and the name string share this spelling, as do the other sounds here. If one is
// changed, the other has to follow, along with the entry in allSounds.
inline constexpr engine::Sound soundKiExplotion{"soundKiExplotion", 450};

// Charges. Each side has its own five, so that it stops only its own.
inline constexpr engine::Sound soundChargeTKR{"soundChargeTKR", 3000};
inline constexpr engine::Sound soundChargeTKR2{"soundChargeTKR2", 3000};
inline constexpr engine::Sound soundChargeGod{"soundChargeGod", 3000};
inline constexpr engine::Sound soundChargeBlue{"soundChargeBlue", 3000};
inline constexpr engine::Sound soundChargeBlueOrun{"soundChargeBlueOrun", 3000};
// The five of side 2 repeat the order and the 3000 ms of side 1's. They are separate objects, so
// stopping one side's charge by its sound leaves the other side's playing.
inline constexpr engine::Sound Player2soundChargeTKR{"Player2soundChargeTKR", 3000};
inline constexpr engine::Sound Player2soundChargeTKR2{"Player2soundChargeTKR2", 3000};
inline constexpr engine::Sound Player2soundChargeGod{"Player2soundChargeGod", 3000};
inline constexpr engine::Sound Player2soundChargeBlue{"Player2soundChargeBlue", 3000};
inline constexpr engine::Sound Player2soundChargeBlueOrun{"Player2soundChargeBlueOrun", 3000};

// Specials: wind-ups and releases.
inline constexpr engine::Sound soundSpecial1{"soundSpecial1", 1200};
inline constexpr engine::Sound soundSpecial1Hold{"soundSpecial1Hold", 1500};
inline constexpr engine::Sound soundBurning{"soundBurning", 1200};
inline constexpr engine::Sound soundBuster{"soundBuster", 1200};
inline constexpr engine::Sound soundCorvane{"soundCorvane", 1200};
// At 4000 ms, this and soundVortaHold are the longest sounds apart from the music, more than three
// times the 1200 ms of soundCorvane.
inline constexpr engine::Sound soundCorvaneHold{"soundCorvaneHold", 4000};
inline constexpr engine::Sound soundDisk{"soundDisk", 1200};
// A hold need not be longer than its partner: both disk sounds last 1200 ms.
inline constexpr engine::Sound soundDiskHold{"soundDiskHold", 1200};
inline constexpr engine::Sound soundExplosion{"soundExplosion", 1600};
inline constexpr engine::Sound soundFingerLaser{"soundFingerLaser", 1500};
// Has no partner without "Hold", while soundBurning, soundBuster and others have no hold. A
// sound's partner therefore can't be found by adding or removing the word; each pairing has to be
// spelled out.
inline constexpr engine::Sound soundFistHold{"soundFistHold", 1200};
inline constexpr engine::Sound soundLumora{"soundLumora", 1500};
inline constexpr engine::Sound soundRendfall{"soundRendfall", 1200};
inline constexpr engine::Sound soundSolvi{"soundSolvi", 1200};
inline constexpr engine::Sound soundSolviHold{"soundSolviHold", 2000};
inline constexpr engine::Sound soundSword1{"soundSword1", 1200};
inline constexpr engine::Sound soundSword2{"soundSword2", 1200};
inline constexpr engine::Sound soundVorta{"soundVorta", 1200};
inline constexpr engine::Sound soundVortaHold{"soundVortaHold", 4000};

// Fight music.
inline constexpr engine::Sound soundMusic1{"soundMusic1", 51200, true};
// Only the four music tracks pass a third argument; the other sounds leave it at its default.
inline constexpr engine::Sound soundMusic2{"soundMusic2", 48000, true};
inline constexpr engine::Sound soundMusic3{"soundMusic3", 45000, true};
// The length is exact to the millisecond, 44.651 s, and shouldn't be rounded, because the track is
// rendered to just this length.
inline constexpr engine::Sound soundMusic4{"soundMusic4", 44651, true};

// Type and size are deduced from the entries, so a further track needs only its address here and
// in allSounds. Code that picks a track should use the array's size and not a fixed 4.
inline constexpr std::array fightMusic{&soundMusic1, &soundMusic2, &soundMusic3, &soundMusic4};

// clang-format off
inline constexpr std::array allSounds{
  &soundMove, &soundSelect, &soundBack, &soundRoundOne, &soundRoundTwo, &soundFinalRound, &soundFight,
  &soundPlayer1Wins, &soundPlayer2Wins, &soundFlawlessVictory, &soundJump, &soundGrounded, &soundTeleport,
  &soundHitToGround, &soundDead, &soundMiss1, &soundMiss2, &soundMiss3, &soundHit1, &soundHit2, &soundHit3,
  &soundHit4, &soundBlock, &soundCombo, &soundKi, &soundKiExplotion, &soundChargeTKR, &soundChargeTKR2,
  &soundChargeGod, &soundChargeBlue, &soundChargeBlueOrun, &Player2soundChargeTKR, &Player2soundChargeTKR2,
  &Player2soundChargeGod, &Player2soundChargeBlue, &Player2soundChargeBlueOrun, &soundSpecial1, &soundSpecial1Hold,
  &soundBurning, &soundBuster, &soundCorvane, &soundCorvaneHold, &soundDisk, &soundDiskHold, &soundExplosion,
  &soundFingerLaser, &soundFistHold, &soundLumora, &soundRendfall, &soundSolvi, &soundSolviHold, &soundSword1,
  &soundSword2, &soundVorta, &soundVortaHold, &soundMusic1, &soundMusic2, &soundMusic3, &soundMusic4,
};
// clang-format on

}  // namespace core
