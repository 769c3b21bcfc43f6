#pragma once
// The refusals' cases, each compiled by itself, and what the compiler said of one.
//
// A case runs from its CASE line to the first line after it that begins with a closing brace. It is compiled alone
// from a source that holds the cases file with every other case's lines left blank, so that every line keeps its
// number, under the cases file's own name. Every error that the compiler gives must then point into the case's lines,
// directly or through the lines of context and the notes that come with it; one that does not means the compile
// stopped at something else, before the case could be tried. The case's message must be in what was said, or in a
// statement that an error or a note points at: the compiler shows a line of source only the first time that it
// points at it.
#include <filesystem>
#include <string>
#include <vector>

namespace refusals {

std::vector<std::string> linesOf(const std::filesystem::path& path);

struct Case {
  std::string name;
  std::string message;
  int first = 0;  ///< Its CASE line, counted from 1.
  int last = 0;   ///< The line of its closing brace.
};

/// The cases in the order of the file. A message may start on the line after its name.
std::vector<Case> casesOf(const std::vector<std::string>& lines);

/// The source that compiles the case alone, with the file name `casesFile` in its diagnostics.
std::string sourceOf(const std::vector<std::string>& lines, const Case& own, const std::string& casesFile);

struct Verdict {
  bool refused = false;
  std::string why;
};

/// Whether what the compiler said of the case's source, one string a line, refuses the case with its message.
Verdict verdictOn(const std::vector<std::string>& said, const Case& own, const std::string& casesFile);

}  // namespace refusals
