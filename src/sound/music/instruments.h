#pragma once

#include "sound/signal.h"

namespace sound {

struct Instrument {
  /// One note, held for `seconds` and ringing on as the instrument does.
  Signal (*play)(double pitch, double seconds);
  double reverb = 0;
  double echo = 0;
  bool wide = false;  ///< Heard from both sides, like a section of players.
};

// Melody.
extern const Instrument brass, sawLead, pulseLead, flute, fiddle, bell;
// Harmony.
extern const Instrument strings, guitar, zither, squeezebox, organ, sparkle;
// Bass.
extern const Instrument pickedBass, roundBass, growlBass;
// Drums. Only the toms and the barrel drum follow the pitch.
extern const Instrument kick, snare, hiHat, cymbal, toms, barrelDrum, woodBlock, shaker, tambourine;

}  // namespace sound
