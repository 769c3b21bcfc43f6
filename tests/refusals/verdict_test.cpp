/*
 * Checks three steps on one small cases file: finding the cases in it, making the source that
 * compiles one of them alone, and judging what a compiler said of that source. The cases file is a
 * vector of ten lines, and the line numbers in the expectations and in the compiler's words all
 * refer to it. No compiler runs here: its words are written by hand, in the manner of g++ and of
 * clang. Only the header that some of them point at is a real file.
 */
#include "refusals/verdict.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace refusals {
namespace {

const std::vector<std::string> cases{
    R"(#include "table.h")",                       // 1
    "",                                            // 2
    R"(CASE(First, "a row out of its place") {)",  // 3
    "  inline constexpr auto rows = table(1);",    // 4
    "}",                                           // 5
    "constexpr int shared = 2;",                   // 6
    "CASE(Second,",                                // 7
    R"(     "a second message") {)",               // 8
    "  inline constexpr auto rows = table(2);",    // 9
    "}",                                           // 10
};

// A newline at the end of the text adds no empty line after it, so the size of the result is the
// number of lines written.
std::vector<std::string> linesIn(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RefusalCases, RunFromTheirCaseLineToTheirClosingBraceWithTheirMessageOnEitherLine) {
  const std::vector<Case> found = casesOf(cases);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].name, "First");
  EXPECT_EQ(found[0].message, "a row out of its place");
  EXPECT_EQ(found[0].first, 3);
  EXPECT_EQ(found[0].last, 5);
  EXPECT_EQ(found[1].name, "Second");
  EXPECT_EQ(found[1].message, "a second message");
  EXPECT_EQ(found[1].first, 7);
  EXPECT_EQ(found[1].last, 10);
}

TEST(RefusalCases, AreCompiledAloneOnTheirOwnLinesUnderTheCasesFilesName) {
  const std::vector<Case> found = casesOf(cases);
  // The name holds quotes and a backslash, which both have to be escaped inside the quotes of a
  // #line directive. The second case is taken so that there is an earlier one to blank.
  const std::vector<std::string> source = linesIn(sourceOf(cases, found[1], R"(/a "spaced" folder\cases.cpp)"));
  // The one line more is the directive at index 0. It gives the line after it the number 1, so
  // that source[line] is also what the compiler calls that line.
  ASSERT_EQ(source.size(), cases.size() + 1);
  EXPECT_EQ(source[0], R"(#line 1 "/a \"spaced\" folder\\cases.cpp")");
  for (int line = 1; line <= std::ssize(cases); ++line) {
    const bool first = line >= 3 && line <= 5;
    EXPECT_EQ(source[line], first ? "" : cases[line - 1]) << "line " << line;
  }
}

TEST(RefusalVerdicts, OnlyAnErrorOfTheCasesOwnWithItsMessageRefusesIt) {
  // The space in the folder's name makes sure that a path is read whole out of a line of the
  // compiler's, and not just up to its first space.
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "a spaced folder";
  std::filesystem::create_directories(folder);
  const std::string header = (folder / "table.h").string();
  std::ofstream(header) << "constexpr int table(int row) {\n"
                           "  if (row > 0)\n"
                           "    throw std::invalid_argument(\n"
                           "        \"a row out of its place\");\n"
                           "  return row;\n"
                           "}\n";
  const std::string at = "/a spaced folder/tests/cases.cpp:";
  const std::string in = header + ":";
  // The why here is only a part that the verdict's own must contain.
  struct Example {
    const char* what;
    std::vector<std::string> said;
    bool refused;
    std::string why;
  };
  // Each example is judged for First, whose lines are 3 to 5. So 4:25 is the case's own, while
  // 1:10, 6:15 and 9:25 lie outside it, even where the text there is the very message.
  const Example examples[]{
      {"g++: the context before the error, the message in the statement that the error points at",
       {at + "4:41:   in 'constexpr' expansion of 'table(1)'",
        in + "3:5: error: expression is not a constant expression"},
       true,
       "First is refused with \"a row out of its place\""},
      {"clang: the notes after the error, one pointing at the statement of the message",
       {at + "4:25: error: constexpr variable 'rows' must be initialized by a constant expression",
        "  inline constexpr auto rows = table(1);", in + "3:5: note: subexpression not valid in a constant expression",
        at + "4:32: note: in call to 'table(1)'"},
       true,
       "is refused"},
      {"clang: the message in an error in a header, the note that points at the case after it",
       {in + "1:1: error: static assertion failed: a row out of its place",
        at + "4:32: note: in instantiation of function template specialization 'table' requested here"},
       true,
       "is refused"},
      {"an error at a line that leads up to the case: its compile never reached it",
       {at + "1:10: fatal error: table.h: No such file or directory", "compilation terminated."},
       false,
       "First was not tried: its compile stopped at an error outside its lines 3 to 5:\n" + at + "1:10: fatal"},
      {"an error just after the case's closing brace",
       {at + "6:15: error: a row out of its place"},
       false,
       "was not tried"},
      {"an error in another case's lines", {at + "9:25: error: a second message"}, false, "was not tried"},
      {"an error of the driver's, at no line",
       {"cc1plus: error: unrecognized command-line option '-fno-such-flag'",
        at + "4:25: error: constexpr variable 'rows' must be initialized by a constant expression",
        in + "3:5: note: subexpression not valid in a constant expression"},
       false,
       "was not tried"},
      {"an error in a header with nothing that points at the case, beside the case's own",
       {in + "5:3: error: expected ';' before '}' token",
        at + "4:25: error: constexpr variable 'rows' must be initialized by a constant expression",
        in + "3:5: note: subexpression not valid in a constant expression"},
       false,
       "was not tried"},
      {"no error at all, only a warning",
       {at + "4:25: warning: unused variable 'rows'"},
       false,
       "First compiled, but must be refused with \"a row out of its place\""},
      {"refused for another reason, with the message only in a line of source that the compiler shows",
       {at + "4:32: error: use of undeclared identifier 'table'", R"(CASE(First, "a row out of its place") {)"},
       false,
       "First was refused, but not with \"a row out of its place\":\n" + at + "4:32: error: use of"},
  };
  const std::vector<Case> found = casesOf(cases);
  for (const Example& example : examples) {
    const Verdict verdict = verdictOn(example.said, found[0], "/a spaced folder/tests/cases.cpp");
    EXPECT_EQ(verdict.refused, example.refused) << example.what << '\n' << verdict.why;
    // The verdict may go on to quote more of what the compiler said, so the expected words are
    // searched for and not compared with the whole.
    EXPECT_NE(verdict.why.find(example.why), std::string::npos) << example.what << '\n' << verdict.why;
  }
}

}  // namespace
}  // namespace refusals
