#include <gtest/gtest.h>

#include <algorithm>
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

// Every way a round can end, in each mode and in each round, against the written rules, which must hold each case
// once: the falls are dealt by the debug keys after plain earlier rounds, which the game must have written as the line
// names them, and the room that follows, the round flags and winners, the result banners, the adverts, the music and
// the director's voices are compared with the fixture. After each ending a new match of every mode must begin at
// round one.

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

/// The earlier rounds before an ending, as the fixture writes them: "-" for none. A match goes to the first side to win
/// two rounds, so every history that leaves it undecided is written; of the tournament, a bout that follows one won
/// ("1"), and the last bout, with nobody left to come.
std::vector<std::string> histories(const std::string& mode) {
  if (mode == "tournament") return {"-", "1", "last"};
  std::vector<std::string> undecided{""};
  for (std::size_t at = 0; at < undecided.size(); ++at) {
    for (const char winner : {'1', '2'}) {
      const std::string next = undecided[at] + winner;
      if (std::ranges::count(next, winner) < 2) undecided.push_back(next);
    }
  }
  undecided.front() = "-";
  return undecided;
}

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

  /// The earlier bouts of a tournament as the game has written them, in the fixture's words. Its queue holds the
  /// opponents still to come; every computer fighter that is neither there nor on the stage has been beaten, and since
  /// every earlier bout was won, those must be the ones met before.
  std::string tournamentHistory(const std::set<const engine::Kind*>& met) {
    std::set<const engine::Kind*> beaten;
    for (int character = 0; character < characterCount; ++character) {
      beaten.insert(&kindOf(static_cast<Character>(character), Controller::computer).kind);
    }
    beaten.erase(&p2().kind());
    const std::vector<const FighterKind*>& left = globals().enemiesSurvival;
    for (const FighterKind* opponent : left) {
      if (beaten.erase(&opponent->kind) == 0) {
        return "a queue that holds " + std::string(opponent->kind.name) + " on the stage or twice";
      }
    }
    if (beaten != met) return std::to_string(beaten.size()) + " beaten, of the " + std::to_string(met.size()) + " met";
    if (left.empty()) return "last";
    return beaten.empty() ? "-" : std::string(beaten.size(), '1');
  }

  /// The earlier rounds of a match as the game has written them, in the fixture's words.
  std::string matchHistory() {
    const Globals& now = globals();
    const std::map<std::string, std::size_t> roundsPlayed{{"100", 0}, {"010", 1}, {"001", 2}};
    const auto rounds = roundsPlayed.find(flags());
    if (rounds == roundsPlayed.end()) return "round flags " + flags();
    const int winners[]{now.round1Winner, now.round2Winner};
    std::string written;
    for (std::size_t round = 0; round < rounds->second; ++round) written += std::to_string(winners[round]);
    return written.empty() ? "-" : written;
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
    // The last bout of a tournament follows a win over every other computer fighter.
    const std::string earlier = before == "-" ? "" : before == "last" ? std::string(characterCount - 1, '1') : before;
    std::set<const engine::Kind*> met;
    for (const char winner : earlier) {
      expectFight("for an earlier round");
      run(introFrames);
      met.insert(&p2().kind());
      fell(winner == '1' ? "2" : "1");
      finishRound();
    }
    expectFight("after the earlier rounds");
    played = mode == "tournament" ? tournamentHistory(met) : matchHistory();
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
  std::string played;  ///< The earlier rounds of the last case played, as the game has written them.
};

/// A case as the fixture names it: "versus 12 both-fall".
std::string caseName(const std::string& mode, const std::string& before, const std::string& ending) {
  std::string name = mode;
  for (const std::string* part : {&before, &ending}) name.append(" ").append(*part);
  return name;
}

/// Fails, naming the line or the case, unless the fixture holds every case once: each mode with each history of its
/// own and each ending.
void expectEveryCaseOnce(const std::vector<support::FixtureRow>& rows) {
  std::map<std::string, std::string> lineOf;
  for (const auto& [mode, start] : fights) {
    for (const std::string& before : histories(mode)) {
      for (const auto& [ending, falls] : endings) lineOf[caseName(mode, before, ending)];
    }
  }
  for (const support::FixtureRow& row : rows) {
    const auto found = lineOf.find(caseName(row[0], row[1], row[2]));
    if (found == lineOf.end()) {
      ADD_FAILURE() << row.where() << ": no case " << caseName(row[0], row[1], row[2]);
    } else if (!found->second.empty()) {
      ADD_FAILURE() << row.where() << ": the case " << found->first << " is on " << found->second << " already";
    } else {
      found->second = row.where();
    }
  }
  for (const auto& [name, where] : lineOf) {
    if (where.empty()) ADD_FAILURE() << "no line for the case " << name;
  }
}

TEST_F(RoundEnds, EveryEndingLeadsWhereItsLineSaysAndANewMatchStartsAtRoundOne) {
  const auto rows = support::readFixture(CORE_FIXTURES "/round_ends.txt");
  expectEveryCaseOnce(rows);
  ASSERT_FALSE(HasFailure()) << "the cases are played once each stands in the fixture once";
  ASSERT_EQ(rows.size(), 91u) << "seven endings in five rounds of a match of each kind and three tournament bouts";
  for (const support::FixtureRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line) + " (" + row[0] + " " + row[1] + " " + row[2] + "): ";
    try {
      const std::vector<std::string> outcome = play(row);
      EXPECT_EQ(played, row[1]) << where << "the earlier rounds as the game has written them";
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
