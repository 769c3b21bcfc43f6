// The setup's search for the font, where there is no package manager: it must find the font file where the game
// does, and fail where the game fails, in the game's words.

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/folder.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

using support::run;
using support::Said;

/// The file that the game finds where nothing is hidden from it.
const fs::path& realFont() {
  static const fs::path path = [] {
    const std::string found = run("'" FONT_TOOL "'").output;
    return fs::path(found.substr(0, found.find('\n')));
  }();
  return path;
}

void copyTheFont(const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(realFont(), to);
}

/// Where a machine keeps its fonts: each folder lies in the test's own.
struct Machine {
  fs::path fontconfig;  // the one folder that fontconfig lists
  fs::path home;
  fs::path dataHome;  // XDG_DATA_HOME, where it is set
  fs::path data;      // XDG_DATA_DIRS, where it is set
};

struct Case {
  const char* name;
  std::function<void(const Machine&)> arrange;
  /// What the game's search says, @ standing for the test's folder and $ for where the font is found on this machine.
  Said said;
  bool setsDataHome = false;
  bool setsData = true;
};

void PrintTo(const Case& test, std::ostream* out) {
  *out << test.name;
}

/// The case's name as a word.
std::string word(std::string name) {
  std::ranges::replace_if(
      name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
  return name;
}

std::string replaced(std::string text, char mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, 1, by);
  }
  return text;
}

class FontSearch : public testing::TestWithParam<Case> {};

TEST_P(FontSearch, OfTheSetupFindsTheFontWhereTheGameDoes) {
  const Case& test = GetParam();
  if (!fs::is_regular_file(realFont())) GTEST_SKIP() << "The font is missing here: " FONT_TOOL " finds none";
  const auto inTheSystemsData = [](const fs::path& folder) { return realFont().string().starts_with(folder.string()); };
  if (!test.setsData && !inTheSystemsData("/usr/local/share/fonts/") && !inTheSystemsData("/usr/share/fonts/")) {
    GTEST_SKIP() << "The font here lies elsewhere than in the system's data folders: " << realFont();
  }
  const support::TemporaryFolder folder("font search " + word(test.name));
  const fs::path root = folder.path;
  const Machine machine{root / "fontconfig", root / "home", root / "own", root / "data"};
  fs::create_directories(machine.fontconfig);
  std::ofstream(root / "fonts.conf") << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                     << "\"urn:fontconfig:fonts.dtd\">\n<fontconfig><dir>"
                                     << machine.fontconfig.string() << "</dir><cachedir>" << (root / "cache").string()
                                     << "</cachedir></fontconfig>\n";
  test.arrange(machine);

  std::string settings = "env -u XDG_DATA_HOME -u XDG_DATA_DIRS FONTCONFIG_FILE='" + (root / "fonts.conf").string() +
                         "' HOME='" + machine.home.string() + "' ";
  if (test.setsDataHome) settings += "XDG_DATA_HOME='" + machine.dataHome.string() + "' ";
  if (test.setsData) settings += "XDG_DATA_DIRS='" + machine.data.string() + "' ";
  const Said game = run(settings + "'" FONT_TOOL "'");
  EXPECT_EQ(game, (Said{replaced(replaced(test.said.output, '@', root.string()), '$', realFont().string()),
                        test.said.status}));
  EXPECT_EQ(run(settings + "bash -c 'source \"$0\" && find_the_font' '" SCRIPTS "/setup.sh'"), game)
      << "the setup's search";
}

constexpr const char* font = "Play-Bold.otf";
const std::string notFound = "font: cannot find the font Play-Bold.otf (Play Bold) in any of @/fontconfig, ";
const std::string package = "; it comes with the package fonts-play\n";

