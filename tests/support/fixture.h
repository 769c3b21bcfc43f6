#pragma once

#include <charconv>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The fixtures under tests/ are the game's written tables, one row a line: fields apart by whitespace, a field with
// spaces in it quoted, and "#" opening a comment to the line's end.
//
// A field that does not read as what the test takes it for stops the test with the fixture's name and line: a number
// is read whole or not at all, so a word, trailing letters or an empty field never pass for a value.

namespace support {

/// What a fixture holds that the test cannot read, named by its file and line.
class FixtureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FixtureRow {
  std::string file;  ///< The fixture's name, without its folder.
  int line = 0;
  std::vector<std::string> fields;

  /// The fixture and line, as in "hits.txt:12", to begin a message with.
  std::string where() const { return file + ":" + std::to_string(line); }

  const std::string& operator[](std::size_t index) const {
    if (index >= fields.size()) {
      throw FixtureError(where() + ": no field " + std::to_string(index + 1) + ", the row has " +
                         std::to_string(fields.size()));
    }
    return fields[index];
  }
  std::size_t size() const { return fields.size(); }

  /// The field read as a whole number or as a real one.
  int whole(std::size_t index) const;
  double real(std::size_t index) const;
};

namespace fixture_detail {

template <class Number>
Number read(std::string_view text, const FixtureRow& row, const char* what) {
  std::string_view digits = text;
  // A written table may sign a positive number.
  if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw FixtureError(row.where() + ": \"" + std::string(text) + "\" is not " + what);
  }
  return value;
}

}  // namespace fixture_detail

/// A number written in a field of the row, or in a part of one.
inline int whole(std::string_view text, const FixtureRow& row) {
  return fixture_detail::read<int>(text, row, "a whole number");
}
inline double real(std::string_view text, const FixtureRow& row) {
  return fixture_detail::read<double>(text, row, "a number");
}

/// A field that is 1 or 0, for yes or no.
inline bool flag(std::string_view text, const FixtureRow& row) {
  const int value = fixture_detail::read<int>(text, row, "1 or 0");
  if (value != 0 && value != 1) throw FixtureError(row.where() + ": \"" + std::string(text) + "\" is not 1 or 0");
  return value == 1;
}

inline int FixtureRow::whole(std::size_t index) const {
  return support::whole((*this)[index], *this);
}
inline double FixtureRow::real(std::size_t index) const {
  return support::real((*this)[index], *this);
}

/// The parts of a field apart by `by`, every one kept: "a,,b" has an empty part, which no number reads.
inline std::vector<std::string> split(std::string_view text, char by) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(by, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

/// The same, where the row says how many parts there must be.
inline std::vector<std::string> split(std::string_view text, char by, std::size_t count, const FixtureRow& row) {
  std::vector<std::string> parts = split(text, by);
  if (parts.size() != count) {
    throw FixtureError(row.where() + ": \"" + std::string(text) + "\" has " + std::to_string(parts.size()) +
                       " parts, not " + std::to_string(count));
  }
  return parts;
}

/// The rows of a fixture read from `in`, named `file` in messages.
inline std::vector<FixtureRow> readFixture(std::istream& in, const std::string& file) {
  std::vector<FixtureRow> rows;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    FixtureRow row{file, line, {}};
    const std::string content = text.substr(0, text.find('#'));
    constexpr const char* blanks = " \t\n\v\f\r";
    for (std::size_t at = content.find_first_not_of(blanks); at != std::string::npos;
         at = content.find_first_not_of(blanks, at)) {
      if (content[at] == '"') {
        const std::size_t close = content.find('"', at + 1);
        if (close == std::string::npos) throw FixtureError(row.where() + ": a quote is not closed");
        row.fields.push_back(content.substr(at + 1, close - at - 1));
        at = close + 1;
      } else {
        const std::size_t end = content.find_first_of(blanks, at);
        row.fields.push_back(content.substr(at, end - at));
        at = end;
      }
    }
    if (!row.fields.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

inline std::vector<FixtureRow> readFixture(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return readFixture(file, path.substr(path.find_last_of('/') + 1));
}

}  // namespace support
