// The runner of the tests, which says after ctest how many were skipped and why.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/folder.h"
#include "support/process.h"

namespace {

/// Tests that print what each says, as a test of GoogleTest prints it, and end as each says.
class Tests {
 public:
  explicit Tests(const std::string& folder) : folder_(folder), list_(folder + "/CTestTestfile.cmake") {}

  /// A test whose output is `text` and that ends with `status`; one that prints a skip is skipped.
  void add(const std::string& name, const std::string& text, int status = 0) {
    const std::string script = folder_ + "/" + name + ".sh";
    std::ofstream(script) << "cat <<'END'\n" << text << "END\nexit " << status << '\n';
    list_ << "add_test([=[" << name << "]=] /bin/sh [=[" << script << "]=])\n"
          << "set_tests_properties([=[" << name << "]=] PROPERTIES SKIP_REGULAR_EXPRESSION [=[\\[  SKIPPED \\]]=])\n";
    list_.flush();
  }

 private:
  std::string folder_;
  std::ofstream list_;
};

/// What a test of GoogleTest prints when it skips with `message`.
std::string skipping(const std::string& message) {
  return "[ RUN      ] Sheet.Shows\n/src/sheet_test.cpp:12: Skipped\n" + message +
         "\n[  SKIPPED ] Sheet.Shows (1 ms)\n";
}

/// The runner's closing lines, and how it ended, for the tests in `folder` whose names match `names`.
std::pair<std::string, int> run(const std::string& folder, const std::string& names) {
  support::Process runner("'" SCRIPTS "/run_tests' --test-dir '" + folder + "' -R '" + names + "' 2>&1");
  const std::string output = runner.read();
  const int status = runner.wait();
  const std::size_t summary = output.find("\nSkipped ");
  const std::size_t none = output.find("\nNo test was skipped.");
  const std::size_t from = summary != std::string::npos ? summary : none;
  return {from == std::string::npos ? "(no summary) " + output : output.substr(from + 1), status};
}

TEST(TheTestRunner, SaysHowManyTestsWereSkippedAndEachReasonOnceWithTheFirstTestsHint) {
  const support::TemporaryFolder folder("run tests");
  Tests tests(folder.path);
  tests.add("passes", "[ RUN      ] A.B\nit says: Skipped\n[       OK ] A.B (0 ms)\n");
  tests.add("first_sheet", skipping("Drawn with cairo: 1.18 here, 1.16 in <the> \"stored\" 'digests' & more\n"
                                    "To look at it, run: make sheet1 && open sheet1"));
  tests.add("second_sheet", skipping("Drawn with cairo: 1.18 here, 1.16 in <the> \"stored\" 'digests' & more\n"
                                     "To look at it, run: make sheet2"));
  tests.add("no_font", skipping("No font here"));
  tests.add("says_nothing", skipping(""));
  tests.add("fails", "[ RUN      ] C.D\n[  FAILED  ] C.D\n", 1);

  EXPECT_EQ(run(folder.path, "passes|sheet|font|nothing"),
            std::make_pair(std::string("Skipped 4 of 5 tests:\n"
                                       "  2 (such as first_sheet): Drawn with cairo: 1.18 here, 1.16 in <the> "
                                       "\"stored\" 'digests' & more\n"
                                       "      To look at it, run: make sheet1 && open sheet1\n"
                                       "  1 (no_font): No font here\n"
                                       "  1 (says_nothing): (no reason given)\n"),
                           0));
  EXPECT_EQ(run(folder.path, "passes|fails"), std::make_pair(std::string("No test was skipped.\n"), 8))
      << "ends as ctest ends";
  EXPECT_EQ(run(folder.path, "no_font|fails"),
            std::make_pair(std::string("Skipped 1 of 2 tests:\n  1 (no_font): No font here\n"), 8));
}

}  // namespace
