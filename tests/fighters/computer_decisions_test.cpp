/*
 * Checks the computer's choices against a text table whose rows give fighters, decision, form, ki,
 * footing, gaps and one or two dice. For a matching row and placement the test positions both
 * fighters, confirms the measured band, footing and gap, then rolls repeatedly. Before a roll it
 * copies the world's dice and works out the expected state from the copy; decide() then draws from
 * the real dice and must arrive at the same state.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "fighters/computer/decisions.h"
#include "moves/move_states.h"
#include "support/fixture.h"
#include "support/play.h"

// The computer's hover and idle decisions, rolled row by row against the written decision tables. Each roll is
// foretold from a copy of the fight's dice, so a changed face, a swapped face or a die of another size shows.

namespace fighters {
namespace {

using namespace core;

// Empty text gives no parts, and a separator at the very end adds no empty last part.
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::istringstream list(text);
  for (std::string part; std::getline(list, part, by);) parts.push_back(part);
  return parts;
}

// Looks of later forms are passed over, so a row must use the prefix of form 0. An unknown name
// throws and fails the test.
Character characterNamed(const std::string& name) {
  for (const LookInfo& look : looks)
    if (look.form == 0 && look.spritePrefix == name) return look.character;
  throw std::invalid_argument("no fighter " + name);
}

/// Where the two fighters stand when a decision is taken.
struct Placement {
  std::string name;
  bool opponentAirborne;
  HeightBand band;  ///< `none` on an edge of the bands.
  double rise;      ///< How far the opponent stands above the computer; the computer hovers unless it stands.
};

// The band is expected to be none at exactly 15 either way, so both edges are outside the three
// bands.
const std::vector<Placement> placements{
    {"opponent aloft, above", true, HeightBand::above, 40},
    {"opponent aloft, level", true, HeightBand::level, 0},
    {"opponent aloft, below", true, HeightBand::below, -40},
    {"opponent aloft, exactly 15 above", true, HeightBand::none, 15},
    {"opponent aloft, exactly 15 below", true, HeightBand::none, -15},
    {"both standing", false, HeightBand::level, 0},
    {"opponent standing, below", false, HeightBand::below, -40},
    {"opponent standing, exactly 15 below", false, HeightBand::none, -15},
};

class ComputerDecisions : public testing::Test, public support::Play {
 protected:
  std::string nameOf(StateIndex state) {
    const std::map<StateIndex, std::string> shared{{IA_MoveToPlayer, "walk"}, {IA_FlyToPlayer, "fly"},
                                                   {IA_Teleport, "teleport"}, {IA_Ki, "volley"},
                                                   {IA_Block, "unchanged"},   {noState, "nothing"}};
    const moves::MoveState* move = moves::findMoveState(state);
    // A move's own name comes first, then the shared states, then the bare number, so an
    // unexpected state can still be read in a failure.
    return move ? std::string(move->routine.name) : shared.contains(state) ? shared.at(state) : std::to_string(state);
  }

  /// Puts the fighters where the placement says, `gap` apart (any gap when it is negative), and lets one frame
  /// measure their footing.
  void place(const Placement& where, double gap) {
    constexpr double aloft = 500;
    const double opponentY = where.opponentAirborne ? aloft : side1Start.y;
    // Y grows downwards: a rise of 40 puts the computer at 540 when the opponent is at 500, so the
    // opponent is above it.
    const double ownY = opponentY + where.rise;
    const bool standing = !where.opponentAirborne && where.rise == 0;
    std::ostringstream commands;
    commands << "set p1.x 900; set p1.y " << opponentY << "; set p1.xspeed 0; set p1.yspeed 0"
             << (where.opponentAirborne ? "; set p1.state PlayerState_Fly" : "") << "; set p2.x " << side2Start.x
             << "; set p2.y " << ownY << "; set p2.xspeed 0; set p2.yspeed 0; set p2.state "
             << (standing ? "IA_Normal" : "IA_Fly");
    // Puts the timers far off, so that no decision of the computer's own falls into the frame run
    // below.
    for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, 1000);
    script(commands.str() + "; run 1");
    // Moves the opponent right by the excess distance, which takes the computer to be on its
    // right: at 300 apart with a gap of 100 it moves by 200. The distance is measured anew in each
    // pass, and once it fits, further passes change nothing.
    for (int step = 0; step < 4 && gap >= 0; ++step) {
      p1().place({p1().x + p2().distanceToOpponent() - gap, p1().y});
    }
  }

  // Moves and specials are read from the fighter as it is now, so its form must be set before this
  // is called.
  StateIndex outcome(const std::string& face, HeightBand band) {
    if (face == "fly") return IA_FlyToPlayer;
    if (face == "walk") return IA_MoveToPlayer;
    if (face == "teleport") return IA_Teleport;
    if (face == "volley") return IA_Ki;
    if (face == "charge") return p2().moves.charge;
    if (face == "transform") return p2().moves.transform;
    if (face == "special4") return p2().special(4);
    // The one face that depends on the placement. On an edge of the bands it gives no state, which
    // can lead to the second die.
    if (face == "band") {
      switch (band) {
        case HeightBand::above: return p2().special(1);
        case HeightBand::level: return p2().special(2);
        case HeightBand::below: return p2().special(3);
        default: return noState;
      }
    }
    if (face == "none") return noState;
    throw std::invalid_argument("no outcome " + face);
  }
};

TEST_F(ComputerDecisions, EveryRowOfTheHoverAndIdleDiceForEveryFighter) {
  const std::string file = "computer_decisions.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  // An empty or cut-off table would otherwise let the loops below pass without testing anything.
  ASSERT_GT(rows.size(), 100u);
  std::map<Character, std::vector<const support::FixtureRow*>> rowsOf;
  for (const support::FixtureRow& row : rows) {
    ASSERT_EQ(row.size(), 8u) << file << ":" << row.line;
    // A row may name several fighters. The map keeps pointers into rows, so rows must not change
    // from here on.
    for (const std::string& who : split(row[0], ',')) rowsOf[characterNamed(who)].push_back(&row);
  }
  ASSERT_EQ(rowsOf.size(), static_cast<std::size_t>(characterCount)) << "every fighter has its rows";

  constexpr int rollsPerCase = 24;
  for (const auto& [character, itsRows] : rowsOf) {
    // Seeding for each fighter makes its rolls independent of how many rolls the fighters before
    // it used.
    script("seed 7");
    begin(Character::Plom, character, Controller::computer);
    for (const support::FixtureRow* row : itsRows) {
      const support::FixtureRow& r = *row;
      const std::string& decision = r[1];
      const int slot = decision == "hover" ? hoverDecisionTimer : idleDecisionTimer;
      const std::vector<std::string> die = split(r[6], ',');
      const std::vector<std::string> again = r[7] == "-" ? std::vector<std::string>{} : split(r[7], ',');
      const std::vector<double> gaps = [&] {
        std::vector<double> found;
        // A star stands for any distance and becomes -1, which place() and the gap check both
        // skip.
        for (const std::string& gap : split(r[5], ',')) found.push_back(gap == "*" ? -1 : std::stod(gap));
        return found;
      }();
      for (const Placement& where : placements) {
        if (where.opponentAirborne != (r[4] == "airborne")) continue;
        for (const double gap : gaps) {
          place(where, gap);
          const std::string at = file + ":" + std::to_string(r.line) + " " + std::string(p2().kind().name) + " " +
                                 decision + " form " + r[2] + ", " + where.name +
                                 (gap >= 0 ? ", gap " + r[5] : std::string()) + ": ";
          // Checked before rolling, so that a wrong set-up is not mistaken for a wrong decision.
          ASSERT_EQ(p2().opponentBand(), where.band) << at << "placement";
          ASSERT_EQ(p1().grounded, !where.opponentAirborne) << at << "placement";
          if (gap >= 0) {
            ASSERT_NEAR(p2().distanceToOpponent(), gap, 1e-9) << at << "placement";
          }
          for (const std::string& ki : split(r[3], ',')) {
            for (int trial = 0; trial < rollsPerCase; ++trial) {
              p2().form = std::stoi(r[2]);
              p2().ki = std::stod(ki);
              // Reset for each trial, since the last decision may have changed it. IA_Block also
              // serves as the mark of a roll that chose nothing.
              p2().state = IA_Block;
              p2().action = Pose::idle;
              // The copy must be taken after the placement's frame and right before decide(): a
              // draw in between would put the two sequences out of step.
              engine::Random dice = world().random;
              // Both bounds can be rolled, so six faces need 0 to 5. A face listed twice comes up
              // twice as often.
              const int roll = dice.integer(0, static_cast<int>(die.size()) - 1);
              StateIndex expected = outcome(die[roll], where.band);
              std::string field = "die[" + std::to_string(roll) + "] " + die[roll];
              // Just a band face without a move rolls again. A plain none ends the decision, and
              // drawing a second number for it would spoil the forecast for the next trial.
              if (expected == noState && die[roll] == "band" && !again.empty()) {
                const int second = dice.integer(0, static_cast<int>(again.size()) - 1);
                expected = outcome(again[second], where.band);
                field = "again[" + std::to_string(second) + "] " + again[second];
              }
              if (expected == noState) expected = IA_Block;
              decide(p2(), slot);
              ASSERT_EQ(nameOf(p2().state), nameOf(expected)) << at << "ki " << ki << ", " << field;
              ASSERT_EQ(p2().action, Pose::flinch) << at << "the pose it leaves for the next state's entry work";
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace fighters
