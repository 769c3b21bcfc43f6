#include <array>

#include "core/sounds.h"
#include "sound/effects.h"
#include "sound/filters.h"
#include "sound/layers.h"
#include "sound/sources.h"

// A charge is a steady bed under a hum that seems to rise for ever. Side 2's lie a minor third below side 1's, so that
// two fighters charging at once can be told apart.

namespace sound {
namespace {

constexpr double loop = core::soundChargeTKR.milliseconds / 1000.0;
constexpr double overlap = 0.12;
/// A bed runs past the loop's end and fades out over its own beginning.
constexpr double bedLength = loop + overlap;

Signal bed(const Signal& layers) {
  const Signal fade = plateau(bedLength, overlap, overlap);
  // Unrelated noises add up by power, not by amplitude.
  return layers * generate(fade.size(), [&](std::size_t i) { return std::sqrt(fade.samples[i]); });
}

/// Three copies of a rising tone, each swelling as the one before it fades.
Signal endlessRise(const Signal& tone) {
  const Signal swell = tone * plateau(loop, loop / 2, loop / 2);
  return swell + after(loop / 3, swell) + after(loop * 2 / 3, swell);
}

/// Up by an octave from one copy of an endless rise to the next, so that they agree.
Signal climbFrom(double pitch) {
  return sweep(loop, pitch, pitch * 8);
}

Signal gale(double tuning) {
  const Signal wind = air(bedLength, wobble(bedLength, 2, 0.35) * (900 * tuning), 2.5);
  return bed(wind * 0.5 + roar(bedLength, 220) * 0.5) + endlessRise(hum(loop, climbFrom(55 * tuning), 900)) * 0.7;
}

Signal blaze(double tuning) {
  const Signal flames = roar(bedLength, 1100 * tuning) * wobble(bedLength, 7, 0.35);
  const Signal tone = hum(loop, climbFrom(73 * tuning), sweep(loop, 600, 3200)) * wobble(loop, 14, 0.4);
  return bed(flames * 0.5 + crackle(bedLength, 45, 3200) * 0.3) + endlessRise(tone) * 0.7;
}

Signal radiance(double tuning) {
  const Signal voices = sawChoir(loop, climbFrom(110 * tuning)) + sawChoir(loop, climbFrom(165 * tuning));
  const Signal vowel = bandPass(voices, 750, 4) + bandPass(voices, 1200, 5) * 0.7 + bandPass(voices, 2800, 6) * 0.4;
  const Signal glitter = air(bedLength, 6500 * tuning, 9) * wobble(bedLength, 9, 0.7);
  return bed(glitter * 0.1 + roar(bedLength, 170) * 0.3) + endlessRise(vowel);
}

Signal current(double tuning) {
  const Signal buzz = bandPass(pulse(bedLength, 100 * tuning, 0.12), wobble(bedLength, 3, 0.5) * 1500, 2);
  const Signal whine = modulated(loop, climbFrom(150 * tuning), 2, 1.5) * wobble(loop, 21, 0.5);
  return bed(buzz * 0.9 + crackle(bedLength, 130, 5200) * 0.25 + roar(bedLength, 150) * 0.35) +
         endlessRise(whine) * 0.3;
}

Signal thunderhead(double tuning) {
  const Signal growl = driven(hum(loop, climbFrom(37 * tuning), 700) * wobble(loop, 5, 0.5), 3);
  const Signal arcs = crackle(bedLength, wobble(bedLength, 4.0 / 3, 1) * 160, 2400 * tuning);
  return bed(roar(bedLength, 380) * 0.8 + arcs * 0.35) + endlessRise(lowPass(growl, 2400)) * 0.55;
}

enum class Side { one, two };

template <Signal (*Recipe)(double tuning), Side Owner>
constexpr Effect charge(const engine::Sound& sound) {
  return {.sound = &sound,
          .recipe = [] { return Recipe(Owner == Side::one ? 1 : 0.84); },
          .loudness = -18,
          .reverb = 0.35,
          .ending = Ending::loop};
}

constexpr std::array effects{
    charge<gale, Side::one>(core::soundChargeTKR),
    charge<blaze, Side::one>(core::soundChargeTKR2),
    charge<radiance, Side::one>(core::soundChargeGod),
    charge<current, Side::one>(core::soundChargeBlue),
    charge<thunderhead, Side::one>(core::soundChargeBlueOrun),
    charge<gale, Side::two>(core::Player2soundChargeTKR),
    charge<blaze, Side::two>(core::Player2soundChargeTKR2),
    charge<radiance, Side::two>(core::Player2soundChargeGod),
    charge<current, Side::two>(core::Player2soundChargeBlue),
    charge<thunderhead, Side::two>(core::Player2soundChargeBlueOrun),
};

}  // namespace

std::span<const Effect> chargeEffects() {
  return effects;
}

}  // namespace sound
