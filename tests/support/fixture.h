#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The fixtures under tests/ are the game's written tables, one row a line: fields apart by whitespace, a field with
// spaces in it quoted, and "#" opening a comment to the line's end.

namespace support {

struct FixtureRow {
  int line = 0;
  std::vector<std::string> fields;

  const std::string& operator[](std::size_t index) const { return fields.at(index); }
  std::size_t size() const { return fields.size(); }
};

inline std::vector<FixtureRow> readFixture(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<FixtureRow> rows;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    FixtureRow row{line, {}};
    std::istringstream in(text.substr(0, text.find('#')));
    for (std::string field; in >> std::ws && !in.eof();) {
      if (in.peek() == '"') {
        in.get();
        std::getline(in, field, '"');
      } else {
        in >> field;
      }
      row.fields.push_back(field);
    }
    if (!row.fields.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace support
