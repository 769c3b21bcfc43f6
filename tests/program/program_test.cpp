// The real program on a display of its own, worked from outside.

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frontend/layout.h"
#include "support/folder.h"
#include "support/picture.h"
#include "support/play.h"
#include "support/process.h"

namespace {

using namespace std::chrono_literals;
using support::Picture;
using support::Process;
using support::TemporaryFolder;

const std::string program = "'" SKYFIST_PROGRAM "'";

template <class Condition>
bool eventually(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

std::optional<int> exitStatusOf(Process& process) {
  eventually([&] { return process.exitStatus().has_value(); });
  return process.exitStatus();
}

/// Every input also goes to a twin of the game without a window, which says what the screen should come to show.
class Program : public testing::Test {
 protected:
  /// The key stays down until the screen has answered, so that two presses cannot fall into one frame.
  testing::AssertionResult pressLeadsTo(engine::Key key, const std::string& keysym, std::string_view room) {
    xdotool("keydown " + keysym);
    twin_.tap(key);
    const testing::AssertionResult result = shows(room);
    xdotool("keyup " + keysym);
    return result;
  }

  void tap(engine::Key key, const std::string& keysym) {
    xdotool("key " + keysym);
    twin_.tap(key);
  }

  void click(engine::Vec2 at) {
    const std::string place = std::to_string(static_cast<int>(at.x)) + ' ' + std::to_string(static_cast<int>(at.y));
    xdotool("mousemove " + place + " click 1");
    twin_.script("pointer " + place + " down; pointer " + place + " up");
  }

  /// Waits for the screen to show most of what has changed for the twin. The two are not in step, so figures that
  /// breathe and entries that pulse never match exactly.
  testing::AssertionResult shows(std::string_view room) {
    twin_.run(2 * support::Play::introFrames);
    if (twin_.room() != room) return testing::AssertionFailure() << "the input leads to " << twin_.room();
    const Picture before = expected_;
    engine::DrawList list;
    twin_.world().draw(list);
    compositor_.draw(list, expected_.frame());

    double shown = 0;
    if (eventually([&] { return (shown = shareOfChangeShown(before)) > 0.85; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the screen shows only " << shown << " of the change to " << room;
  }

  static void xdotool(const std::string& arguments) {
    Process process("xdotool " + arguments);
    EXPECT_EQ(exitStatusOf(process), 0) << arguments;
  }

  std::optional<int> exitStatus() { return exitStatusOf(game_); }

 private:
  double shareOfChangeShown(const Picture& before) const {
    constexpr int tolerance = 12;
    const Picture actual = screen();
    double changed = 0;
    double shown = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
      if (!support::differ(before.pixels[i], expected_.pixels[i], 2 * tolerance)) continue;
      ++changed;
      if (!support::differ(actual.pixels[i], expected_.pixels[i], tolerance)) ++shown;
    }
    return changed == 0 ? 0 : shown / changed;
  }

  /// The X server keeps its pixels at the end of this file.
  Picture screen() const {
    Picture picture;
    const auto bytes = static_cast<std::streamsize>(picture.pixels.size() * sizeof(render::Pixel));
    std::ifstream file(folder_.path + "/Xvfb_screen0", std::ios::binary);
    file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(picture.pixels.data()), bytes);
    return picture;
  }

  TemporaryFolder folder_{"screen"};
  support::VirtualDisplay display_{"-screen 0 1280x720x24 -nocursor -fbdir '" + folder_.path + "'"};
  // With no audio device, and with no real pad to take over from the keyboard.
  Process game_{"env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT=0x1/0x1 " +
                program};
  support::Play twin_;
  render::Compositor compositor_;
  Picture expected_;
};

TEST_F(Program, GoesFromTheMenuThroughAPickAFightAndAPauseToExit) {
  using engine::Key;
  ASSERT_TRUE(shows("MainMenu"));
  ASSERT_TRUE(pressLeadsTo(Key::S, "s", "MainMenu"));
  ASSERT_TRUE(pressLeadsTo(Key::S, "s", "MainMenu"));
  ASSERT_TRUE(pressLeadsTo(Key::Enter, "Return", "Character_Select_LocalVS"));
  tap(Key::Enter, "Return");
  ASSERT_TRUE(pressLeadsTo(Key::Space, "space", "Fight_LocalVS"));
  ASSERT_TRUE(pressLeadsTo(Key::Esc, "Escape", "PauseMenu2"));

  constexpr engine::Vec2 pauseExit = frontend::layout::pauseMenu[4];
  constexpr engine::Vec2 mainExit = frontend::layout::mainMenu[6];
  click(pauseExit);
  ASSERT_TRUE(shows("MainMenu"));
  click(mainExit);
  EXPECT_EQ(exitStatus(), 0);
}

/// The settings for `env`, before any other that it sets, under which no folder of fonts holds the game's font file:
/// the usual folders of fonts are those of a home and of data folders that hold none, and fontconfig's the one given.
/// The files that they need are kept in `fonts`.
std::string withoutTheFont(const TemporaryFolder& fonts, const std::string& fontconfigFolder) {
  const std::string configuration = fonts.path + "/fonts.conf";
  const std::string empty = fonts.path + "/cache";
  std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                               << "<fontconfig><dir>" << fontconfigFolder << "</dir><cachedir>" << empty
                               << "</cachedir></fontconfig>\n";
  std::string settings = "-u XDG_DATA_HOME HOME='";
  settings.append(empty).append("' XDG_DATA_DIRS='").append(empty).append("' FONTCONFIG_FILE='");
  return settings.append(configuration).append("'");
}

/// The game started without a display, under the settings for `env` given.
std::string withoutADisplay(const std::string& settings) {
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + settings + ' ' + program + " 2>&1";
}

/// Without a display, the game says so first, whether or not it finds its font.
TEST(ProgramWithoutADisplay, SaysSoInOneLineAndFails) {
  const TemporaryFolder fonts("no-display");
  for (const std::string& font : {std::string(), withoutTheFont(fonts, fonts.path)}) {
    Process game(withoutADisplay("-u SDL_VIDEODRIVER " + font));
    ASSERT_EQ(exitStatusOf(game), 1) << font;
    EXPECT_THAT(game.read(), testing::MatchesRegex("skyfist: cannot open a display[^\n]*\n")) << font;
  }
}

/// Started where no folder holds the game's font file, or where one holds a file of its name that is not a font, the
/// program names the font and where to get it before it opens a window, rather than draw in another font. SDL's
/// driver that needs no display lets it get that far.
TEST(ProgramWithoutItsFont, SaysSoInOneLineAndFails) {
  const TemporaryFolder fonts("fonts");
  std::ofstream(fonts.path + "/Play-Bold.otf") << "not a font\n";
  // The system's TrueType folder holds the same family in another file.
  for (const std::string& folder : {std::string("/usr/share/fonts/truetype"), fonts.path}) {
    Process game(withoutADisplay(withoutTheFont(fonts, folder) + " SDL_VIDEODRIVER=dummy"));
    ASSERT_EQ(exitStatusOf(game), 1) << folder;
    EXPECT_THAT(game.read(), testing::MatchesRegex("skyfist: [^\n]*Play-Bold\\.otf[^\n]*fonts-play\n")) << folder;
  }
}

}  // namespace
