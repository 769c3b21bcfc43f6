/*
 * Checks how written tunes, figures and chords become notes, which slips are refused, and that the
 * songs' longer notes fit their harmony. Chords are read first, because `readNotes` needs them to
 * turn a figure into pitches.
 */
#include "sound/music/score.h"

#include <gmock/gmock.h>

#include "sound/music/performance.h"
#include "sound/music/songs.h"

namespace sound {
namespace {

using testing::ElementsAre;

std::vector<Note> overTwoBars(const Line& line) {
  return readNotes(line, readChords("Am | C G", 4), 4);
}

TEST(Score, ReadsTunesAndFigures) {
  // Notes are {step, steps, MIDI pitch}; the tune's octave of 1 puts its C4 of 60 at 72.
  EXPECT_THAT(overTwoBars({.tune = "C4 r:1 F#4:1 | Bb3:4", .octave = 1}),
              ElementsAre(Note{0, 2, 72}, Note{3, 1, 78}, Note{4, 4, 70}));
  // The figure plays the first bar, the fill the second. Over Am, `3-` is C at 60 for two steps;
  // `c-` sounds all three notes of G together.
  EXPECT_THAT(overTwoBars({.figure = "3- .o", .fill = "5. c-", .octave = 3}),
              ElementsAre(Note{0, 2, 60}, Note{3, 1, 57, 0.45}, Note{4, 1, 67}, Note{6, 2, 55}, Note{6, 2, 59},
                          Note{6, 2, 62}));
}

// `C4:3 | C4:5` adds up to two bars of 4 steps, but neither bar is itself 4 long.
TEST(Score, RefusesSlipsOfThePen) {
  for (const Line& line : {Line{.tune = "C4:3 | C4:5"}, Line{.tune = "C4:4"}, Line{.tune = "H4:4 | C4:4"},
                           Line{.tune = "C:4 | C4:4"}, Line{.figure = "X.."}, Line{.figure = "X..?"}}) {
    EXPECT_THROW(overTwoBars(line), std::invalid_argument) << line.tune << line.figure;
  }
  EXPECT_THROW(readChords("C | Cdim", 4), std::invalid_argument);

  // One bar of four beats at 120 a minute lasts 2000 ms, one less than this sound declares.
  const engine::Sound tooLong{"tooLong", 2001, true};
  EXPECT_THROW(perform({.sound = &tooLong, .beatsPerMinute = 120, .sections = {{"C"}}}), std::invalid_argument);
}

TEST(Songs, NotesHeldForABeatBelongToTheirChord) {
  for (const Song& song : allSongs()) {
    const int stepsPerBar = song.stepsPerBeat * beatsPerBar;
    for (const Section& section : song.sections) {
      const std::vector<Chord> harmony = readChords(section.chords, stepsPerBar);
      for (const Line& line : section.lines) {
        for (const Note& note : readNotes(line, harmony, stepsPerBar)) {
          // Shorter notes may leave the chord. Longer ones are held to the chord at their first
          // step only.
          EXPECT_TRUE(note.steps < song.stepsPerBeat || harmony[note.step].contains(note.pitch))
              << song.sound->name << ", bar " << note.step / stepsPerBar + 1 << " of " << section.chords;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sound
