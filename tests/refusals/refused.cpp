// Says whether the compile of the bad rows refused one case of the cases file, with the case's message.
//
//   refused ERRORS CASES NAME
//
// ERRORS is what the compiler said, CASES the file of cases. A case runs from its CASE line to the next one. Its
// diagnostics run from the first that points at one of its lines to the first that points at another case's. One of
// them must be an error, and the case's message must be in their text or in the statement that one of them points at:
// the compiler shows a line of source only the first time that it points at it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Case {
  std::string name;
  std::string message;
  int first = 0;  ///< Its CASE line, counted from 1.
};

/// The first quoted text of a line, if it has one.
std::optional<std::string> quotedIn(std::string_view line) {
  const std::size_t open = line.find('"');
  const std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(open + 1, close - open - 1));
}

/// The cases in the order of the file. A message may start on the line after its name.
std::vector<Case> casesOf(const std::vector<std::string>& lines) {
  constexpr std::string_view head = "CASE(";
  std::vector<Case> cases;
  for (int at = 0; at < std::ssize(lines); ++at) {
    const std::string_view line = lines[at];
    const std::size_t comma = line.find(',');
    if (!line.starts_with(head) || comma == std::string_view::npos) continue;
    std::optional<std::string> message = quotedIn(line.substr(comma));
    if (!message && at + 1 < std::ssize(lines)) message = quotedIn(lines[at + 1]);
    cases.push_back({std::string(line.substr(head.size(), comma - head.size())), message.value_or(""), at + 1});
  }
  return cases;
}

/// Where a diagnostic points, as in `file.h:12:5: error: ...`, and what it is: `error`, `note` or the first word of
/// a line of context.
struct Location {
  std::string file;
  int line = 0;
  std::string kind;
};

std::optional<Location> locationOf(std::string_view said) {
  const std::size_t colon = said.find(':');
  if (colon == 0 || colon == std::string_view::npos || said.substr(0, colon).find(' ') != std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t at = colon + 1;
  const auto number = [&] {
    int value = 0;
    const std::size_t start = at;
    while (at < said.size() && std::isdigit(static_cast<unsigned char>(said[at])))
      value = value * 10 + (said[at++] - '0');
    const bool ended = at > start && at < said.size() && said[at] == ':';
    ++at;
    return ended ? std::optional(value) : std::nullopt;
  };
  const std::optional<int> line = number();
  if (!line || !number()) return std::nullopt;
  while (at < said.size() && said[at] == ' ') ++at;
  std::size_t end = at;
  while (end < said.size() && std::isalpha(static_cast<unsigned char>(said[end]))) ++end;
  return Location{std::string(said.substr(0, colon)), *line, std::string(said.substr(at, end - at))};
}

/// A line of source that the compiler shows under a diagnostic, as in `   92 |     throw`, or its caret line.
bool showsSource(std::string_view said) {
  const std::size_t bar = said.find_first_not_of(" 0123456789");
  return bar != std::string_view::npos && bar > 0 && said[bar] == '|' && said[bar - 1] == ' ';
}

/// The statement that starts on a line of a file: up to the first line with a semicolon, five lines at most. Each file
/// is read once, however many diagnostics point into it.
std::string statementAt(const std::string& file, int line) {
  static std::map<std::string, std::vector<std::string>> read;
  auto [known, isNew] = read.try_emplace(file);
  if (isNew) known->second = linesOf(file);
  const std::vector<std::string>& lines = known->second;
  std::string statement;
  for (int at = line - 1; at >= 0 && at < std::ssize(lines) && at < line + 4; ++at) {
    statement += lines[at] + '\n';
    if (lines[at].find(';') != std::string::npos) break;
  }
  return statement;
}

bool isSameFile(const std::string& file, const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::equivalent(file, path, error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: refused ERRORS CASES NAME\n";
    return 2;
  }
  const std::filesystem::path casesFile = argv[2];
  const std::string name = argv[3];
  const std::vector<Case> cases = casesOf(linesOf(casesFile));
  const auto own = std::ranges::find(cases, name, &Case::name);
  if (own == cases.end() || own->message.empty()) {
    std::cerr << "no case " << name << " with a message in " << casesFile << '\n';
    return 2;
  }
  const auto ownerOf = [&](int line) -> std::optional<std::ptrdiff_t> {
    if (line < cases.front().first) return std::nullopt;
    const auto after = std::ranges::find_if(cases, [line](const Case& other) { return other.first > line; });
    return after - cases.begin() - 1;
  };

  const std::ptrdiff_t index = own - cases.begin();
  std::string said;
  bool inside = false;
  bool refused = false;
  for (const std::string& line : linesOf(argv[1])) {
    const std::optional<Location> location = locationOf(line);
    if (location && isSameFile(location->file, casesFile)) {
      const std::optional<std::ptrdiff_t> owner = ownerOf(location->line);
      if (owner && *owner != index && inside) break;
      if (owner && *owner == index) inside = true;
    }
    if (!inside || showsSource(line)) continue;
    said += line + '\n';
    if (!location) continue;
    refused |= location->kind == "error";
    if ((location->kind == "error" || location->kind == "note") && !isSameFile(location->file, casesFile)) {
      said += statementAt(location->file, location->line);
    }
  }

  if (!refused) {
    std::cout << name << " compiled, but must be refused with \"" << own->message << "\"\n";
    return 1;
  }
  if (said.find(own->message) == std::string::npos) {
    std::cout << name << " was refused, but not with \"" << own->message << "\":\n" << said;
    return 1;
  }
  std::cout << name << " is refused with \"" << own->message << "\"\n";
  return 0;
}
