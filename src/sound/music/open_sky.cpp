/*
 * Describes the anthem as data: four sections of eight bars, each pairing chords with lines that
 * are played together. A bar has 16 steps of 0.1 s at 150 beats a minute, so the 32 bars last 51.2
 * s, and `perform` throws unless `soundMusic1` declares that length. Patterns used in several
 * sections are named once; a section that needs another rhythm writes its own line in place.
 */
#include "core/sounds.h"
#include "sound/music/songs.h"

// A rock anthem in E minor: the theme on brass and again on the synthesiser, a soaring chorus, and a half-time bridge.

namespace sound {
namespace {

constexpr std::string_view themeChords = "Em | C | G | D | Em | C | Am | B";
constexpr std::string_view theme =
    "B4:3 E5:3 F#5 G5:4 F#5 E5 | G5:3 E5:3 C5 E5:6 r    | B4:3 D5:3 G5 B5:4 A5 G5 | A5:3 F#5:3 D5 F#5:6 r |"
    "B4:3 E5:3 F#5 G5:4 F#5 E5 | G5:3 A5:3 B5 C6:4 B5 G5 | A5:3 E5:3 A5 C6:4 B5 A5 | B5:6 F#5 D#5:4 r:4";
constexpr std::string_view counterTheme =
    "G4:8 B4:8 | C5:8 G4:4 E4:4 | G4:8 D5:8 | D5:8 A4:4 F#4:4 | G4:8 B4:8 | E5:8 C5:8 | C5:8 E5:8 | D#5:8 B4:4 F#4:4";

constexpr std::string_view chorusChords = "C | D | Bm | Em | C | D | G | B";
constexpr std::string_view chorus =
    "G5:8 E5:4 G5:4    | A5:6 B5 A5:4 F#5:4 | F#5:8 D5:4 F#5:4 | G5:6 A5 B5:8 |"
    "C6:8 B5 A5 G5:4   | A5:6 B5 A5:4 D6:4  | B5:8 D6:4 B5 G5  | F#5:6 E5 D#5:4 F#5:4";

// The suspended B has E where the plain B has D#, so the last two bars resolve, and the tune makes
// the same move.
constexpr std::string_view bridgeChords = "Am | Em | Am | Em | F | C | Bsus | B";
constexpr std::string_view bridge =
    "r:4 A4 C5 E5:6 D5   | B4:6 G4 B4:8 | r:4 A4 C5 E5:4 A5:4  | G5:6 F#5 E5:8 |"
    "r:4 F5 G5 A5:4 C6:4 | G5:6 E5 C5:8 | B4:4 E5:4 F#5:4 B5:4 | B5:8 F#5 D#5 B4 r";

// clang-format off
constexpr Line chug  {.instrument = &guitar,     .figure = "1--1 --1. 1.1. 1.1.", .octave = 2, .level = -7};
// One chord to the bar, kept within an octave: from Em to C the E and G stay and only B rises to
// C.
constexpr Line pad   {.instrument = &strings,    .figure = "c--- ---- ---- ----", .octave = 3, .level = -8};
constexpr Line ripple{.instrument = &sparkle,    .figure = "1585 3585 1585 3853",
                                                 .octave = 4, .level = -12, .pan = 0.5};
constexpr Line bass  {.instrument = &pickedBass, .figure = "1-1- 1-1- 1-1- 8-1- | 1-1- 1-1- 1-5- 8-5-",
                                                 .octave = 1, .level = -4};
constexpr Line kicks {.instrument = &kick,       .figure = "X... ..X. X... .... | X... ..X. X.X. ....", .level = -5};
constexpr Line snares{.instrument = &snare,      .figure = ".... X... .... X... | .... X... .... X..o",
                                                 .fill   = ".... X.oo XX.. ....", .level = -6};
// The closing `X-` holds the hi-hat for two steps, which opens it at the end of every second bar.
constexpr Line hats  {.instrument = &hiHat,      .figure = "X.o. X.o. X.o. X.o. | X.o. X.o. X.o. X.X-",
                                                 .level = -16, .pan = -0.4};
// Sounds only in a section's last bar, falling from the octave over the fifth to the root.
constexpr Line roll  {.instrument = &toms,       .fill   = ".... .... ..88 5511", .octave = 2, .level = -4, .pan = 0.3};
constexpr Line crash {.instrument = &cymbal,     .opening = "X... .... .... ....", .level = -9};

}  // namespace

// The chorus guitar holds each note for two steps or more, which keeps it clear of the palm
// damping. The bridge moves the snare from the second and fourth beats to the third, so the same
// tempo feels half as fast, and its snare fill grows from soft strokes to four full ones.
Song openSky() {
  return {.sound = &core::soundMusic1, .beatsPerMinute = 150, .sections = {
    {themeChords, {
      {.instrument = &brass, .tune = theme, .level = -1},
      {.instrument = &brass, .tune = theme, .octave = -1, .level = -6, .pan = -0.3},
      chug, bass, kicks, snares, hats, crash}},
    {themeChords, {
      {.instrument = &sawLead, .tune = theme},
      {.instrument = &brass, .tune = counterTheme, .level = -7, .pan = -0.4},
      ripple, chug, bass, kicks, snares, hats, roll, crash}},
    {chorusChords, {
      {.instrument = &sawLead, .tune = chorus, .level = -1},
      {.instrument = &brass, .tune = chorus, .octave = -1, .level = -5, .pan = -0.3},
      {.instrument = &guitar, .figure = "1--- --1- ---- 1-1-", .octave = 2, .level = -8},
      {.instrument = &kick,   .figure = "X... X... X... X...", .level = -5},
      {.instrument = &hiHat,  .figure = "o.X- o.X- o.X- o.X-", .level = -15, .pan = -0.4},
      pad, ripple, bass, snares, roll, crash}},
    {bridgeChords, {
      {.instrument = &bell, .tune = bridge, .level = -1},
      {.instrument = &pickedBass, .figure = "1--- --1- 1--- --5-", .fill = "1-1- 1-1- 1-1- 1-1-",
       .octave = 1, .level = -4},
      {.instrument = &kick,       .figure = "X... ..X. .... ....", .fill = "X... X... X... X...", .level = -5},
      {.instrument = &snare,      .figure = ".... .... X... ....", .fill = "o.o. oooo XoXo XXXX", .level = -6},
      pad, ripple, hats, crash}},
  }};
}
// clang-format on

}  // namespace sound
