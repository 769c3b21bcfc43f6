/*
 * Builds one song as data: chord and tune strings, shared backing lines, and a function that sets
 * them out in four sections of eight bars. With the default of four steps to a beat, a bar has 16
 * steps, and every bar of a tune has to add up to that, since the readers throw at any other
 * length. The lines hold views of string literals, which live as long as the program, so a song
 * can be copied and returned freely.
 */
#include "core/sounds.h"
#include "sound/music/songs.h"

// A breakbeat chase in C minor: the theme on the synthesiser and again with the organ, a climb, and the storm's eye.

namespace sound {
namespace {

constexpr std::string_view themeChords = "Cm | Cm | Ab | G | Cm | Eb | Fm | G";
// The first bar adds up as 2 + 2 + 2 + 4 + 2 + 2 + 2 = 16, with bare notes and rests counting 2
// each.
constexpr std::string_view theme =
    "C5 r C5 G5:4 F5 Eb5 D5 | Eb5:4 C5:4 G4:6 r   | C5 r C5 Ab5:4 G5 F5 Eb5 | D5:4 B4:4 G5:6 r |"
    "C5 r C5 G5:4 F5 Eb5 D5 | Eb5:4 G5:4 Bb5:6 G5 | Ab5:4 G5 F5 C6:4 Ab5:4  | G5:6 F5 D5:4 B4:4";

constexpr std::string_view climbChords = "Ab | Bb | Gm | Cm | Fm | Db | Gsus | G";
// The C6 over Gsus falls to B5, the third of G, so these two bars depend on the order of the last
// two chords.
constexpr std::string_view climb =
    "Eb5:6 Ab5:6 C6:4 | Bb5:6 F5:6 D5:4  | D5:6 G5:6 Bb5:4 | G5:12 r:4 |"
    "F5:6 Ab5:6 C6:4  | Db6:6 Ab5:6 F5:4 | G5:6 C6:6 D6:4  | B5:12 r:4";

// Ends on G, as the other sections do; here it leads back to the C minor that opens the song when
// it loops.
constexpr std::string_view eyeChords = "Cm | Ab | Fm | G | Cm | Ab | Db | G";
constexpr std::string_view eye =
    "G5:8 Eb5:8 | C5:12 Eb5:4 | F5:8 Ab5:8 | G5:12 r:4 | G5:8 C6:8 | Eb6:12 C6:4 | Db6:8 Ab5:8 | B5:8 D6:8";

// clang-format off
constexpr Line stabs {.instrument = &organ,     .figure = "c-.. ..c- .... c-.. | ..c- ..c- .... ....",
                                                .octave = 3, .level = -7};
constexpr Line pad   {.instrument = &strings,   .figure = "c--- ---- ---- ----", .octave = 3, .level = -8};
constexpr Line rain  {.instrument = &sparkle,   .figure = "8531 8531 8535 8531",
                                                .octave = 4, .level = -11, .pan = -0.5};
// The first bar's roots start on steps 0, 6 and 10, counted from 0. The hard kicks fall on 0 and
// 10 as well, so moving either figure loosens the two from each other.
constexpr Line bass  {.instrument = &growlBass, .figure = "1--- --1- --1- ---- | 1--- --1- --8- 5-1-",
                                                .octave = 1, .level = -3};
constexpr Line kicks {.instrument = &kick,      .figure = "X... .... ..X. .... | X.o. .... ..X. .o..", .level = -4};
// Hard strokes on steps 4 and 12 mark the second and fourth beats. In an eight-bar section the
// fill takes the place of the figure's second bar, the fourth time round.
constexpr Line snares{.instrument = &snare,     .figure = ".... X..o .o.. X... | .... X..o .... X.o.",
                                                .fill   = ".... X.oX .oX. XXXX", .level = -5};
constexpr Line hats  {.instrument = &hiHat,     .figure = "X.Xo X.X. X.Xo X.Xo", .level = -15, .pan = 0.4};
// With an opening and no figure, it is one stroke at the head of a section.
constexpr Line crash {.instrument = &cymbal,    .opening = "X... .... .... ....", .level = -9};

}  // namespace

Song stormSummit() {
  // Four sections of 32 beats at 172 to the minute last about 44.7 seconds.
  return {.sound = &core::soundMusic4, .beatsPerMinute = 172, .sections = {
    {themeChords, {
      {.instrument = &pulseLead, .tune = theme},
      stabs, bass, kicks, snares, hats, crash}},
    {themeChords, {
      {.instrument = &pulseLead, .tune = theme, .level = -1},
      {.instrument = &organ, .tune = theme, .octave = -1, .level = -5},
      {.instrument = &toms, .fill = "8.85 .5.1 1... ....", .octave = 2, .level = -5, .pan = -0.3},
      pad, rain, bass, kicks, snares, hats, crash}},
    {climbChords, {
      {.instrument = &sawLead, .tune = climb},
      {.instrument = &organ,  .figure = "c--- --c- ---- c---", .octave = 3, .level = -7},
      {.instrument = &shaker, .figure = "XoXo XoXo XoXo XoXo", .level = -18, .pan = -0.5},
      rain, bass, kicks, snares, hats, crash}},
    {eyeChords, {
      {.instrument = &bell, .tune = eye, .level = -1},
      {.instrument = &growlBass, .figure = "1--- ---- ---- ----", .fill = "1-1- 1-1- 1-1- 8-8-",
       .octave = 1, .level = -5},
      {.instrument = &kick,      .figure = "X... .... .... ..o.", .fill = "X... X... X.X. X.X.", .level = -5},
      {.instrument = &snare,     .figure = ".... .... X... ....", .fill = "oooo oooo XoXo XXXX", .level = -6},
      pad, rain, hats, crash}},
  }};
}
// clang-format on

}  // namespace sound
