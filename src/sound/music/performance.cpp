/*
 * Renders a song into one stereo mix. For each section `perform` expands the chords to one per
 * step, turns each line into notes, and lets `play` place them on one signal; the desk then levels
 * it and adds it at the section's start. Reverberation and echoes are computed once, over the
 * whole song, so tails carry across sections.
 */
#include "sound/music/performance.h"

#include <map>
#include <stdexcept>
#include <string>

#include "sound/filters.h"
#include "sound/mastering.h"

namespace sound {
namespace {

double hertz(int pitch) {
  return 440 * std::exp2((pitch - 69) / 12.0);
}

Signal play(const Instrument& instrument, const std::vector<Note>& notes, double stepSeconds, int stepsPerBeat) {
  // A note is rendered once for each pitch and length and then reused; its force is left out of
  // the key because it is only a gain.
  std::map<std::pair<int, int>, Signal> played;
  Signal line;
  for (const Note& note : notes) {
    const auto [entry, isNew] = played.try_emplace({note.pitch, note.steps});
    if (isNew) entry->second = instrument.play(hertz(note.pitch), note.steps * stepSeconds);
    // Steps off the beat play at 0.86 of their force.
    const double accent = note.step % stepsPerBeat == 0 ? 1 : 0.86;
    line.add(entry->second, samplesIn(note.step * stepSeconds), note.force * accent);
  }
  return line;
}

/// The mixing desk: every line goes to the loudspeakers, and some of it to the hall and the echo.
class Desk {
 public:
  void add(const Line& line, const Signal& played, std::size_t start) {
    const Signal signal = atLoudness(played, line.level);
    const Instrument& instrument = *line.instrument;
    if (instrument.wide) {
      // The right side lags by 14 ms, which the ear takes for width. `pan` is not used here, and
      // the gain keeps the power of the two copies equal to that of one.
      dry_.add({signal, after(0.014, signal)}, start, std::sqrt(0.5));
    } else {
      dry_.add(panned(signal, line.pan), start);
    }
    toHall_.add(signal, start, instrument.reverb);
    toEcho_.add(signal, start, instrument.echo);
  }

  Stereo mix(double echoSeconds) const {
    Stereo all = dry_;
    all.add(reverberation(toHall_, 1.8));
    all.add(echoes(toEcho_, echoSeconds));
    return all;
  }

 private:
  Stereo dry_;
  Signal toHall_;
  Signal toEcho_;
};

}  // namespace

Stereo perform(const Song& song) {
  const int stepsPerBar = song.stepsPerBeat * beatsPerBar;
  const double stepSeconds = 60.0 / song.beatsPerMinute / song.stepsPerBeat;
  Desk desk;
  double seconds = 0;
  for (const Section& section : song.sections) {
    const std::vector<Chord> harmony = readChords(section.chords, stepsPerBar);
    for (const Line& line : section.lines) {
      const std::vector<Note> notes = readNotes(line, harmony, stepsPerBar);
      desk.add(line, play(*line.instrument, notes, stepSeconds, song.stepsPerBeat), samplesIn(seconds));
    }
    seconds += static_cast<double>(harmony.size()) * stepSeconds;
  }
  if (const long milliseconds = std::lround(seconds * 1000); milliseconds != song.sound->milliseconds) {
    throw std::invalid_argument(std::string(song.sound->name) + " lasts " + std::to_string(milliseconds) +
                                " ms, which is not its declared length");
  }
  // Echoes come three steps apart: 0.3 s at 150 beats a minute with four steps to the beat.
  return desk.mix(3 * stepSeconds);
}

}  // namespace sound
