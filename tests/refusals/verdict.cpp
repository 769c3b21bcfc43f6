#include "refusals/verdict.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

namespace refusals {

std::vector<std::string> linesOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

namespace {

/// The first quoted text of a line, if it has one.
std::optional<std::string> quotedIn(std::string_view line) {
  const std::size_t open = line.find('"');
  const std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(open + 1, close - open - 1));
}

/// What a line of the compiler's says: an error, a note, a line of context (`required from here`, `in 'constexpr'
/// expansion of`), each where it points, or nothing to go by.
struct Diagnostic {
  enum class Kind { error, note, context };
  Kind kind = Kind::context;
  std::string file;  ///< Empty for an error that points at no line, as the compiler driver's own.
  int line = 0;
  std::string text;
};

/// The number at `at` followed by a colon, if there is one there; `at` moves past the colon.
std::optional<int> numberAt(std::string_view said, std::size_t& at) {
  int value = 0;
  const std::size_t start = at;
  while (at < said.size() && std::isdigit(static_cast<unsigned char>(said[at])))
    value = value * 10 + (said[at++] - '0');
  if (at == start || at == said.size() || said[at] != ':') return std::nullopt;
  ++at;
  return value;
}

bool isError(std::string_view rest) {
  return rest.starts_with("error:") || rest.starts_with("fatal error:") || rest.starts_with("internal compiler error:");
}

/// A diagnostic as in `file.h:12:5: error: ...` or `file.h:12: note: ...`, where the file's name may hold anything
/// but a colon followed by a line number and a colon.
std::optional<Diagnostic> diagnosticOf(std::string_view said) {
  // Lines of source and carets are indented, and so are the lines of a chain of includes after the first.
  if (said.empty() || said.front() == ' ' || said.starts_with("In file included from ")) return std::nullopt;
  for (std::size_t colon = said.find(':'); colon != std::string_view::npos; colon = said.find(':', colon + 1)) {
    std::size_t at = colon + 1;
    const std::optional<int> line = numberAt(said, at);
    if (colon == 0 || !line) continue;
    std::size_t column = at;
    if (numberAt(said, column)) at = column;
    const std::string_view rest = said.substr(std::min(said.find_first_not_of(' ', at), said.size()));
    const Diagnostic::Kind kind = isError(rest)               ? Diagnostic::Kind::error
                                  : rest.starts_with("note:") ? Diagnostic::Kind::note
                                                              : Diagnostic::Kind::context;
    return Diagnostic{kind, std::string(said.substr(0, colon)), *line, std::string(said)};
  }
  // An error of the driver's, or at no line: `cc1plus: error: ...`, `clang: error: ...`.
  const std::size_t error = said.find(": ");
  if (error != std::string_view::npos && isError(said.substr(error + 2))) {
    return Diagnostic{Diagnostic::Kind::error, "", 0, std::string(said)};
  }
  return std::nullopt;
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

bool isSameFile(const std::string& file, const std::string& casesFile) {
  std::error_code error;
  return file == casesFile || std::filesystem::equivalent(file, casesFile, error);
}

/// A name as a string literal of C++.
std::string literalOf(std::string_view text) {
  std::string literal = "\"";
  for (const char each : text) {
    if (each == '"' || each == '\\') literal += '\\';
    literal += each;
  }
  return literal + '"';
}

}  // namespace

std::vector<Case> casesOf(const std::vector<std::string>& lines) {
  constexpr std::string_view head = "CASE(";
  std::vector<Case> cases;
  for (int at = 0; at < std::ssize(lines); ++at) {
    const std::string_view line = lines[at];
    const std::size_t comma = line.find(',');
    if (!line.starts_with(head) || comma == std::string_view::npos) continue;
    std::optional<std::string> message = quotedIn(line.substr(comma));
    if (!message && at + 1 < std::ssize(lines)) message = quotedIn(lines[at + 1]);
    int last = at + 1;
    while (last < std::ssize(lines) && !lines[last].starts_with('}')) ++last;
    cases.push_back(
        {std::string(line.substr(head.size(), comma - head.size())), message.value_or(""), at + 1, last + 1});
  }
  return cases;
}

std::string sourceOf(const std::vector<std::string>& lines, const Case& own, const std::string& casesFile) {
  const std::vector<Case> cases = casesOf(lines);
  std::string source = "#line 1 " + literalOf(casesFile) + '\n';
  for (int number = 1; number <= std::ssize(lines); ++number) {
    const bool another = std::ranges::any_of(cases, [&](const Case& other) {
      return other.first != own.first && other.first <= number && number <= other.last;
    });
    if (!another) source += lines[number - 1];
    source += '\n';
  }
  return source;
}

Verdict verdictOn(const std::vector<std::string>& said, const Case& own, const std::string& casesFile) {
  // Each error with the lines of context before it, as g++ gives them, and the notes after it, as both compilers do.
  std::vector<std::vector<Diagnostic>> errors;
  std::vector<Diagnostic> context;
  for (const std::string& line : said) {
    std::optional<Diagnostic> diagnostic = diagnosticOf(line);
    if (!diagnostic) continue;
    if (diagnostic->kind == Diagnostic::Kind::error) {
      errors.push_back(std::move(context));
      context.clear();
      errors.back().push_back(std::move(*diagnostic));
    } else if (diagnostic->kind == Diagnostic::Kind::note && !errors.empty()) {
      errors.back().push_back(std::move(*diagnostic));
    } else {
      context.push_back(std::move(*diagnostic));
    }
  }

  const std::string quoted = "\"" + own.message + "\"";
  if (errors.empty()) return {false, own.name + " compiled, but must be refused with " + quoted + '\n'};
  const auto inCase = [&](const Diagnostic& each) {
    return own.first <= each.line && each.line <= own.last && isSameFile(each.file, casesFile);
  };
  std::string text;
  for (const std::vector<Diagnostic>& error : errors) {
    std::string told;
    for (const Diagnostic& each : error) {
      told += each.text + '\n';
      if (each.kind != Diagnostic::Kind::context && !each.file.empty() && !isSameFile(each.file, casesFile)) {
        told += statementAt(each.file, each.line);
      }
    }
    if (std::ranges::none_of(error, inCase)) {
      return {false, own.name + " was not tried: its compile stopped at an error outside its lines " +
                         std::to_string(own.first) + " to " + std::to_string(own.last) + ":\n" + told};
    }
    text += told;
  }
  if (text.find(own.message) == std::string::npos) {
    return {false, own.name + " was refused, but not with " + quoted + ":\n" + text};
  }
  return {true, own.name + " is refused with " + quoted + '\n'};
}

}  // namespace refusals
