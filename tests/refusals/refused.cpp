// Tries one of the refusals' cases by itself, in two steps around the compile:
//
//   refused source CASES NAME SOURCE   writes the source that compiles the case NAME of the file CASES alone
//   refused check CASES NAME SAID      says whether what the compiler said of it, in the file SAID, refuses the case
//                                      with its message, and ends with 0 if it does
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "refusals/verdict.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() != 4 || (arguments[0] != "source" && arguments[0] != "check")) {
    std::cerr << "usage: refused source CASES NAME SOURCE\n       refused check CASES NAME SAID\n";
    return 2;
  }
  const std::string casesFile(arguments[1]);
  const std::vector<std::string> lines = refusals::linesOf(casesFile);
  const std::vector<refusals::Case> cases = refusals::casesOf(lines);
  const auto own = std::ranges::find(cases, arguments[2], &refusals::Case::name);
  if (own == cases.end() || own->message.empty()) {
    std::cerr << "no case " << arguments[2] << " with a message in " << casesFile << '\n';
    return 2;
  }
  if (arguments[0] == "source") {
    std::ofstream out{std::string(arguments[3])};
    out << refusals::sourceOf(lines, *own, casesFile);
    return out.flush() ? 0 : 2;
  }
  const refusals::Verdict verdict = refusals::verdictOn(refusals::linesOf(std::string(arguments[3])), *own, casesFile);
  std::cout << verdict.why;
  return verdict.refused ? 0 : 1;
}
