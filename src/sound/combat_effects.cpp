/*
 * Builds the sounds of menus, movement and fighting from short synthetic layers. Each recipe takes
 * no arguments and returns a finished signal, mixed by adding scaled layers, some of them started
 * late. Many send their layers through one shared distortion, so the balance inside it shapes the
 * tone as well as the level. The table at the end ties each recipe to the game's sound and its
 * mastering settings.
 */
#include <array>

#include "core/sounds.h"
#include "sound/effects.h"
#include "sound/filters.h"
#include "sound/layers.h"
#include "sound/sources.h"

namespace sound {
namespace {

// The modulation gets a decay half as long as the note's own, so the brightness goes first and a
// purer tone is left to ring out.
Signal glassNote(double seconds, double pitch) {
  return modulated(seconds, pitch, 2, decay(seconds / 2) * 1.6) * decay(seconds, 0.002);
}

Signal cursorTick() {
  return glassNote(0.09, 988) + crack(0.012, 3500) * 0.4;
}

// The notes climb from 659 by a fifth to 988 and on to the octave, 1319. They start 0.05 seconds
// apart and overlap, and the last ends at 0.1 + 0.25 = 0.35 seconds.
Signal confirm() {
  return glassNote(0.16, 659) + after(0.05, glassNote(0.18, 988)) + after(0.1, glassNote(0.25, 1319)) +
         thump(0.1, 330, 165) * 0.5;
}

// Answers the rising confirmation with a fall of a fifth, from 587 to 392.
Signal cancel() {
  return glassNote(0.12, 587) + after(0.07, glassNote(0.18, 392)) + whoosh(0.16, 900, 0.02) * 0.12;
}

Signal jump() {
  const Signal pushOff = thump(0.08, 190, 100) + crack(0.03, 1100) * 0.5;
  return pushOff + air(0.25, sweep(0.2, 450, 2200), 3) * plateau(0.25, 0.04, 0.2) * 0.55;
}

// The same footfall comes again 0.035 seconds later and weaker, as the second foot.
Signal landing() {
  const Signal foot = thump(0.13, 160, 70) + crack(0.05, 650) * 0.7;
  return foot + after(0.035, foot * 0.6) + crackle(0.16, 500, 2200) * decay(0.16) * 0.2;
}

Signal teleport() {
  const Signal vanish = modulated(0.13, sweep(0.13, 500, 3400), 0.5, 2) * plateau(0.13, 0.01, 0.05);
  const Signal appear = air(0.22, sweep(0.2, 7000, 1400), 5) * wobble(0.22, 55, 0.8) * decay(0.22, 0.004);
  return vanish * 0.4 + after(0.09, appear * 1.3 + ring(0.3, 2350) * 0.35);
}

// The rubble joins after the distortion. Inside it, the boom would push the curve flat and swallow
// the small grains.
Signal crashToGround() {
  const Signal rubble = crackle(0.55, sweep(0.5, 500, 30), 1300) * decay(0.55, 0.04);
  return driven(boom(0.6, 1500) + crack(0.06, 900), 1.6) + rubble * 0.5;
}

// The rings at 147 and 208 lie about a tritone apart, which keeps the gong from sounding like a
// chord. They stay outside the distortion, which would add tones of its own between them.
Signal knockOut() {
  const Signal body = thump(0.3, 150, 50) + crack(0.09, 500) * 0.9;
  const Signal gong = ring(0.9, 147) + ring(0.7, 208) * 0.6;
  return driven(body + after(0.19, body * 0.45), 1.8) + gong * 0.7;
}

// The three misses grow longer and deeper with the weight of the blow: the main whoosh goes from
// 0.16 seconds at 2300 to 0.23 at 1300 and 0.3 at 700.
Signal quickMiss() {
  return whoosh(0.16, 2300, 0.04);
}

Signal wideMiss() {
  return whoosh(0.23, 1300, 0.08) + whoosh(0.14, 3600, 0.07) * 0.25;
}

Signal heavyMiss() {
  return whoosh(0.3, 700, 0.1) * wobble(0.3, 32, 0.4) + whoosh(0.2, 2100, 0.1) * 0.3;
}

Signal jab() {
  return driven(crack(0.035, 2800) + crack(0.11, 850) * 0.9 + thump(0.17, 260, 95), 2.2);
}

// The late crack is added before the distortion, so it is squeezed together with the tail of the
// first impact and the two fuse into one blow.
Signal heavyBlow() {
  const Signal blow = crack(0.05, 1900) + crack(0.2, 480) + thump(0.32, 210, 58) * 1.3;
  return driven(blow + after(0.022, crack(0.07, 1300)), 2.8) + whoosh(0.33, 900, 0.05) * 0.15;
}

// This sweep climbs where the smashing blow's falls, which tells the two apart by ear.
Signal risingBlow() {
  const Signal rise = air(0.36, sweep(0.3, 600, 3800), 4) * plateau(0.36, 0.05, 0.28);
  return driven(crack(0.08, 3400) + crack(0.14, 700) * 0.8 + thump(0.26, 320, 80) * 1.2, 2.6) + rise * 0.3;
}

Signal smashingBlow() {
  const Signal fall = air(0.4, sweep(0.35, 2800, 300), 4) * plateau(0.4, 0.03, 0.33);
  const Signal crunch = crackle(0.14, 900, 1700) * decay(0.14);
  return driven(crunch * 1.3 + boom(0.42, 1100) + thump(0.3, 180, 48), 2.4) + fall * 0.25;
}

Signal block() {
  const Signal bracer = ring(0.2, 620) + ring(0.13, 1010) * 0.7;
  return driven(crack(0.02, 4500) + bracer * 0.8 + thump(0.07, 380, 210) * 0.7, 1.5);
}

// The chimes start at 0.03, 0.085, 0.14, 0.195 and 0.25 seconds. Each lasts 0.5, so all five sound
// together for a while before the last ends at 0.75.
Signal comboFlourish() {
  Signal chimes;
  double start = 0.03;
  for (const double pitch : {784.0, 1047.0, 1319.0, 1568.0, 2093.0}) {
    chimes.add(glassNote(0.5, pitch), samplesIn(start));
    start += 0.055;
  }
  return chimes * 0.5 + boom(0.6, 3000) * 0.6 + air(0.7, 7500, 2) * decay(0.7, 0.1) * 0.25;
}

Signal kiShot() {
  const Signal bolt = modulated(0.26, sweep(0.2, 1500, 220), 1.5, decay(0.2) * 3) * decay(0.26, 0.003);
  return bolt * 0.7 + whoosh(0.28, 2400, 0.025) * 0.35 + thump(0.1, 240, 110) * 0.6;
}

Signal kiBurst() {
  return driven(crack(0.04, 2400) + boom(0.42, 4200), 1.5) + crackle(0.4, 260, 4200) * decay(0.4, 0.03) * 0.4;
}

// An entry without a reverb or an ending takes the defaults of Effect, 0.15 and a fade. Loudness
// runs from -25 for the cursor, heard most often in menus, to -13 for the heaviest blows.
constexpr std::array effects{
    Effect{.sound = &core::soundMove, .recipe = cursorTick, .loudness = -25},
    Effect{.sound = &core::soundSelect, .recipe = confirm, .loudness = -18, .reverb = 0.3},
    Effect{.sound = &core::soundBack, .recipe = cancel, .loudness = -20},
    Effect{.sound = &core::soundJump, .recipe = jump, .loudness = -21},
    Effect{.sound = &core::soundGrounded, .recipe = landing, .loudness = -22},
    Effect{.sound = &core::soundTeleport, .recipe = teleport, .loudness = -18, .reverb = 0.35},
    Effect{.sound = &core::soundHitToGround, .recipe = crashToGround, .loudness = -15},
    Effect{.sound = &core::soundDead, .recipe = knockOut, .loudness = -15, .reverb = 0.35},
    Effect{.sound = &core::soundMiss1, .recipe = quickMiss, .loudness = -21},
    Effect{.sound = &core::soundMiss2, .recipe = wideMiss, .loudness = -20},
    Effect{.sound = &core::soundMiss3, .recipe = heavyMiss, .loudness = -20},
    Effect{.sound = &core::soundHit1, .recipe = jab, .loudness = -15},
    Effect{.sound = &core::soundHit2, .recipe = heavyBlow, .loudness = -13},
    Effect{.sound = &core::soundHit3, .recipe = risingBlow, .loudness = -13},
    Effect{.sound = &core::soundHit4, .recipe = smashingBlow, .loudness = -13},
    Effect{.sound = &core::soundBlock, .recipe = block, .loudness = -18},
    Effect{.sound = &core::soundCombo, .recipe = comboFlourish, .loudness = -16, .reverb = 0.4},
    Effect{.sound = &core::soundKi, .recipe = kiShot, .loudness = -18},
    Effect{.sound = &core::soundKiExplotion, .recipe = kiBurst, .loudness = -16},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Effect> combatEffects() {
  return effects;
}

}  // namespace sound
