#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sounds.h"
#include "core/sprites.h"
#include "frontend/offline_adverts.h"
#include "support/fixture.h"
#include "support/play.h"

// Every way a round can end, in each mode and in each round, against the written rules: the falls are dealt by the
// debug keys after plain earlier rounds, and the room that follows, the round flags and winners, the result banners,
// the adverts, the music and the director's voices are compared with the fixture. After each ending a new match of
// every mode must begin at round one.

namespace core {
namespace {

using engine::Key;

/// Only the full-screen adverts matter here.
class AdvertCalls : public frontend::OfflineAdverts {
 public:
  void loadInterstitial() override {
    calls.emplace_back("load");
    OfflineAdverts::loadInterstitial();
  }
  void showInterstitial() override { calls.emplace_back("show"); }

  std::vector<std::string> calls;
};

/// Made before the game that uses it.
struct WithAdverts {
  AdvertCalls adverts;
};

const std::set<const engine::Sound*> voices{&soundRoundOne,    &soundRoundTwo,    &soundFinalRound,     &soundFight,
                                            &soundPlayer1Wins, &soundPlayer2Wins, &soundFlawlessVictory};

const std::map<std::string, std::string> fights{{"simple", "fight simple objTavlo1 objIA_Vexa"},
                                                {"versus", "fight versus objTavlo1 objVexa2"},
                                                {"tournament", "fight tournament objTavlo1"}};

/// Who falls, as the debug keys fell them.
struct Ending {
  std::string first;          ///< "1", "2", or both in one frame.
  std::string late = {};      ///< A side that falls `lateFall` frames after.
  bool winnerIsHurt = false;  ///< The winner is at half health, so that no round is flawless.
};

const std::map<std::string, Ending> endings{
    {"side1-falls", {"1", "", true}}, {"side1-falls-flawless", {"1"}}, {"side2-falls", {"2", "", true}},
    {"side2-falls-flawless", {"2"}},  {"both-fall", {"12"}},           {"side2-then-side1", {"2", "1"}},
    {"side1-then-side2", {"1", "2"}},
};

constexpr int lateFall = 9;    ///< Frames, as the fixture has it.
constexpr int unwritten = -1;  ///< A round-two winner that the match has not written.

/// The fields of a fixture line after its case, in order.
const std::vector<std::string> columns{"room",         "side2",   "flags",  "round1Winner",
                                       "round2Winner", "banners", "advert", "music"};

class RoundEnds : public testing::Test, protected WithAdverts, public support::Play {
 protected:
  RoundEnds() : Play({.adverts = &adverts}) {}

  /// Runs frames, noting the director's voices that they start.
  void listen(int frames = 1) {
    for (; frames > 0; --frames) {
      run();
      for (const engine::SoundCommand& command : world().audio.commands()) {
        if (command.type == engine::SoundCommand::Type::play && voices.contains(command.sound)) {
          heard.emplace_back(command.sound->name);
        }
      }
    }
  }

  /// Fells each side of `sides` (1 or 2) in the same frame, with the debug keys.
  void fell(const std::string& sides) {
    for (const char side : sides) hold(side == '1' ? Key::Q : Key::E);
    listen();
    release(Key::Q);
    release(Key::E);
  }

  void finishRound() {
    if (runUntil([&] { return world().roomIsNew(); }) < 0) throw std::runtime_error("the round does not end");
  }

  /// A case that cannot be played to its end is given up with the reason.
  void expectFight(const std::string& when) {
    if (!director()) throw std::runtime_error("no fight " + when + " but " + std::string(room()));
  }

  std::string flags() {
    const Globals& now = globals();
    return std::to_string(now.round1) + std::to_string(now.round2) + std::to_string(now.round3);
  }

  std::string banners() {
    engine::DrawList list;
    world().draw(list);
    std::string names;
    for (const engine::DrawCommand& command : list.overlay) {
      const auto* draw = std::get_if<engine::SpriteDraw>(&command);
      if (draw && (draw->sprite == &sWin || draw->sprite == &sLose)) {
        names += (names.empty() ? "" : "+") + std::string(draw->sprite->name);
      }
    }
    return names.empty() ? "-" : names;
  }

