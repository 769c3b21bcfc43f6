/*
 * Builds each layer by shaping a tone or noise with an envelope, or by filtering noise and
 * levelling it. Raw noise passes through `evened` straight after its first filter, so that narrow
 * and wide filters come out equally strong. Some layers are put together from others here, so a
 * change to `air`, `roar` or `thump` is heard in those too.
 */
#include "sound/layers.h"

#include <numeric>

#include "sound/filters.h"
#include "sound/sources.h"

namespace sound {
namespace {

/// How much noise gets through a filter depends on the filter; this evens that out.
Signal evened(const Signal& signal) {
  const double energy = std::inner_product(signal.samples.begin(), signal.samples.end(), signal.samples.begin(), 0.0);
  // The gain brings the root mean square to 0.5: a signal at 0.1 is multiplied by 5.
  return signal * (0.5 / std::sqrt(energy / static_cast<double>(signal.size())));
}

}  // namespace

Signal crack(double seconds, double pitch) {
  return air(seconds, pitch, 0.8) * decay(seconds, 0.0004);
}

Signal thump(double seconds, double from, double to) {
  return sine(seconds, sweep(seconds * 0.35, from, to)) * decay(seconds);
}

Signal ring(double seconds, double pitch) {
  Signal metal;
  // The overtones of a free bar.
  for (const double ratio : {1.0, 1.007, 2.76, 5.4, 8.93}) {
    const double life = seconds / std::sqrt(ratio);
    // Overtones from 14400 Hz up are left out, because those past 16000 Hz, half the sample rate,
    // would fold back as false tones. A `pitch` of 3000 loses the last two.
    if (pitch * ratio < 0.45 * sampleRate)
      metal.add(sine(life, pitch * ratio) * decay(life), 0, 0.5 / std::sqrt(ratio));
  }
  return metal;
}

Signal boom(double seconds, double brightness) {
  return roar(seconds, sweep(seconds * 0.7, brightness, 130)) * decay(seconds, 0.003) +
         thump(seconds * 0.6, 120, 42) * 0.7;
}

Signal whoosh(double seconds, double pitch, double secondsToNearest) {
  const Signal nearness = plateau(seconds, secondsToNearest, seconds - secondsToNearest);
  // The centre is 0.3 of `pitch` where `nearness` is 0 and all of it where that is 1: for 1000 Hz,
  // from 300 to 1000.
  const Signal centre =
      generate(nearness.size(), [&](std::size_t i) { return pitch * (0.3 + 0.7 * nearness.samples[i]); });
  return lowPass(air(seconds, centre, 2.2), pitch * 3) * nearness;
}

Signal air(double seconds, const Control& pitch, double focus) {
  return evened(bandPass(noise(seconds), pitch, focus));
}

Signal roar(double seconds, const Control& brightness) {
  const Signal body = evened(lowPass(noise(seconds), brightness));
  return body + body * air(seconds, 24) * 0.7;
}

Signal crackle(double seconds, const Control& perSecond, double pitch) {
  return driven(evened(bandPass(clicks(seconds, perSecond), pitch, 1.5)), 0.5) * 1.5;
}

Signal hum(double seconds, const Control& pitch, const Control& brightness) {
  return lowPass(sawChoir(seconds, pitch, 0.012), brightness, 1.6);
}

}  // namespace sound
