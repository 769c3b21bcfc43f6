/*
 * Reads the text notation of songs into notes counted in steps. `readChords` runs first and gives
 * one chord for every step; the number of them is the section's length, which `readNotes` then
 * uses to check a tune or to repeat a pattern. Words are eaten from the front, piece by piece,
 * until nothing may be left. Text that breaks the notation throws `std::invalid_argument` with the
 * offending bar or tune quoted.
 */
#include "sound/music/score.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int octave = 12;
constexpr int fifth = 7;

void require(bool holds, std::string_view complaint, std::string_view text) {
  if (!holds) throw std::invalid_argument(std::string(complaint) + ": \"" + std::string(text) + '"');
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // Without another separator `find` returns `npos`, which is cut to the rest of the text. Empty
    // pieces are dropped, so runs of spaces can align the columns.
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

bool take(std::string_view& word, std::string_view prefix) {
  if (!word.starts_with(prefix)) return false;
  word.remove_prefix(prefix.size());
  return true;
}

int takeNumber(std::string_view& word, std::string_view bar) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Zero and negative numbers are rejected, for octaves as well as lengths.
  require(error == std::errc() && number > 0, "a number is missing", bar);
  word.remove_prefix(end - word.data());
  return number;
}

/// In semitones above C.
int takeNoteName(std::string_view& word, std::string_view bar) {
  // The place in the string is the semitone, and the gaps are the black keys: F is 5, F# 6, Bb 10.
  // A gap cannot be matched by mistake, because words are split at spaces.
  const std::size_t letter = std::string_view("C D EF G A B").find(word.front());
  require(letter != std::string_view::npos, "unknown note", bar);
  word.remove_prefix(1);
  if (take(word, "#")) return static_cast<int>(letter) + 1;
  return static_cast<int>(letter) - (take(word, "b") ? 1 : 0);
}

Chord readChord(std::string_view word, std::string_view bar) {
  const int root = takeNoteName(word, bar);
  require(word.empty() || word == "m" || word == "sus", "unknown chord", bar);
  // The suspended chord stores a fourth, 5 semitones, where the third would be.
  if (word == "sus") return {root, 5};
  return {root, word == "m" ? 3 : 4};
}

std::vector<Note> readTune(const Line& line, int steps, int stepsPerBar) {
  std::vector<Note> notes;
  int step = 0;
  for (const std::string_view bar : split(line.tune, '|')) {
    const int barEnd = step + stepsPerBar;
    for (std::string_view word : split(bar, ' ')) {
      const bool rest = take(word, "r");
      int pitch = rest ? 0 : takeNoteName(word, bar);
      // A4 gives 9 + 12 * 5 = 69, the pitch that `hertz` turns into 440 Hz.
      if (!rest) pitch += octave * (takeNumber(word, bar) + 1 + line.octave);
      // A note or rest without `:` lasts two steps.
      const int length = take(word, ":") ? takeNumber(word, bar) : 2;
      require(word.empty(), "unknown note", bar);
      if (!rest) notes.push_back({step, length, pitch});
      step += length;
    }
    require(step == barEnd, "bar of the wrong length", bar);
  }
  require(step == steps, "the tune and its chords differ in length", line.tune);
  return notes;
}

/// The figure with its repeats, opening and fill written out: one sign for every step of the section.
std::string writtenOut(const Line& line, int bars, int stepsPerBar) {
  const std::vector<std::string_view> figure = split(line.figure, '|');
  const std::string silence(stepsPerBar, '.');
  std::string signs;
  for (int number = 0; number < bars; ++number) {
    std::string_view bar = figure.empty() ? silence : figure[number % figure.size()];
    if (number == 0 && !line.opening.empty()) bar = line.opening;
    // Tested last, so in a section of one bar the fill wins over the opening.
    if (number == bars - 1 && !line.fill.empty()) bar = line.fill;
    for (const std::string_view beat : split(bar, ' ')) signs += beat;
    require(std::ssize(signs) == (number + 1) * stepsPerBar, "bar of the wrong length", bar);
    require(bar.find_first_not_of("1358cXo-. ") == std::string_view::npos, "unknown sign", bar);
  }
  return signs;
}

std::vector<int> pitchesOf(char sign, const Chord& chord, int octaveNumber) {
  // Everything is folded into one octave from the E up, so that chords move by small steps.
  const int lowest = octave * (octaveNumber + 1) + 4;
  // Adding an octave first keeps the remainder from going negative. For an A chord in octave 1,
  // `lowest` is 28 and the root 28 + 17 % 12 = 33, which is A1.
  const auto folded = [&](int pitch) { return lowest + (pitch + octave - 4) % octave; };
  const int root = folded(chord.root);
  switch (sign) {
    case '.':
    case '-': return {};
    case '3': return {root + chord.third};
    case '5': return {root + fifth};
    case '8': return {root + octave};
    // Each tone is folded on its own, so the chord may come out inverted, whereas `3`, `5` and `8`
    // lie above the root.
    case 'c': return {root, folded(chord.root + chord.third), folded(chord.root + fifth)};
    default: return {root};
  }
}

std::vector<Note> readFigure(const Line& line, const std::vector<Chord>& harmony, int stepsPerBar) {
  const int steps = static_cast<int>(harmony.size());
  const std::string signs = writtenOut(line, steps / stepsPerBar, stepsPerBar);
  std::vector<Note> notes;
  for (int step = 0; step < steps; ++step) {
    // A `-` lengthens the note before it, even across a bar line or a change of chord; the pitch
    // stays that of the step where the note began.
    int length = 1;
    while (step + length < steps && signs[step + length] == '-') ++length;
    for (const int pitch : pitchesOf(signs[step], harmony[step], line.octave)) {
      notes.push_back({step, length, pitch, signs[step] == 'o' ? 0.45 : 1});
    }
  }
  return notes;
}

}  // namespace

bool Chord::contains(int pitch) const {
  // `%` keeps the sign of a negative number, so `pitch` is expected to be at least `root`. With a
  // root of 9, pitch 64 gives 55 % 12 = 7, the fifth.
  const int interval = (pitch - root) % octave;
  return interval == 0 || interval == third || interval == fifth;
}

std::vector<Chord> readChords(std::string_view chords, int stepsPerBar) {
  std::vector<Chord> harmony;
  for (const std::string_view bar : split(chords, '|')) {
    const std::vector<std::string_view> words = split(bar, ' ');
    // With 12 steps, `D E` gives each chord six; five chords would throw.
    require(!words.empty() && stepsPerBar % words.size() == 0, "the chords do not share the bar equally", bar);
    for (const std::string_view word : words) {
      harmony.insert(harmony.end(), stepsPerBar / words.size(), readChord(word, bar));
    }
  }
  return harmony;
}

std::vector<Note> readNotes(const Line& line, const std::vector<Chord>& harmony, int stepsPerBar) {
  // A tune takes precedence: the figure, opening and fill of the same line are then ignored.
  if (line.tune.empty()) return readFigure(line, harmony, stepsPerBar);
  return readTune(line, static_cast<int>(harmony.size()), stepsPerBar);
}

}  // namespace sound
