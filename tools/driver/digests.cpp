/*
 * Reduces traces and pictures to short digests, stores these as text, reads them back and words
 * the first or all differences between a stored set and a new one. A trace line is split into
 * named fields, whose values go into one running hash per field until the block is full, and each
 * line also leaves two letters. Pictures are hashed tile by tile in the same FNV manner. Comparing
 * the field digests tells what changed, and comparing letters or tiles tells where. Lines must be
 * added in order and the trace finished before its blocks are compared or written.
 */
#include "driver/digests.h"

#include <algorithm>
#include <iomanip>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace driver {
namespace {

// The offset basis of 64-bit FNV-1a. Stored digests are comparable only while this, the prime and
// the folding stay the same.
constexpr std::uint64_t fnvStart = 14695981039346656037ULL;

// One FNV-1a step for each byte. Passing a result back in continues the hash, so mixing "a" and
// then "b" equals mixing "ab", and callers must add their own separators. The cast keeps bytes
// above 127 from being sign-extended into the upper bits.
std::uint64_t mix(std::uint64_t hash, std::string_view text) {
  for (const char character : text) {
    hash ^= static_cast<unsigned char>(character);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// Brings the upper half into the lower one before the cast drops it, so that all 64 bits count in
// the 32 that are stored.
std::uint32_t folded(std::uint64_t hash) {
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// 64 characters, one for each value of six bits. None is white space, so a block's letters can be
// read back as one word. Reordering them would make stored letters differ from new ones.
constexpr std::string_view letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

/// Twelve bits of the line's digest in two letters.
std::string frameLetters(std::string_view line) {
  // Bits 6 to 11 choose the first letter and bits 0 to 5 the second: 65 in these bits gives 1 and
  // 1, hence "11". With only 4096 pairs, different lines can share one.
  const std::uint32_t bits = folded(mix(fnvStart, line));
  return {letters[(bits >> 6) & 63], letters[bits & 63]};
}

/// Reads the trace's own JSON: objects, which it walks into, and values, which it keeps as written.
class FieldReader {
 public:
  // Keeps a view and not a copy, so the line's text must outlive the reader.
  explicit FieldReader(std::string_view line) : line_(line) {}

  std::vector<std::pair<std::string, std::string>> object() {
    std::vector<std::pair<std::string, std::string>> fields;
    readObject("", fields);
    return fields;
  }

 private:
  void expect(char wanted) {
    if (at_ >= line_.size() || line_[at_] != wanted) {
      throw std::runtime_error("a trace line without '" + std::string(1, wanted) + "' at " + std::to_string(at_));
    }
    ++at_;
  }
  // Gives a null character at the end instead of reading past it. The callers take that for none
  // of their marks and run into a check that throws.
  char peek() const { return at_ < line_.size() ? line_[at_] : '\0'; }

  // The result includes both quotes. A backslash takes the next character with it, so an escaped
  // quote does not end the string; if that steps past the end of the line, the second `expect`
  // throws.
  std::string_view string() {
    const std::size_t start = at_;
    expect('"');
    while (at_ < line_.size() && line_[at_] != '"') at_ += line_[at_] == '\\' ? 2 : 1;
    expect('"');
    return line_.substr(start, at_ - start);
  }

  /// A list, kept whole.
  std::string_view list() {
    const std::size_t start = at_;
    int depth = 0;
    do {
      // Strings are skipped whole, so brackets inside them do not count towards the depth. The
      // `continue` goes on to the loop's condition, which still holds, as the opening bracket has
      // made the depth 1.
      if (peek() == '"') {
        string();
        continue;
      }
      if (peek() == '[' || peek() == '{') ++depth;
      if (peek() == ']' || peek() == '}') --depth;
      // Tested before the step, so a line that ends inside the list throws instead of looping for
      // ever.
      if (at_ >= line_.size()) throw std::runtime_error("a trace line with an open list");
      ++at_;
    } while (depth > 0);
    return line_.substr(start, at_ - start);
  }

  // Numbers and words such as `true` end at a comma or a closing brace, neither of which is
  // consumed. Spaces are not trimmed.
  std::string_view scalar() {
    const std::size_t start = at_;
    while (at_ < line_.size() && line_[at_] != ',' && line_[at_] != '}') ++at_;
    return line_.substr(start, at_ - start);
  }

  // Flattens nested objects by joining names with dots, in the order of the text:
  // {"p1":{"xspeed":3}} gives the single field "p1.xspeed" with "3". The position is shared with
  // the nested calls, each of which consumes its own closing brace.
  void readObject(const std::string& prefix, std::vector<std::pair<std::string, std::string>>& fields) {
    expect('{');
    while (peek() != '}') {
      std::string_view key = string();
      key = key.substr(1, key.size() - 2);
      expect(':');
      const std::string name = prefix + std::string(key);
      if (peek() == '{') {
        readObject(name + ".", fields);
      } else if (peek() == '[') {
        fields.emplace_back(name, list());
      } else if (peek() == '"') {
        fields.emplace_back(name, string());
      } else {
        fields.emplace_back(name, scalar());
      }
      if (peek() == ',') ++at_;
    }
    expect('}');
  }

  std::string_view line_;
  std::size_t at_ = 0;
};

std::string hex(std::uint32_t value) {
  std::ostringstream out;
  out << std::hex << std::setw(8) << std::setfill('0') << value;
  return out.str();
}

/// A rectangle of a shot, from its first pixels to its last.
struct Pixels {
  // All four bounds are inclusive, hence the - 1 in `tileOf`.
  int left;
  int top;
  int right;
  int bottom;

  friend std::ostream& operator<<(std::ostream& out, const Pixels& pixels) {
    return out << "x " << pixels.left << '-' << pixels.right << ", y " << pixels.top << '-' << pixels.bottom;
  }
};

// Tiles count from the top left, row by row. In a shot of 200 x 100 there are three columns, so
// tile 5 is in column 2 and row 1 and covers x 160-199, y 80-99, cut at both edges.
Pixels tileOf(const ShotDigests::Shot& shot, int tile) {
  constexpr int size = ShotDigests::tileSize;
  const int left = tile % shot.columns() * size;
  const int top = tile / shot.columns() * size;
  return {left, top, std::min(left + size, shot.width) - 1, std::min(top + size, shot.height) - 1};
}

std::string valueOf(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& name) {
  const auto found = std::ranges::find(fields, name, &std::pair<std::string, std::string>::first);
  return found == fields.end() ? "(none)" : found->second;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> traceFields(std::string_view line) {
  return FieldReader(line).object();
}

void TraceDigests::add(std::string_view line) {
  const auto fields = traceFields(line);
  const std::string frame = valueOf(fields, "frame");
  // A line without the field gives "(none)" here, on which `stoll` throws before any state has
  // changed.
  const long long number = std::stoll(frame);
  if (linesInBlock_ == 0) firstFrame_ = number;
  lastFrame_ = number;
  // The line's position in the block goes in before each value, so a value that moves to another
  // line changes the digest, even for a field that some lines lack. The colon keeps position 1
  // with value 23 apart from position 12 with value 3.
  const std::string place = std::to_string(linesInBlock_) + ':';
  for (const auto& [name, value] : fields) {
    auto found = openIndex_.find(name);
    // The map only finds a name's position in `open_`; the vector keeps the order in which the
    // names first came up. Both start empty in each block.
    if (found == openIndex_.end()) {
      found = openIndex_.emplace(name, open_.size()).first;
      open_.push_back({name, fnvStart});
    }
    std::uint64_t& hash = open_[found->second].hash;
    hash = mix(mix(hash, place), value);
  }
  openFrames_ += frameLetters(line);
  if (++linesInBlock_ == blockFrames) closeBlock();
}

// Without this call the lines since the last full block appear in no block. A second call does
// nothing. Lines added afterwards would follow a short block, whereas `firstDifference` counts on
// full blocks before the one it reports.
void TraceDigests::finish() {
  if (linesInBlock_ > 0) closeBlock();
}

void TraceDigests::closeBlock() {
  Block block{.firstFrame = firstFrame_, .lastFrame = lastFrame_, .columns = {}, .frames = std::move(openFrames_)};
  for (const Column& column : open_) block.columns.emplace_back(column.name, folded(column.hash));
  blocks_.push_back(std::move(block));
  open_.clear();
  openIndex_.clear();
  // The string was moved from above, which leaves its content unspecified, so it is cleared before
  // reuse.
  openFrames_.clear();
  linesInBlock_ = 0;
}

// Writes closed blocks only, each as a line "block", a line "columns" and a line "frames", the
// form that `read` takes.
void TraceDigests::write(std::ostream& out) const {
  for (const Block& block : blocks_) {
    out << "block " << block.firstFrame << ' ' << block.lastFrame << "\ncolumns";
    for (const auto& [name, digest] : block.columns) out << ' ' << name << '=' << hex(digest);
    out << "\nframes " << block.frames << '\n';
  }
}

TraceDigests TraceDigests::read(std::istream& in) {
  TraceDigests digests;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text.front() == '#') continue;
    std::istringstream words(text);
    std::string word;
    words >> word;
    const auto bad = [&] { return std::runtime_error("digests line " + std::to_string(line) + " is not one"); };
    if (word == "block") {
      // The lines that follow fill the block added last, so "columns" or "frames" before the first
      // "block" is rejected.
      Block& block = digests.blocks_.emplace_back();
      if (!(words >> block.firstFrame >> block.lastFrame)) throw bad();
    } else if (word == "columns" && !digests.blocks_.empty()) {
      while (words >> word) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) throw bad();
        digests.blocks_.back().columns.emplace_back(word.substr(0, equals),
                                                    std::stoul(word.substr(equals + 1), nullptr, 16));
      }
    } else if (word == "frames" && !digests.blocks_.empty()) {
      words >> digests.blocks_.back().frames;
    } else {
      throw bad();
    }
  }
  return digests;
}

// Stops at the first block that differs. A block that only one side has is reported as such;
// otherwise the fields are compared first, to name what changed, and then the letters, to find the
// frame.
std::optional<std::string> firstDifference(const TraceDigests& stored, const TraceDigests& played,
                                           const std::vector<std::string>& playedLines) {
  const auto& was = stored.blocks();
  const auto& now = played.blocks();
  for (std::size_t at = 0; at < std::max(was.size(), now.size()); ++at) {
    std::ostringstream out;
    out << "block " << at + 1;
    if (at >= now.size()) {
      out << " (frames " << was[at].firstFrame << '-' << was[at].lastFrame << ") is no longer traced";
      return out.str();
    }
    const TraceDigests::Block& block = now[at];
    out << " (frames " << block.firstFrame << '-' << block.lastFrame << ')';
    if (at >= was.size()) {
      out << " is traced now, but was not";
      return out.str();
    }
    const TraceDigests::Block& before = was[at];
    std::vector<std::string> changed;
    for (const auto& [name, digest] : block.columns) {
      const auto found = std::ranges::find(before.columns, name, &std::pair<std::string, std::uint32_t>::first);
      if (found == before.columns.end() || found->second != digest) changed.push_back(name);
    }
    // The loop above cannot see fields that the trace no longer has, so these are added here.
    // Their value is later shown as "(none)" if the reported line lacks them.
    for (const auto& [name, digest] : before.columns) {
      if (std::ranges::find(block.columns, name, &std::pair<std::string, std::uint32_t>::first) ==
          block.columns.end()) {
        changed.push_back(name);
      }
    }
    if (changed.empty() && block.frames == before.frames && block.firstFrame == before.firstFrame &&
        block.lastFrame == before.lastFrame) {
      continue;
    }

    std::size_t line = 0;
    const std::size_t both = std::min(block.frames.size(), before.frames.size()) / 2;
    while (line < both && block.frames.compare(2 * line, 2, before.frames, 2 * line, 2) == 0) {
      ++line;
    }
    // All shared frames agree and only the length differs, so the trace merely stops sooner or
    // runs longer and no frame is named.
    if (line == both && block.frames.size() != before.frames.size()) {
      if (block.frames.size() < before.frames.size()) {
        out << " ends early: the trace stops after frame " << block.lastFrame << ", the stored one after frame "
            << before.lastFrame;
      } else {
        out << " goes on: the trace stops after frame " << block.lastFrame << ", the stored one after frame "
            << before.lastFrame;
      }
      return out.str();
    }
    const std::size_t traced = at * TraceDigests::blockFrames + line;
    out << " differs";
    if (line < block.frames.size() / 2 && traced < playedLines.size()) {
      const auto fields = traceFields(playedLines[traced]);
      out << ", first in frame " << valueOf(fields, "frame") << ".\nFields that differ in the block, with their values "
          << "in that frame now:";
      for (const std::string& name : changed) out << "\n  " << name << " = " << valueOf(fields, name);
    } else {
      // Reached when the fields' digests differ but each frame's letters agree, as twelve bits can
      // coincide.
      out << " in a frame that the short digests do not tell apart.\nFields that differ in the block:";
      for (const std::string& name : changed) out << "\n  " << name;
    }
    return out.str();
  }
  return std::nullopt;
}

void ShotDigests::add(std::string name, std::span<const std::uint32_t> pixels, int width) {
  if (std::ranges::find(shots_, name, &Shot::name) != shots_.end()) {
    throw std::runtime_error("two shots named " + name);
  }
  // The width must be above zero, as it divides here, and the pixels should fill whole rows, since
  // a remainder would be left out.
  Shot shot{.name = std::move(name), .width = width, .height = static_cast<int>(pixels.size()) / width, .tiles = {}};
  // A row of pixels crosses a whole row of tiles, so every tile keeps its own unfinished hash
  // until all rows are read.
  std::vector<std::uint64_t> hashes(static_cast<std::size_t>(shot.columns()) * shot.rows(), fnvStart);
  for (int y = 0; y < shot.height; ++y) {
    const std::span row = pixels.subspan(static_cast<std::size_t>(y) * width, width);
    std::uint64_t* tiles = &hashes[static_cast<std::size_t>(y / tileSize) * shot.columns()];
    for (int left = 0; left < width; left += tileSize) {
      std::uint64_t hash = *tiles;
      // The last run in a row may be shorter: a width of 200 gives runs of 80, 80 and 40.
      for (const std::uint32_t pixel : row.subspan(left, std::min(tileSize, width - left))) {
        // The mask drops the top byte. The whole colour goes in as one step, not byte by byte as
        // in `mix`.
        hash = (hash ^ (pixel & 0xffffffU)) * 1099511628211ULL;
      }
      *tiles++ = hash;
    }
  }
  std::ranges::transform(hashes, std::back_inserter(shot.tiles), folded);
  shots_.push_back(std::move(shot));
}

// Only shots are taken over, not what `more` was drawn with. If a name repeats, the shots moved
// before it stay here.
void ShotDigests::append(ShotDigests more) {
  for (Shot& shot : more.shots_) {
    if (std::ranges::find(shots_, shot.name, &Shot::name) != shots_.end()) {
      throw std::runtime_error("two shots named " + shot.name);
    }
    shots_.push_back(std::move(shot));
  }
}

ShotDigests ShotDigests::only(std::string_view name) const {
  ShotDigests one;
  const auto found = std::ranges::find(shots_, name, &Shot::name);
  if (found != shots_.end()) one.shots_.push_back(*found);
  return one;
}

void ShotDigests::write(std::ostream& out) const {
  if (!drawnWith_.empty()) {
    out << "# Drawn with these; where pictures are drawn with anything else, the tests that compare them are "
           "skipped.\n";
  }
  // These lines come before the shots, because `read` accepts "with" only until the first shot.
  for (const auto& [name, version] : drawnWith_) out << "with " << name << ' ' << version << '\n';
  for (const Shot& shot : shots_) {
    out << "shot " << shot.name << ' ' << shot.width << ' ' << shot.height;
    for (std::size_t at = 0; at < shot.tiles.size(); ++at) {
      // The first tile of each row starts a new line, which for tile 0 also ends the heading of
      // the shot.
      out << (at % shot.columns() == 0 ? '\n' : ' ') << hex(shot.tiles[at]);
    }
    out << '\n';
  }
}

// Reads word by word, so the breaks between rows of tiles carry no meaning; the size in the
// heading tells how many digests follow. Only comments and "with" are read to the end of their
// line.
ShotDigests ShotDigests::read(std::istream& in) {
  ShotDigests digests;
  std::string word;
  while (in >> word) {
    if (word.starts_with('#')) {
      std::getline(in, word);
      continue;
    }
    if (word == "with" && digests.shots_.empty()) {
      std::getline(in, word);
      std::istringstream line(word);
      std::string name;
      std::string version;
      // The name is one word and the version is the rest of the line, which may contain spaces.
      // Skipping the white space first makes an empty version fail.
      if (!(line >> name) || !std::getline(line >> std::ws, version)) {
        throw std::runtime_error("the shot digests have a line 'with' that does not name what and which");
      }
      digests.drawnWith_.emplace_back(std::move(name), std::move(version));
      continue;
    }
    Shot shot;
    if (word != "shot" || !(in >> shot.name >> shot.width >> shot.height) || shot.width <= 0 || shot.height <= 0) {
      throw std::runtime_error("the shot digests have '" + word + "' where a shot should begin");
    }
    shot.tiles.resize(static_cast<std::size_t>(shot.columns()) * shot.rows());
    for (std::uint32_t& tile : shot.tiles) {
      // Back to decimal after each tile, or the next shot's width and height would be read as
      // hexadecimal.
      if (!(in >> std::hex >> tile >> std::dec)) throw std::runtime_error("shot " + shot.name + " lacks tiles");
    }
    digests.shots_.push_back(std::move(shot));
  }
  return digests;
}

std::optional<std::string> drawnOtherwise(const ShotDigests::DrawnWith& stored, const ShotDigests::DrawnWith& now) {
  const auto versionIn = [](const ShotDigests::DrawnWith& drawnWith, const std::string& name) -> std::string {
    const auto found = std::ranges::find(drawnWith, name, &std::pair<std::string, std::string>::first);
    return found == drawnWith.end() ? "nothing" : found->second;
  };
  std::ostringstream out;
  const auto compare = [&](const std::string& name) {
    const std::string was = versionIn(stored, name);
    const std::string is = versionIn(now, name);
    if (was != is) out << "; " << name << ": " << is << " here, " << was << " in the stored digests";
  };
  for (const auto& [name, version] : now) compare(name);
  // Names in both sets were compared above, so only those that `now` lacks are left, and each is
  // reported as "nothing here".
  for (const auto& [name, version] : stored) {
    if (std::ranges::find(now, name, &std::pair<std::string, std::string>::first) == now.end()) compare(name);
  }
  if (out.str().empty()) return std::nullopt;
  // Each entry begins with "; ", of which the first is cut off.
  return out.str().substr(2);
}

void writeScenarioShots(std::ostream& out, std::string_view scenarioFile, const ShotDigests& digests) {
  const int size = ShotDigests::tileSize;
  out << "# The shots of " << scenarioFile << ": the digest of each tile of " << size << " x " << size
      << " px, row by row. Written by\n"
      << "# scenario --shots; the golden pictures test compares them with a new run.\n";
  digests.write(out);
}

std::optional<std::string> differences(const ShotDigests& stored, const ShotDigests& shot) {
  std::ostringstream out;
  for (const ShotDigests::Shot& now : shot.shots()) {
    const auto before = std::ranges::find(stored.shots(), now.name, &ShotDigests::Shot::name);
    if (before == stored.shots().end()) {
      out << "\n  " << now.name << " is shot now, but was not";
      continue;
    }
    // Tiles are compared by index below, which needs the same number of columns and rows on both
    // sides.
    if (before->width != now.width || before->height != now.height) {
      out << "\n  " << now.name << " is " << now.width << " x " << now.height << " px, but was " << before->width
          << " x " << before->height;
      continue;
    }
    int count = 0;
    Pixels first{};
    // Starts inside out, with the left and top at the far edges and the right and bottom at 0, so
    // the first differing tile sets all four bounds.
    Pixels spread{now.width, now.height, 0, 0};
    for (int tile = 0; tile < static_cast<int>(now.tiles.size()); ++tile) {
      if (now.tiles[tile] == before->tiles[tile]) continue;
      const Pixels covered = tileOf(now, tile);
      if (count++ == 0) first = covered;
      spread = {std::min(spread.left, covered.left), std::min(spread.top, covered.top),
                std::max(spread.right, covered.right), std::max(spread.bottom, covered.bottom)};
    }
    if (count == 0) continue;
    // Columns and rows are counted from 1 in the message: a tile whose left is 160 is in column 3.
    // The pixel ranges still count from 0.
    out << "\n  " << now.name << ": " << count << " of " << now.tiles.size() << " tiles differ, the first at column "
        << first.left / ShotDigests::tileSize + 1 << ", row " << first.top / ShotDigests::tileSize + 1 << " (" << first
        << "), all within " << spread;
  }
  for (const ShotDigests::Shot& before : stored.shots()) {
    if (std::ranges::find(shot.shots(), before.name, &ShotDigests::Shot::name) == shot.shots().end()) {
      out << "\n  " << before.name << " is no longer shot";
    }
  }
  if (out.str().empty()) return std::nullopt;
  return out.str().substr(1);
}

std::streambuf::int_type TraceLines::overflow(int_type character) {
  // An end-of-file argument carries no character, and returning anything but end of file reports
  // success.
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  const char text = traits_type::to_char_type(character);
  // No buffer is ever set, so single characters arrive here; passing them on keeps the splitting
  // into lines in one place.
  xsputn(&text, 1);
  return character;
}

// A line is complete only at its newline, which is not kept. Writing "ab\ncd" adds the line "ab"
// and holds "cd" back until a later newline, so text without one does not show in `lines`.
std::streamsize TraceLines::xsputn(const char* text, std::streamsize count) {
  for (std::streamsize at = 0; at < count; ++at) {
    if (text[at] == '\n') {
      lines_.push_back(std::move(partial_));
      partial_.clear();
    } else {
      partial_ += text[at];
    }
  }
  return count;
}

}  // namespace driver