const Case cases[] = {
    {"in fontconfig's folder",
     [](const Machine& machine) {
       copyTheFont(machine.fontconfig / font);
       copyTheFont(machine.home / ".fonts" / font);
     },
     {"@/fontconfig/Play-Bold.otf\n"}},
    {"only in the home's fonts",
     [](const Machine& machine) { copyTheFont(machine.home / ".fonts" / font); },
     {"@/home/.fonts/Play-Bold.otf\n"}},
    {"only in the home's data",
     [](const Machine& machine) { copyTheFont(machine.home / ".local/share/fonts" / font); },
     {"@/home/.local/share/fonts/Play-Bold.otf\n"}},
    {"only in the home's data, which is elsewhere",
     [](const Machine& machine) { copyTheFont(machine.home / ".local/share/fonts" / font); },
     {notFound + "@/own/fonts, @/home/.fonts, @/data/fonts or the folders below them" + package, 1},
     true},
    {"only in the data home that is set",
     [](const Machine& machine) { copyTheFont(machine.dataHome / "fonts" / font); },
     {"@/own/fonts/Play-Bold.otf\n"},
     true},
    {"only below the data folders",
     [](const Machine& machine) { copyTheFont(machine.data / "fonts/opentype/play" / font); },
     {"@/data/fonts/opentype/play/Play-Bold.otf\n"}},
    {"only in the system's data folders, where none are set", [](const Machine&) {}, {"$\n"}, false, false},
    {"nowhere",
     [](const Machine&) {},
     {notFound + "@/home/.local/share/fonts, @/home/.fonts, @/data/fonts or the folders below them" + package, 1}},
    {"in a file that is not a font",
     [](const Machine& machine) { std::ofstream(machine.fontconfig / font) << "not a font\n"; },
     {"font: the font file @/fontconfig/Play-Bold.otf is not a font that FreeType reads (error 2)" + package, 1}},
    {"past a folder of its name",
     [](const Machine& machine) {
       fs::create_directory(machine.fontconfig / font);
       copyTheFont(machine.home / ".fonts" / font);
     },
     {"@/home/.fonts/Play-Bold.otf\n"}},
    {"where a folder of its name cannot be opened",
     [](const Machine& machine) { fs::create_directory(machine.fontconfig / font); },
     {"font: the font file @/fontconfig/Play-Bold.otf could not be opened" + package, 1}},
    {"where a link of its name leads nowhere",
     [](const Machine& machine) {
       fs::create_directories(machine.home / ".fonts");
       fs::create_symlink(machine.home / "gone.otf", machine.home / ".fonts" / font);
     },
     {"font: the font file @/home/.fonts/Play-Bold.otf could not be opened" + package, 1}},
};

INSTANTIATE_TEST_SUITE_P(, FontSearch, testing::ValuesIn(cases),
                         [](const auto& test) { return word(test.param.name); });

// Where the search does not build, the compiler's first error says why, and not the include that led to it, whatever
// the user's language: with LANGUAGE set, g++ speaks German where its translations are installed. The folder of the
// header that includes the broken one holds the word "error", as a line that is no error may.
TEST(TheSetupsFontSearch, SaysTheCompilersFirstErrorWhereItDoesNotBuild) {
  const support::TemporaryFolder folder("cairo-with-an-error");
  const fs::path root = folder.path;
  fs::create_directories(root / "pkgconfig");
  fs::create_directories(root / "include");
  for (const char* library : {"cairo", "cairo-ft", "freetype2", "fontconfig", "pixman-1"}) {
    std::ofstream(root / "pkgconfig" / (std::string(library) + ".pc"))
        << "Name: " << library << "\nDescription: broken\nVersion: 1\nCflags: -I" << (root / "include").string()
        << '\n';
  }
  std::ofstream(root / "include" / "cairo.h") << "#include \"cairo-version.h\"\n";
  std::ofstream(root / "include" / "cairo-version.h") << "#error this cairo is broken\n";

  const Said said = run("env PKG_CONFIG_LIBDIR='" + (root / "pkgconfig").string() +
                        "' LC_ALL=C.UTF-8 LANGUAGE=de bash -c 'source \"$0\" && find_the_font' '" SCRIPTS "/setup.sh'");
  EXPECT_THAT(said.output, testing::StartsWith("font: the game's search for its font does not build here: " +
                                               (root / "include" / "cairo-version.h").string() + ":1:2: error: "));
  EXPECT_THAT(said.output, testing::EndsWith("this cairo is broken\n"));
  EXPECT_EQ(said.status, 1);
}

}  // namespace
