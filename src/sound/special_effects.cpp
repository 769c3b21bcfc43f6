/*
 * Holds the recipes of the special moves and the table that ties each to its sound. A recipe takes
 * no arguments and returns one dry channel, built by adding layers and multiplying them by curves;
 * the renderer then adds room and loudness from the table. Wind-ups share one length and one
 * envelope through `growing`, and the two beams do the same through `sustained`. Layers added
 * outside those envelopes keep their own shape and level. A product is as long as its shorter
 * factor, so a curve that is too short cuts its layer off.
 */
#include <array>

#include "core/sounds.h"
#include "sound/effects.h"
#include "sound/filters.h"
#include "sound/layers.h"
#include "sound/sources.h"

namespace sound {
namespace {

// Layers, curves and envelope all take their length from this, so a wind-up can be made longer or
// shorter here alone.
constexpr double windUp = 1.2;
constexpr double beam = 4;

/// A wind-up is heard at once and keeps growing: the release may cut it off at any moment.
Signal growing(const Signal& layers) {
  // The level starts at 0.35 rather than near nothing and passes about 0.59 halfway. The 0.04
  // second rise prevents a click at the start.
  return layers * sweep(windUp, 0.35, 1) * plateau(windUp, 0.04, 0.15);
}

/// A beam bursts out and then thins, leaving room for the hits that it lands.
Signal sustained(const Signal& layers) {
  // The level falls to about 0.63 after two seconds, and the closing slope takes over for the last
  // 0.7.
  return layers * sweep(beam, 1, 0.4) * plateau(beam, 0.03, 0.7);
}

// Wind-ups.

Signal drawBreath() {
  // The ring is added outside `growing`, so it marks the start at its own level instead of
  // swelling with the breath.
  return growing(air(windUp, sweep(windUp, 350, 2600), 3) + hum(windUp, sweep(windUp, 98, 196), 700) * 0.6) +
         ring(0.7, 1568) * 0.3;
}

Signal kindle() {
  const Signal flames = roar(windUp, sweep(windUp, 300, 3000)) * wobble(windUp, 11, 0.4);
  return growing(flames + crackle(windUp, sweep(windUp, 30, 300), 3000) * 0.5) + whoosh(0.3, 800, 0.05) * 0.5;
}

Signal windCoil() {
  // The filter's sweep rises with the pitch, 500 to 4500 against 70 to 330, so the tone brightens
  // as it climbs.
  const Signal coil = lowPass(pulse(windUp, sweep(windUp, 70, 330), 0.2), sweep(windUp, 500, 4500), 4);
  return growing(coil * wobble(windUp, sweep(windUp, 9, 34), 0.6) + crackle(windUp, 90, 5000) * 0.3);
}

Signal spinUp() {
  const Signal edge = modulated(windUp, sweep(windUp, 420, 1500), 1.41, 1.6);
  // The flutter quickens from 7 to 45 swings a second. A depth of 0.8 takes the level between 0.2
  // and 1.8 times its own.
  return growing((edge * 0.6 + air(windUp, sweep(windUp, 1500, 5500), 5)) * wobble(windUp, sweep(windUp, 7, 45), 0.8));
}

Signal gatherLight() {
  // All the tones and the air layer follow this one curve, so they glide and tremble together. The
  // ratios 1.5 and 2.52 put a fifth and an octave plus a major third above it.
  const Signal pitch = sweep(windUp, 330, 660) * wobble(windUp, 7, 0.015);
  const Signal chord = sine(windUp, pitch) + sine(windUp, pitch * 1.5) * 0.7 + sine(windUp, pitch * 2.52) * 0.4;
  return growing(chord * 0.5 + air(windUp, pitch * 8, 8) * 0.3 + roar(windUp, 200) * 0.4);
}

Signal openVortex() {
  // A curve in hertz, not a level: the glide from 450 to 2200 is swung between 0.55 and 1.45 times
  // its value. Both layers use it, which keeps their swings in step.
  const Signal swirl = wobble(windUp, sweep(windUp, 3, 13), 0.45) * sweep(windUp, 450, 2200);
  return growing(hum(windUp, sweep(windUp, 62, 185), swirl) + air(windUp, swirl, 4) * 0.5);
}

// Releases.

Signal letGo() {
  // One curve serves the three hums, whose pitches 98, 147 and 196 are a root, its fifth and its
  // octave.
  const Signal brightness = sweep(0.9, 4500, 300);
  const Signal chord = hum(1.3, 98, brightness) + hum(1.3, 147, brightness) + hum(1.3, 196, brightness);
  return driven(chord * decay(1.3, 0.01), 1.5) + whoosh(0.6, 1500, 0.04) * 0.5 + thump(0.4, 170, 49);
}

Signal cannon() {
  const Signal shell = hum(0.9, sweep(0.8, 240, 55), 1200) * decay(0.9, 0.02);
  return driven(crack(0.07, 1500) * 1.5 + thump(0.5, 260, 45) * 1.5 + boom(1.1, 1800) + shell, 2);
}

Signal lightningBeam() {
  // The pulse drops to 110 within 0.35 seconds and stays there, since a pitch curve keeps its last
  // value. The saw at 166 then lies about a fifth above it.
  const Signal arc = driven(pulse(beam, sweep(0.35, 330, 110), 0.2) + saw(beam, 166), 1.5);
  // The filter's curve swings between 1320 and 3080, seventeen times a second.
  const Signal core = lowPass(arc, wobble(beam, 17, 0.4) * 2200, 2.5);
  return sustained(core * 0.35 + roar(beam, 2600) * 0.55 + crackle(beam, 170, 4600) * 0.3) + crack(0.15, 3000) +
         boom(0.9, 5000);
}

Signal flyingDisc() {
  const Signal pitch = sweep(1.2, 1600, 650);
  const Signal whirr = (modulated(1.2, pitch, 1.41, 1.4) * 0.5 + air(1.2, pitch * 3, 5)) * wobble(1.2, 42, 0.8);
  return whirr * plateau(1.2, 0.02, 1.1) * 0.7 + whoosh(0.25, 1600, 0.04) + ring(0.5, 1870) * 0.5;
}

Signal explosion() {
  // The second, duller boom starts 0.13 seconds late, so it is heard as an answer to the first.
  const Signal blast = crack(0.08, 2000) + boom(1.6, 4500) * 1.4 + after(0.13, boom(1.3, 1100));
  return driven(blast, 1.7) + crackle(1.5, sweep(1.4, 400, 20), 1500) * decay(1.5, 0.2) * 0.6;
}

Signal needleRay() {
  // The fall takes just 0.16 seconds; the ray then holds 1050 for the rest of its 1.5.
  const Signal pitch = sweep(0.16, 3400, 1050);
  const Signal ray = modulated(1.5, pitch, 0.503, 1.8) * wobble(1.5, 31, 0.35) + air(1.5, 5200, 6) * 0.5;
  return (ray * 0.5 + hum(1.5, 131, 900) * 0.5) * sweep(1.5, 1, 0.3) * plateau(1.5, 0.004, 0.7) + crack(0.03, 5000);
}

Signal rush() {
  const Signal slipstream = roar(1.2, sweep(1.2, 2600, 450)) * wobble(1.2, sweep(1.2, 26, 12), 0.5);
  return driven(thump(0.3, 200, 60) + crack(0.06, 900), 2) + whoosh(0.7, 1700, 0.16) +
         slipstream * plateau(1.2, 0.06, 1) * 0.6;
}

Signal lightPillar() {
  // Starts empty and grows as each bell is added. The four pitches are A, C sharp, E and the B
  // above.
  Signal bells;
  for (const double pitch : {440.0, 554.4, 659.3, 987.8}) bells.add(ring(1.5, pitch));
  const Signal column = air(1.4, sweep(1.2, 700, 6000), 4) * plateau(1.4, 0.1, 1.1);
  return bells * 0.5 + column * 0.4 + boom(1.1, 900);
}

Signal rend() {
  const Signal tear = crackle(0.45, sweep(0.4, 2500, 250), 2600) * decay(0.45, 0.01);
  const Signal dive = driven(hum(1, sweep(0.9, 880, 70), sweep(0.9, 5000, 400)), 2) * plateau(1, 0.01, 0.85);
  return tear * 1.2 + dive * 0.5 + after(0.05, boom(1.1, 2000));
}

Signal hurledSun() {
  const Signal pitch = sweep(2, 330, 123) * wobble(2, 6, 0.03);
  // The depth shrinks from 3 to 0.6, so the globe loses overtones as it sinks.
  const Signal globe = modulated(2, pitch, 1.5, sweep(2, 3, 0.6)) * 0.5 + roar(2, sweep(2, 2400, 300)) * 0.6;
  return globe * plateau(2, 0.02, 1.8) + boom(1, 2800) + ring(1.2, 660) * 0.5;
}

Signal singleCut() {
  // The blade's ring and its thump are both delayed by 0.06 seconds, so they land together inside
  // the whoosh. Change the two delays as a pair.
  return whoosh(0.18, 4200, 0.05) + after(0.06, crack(0.04, 6000) + ring(0.9, 2090) * 0.8 + ring(0.6, 3170) * 0.5) +
         after(0.06, thump(0.15, 280, 110) * 0.6);
}

Signal flurryOfCuts() {
  Signal cuts;
  double start = 0;
  for (const double pitch : {1760.0, 2350.0, 1980.0, 2640.0, 2090.0, 2960.0}) {
    // Each cut is mixed in at its own start, and `add` lengthens the signal as needed, so a tail
    // can run on under the next cut.
    cuts.add(whoosh(0.15, pitch * 1.5, 0.04) + after(0.04, ring(0.45, pitch) * 0.6 + thump(0.09, 300, 130) * 0.5),
             samplesIn(start));
    // Six cuts start from 0 to 0.625 seconds, evenly spaced.
    start += 0.125;
  }
  return cuts;
}

Signal vortexBeam() {
  // Swings six times a second around a glide from 1700 to 900. The hum, the roar and the air share
  // it, so the whole beam turns as one.
  const Signal swirl = wobble(beam, 6, 0.35) * sweep(beam, 1700, 900);
  const Signal core = driven(hum(beam, sweep(0.4, 185, 73), swirl), 2.5);
  return sustained(core * 0.5 + roar(beam, swirl) * 0.7 + air(beam, swirl * 2.5, 4) * 0.2) + boom(1.1, 3500) * 1.2;
}

// The renderer looks entries up by the address of the sound and takes the first match, so a second
// entry for a sound would never be reached. Recipes are stored as functions and run only when
// their sound is rendered. `reverb` is a plain factor on the room's signal.
constexpr std::array effects{
    Effect{.sound = &core::soundSpecial1, .recipe = drawBreath, .loudness = -18, .reverb = 0.4},
    Effect{.sound = &core::soundBurning, .recipe = kindle, .loudness = -16, .reverb = 0.3},
    Effect{.sound = &core::soundCorvane, .recipe = windCoil, .loudness = -16, .reverb = 0.3},
    Effect{.sound = &core::soundDisk, .recipe = spinUp, .loudness = -17, .reverb = 0.3},
    Effect{.sound = &core::soundSolvi, .recipe = gatherLight, .loudness = -16, .reverb = 0.5},
    Effect{.sound = &core::soundVorta, .recipe = openVortex, .loudness = -16, .reverb = 0.3},
    Effect{.sound = &core::soundSpecial1Hold, .recipe = letGo, .loudness = -17, .reverb = 0.4},
    Effect{.sound = &core::soundBuster, .recipe = cannon, .loudness = -13, .reverb = 0.3},
    Effect{.sound = &core::soundCorvaneHold, .recipe = lightningBeam, .loudness = -13, .reverb = 0.3},
    Effect{.sound = &core::soundDiskHold, .recipe = flyingDisc, .loudness = -15, .reverb = 0.3},
    Effect{.sound = &core::soundExplosion, .recipe = explosion, .loudness = -12, .reverb = 0.35},
    Effect{.sound = &core::soundFingerLaser, .recipe = needleRay, .loudness = -15, .reverb = 0.3},
    Effect{.sound = &core::soundFistHold, .recipe = rush, .loudness = -14, .reverb = 0.25},
    Effect{.sound = &core::soundLumora, .recipe = lightPillar, .loudness = -14, .reverb = 0.5},
    Effect{.sound = &core::soundRendfall, .recipe = rend, .loudness = -13, .reverb = 0.3},
    Effect{.sound = &core::soundSolviHold, .recipe = hurledSun, .loudness = -13, .reverb = 0.4},
    Effect{.sound = &core::soundSword1, .recipe = singleCut, .loudness = -15, .reverb = 0.4},
    Effect{.sound = &core::soundSword2, .recipe = flurryOfCuts, .loudness = -15, .reverb = 0.3},
    Effect{.sound = &core::soundVortaHold, .recipe = vortexBeam, .loudness = -13, .reverb = 0.3},
};

}  // namespace

std::span<const Effect> specialEffects() {
  // The table has static storage, so the span stays valid for the whole run.
  return effects;
}

}  // namespace sound
