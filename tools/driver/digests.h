#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace driver {

/// The fields of one line of the trace, by name ("p1.xspeed"), each with its text as the trace gives it. A list, such
/// as the instances made, is one field.
std::vector<std::pair<std::string, std::string>> traceFields(std::string_view line);

/// What a stored copy keeps of a trace to tell, in a later run, the first frame and the fields in which play has
/// changed: for each block of frames a digest of each field's column, and a short digest of each frame.
class TraceDigests {
 public:
  static constexpr int blockFrames = 1000;

  struct Block {
    long long firstFrame = 0;
    long long lastFrame = 0;
    /// In the order in which the trace first names them.
    std::vector<std::pair<std::string, std::uint32_t>> columns;
    std::string frames;  ///< Two letters a frame.
  };

  /// A line of the trace, in order.
  void add(std::string_view line);
  /// Closes the last block, which may be shorter than the others.
  void finish();
  const std::vector<Block>& blocks() const { return blocks_; }

  void write(std::ostream& out) const;
  /// Throws std::runtime_error on a line that it cannot read.
  static TraceDigests read(std::istream& in);

 private:
  struct Column {
    std::string name;
    std::uint64_t hash;
  };
  void closeBlock();

  std::vector<Block> blocks_;
  std::vector<Column> open_;
  std::map<std::string, std::size_t, std::less<>> openIndex_;
  std::string openFrames_;
  long long firstFrame_ = 0;
  long long lastFrame_ = 0;
  int linesInBlock_ = 0;
};

/// Where a finished trace first plays otherwise than the stored digests, with the trace's own lines at hand to show
/// the new values; nothing when it plays the same.
std::optional<std::string> firstDifference(const TraceDigests& stored, const TraceDigests& played,
                                           const std::vector<std::string>& playedLines);

/// What a stored copy keeps of the pictures that a scenario shoots, to tell in a later run which shot has changed and
/// where in it: each shot by its name, cut into square tiles, with a digest of the colours of each tile.
class ShotDigests {
 public:
  static constexpr int tileSize = 80;

  /// What the pictures were drawn with beside the code, each by its name, such as {"cairo", "1.16.0"}: pictures drawn
  /// with anything else differ without a change to the code.
  using DrawnWith = std::vector<std::pair<std::string, std::string>>;

  struct Shot {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> tiles;  ///< Row by row; those at the right and bottom edges may be cut short.

    int columns() const { return (width + tileSize - 1) / tileSize; }
    int rows() const { return (height + tileSize - 1) / tileSize; }
  };

  /// Pixels row by row, of which only the colour counts and not the byte that the screen ignores. Throws
  /// std::runtime_error on a name that an earlier shot has.
  void add(std::string name, std::span<const std::uint32_t> pixels, int width);
  /// The shots of `more` after these. Throws std::runtime_error on a name that a shot here has.
  void append(ShotDigests more);
  const std::vector<Shot>& shots() const { return shots_; }
  /// The digests of the one shot by that name, or of none if there is no such shot.
  ShotDigests only(std::string_view name) const;

  void setDrawnWith(DrawnWith drawnWith) { drawnWith_ = std::move(drawnWith); }
  const DrawnWith& drawnWith() const { return drawnWith_; }

  /// What they were drawn with, and then the shots.
  void write(std::ostream& out) const;
  /// Throws std::runtime_error on a line that it cannot read.
  static ShotDigests read(std::istream& in);

 private:
  DrawnWith drawnWith_;
  std::vector<Shot> shots_;
};

/// Each thing that stored digests were drawn with otherwise than the pictures are drawn now, by its name, with what
/// it is now and what it was, such as "cairo: 1.18.0 here, 1.16.0 in the stored digests", in one line; or nothing
/// when all are the same. The two sets of pictures cannot be compared where they differ.
std::optional<std::string> drawnOtherwise(const ShotDigests::DrawnWith& stored, const ShotDigests::DrawnWith& now);

/// A scenario's stored shots as `scenario --shots` writes them, with the scenario's file name in their heading.
void writeScenarioShots(std::ostream& out, std::string_view scenarioFile, const ShotDigests& digests);

/// Each shot that differs from the stored digests, with the number of tiles that do, the first of them and the
/// rectangle that holds them all, and each shot that either has and the other has not; nothing when all are the same.
std::optional<std::string> differences(const ShotDigests& stored, const ShotDigests& shot);

/// Collects the lines written to it, for a driver's trace.
class TraceLines : public std::streambuf {
 public:
  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;

 private:
  std::vector<std::string> lines_;
  std::string partial_;
};

}  // namespace driver
