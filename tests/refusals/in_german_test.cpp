// A refusal tried where the user speaks German, and the compiler with them: what the compiler says must be read in
// the C locale all the same, or its errors, no longer headed "error:", would go unseen and every refusal would seem to
// compile.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/folder.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

using support::quoted;
using support::run;
using support::Said;

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

/// A German user's settings, as `env` takes them, or else why there are none.
struct German {
  std::string settings;
  std::string why;
};

/// The system's German locale, or else one made in `folder`, where the system has none.
German germanIn(const fs::path& folder) {
  const std::string user = "LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de ";
  const auto works = [](const std::string& settings) {
    return run("env " + settings + "locale charmap").output == "UTF-8\n";
  };
  if (works(user)) return {user, ""};
  const Said made = run("env LC_ALL=C localedef -i de_DE -f UTF-8 " + quoted(folder / "de_DE.UTF-8"));
  const std::string own = "LOCPATH=" + quoted(folder) + " " + user;
  if (works(own)) return {own, ""};
  return {"", "localedef -i de_DE -f UTF-8 said: " + firstLine(made.output) +
                  "\nOn Debian, the locales' sources come with the package locales."};
}

TEST(ARefusal, IsReadInTheCLocaleWhereTheUserAndTheCompilerSpeakGerman) {
  const support::TemporaryFolder locales("german locale");
  const German german = germanIn(locales.path);
  if (german.settings.empty()) GTEST_SKIP() << "There is no German locale here, and none could be made\n" << german.why;
  const Said probe =
      run("printf 'int missing = ;\\n' | env " + german.settings + quoted(COMPILER) + " -fsyntax-only -x c++ -");
  if (probe.output.find("error:") != std::string::npos) {
    GTEST_SKIP() << "The compiler has no German messages here: in German, it says its errors in English\n"
                 << COMPILER_TRANSLATIONS << "\nIt says: " << firstLine(probe.output);
  }

  const fs::path folder = fs::path(REFUSALS) / "in German";
  fs::create_directories(folder);
  const Said tried = run("env " + german.settings + quoted(CMAKE) + " -DCOMPILER=" + quoted(COMPILER) + " -DFLAGS=" +
                         quoted(REFUSALS "/flags.rsp") + " -DREFUSED=" + quoted(REFUSED) + " -DCASES=" + quoted(CASES) +
                         " -DNAME=NameOfNoFightersMove -DFOLDER=" + quoted(folder) + " -P " + quoted(COMPILE));
  EXPECT_EQ(tried.status, 0) << tried.output << "In German, the compiler says:\n" << probe.output;
}

}  // namespace
