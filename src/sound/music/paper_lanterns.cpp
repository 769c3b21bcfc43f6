/*
 * Lays out three sections of eight bars, with 16 steps to the bar and 0.125 s to the step at 120
 * beats a minute. That makes 48 s, which has to match what `soundMusic2` declares or `perform`
 * throws. The accompaniment is written relative to the chords, so the same lines carry the theme
 * and the answer, while the tunes name their notes outright.
 */
#include "core/sounds.h"
#include "sound/music/songs.h"

// A festival piece in D minor for zither, flute and barrel drums: the theme plucked, then blown, then a broad answer.

namespace sound {
namespace {

constexpr std::string_view themeChords = "Dm | Dm | Bb | C | Dm | F | Gm | Am";
constexpr std::string_view theme =
    "D5 D5:1 F5:1 A5 G5 A5:4 r C6  | A5 G5 F5 G5:1 F5:1 D5:6 r    |"
    "D5 D5:1 F5:1 Bb5 A5 F5:4 r D5 | G5:3 A5:1 G5 E5 C5:6 r       |"
    "D5 D5:1 F5:1 A5 G5 A5:4 r C6  | C6 D6 C6 A5:1 G5:1 F5:4 A5:4 |"
    "G5:3 A5:1 Bb5 A5 G5 F5 D5:4   | E5:3 G5:1 E5 C5 A4:6 r";

// Ends on A major where the theme ends on A minor; the raised third, C#, pulls harder back to D.
constexpr std::string_view answerChords = "Bb | F | C | Dm | Bb | F | Gm | A";
constexpr std::string_view answer =
    "F5:6 G5 Bb5:4 D6:4 | C6:6 A5 F5:8      | G5:6 A5 C6:4 E6:4     | D6:12 r:4 |"
    "D6:6 C6 Bb5:4 F5:4 | A5:6 G5 F5:4 C5:4 | D5:4 G5:4 Bb5:4 A5 G5 | A5:12 r:4";

// clang-format off
constexpr Line pad    {.instrument = &strings,    .figure = "c--- ---- ---- ----", .octave = 3, .level = -9};
// The dots matter: a `-` in their place would hold the previous root on, so `..1-` leaves a gap
// before the next one.
constexpr Line bass   {.instrument = &roundBass,  .figure = "1--1 --1- ..1- 5-8- | 1--1 --1- ..5- 8-5-",
                                                  .octave = 1, .level = -3};
// The drum follows the root of each chord, folded into the octave from E2 up: D gives D3, about
// 147 Hz.
constexpr Line barrels{.instrument = &barrelDrum, .figure = "X..o ..X. X... o.o. | X..o ..X. X.oo X.o.",
                                                  .fill   = "X.oo X.oo XoXo XXXX", .octave = 2, .level = -3};
constexpr Line blocks {.instrument = &woodBlock,  .figure = ".... X..o ..o. X... | .... X..o .o.o X.oo",
                                                  .level = -12, .pan = 0.5};
constexpr Line shakes {.instrument = &shaker,     .figure = "XoXo XoXo XoXo XooX", .level = -18, .pan = -0.5};
constexpr Line claps  {.instrument = &snare,      .figure = ".... X... .... X...", .level = -9};
constexpr Line gong   {.instrument = &cymbal,     .opening = "X... .... .... ....", .level = -11};

}  // namespace

// A zither note rings for 0.7 s past its held time, so the dots between plucks do not silence it
// and the broken chords run together. In the answer the tom fill joins that of the barrel drums in
// the eighth bar.
Song paperLanterns() {
  return {.sound = &core::soundMusic2, .beatsPerMinute = 120, .sections = {
    {themeChords, {
      {.instrument = &zither, .tune = theme, .level = 1, .pan = 0.15},
      {.instrument = &zither, .figure = "1.5. 8.5. 1.5. 8.55", .octave = 3, .level = -8, .pan = -0.5},
      pad, bass, barrels, blocks, shakes, gong}},
    {themeChords, {
      {.instrument = &flute, .tune = theme},
      {.instrument = &zither, .figure = "1.58 .53. 1.58 .585", .octave = 3, .level = -6, .pan = -0.5},
      pad, bass, barrels, blocks, shakes, claps, gong}},
    {answerChords, {
      {.instrument = &flute, .tune = answer, .level = -1},
      {.instrument = &fiddle, .tune = answer, .octave = -1, .level = -5, .pan = 0.4},
      {.instrument = &zither, .figure = "1358 5358 1358 5853", .octave = 3, .level = -7, .pan = -0.5},
      {.instrument = &toms,   .fill   = ".... ..88 5.55 3311", .octave = 2, .level = -6, .pan = 0.3},
      pad, bass, barrels, shakes, claps, gong}},
  }};
}
// clang-format on

}  // namespace sound
