/*
 * Writes the dance as data: strings of chords, tunes and patterns, gathered into three sections of
 * eight bars that share backing lines. Three steps to the beat and four beats make a bar of 12
 * steps, and every bar of a tune or pattern has to fill exactly that. At 128 beats a minute a step
 * lasts 0.15625 s, so the 288 steps take 45 s; `perform` throws unless `soundMusic3` declares that
 * length.
 */
#include "core/sounds.h"
#include "sound/music/songs.h"

// A jig in A major, three steps to the beat, for fiddle, whistle and squeezebox: the dance twice, then a shanty.

namespace sound {
namespace {

// `D E` splits its bar into six steps of each, and the tune turns to the notes of E at the same
// step.
constexpr std::string_view danceChords = "A | G | D | A | A | G | D E | A";
constexpr std::string_view dance =
    "A4 C#5:1 E5 A5:1 E5:1 F#5:1 E5:1 C#5:3 | B4 D5:1 G5 B5:1 G5:1 A5:1 G5:1 D5:3 |"
    "F#5 G5:1 A5 F#5:1 D5 E5:1 F#5 D5:1     | E5:3 C#5 B4:1 C#5:3 E5:3            |"
    "A4 C#5:1 E5 A5:1 E5:1 F#5:1 E5:1 C#5:3 | B4 D5:1 G5 B5:1 G5:1 A5:1 G5:1 D5:3 |"
    "A5 F#5:1 D5 F#5:1 G#5 E5:1 B5 G#5:1    | A5:3 E5:3 A4:3 r:3";
constexpr std::string_view counterDance =
    "E4:6 A4:6 | G4:6 B4:6 | A4:6 F#4:6 | A4:6 E4:3 A4:3 | C#5:6 A4:6 | D5:6 B4:6 | A4:6 B4:6 | C#5:9 r:3";

constexpr std::string_view shantyChords = "F#m | D | A | E | F#m | D | Bm | E";
constexpr std::string_view shanty =
    "A5:6 F#5:3 A5 B5:1   | A5:3 F#5:3 D5:6 | E5:3 A5:3 C#6:3 B5 A5:1     | B5:6 G#5:3 E5:3 |"
    "C#6:6 A5:3 F#5 A5:1  | D6:3 A5:3 F#5:6 | F#5 E5:1 D5 F#5:1 B5:3 D6:3 |"
    "B5:3 G#5:3 E5:1 F#5:1 E5:1 D5:1 C#5:1 B4:1";

// clang-format off
constexpr Line vamp   {.instrument = &squeezebox, .figure = "..c c-. ..c c-.", .octave = 3, .level = -7, .pan = -0.5};
// The digits are tones of the current chord, `158` being root, fifth and octave, so one pattern
// serves both the dance's chords and the shanty's.
constexpr Line picking{.instrument = &zither,     .figure = "158 358 158 853", .octave = 3, .level = -9, .pan = 0.55};
constexpr Line bass   {.instrument = &roundBass,  .figure = "1-. 5-. 1-. 5-8 | 1-. 5-. 8-5 3-5",
                                                  .octave = 1, .level = -3};
constexpr Line stamps {.instrument = &kick,       .figure = "X.. o.. X.. o.o", .level = -5};
constexpr Line snares {.instrument = &snare,      .figure = "... X.o ... X.. | ... X.o ..o Xoo",
                                                  .fill   = "X.o Xoo X.. ...", .level = -8};
constexpr Line jingles{.instrument = &tambourine, .figure = "X.o Xoo X.o Xoo", .level = -16, .pan = 0.4};
// With no `figure` this line is silent until the section's last bar, where it falls from the
// octave through fifth and third to the root.
constexpr Line roll   {.instrument = &toms,       .fill   = "... ... .88 531", .octave = 2, .level = -5, .pan = -0.3};
constexpr Line crash  {.instrument = &cymbal,     .opening = "X.. ... ... ...", .level = -11};

}  // namespace

// A tune's `octave` is added to the written one, so the flute plays A4 as A5, while a pattern's
// `octave` sets where its chords lie.
Song deckDance() {
  return {.sound = &core::soundMusic3, .beatsPerMinute = 128, .stepsPerBeat = 3, .sections = {
    {danceChords, {
      {.instrument = &fiddle, .tune = dance, .pan = 0.1},
      vamp, bass, stamps, snares, jingles, roll, crash}},
    {danceChords, {
      {.instrument = &flute, .tune = dance, .octave = 1, .level = -4, .pan = -0.15},
      {.instrument = &fiddle, .tune = dance, .level = -3, .pan = 0.2},
      {.instrument = &brass, .tune = counterDance, .level = -8, .pan = -0.3},
      vamp, picking, bass, stamps, snares, jingles, roll}},
    {shantyChords, {
      {.instrument = &fiddle, .tune = shanty, .level = -2, .pan = 0.2},
      {.instrument = &squeezebox, .tune = shanty, .octave = -1, .level = -4, .pan = -0.4},
      {.instrument = &strings,    .figure = "c-- --- --- ---", .octave = 3, .level = -8},
      {.instrument = &barrelDrum, .figure = "X.. ..o X.o o..", .octave = 2, .level = -7},
      picking, bass, stamps, snares, jingles, roll, crash}},
  }};
}
// clang-format on

}  // namespace sound