  int tracks() {
    int playing = 0;
    for (const engine::Audio::Voice& voice : world().audio.voices()) playing += voice.sound->music && !voice.paused;
    return playing;
  }

  /// Plays the case of a line to the first frame of the room that follows, and gives back its outcome as the fixture
  /// writes it: the fields of `columns`, then the voices.
  std::vector<std::string> play(const support::FixtureRow& row) {
    const std::string& mode = row[0];
    const std::string& before = row[1];
    script(fights.at(mode));
    globals().round2Winner = unwritten;
    if (before == "last") globals().enemiesSurvival.clear();
    if (before != "-" && before != "last") {
      for (const char winner : before) {
        expectFight("for an earlier round");
        run(introFrames);
        fell(winner == '1' ? "2" : "1");
        finishRound();
      }
    }
    expectFight("after the earlier rounds");
    run(introFrames);

    const engine::Kind* opponent = &p2().kind();
    const auto& queue = globals().enemiesSurvival;
    const engine::Kind* nextInQueue = queue.empty() ? nullptr : &queue.front()->kind;
    const std::size_t queued = queue.size();
    heard.clear();
    adverts.calls.clear();

    const Ending& ending = endings.at(row[2]);
    if (ending.winnerIsHurt) script(ending.first == "1" ? "set p2.hp 50" : "set p1.hp 50");
    fell(ending.first);
    if (!ending.late.empty()) {
      listen(lateFall - 1);
      fell(ending.late);
    }
    const std::string shown = banners();
    for (int frame = 0; !world().roomIsNew(); ++frame) {
      if (frame == 1000) throw std::runtime_error("the round does not end");
      listen();
    }

    // The room that follows has begun, and not yet run a frame.
    std::string side2 = "-";
    if (director()) {
      const engine::Kind& now = p2().kind();
      side2 = &now == opponent                                    ? "same"
              : &now == nextInQueue && queue.size() + 1 == queued ? "next"
                                                                  : std::string(now.name);
    }
    std::string advert = "-";
    for (const std::string& call : adverts.calls) {
      if (advert == "-") {
        advert = call;
      } else {
        advert += "+";
        advert += call;
      }
    }
    const int round2Winner = globals().round2Winner;
    std::vector<std::string> outcome{std::string(room()),
                                     side2,
                                     flags(),
                                     std::to_string(globals().round1Winner),
                                     round2Winner == unwritten ? "-" : std::to_string(round2Winner),
                                     shown,
                                     advert,
                                     std::to_string(tracks())};
    // Its first frame calls the round.
    listen();
    outcome.insert(outcome.end(), heard.begin(), heard.end());
    return outcome;
  }

  std::vector<std::string> heard;
};

TEST_F(RoundEnds, EveryEndingLeadsWhereItsLineSaysAndANewMatchStartsAtRoundOne) {
  const auto rows = support::readFixture(CORE_FIXTURES "/round_ends.txt");
  ASSERT_EQ(rows.size(), 91u) << "seven endings in five rounds of a match of each kind and three tournament bouts";
  for (const support::FixtureRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line) + " (" + row[0] + " " + row[1] + " " + row[2] + "): ";
    try {
      const std::vector<std::string> outcome = play(row);
      for (std::size_t column = 0; column < columns.size(); ++column) {
        EXPECT_EQ(outcome[column], row[3 + column]) << where << columns[column];
      }
      const std::vector<std::string> calls(row.fields.begin() + 3 + columns.size(), row.fields.end());
      EXPECT_EQ(std::vector(outcome.begin() + columns.size(), outcome.end()), calls) << where << "calls";

      // Whatever the ending left behind, a new match of each kind begins afresh.
      for (const auto& [mode, start] : fights) {
        if (mode != fights.begin()->first) play(row);
        script(start);
        heard.clear();
        listen();
        std::string then = where;
        then += "then a new " + mode + " match";
        EXPECT_EQ(flags(), "100") << then;
        EXPECT_EQ(globals().round1Winner, 0) << then;
        EXPECT_EQ(heard, std::vector<std::string>{"soundRoundOne"}) << then;
      }
    } catch (const std::runtime_error& error) {
      ADD_FAILURE() << where << error.what();
    }
  }
}

}  // namespace
}  // namespace core
