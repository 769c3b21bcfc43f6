/*
 * Turns a pitch in hertz and a held time into one finished note. A typical voice takes a source
 * rich in overtones, a filter whose cutoff moves with `bloom`, and an envelope that also covers
 * the tail after the held time. The table at the end pairs each function with its share of
 * reverberation and echo. Drums take the same two parameters because they are called through the
 * same pointer, even where they ignore them.
 */
#include "sound/music/instruments.h"

#include "sound/filters.h"
#include "sound/layers.h"
#include "sound/sources.h"

namespace sound {
namespace {

/// How long a wind or bowed note takes to stop.
constexpr double release = 0.06;

/// A player's vibrato sets in only once the note has settled.
Signal withVibrato(double pitch, double seconds, double depth) {
  // The swing runs at 5.6 Hz and takes 0.45 s to reach full depth, so short notes stay almost
  // straight. At a `depth` of 0.01 a 440 Hz note then sways by 4.4 Hz either way.
  const Signal swing = sine(seconds, 5.6) * plateau(seconds, 0.45, 0.01);
  return generate(swing.size(), [&](std::size_t i) { return pitch * (1 + depth * swing.samples[i]); });
}

/// Opens to `peak` as the note starts and closes to `rest` over `seconds`.
Signal bloom(double rest, double peak, double seconds, double attack = 0.003) {
  const Signal opening = decay(seconds, attack);
  // For a `rest` of 900 and a `peak` of 6000, an `opening` of 0.5 gives a cutoff of 3450 Hz.
  return generate(opening.size(), [&](std::size_t i) { return rest + (peak - rest) * opening.samples[i]; });
}

// The cutoff is a multiple of the pitch, so high and low notes are equally bright. The 0.09 s fade
// is longer than the added 0.06 s and so begins just before the held time ends.
Signal playBrass(double pitch, double held) {
  const double seconds = held + release;
  const Signal tone = sawChoir(seconds, withVibrato(pitch, seconds, 0.006), 0.004);
  return lowPass(tone, bloom(pitch * 3, pitch * 9, 0.7, 0.05)) * plateau(seconds, 0.02, 0.09);
}

// The quiet pulse an octave below thickens the lead and follows the same vibrato.
Signal playSawLead(double pitch, double held) {
  const double seconds = held + release;
  const Signal sung = withVibrato(pitch, seconds, 0.009);
  const Signal tone = sawChoir(seconds, sung, 0.005) + pulse(seconds, sung * 0.5) * 0.3;
  return lowPass(tone, bloom(2600, 5500, 0.4), 1.1) * plateau(seconds, 0.006, 0.08);
}

// The second pulse is 0.4 percent sharp; at 440 Hz the two beat about 1.8 times a second.
Signal playPulseLead(double pitch, double held) {
  const double seconds = held + release;
  const Signal sung = withVibrato(pitch, seconds, 0.011);
  const Signal tone = pulse(seconds, sung, 0.3) + pulse(seconds, sung * 1.004, 0.5) * 0.5;
  return lowPass(tone, bloom(2200, 5000, 0.3), 1.4) * plateau(seconds, 0.004, 0.08);
}

Signal playFlute(double pitch, double held) {
  const double seconds = held + release;
  const Signal sung = withVibrato(pitch, seconds, 0.01);
  const Signal tone = sine(seconds, sung) + sine(seconds, sung * 2) * 0.25 + sine(seconds, sung * 3) * 0.12;
  // The air lasts the whole note, while the 0.07 s crack marks only its start.
  const Signal breath = air(seconds, pitch * 2, 4) * 0.09 + crack(0.07, pitch * 3) * 0.5;
  return (tone + breath) * wobble(seconds, 5.6, 0.07) * plateau(seconds, 0.035, 0.09);
}

Signal playFiddle(double pitch, double held) {
  const double seconds = held + release;
  const Signal string = saw(seconds, withVibrato(pitch, seconds, 0.01)) + noise(seconds) * 0.05;
  // These resonances stay at 500 and 2700 Hz whatever the note, as a wooden body's do. All three
  // filters take the same `string`, so vibrato moves its overtones in and out of them.
  const Signal body = lowPass(string, 1300) + bandPass(string, 500, 3) * 0.6 + bandPass(string, 2700, 2.5) * 0.7;
  return lowPass(body, 5500) * plateau(seconds, 0.025, 0.08);
}

Signal playBell(double pitch, double held) {
  const double seconds = held + 0.8;
  return (modulated(seconds, pitch, 3, decay(0.5) * 1.1) + sine(seconds, pitch * 2.003) * 0.25) * decay(seconds, 0.002);
}

Signal playStrings(double pitch, double held) {
  const double seconds = held + 0.2;
  return lowPass(sawChoir(seconds, pitch, 0.007), 2000) * plateau(seconds, 0.12, 0.25);
}

/// Root and fifth through an overdriven amplifier; short notes are damped with the palm.
Signal playGuitar(double pitch, double held) {
  const double seconds = held + 0.03;
  const Signal fifths = saw(seconds, pitch) + saw(seconds, pitch * 1.498) + saw(seconds, pitch * 2.003) * 0.5;
  // The limit of 0.15 s lies between one and two steps of 0.1 s, the step at 150 beats a minute
  // with four steps to the beat, so at that tempo only single-step notes are damped.
  const Signal picked = lowPass(fifths, bloom(held < 0.15 ? 350 : 1100, 2500, 0.15));
  // Distortion adds overtones to what it is given, so the filters that tame them come after it.
  return lowPass(highPass(driven(picked, 4), 140), 3200, 1.1) * plateau(seconds, 0.003, 0.04);
}

Signal playZither(double pitch, double held) {
  return plucked(held + 0.7, pitch) + crack(0.012, 3000) * 0.15;
}

Signal playSqueezebox(double pitch, double held) {
  const double seconds = held + release;
  // Two reeds 0.6 percent apart beat against each other, about 2.6 times a second at 440 Hz.
  const Signal reeds = pulse(seconds, pitch * 0.997, 0.22) + pulse(seconds, pitch * 1.003, 0.35);
  return lowPass(reeds, 2600) * plateau(seconds, 0.02, 0.08);
}

Signal playOrgan(double pitch, double held) {
  const double seconds = held + release;
  Signal pipes;
  for (const double rank : {1.0, 2.0, 3.0, 4.0, 8.0}) pipes.add(sine(seconds, pitch * rank), 0, 1 / std::sqrt(rank));
  return pipes * wobble(seconds, 6.3, 0.15) * plateau(seconds, 0.008, release);
}

Signal playSparkle(double pitch, double held) {
  const double seconds = held + 0.15;
  return lowPass(pulse(seconds, pitch, 0.25), bloom(900, 6000, 0.15), 1.8) * decay(seconds, 0.002);
}

/// A bass note stops before the next begins, or the two would blur.
Signal bassNote(const Signal& overtones, double pitch) {
  // The length comes from `overtones`, so the caller renders exactly the held time, without a
  // tail.
  const double seconds = overtones.seconds();
  // A rising saw's fundamental is an inverted sine.
  return (overtones + sine(seconds, pitch) * -0.6) * plateau(seconds, 0.004, 0.025);
}

Signal playPickedBass(double pitch, double held) {
  return bassNote(lowPass(saw(held, pitch), bloom(450, 2000, 0.2), 1.3), pitch);
}

Signal playRoundBass(double pitch, double held) {
  // The sweep from 1 to 0.5 serves as a volume here, not as a pitch.
  return bassNote(lowPass(saw(held, pitch), bloom(260, 1100, 0.25)), pitch) * sweep(held, 1, 0.5);
}

Signal playGrowlBass(double pitch, double held) {
  const Signal growl = driven(sawChoir(held, pitch, 0.014), 2);
  return bassNote(lowPass(growl, bloom(380, 1700, 0.6, 0.07), 1.8) * 0.7, pitch);
}

Signal playKick(double, double) {
  return driven(thump(0.22, 170, 50) + crack(0.012, 2800) * 0.35, 1.8);
}

Signal playSnare(double, double) {
  return driven(thump(0.12, 280, 185) * 0.9 + crack(0.22, 3400) + crack(0.06, 1200) * 0.6, 1.5);
}

Signal cymbalMetal(double seconds) {
  Signal metal = noise(seconds);
  // None of these pitches is a multiple of another, so the ear hears metal rather than a note.
  for (const double pitch : {317.0, 449.0, 587.0, 743.0, 911.0}) metal.add(pulse(seconds, pitch), 0, 0.35);
  return metal * decay(seconds);
}

/// Open for as long as it is held.
Signal playHiHat(double, double held) {
  // A note of 0.1 s gives a closed tick of 0.07 s; one of 0.2 s rings open for 0.3 s.
  return highPass(cymbalMetal(held < 0.14 ? 0.07 : held * 1.5), 7000);
}

Signal playCymbal(double, double) {
  return bandPass(highPass(cymbalMetal(2.4), 3000), 6000, 0.6);
}

Signal playToms(double pitch, double) {
  return driven(thump(0.3, pitch * 1.6, pitch) + crack(0.04, 1500) * 0.4, 1.5);
}

Signal playBarrelDrum(double pitch, double) {
  const Signal skin = thump(0.5, pitch * 1.5, pitch * 0.75) + thump(0.18, pitch * 3.1, pitch * 2.3) * 0.4;
  return driven(skin + crack(0.09, 450) * 0.6 + crack(0.015, 2000) * 0.3, 1.5);
}

Signal playWoodBlock(double, double) {
  return ring(0.07, 880) + crack(0.01, 2500) * 0.4;
}

Signal playShaker(double, double) {
  return air(0.08, 7500, 1.6) * plateau(0.08, 0.012, 0.065);
}

Signal playTambourine(double, double) {
  // Wobbling 60 times a second breaks the noise into the rattle of jingles.
  return (air(0.16, 6800, 7) + air(0.16, 9500, 6)) * wobble(0.16, 60, 0.4) * decay(0.16, 0.002);
}

}  // namespace

const Instrument brass{.play = playBrass, .reverb = 0.4, .echo = 0.1};
const Instrument sawLead{.play = playSawLead, .reverb = 0.25, .echo = 0.2};
const Instrument pulseLead{.play = playPulseLead, .reverb = 0.2, .echo = 0.22};
const Instrument flute{.play = playFlute, .reverb = 0.45, .echo = 0.14};
const Instrument fiddle{.play = playFiddle, .reverb = 0.35};
const Instrument bell{.play = playBell, .reverb = 0.45, .echo = 0.22};

const Instrument strings{.play = playStrings, .reverb = 0.5, .wide = true};
const Instrument guitar{.play = playGuitar, .reverb = 0.1, .wide = true};
const Instrument zither{.play = playZither, .reverb = 0.35, .echo = 0.08};
const Instrument squeezebox{.play = playSqueezebox, .reverb = 0.25};
const Instrument organ{.play = playOrgan, .reverb = 0.4, .wide = true};
const Instrument sparkle{.play = playSparkle, .reverb = 0.25, .echo = 0.35};

// Fields left out keep their defaults, so the basses send nothing to the hall or the echo.
const Instrument pickedBass{.play = playPickedBass};
const Instrument roundBass{.play = playRoundBass};
const Instrument growlBass{.play = playGrowlBass};

const Instrument kick{.play = playKick};
const Instrument snare{.play = playSnare, .reverb = 0.25};
const Instrument hiHat{.play = playHiHat, .reverb = 0.05};
const Instrument cymbal{.play = playCymbal, .reverb = 0.2, .wide = true};
const Instrument toms{.play = playToms, .reverb = 0.3};
const Instrument barrelDrum{.play = playBarrelDrum, .reverb = 0.4};
const Instrument woodBlock{.play = playWoodBlock, .reverb = 0.4};
const Instrument shaker{.play = playShaker, .reverb = 0.1};
const Instrument tambourine{.play = playTambourine, .reverb = 0.2};

}  // namespace sound
