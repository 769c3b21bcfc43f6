// Says whether the compile of the bad rows refused one case of the cases file, with the case's message.
//
//   refused ERRORS CASES NAME
//
// ERRORS is what the compiler said, CASES the file of cases. A case runs from its CASE line to the next one. Its
// diagnostics run from the first that points at one of its lines to the first that points at another case's. One of
// them must be an error, and the case's message must be in their text or in the statement that one of them points at:
// the compiler shows a line of source only the first time that it points at it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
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

/// The cases in the order of the file. A message may start on the line after its name.
std::vector<Case> casesOf(const std::vector<std::string>& lines) {
  static const std::regex head(R"re(^CASE\((\w+),\s*(?:"([^"]*)")?)re");
  std::vector<Case> cases;
  for (int at = 0; at < std::ssize(lines); ++at) {
    std::smatch match;
    if (!std::regex_search(lines[at], match, head)) continue;
    std::string message = match[2];
    std::smatch next;
    if (!match[2].matched && at + 1 < std::ssize(lines) &&
        std::regex_search(lines[at + 1], next, std::regex(R"re(^\s*"([^"]*)")re"))) {
      message = next[1];
    }
    cases.push_back({match[1], message, at + 1});
  }
  return cases;
}

/// The statement that starts on a line of a file: up to the first line with a semicolon, five lines at most.
std::string statementAt(const std::string& file, int line) {
  const std::vector<std::string> lines = linesOf(file);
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

  static const std::regex located(R"(^([^ :]+):([0-9]+):[0-9]+: +(\w+)?)");
  static const std::regex sourceShown(R"(^ *[0-9]* \|)");
  const std::ptrdiff_t index = own - cases.begin();
  std::string said;
  bool inside = false;
  bool refused = false;
  for (const std::string& line : linesOf(argv[1])) {
    std::smatch match;
    const bool isLocated = std::regex_search(line, match, located);
    if (isLocated && isSameFile(match.str(1), casesFile)) {
      const std::optional<std::ptrdiff_t> owner = ownerOf(std::stoi(match.str(2)));
      if (owner && *owner != index && inside) break;
      if (owner && *owner == index) inside = true;
    }
    if (!inside || std::regex_search(line, sourceShown)) continue;
    said += line + '\n';
    if (!isLocated) continue;
    refused |= match.str(3) == "error";
    if ((match.str(3) == "error" || match.str(3) == "note") && !isSameFile(match.str(1), casesFile)) {
      said += statementAt(match.str(1), std::stoi(match.str(2)));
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
