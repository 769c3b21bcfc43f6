#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "soak/run.h"
#include "support/names.h"
#include "support/play.h"

namespace {

using core::Character;
using core::Controller;

// The random player's rules, written here and not read from the soak, so that a rule broken there fails here.

/// The longest that a press holds down what it pressed.
constexpr long long longestPress = 70;
/// Each side's charge key, which a player holds for as long as it likes while it charges, and its attack key, which a
/// brawl holds and lets go of at random. Everything else is put down by presses only.
const std::string charge[2] = {"key Y", "key L"};
const std::string attack[2] = {"key R", "key J"};

/// A key, pad button, pointer or finger held down by a line of a script, from the frame of that line to the frame of
/// the first line after it that lets the same one go: a press lets go of exactly what it put down.
struct Hold {
  std::string what;  ///< The line that put it down, without its last word.
  long long from = 0;
  long long to = 0;
  bool letGo = true;  ///< Or still down where the script ends, at `to`.
};

std::vector<Hold> holdsIn(const std::string& script) {
  std::istringstream lines(script);
  std::map<std::string, long long> down;
  std::vector<Hold> holds;
  long long frame = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("run ")) {
      frame += std::stoll(line.substr(4));
    } else if (line.ends_with(" down")) {
      down.try_emplace(line.substr(0, line.size() - 5), frame);
    } else if (line.ends_with(" up")) {
      if (const auto held = down.find(line.substr(0, line.size() - 3)); held != down.end()) {
        holds.push_back({held->first, held->second, frame});
        down.erase(held);
      }
    }
  }
  for (const auto& [what, from] : down) holds.push_back({what, from, frame, false});
  return holds;
}

std::string shown(const Hold& hold) {
  return hold.what + " from frame " + std::to_string(hold.from) + (hold.letGo ? " to " : " to the end, ") +
         std::to_string(hold.to);
}

/// How many holds were refused, and the first few of them.
std::string firstOf(const std::vector<std::string>& refused) {
  std::string listed = std::to_string(refused.size()) + " refused";
  for (std::size_t shown = 0; shown < std::min<std::size_t>(refused.size(), 5); ++shown) {
    listed += "\n  " + refused[shown];
  }
  return listed;
}

struct PlayedCase {
  const char* what;
  std::uint64_t seed;
  /// No fight for a wander.
  std::optional<Character> side1;
  Character side2 = Character::Tavlo;
  Controller opposing = Controller::side2;
};

void PrintTo(const PlayedCase& played, std::ostream* out) {
  *out << played.what;
}

soak::Plan planOf(const PlayedCase& played) {
  if (!played.side1) return {.seed = played.seed};
  return {.seed = played.seed,
          .side1 = &core::kindOf(*played.side1, Controller::side1),
          .side2 = &core::kindOf(played.side2, played.opposing)};
}

/// Long enough for a few dozen changes of mood.
constexpr long long framesPlayed = 6000;

class RandomPlayer : public testing::TestWithParam<PlayedCase> {};

// Whatever a press puts down it lets go of in time, and the charge key is let go of at every change of its player's
// mood, so that no charge outlasts the mood in which it began. Each is measured on what the players did.
TEST_P(RandomPlayer, LetsGoInTime) {
  const soak::Played played = soak::playUpTo(planOf(GetParam()), framesPlayed);
  ASSERT_EQ(played.failure, "");
  std::vector<std::string> pressedTooLong;
  std::vector<std::string> chargedThroughAMood;
  int presses = 0;
  int chargesEndedByAMood = 0;
  for (const Hold& hold : holdsIn(played.script)) {
    for (int side = 0; side < 2; ++side) {
      if (hold.what != charge[side]) continue;
      for (const long long change : played.moodChanges[side]) {
        if (hold.from < change && (change < hold.to || !hold.letGo)) {
          chargedThroughAMood.push_back(shown(hold) + ", through the change of mood in frame " +
                                        std::to_string(change));
        }
        if (hold.from < change && hold.to == change && hold.letGo) ++chargesEndedByAMood;
      }
    }
    if (std::ranges::count(charge, hold.what) + std::ranges::count(attack, hold.what) > 0) continue;
    ++presses;
    if (hold.to - hold.from > longestPress) pressedTooLong.push_back(shown(hold));
  }
  EXPECT_TRUE(pressedTooLong.empty()) << firstOf(pressedTooLong);
  EXPECT_TRUE(chargedThroughAMood.empty()) << firstOf(chargedThroughAMood);
  // Else the checks would have had nothing to see.
  EXPECT_GT(presses, 100);
  EXPECT_GT(chargesEndedByAMood, 0) << "the charge was never held at a change of mood";
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomPlayer,
                         testing::Values(PlayedCase{"versus", 11, Character::Tavlo, Character::Vexa},
                                         PlayedCase{"againstTheComputer", 12, Character::Pemric, Character::Tavlo,
                                                    Controller::computer},
                                         PlayedCase{"wander", 13, std::nullopt}),
                         [](const auto& played) { return std::string(played.param.what); });

// A human's charge played directly is held for a second and then let go of.
TEST(RandomPlayer, HoldsADirectedChargeForASecond) {
  for (const char* move : {"PlayerState_TavloCharge", "EnemyState_TavloAirCharge"}) {
    const soak::Played played = soak::playUpTo(soak::directedPlan(support::moveStateNamed(move).routine.index), 10'000);
    ASSERT_EQ(played.failure, "") << move;
    std::vector<std::string> held;
    for (const Hold& hold : holdsIn(played.script)) held.push_back(shown(hold));
    const std::string key = move[0] == 'P' ? charge[0] : charge[1];
    const long long from = support::Play::introFrames;
    EXPECT_EQ(held, std::vector<std::string>{shown({key, from, from + core::fightFrameRate})}) << move;
  }
}

}  // namespace
