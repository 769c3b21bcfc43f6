#pragma once

#include <string_view>
#include <vector>

#include "sound/music/instruments.h"

// How music is written down. Bars are separated by "|" and made of steps, `stepsPerBeat` to each of their four beats.
//
// Chords    "Am | F C | Gsus"   Major, minor ("m") or suspended ("sus"); several in a bar share it equally.
// A tune    "E5:6 F#5 r:8"      Pitch and octave, or "r" for a rest, then the steps that it lasts: 2 if left out.
// A figure  "1-.1 5.8."         One sign to a step, repeated under whatever chord stands there; spaces are for the eye.
//                                 1 3 5 8  root, third, fifth, octave     c  the whole chord
//                                 X o      the root, hard and soft        -  holds on        .  is silent

namespace sound {

inline constexpr int beatsPerBar = 4;

/// What one player does in a section: a tune or a figure.
struct Line {
  const Instrument* instrument;
  std::string_view tune;
  std::string_view figure;
  std::string_view opening;  ///< Replaces the figure in the section's first bar.
  std::string_view fill;     ///< Replaces the figure in the section's last bar.
  int octave = 0;            ///< Where a figure's roots lie; a tune is moved by this many octaves.
  double level = 0;          ///< Loudness in decibels, against the other lines.
  double pan = 0;
};

struct Section {
  std::string_view chords;
  std::vector<Line> lines;
};

struct Song {
  const engine::Sound* sound;
  int beatsPerMinute;
  int stepsPerBeat = 4;
  std::vector<Section> sections;
};

/// Pitches are counted in semitones, with middle C at 60.
struct Note {
  int step;
  int steps;
  int pitch;
  double force = 1;

  bool operator==(const Note&) const = default;
};

struct Chord {
  int root;   ///< Semitones above C.
  int third;  ///< Semitones above the root.

  bool contains(int pitch) const;
};

// Both throw std::invalid_argument, quoting the bar, at anything they cannot read and at a bar of the wrong length.

/// The chord of every step.
std::vector<Chord> readChords(std::string_view chords, int stepsPerBar);
std::vector<Note> readNotes(const Line& line, const std::vector<Chord>& harmony, int stepsPerBar);

}  // namespace sound
