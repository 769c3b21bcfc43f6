/*
 * Puts a computer fighter and its opponent in chosen places, lets the computer decide, and
 * compares the state it enters with rows read from text fixtures. The tests go through fighters,
 * rows, placements, gaps, ki and repeated trials; before each decision they draw from a copy of
 * the world's dice and turn the face into a state with outcome. Positions need one frame before
 * footing can be checked, while form, ki, state and pose are set after that frame, just before the
 * decision. Counters by fixture line show that the rows of the first two tables were really
 * played.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/states/shared_states.h"
#include "kinds/computer/decisions.h"
#include "moves/move_states.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// The computer's hover and idle decisions, rolled row by row against the written decision tables. Each roll is
// foretold from a copy of the fight's dice, so a changed face, a swapped face or a die of another size shows.

namespace kinds {
namespace {

using namespace core;

using support::split;

constexpr double floorY = side1Start.y;
constexpr double aloftY = 500;

/// Where the two fighters stand when a decision is taken.
struct Placement {
  // Goes into the failure messages only.
  std::string name;
  bool ownAirborne;
  bool opponentAirborne;
  HeightBand band;  ///< `none` on an edge of the bands.
  // Heights grow downward: an opponent 40 above has a y smaller by 40, which the table writes as
  // aloftY + 40 for the computer itself.
  double ownY;
  double opponentY;
};

// clang-format off
const std::vector<Placement> placements{
    {"both aloft, opponent above",            true,  true,  HeightBand::above, aloftY + 40, aloftY},
    {"both aloft, level",                     true,  true,  HeightBand::level, aloftY,      aloftY},
    {"both aloft, opponent below",            true,  true,  HeightBand::below, aloftY - 40, aloftY},
    {"both aloft, opponent exactly 15 above", true,  true,  HeightBand::none,  aloftY + 15, aloftY},
    {"both aloft, opponent exactly 15 below", true,  true,  HeightBand::none,  aloftY - 15, aloftY},
    {"both standing",                         false, false, HeightBand::level, floorY,      floorY},
    {"opponent standing, below",              true,  false, HeightBand::below, floorY - 40, floorY},
    {"opponent standing, exactly 15 below",   true,  false, HeightBand::none,  floorY - 15, floorY},
    {"opponent standing, level",              true,  false, HeightBand::level, floorY - 12, floorY},
    {"standing, opponent aloft above",        false, true,  HeightBand::above, floorY,      floorY - 40},
    {"standing, opponent aloft 15 above",     false, true,  HeightBand::none,  floorY,      floorY - 15},
    {"standing, opponent aloft level",        false, true,  HeightBand::level, floorY,      floorY - 12},
};
// clang-format on

class ComputerDecisions : public testing::Test, public support::Play {
 protected:
  // Gives states readable names in failures. A move's own name comes first, then the shared
  // states, and any other state is shown as its number.
  std::string nameOf(StateIndex state) {
    // IA_Block reads "unchanged" because the hover and idle test starts its trials in that state.
    const std::map<StateIndex, std::string> shared{{IA_MoveToPlayer, "walk"}, {IA_FlyToPlayer, "fly"},
                                                   {IA_Teleport, "teleport"}, {IA_Ki, "volley"},
                                                   {IA_Block, "unchanged"},   {noState, "nothing"}};
    const moves::MoveState* move = moves::findMoveState(state);
    return move ? std::string(move->routine.name) : shared.contains(state) ? shared.at(state) : std::to_string(state);
  }

  /// Puts the fighters where the placement says, `gap` apart (any gap when it is negative), and lets one frame
  /// measure their footing.
  void place(const Placement& where, double gap) {
    std::ostringstream commands;
    commands << "set p1.x 900; set p1.y " << where.opponentY << "; set p1.xspeed 0; set p1.yspeed 0"
             << (where.opponentAirborne ? "; set p1.state PlayerState_Fly" : "") << "; set p2.x " << side2Start.x
             << "; set p2.y " << where.ownY << "; set p2.xspeed 0; set p2.yspeed 0; set p2.state "
             << (where.ownAirborne ? "IA_Fly" : "IA_Normal");
    // Holds off the timers, so that no decision falls by itself in the measuring frame or between
    // trials.
    for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, 1000);
    script(commands.str() + "; run 1");
    // Shifts the opponent by the error in the gap: at distance 200 with 50 wanted, it moves 150 to
    // the right, toward the computer. The gap depends on height too, so one shift may leave a
    // remainder, which the repeats reduce. A negative gap skips the loop.
    for (int step = 0; step < 4 && gap >= 0; ++step) {
      p1().place({p1().x + p2().distanceToOpponent() - gap, p1().y});
    }
  }

  /// Fails unless the fighters stand where the placement says; `at` names the case.
  void expectPlaced(const Placement& where, double gap, const std::string& at) {
    // A fatal failure in a helper leaves only the helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Without that, a wrong placement would be followed by misleading
    // failures of the decision.
    ASSERT_EQ(p2().opponentBand(), where.band) << at << "placement";
    ASSERT_EQ(p2().grounded, !where.ownAirborne) << at << "placement";
    ASSERT_EQ(p1().grounded, !where.opponentAirborne) << at << "placement";
    if (gap >= 0) {
      ASSERT_NEAR(p2().distanceToOpponent(), gap, 1e-9) << at << "placement";
    }
  }

  // Translates a face of the fixture into the state it leads to for the present computer fighter.
  // Moves and specials are asked of the fighter, so the same word can mean another state after a
  // change of fighter or form.
  StateIndex outcome(const std::string& face, HeightBand band) {
    if (face == "fly") return IA_FlyToPlayer;
    if (face == "walk") return IA_MoveToPlayer;
    if (face == "teleport") return IA_Teleport;
    if (face == "volley") return IA_Ki;
    if (face == "charge") return p2().moves.charge;
    if (face == "transform") return p2().moves.transform;
    if (face == "special4") return p2().special(4);
    // This face depends on height: an opponent above gives special 1, a level one special 2, one
    // below special 3. On an edge of the bands it gives noState.
    if (face == "band") {
      switch (band) {
        case HeightBand::above: return p2().special(1);
        case HeightBand::level: return p2().special(2);
        case HeightBand::below: return p2().special(3);
        default: return noState;
      }
    }
    if (face == "attack") return p2().moves.attack;
    if (face == "airattack") return p2().moves.airattack;
    if (face == "flyattack") return p2().moves.flyattack;
    if (face == "guard") return IA_Block;
    if (face == "airGuard") return IA_AirBlock;
    if (face == "none") return noState;
    // A misspelled face stops the test instead of passing for a decision that does nothing.
    throw std::invalid_argument("no outcome " + face);
  }
};

TEST_F(ComputerDecisions, EveryRowOfTheHoverAndIdleDiceForEveryFighter) {
  const std::string file = "computer_decisions.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  // Catches a fixture that was cut short, which would otherwise play few cases and pass.
  ASSERT_GT(rows.size(), 100u);
  std::map<Character, std::vector<const support::FixtureRow*>> rowsOf;
  for (const support::FixtureRow& row : rows) {
    // The columns are fighters, decision, form, ki values, the opponent's footing, gaps, the die's
    // faces and the faces of a second die.
    ASSERT_EQ(row.size(), 8u) << file << ":" << row.line;
    // A row may name several fighters and is then played for each. The pointers stay good because
    // rows is const and outlives the map.
    for (const std::string& who : split(row[0], ',')) rowsOf[support::characterNamed(who, row.where())].push_back(&row);
  }
  ASSERT_EQ(rowsOf.size(), static_cast<std::size_t>(characterCount)) << "every fighter has its rows";

  // Repeated so that different faces come up; the fixed seed gives each fighter the same rolls in
  // each run.
  constexpr int rollsPerCase = 24;
  std::map<int, int> rolled;  // by fixture line
  for (const auto& [character, itsRows] : rowsOf) {
    script("seed 7");
    begin(Character::Plom, character, Controller::computer);
    for (const support::FixtureRow* row : itsRows) {
      const support::FixtureRow& r = *row;
      const std::string& decision = r[1];
      const int slot = decision == "hover" ? hoverDecisionTimer : idleDecisionTimer;
      // One entry a face, so a face that is listed twice comes up twice as often.
      const std::vector<std::string> die = split(r[6], ',');
      // A dash stands for no second die.
      const std::vector<std::string> again = r[7] == "-" ? std::vector<std::string>{} : split(r[7], ',');
      const std::vector<double> gaps = [&] {
        std::vector<double> found;
        // A star means that the gap does not matter; -1 tells place and expectPlaced to leave it
        // alone.
        for (const std::string& gap : split(r[5], ',')) found.push_back(gap == "*" ? -1 : support::real(gap, r));
        return found;
      }();
      for (const Placement& where : placements) {
        // The row fixes the opponent's footing only; the computer is tried both in the air and on
        // the ground.
        if (where.opponentAirborne != (r[4] == "airborne")) continue;
        for (const double gap : gaps) {
          place(where, gap);
          std::ostringstream named;
          named << file << ":" << r.line << " " << p2().kind().name << " " << decision << " form " << r[2] << ", "
                << where.name;
          if (gap >= 0) named << ", gap " << gap;
          named << ": ";
          const std::string at = named.str();
          ASSERT_NO_FATAL_FAILURE(expectPlaced(where, gap, at));
          for (const std::string& ki : split(r[3], ',')) {
            for (int trial = 0; trial < rollsPerCase; ++trial) {
              // The form must be set before outcome is asked, as the specials can depend on it.
              // State and pose are reset too, because the previous trial's decision has changed
              // them.
              p2().form = r.whole(2);
              p2().ki = support::real(ki, r);
              p2().state = IA_Block;
              p2().action = Pose::idle;
              // A copy by value, taken right before the decision: drawing from it leaves the
              // world's dice where decide will find them.
              engine::Random dice = world().random;
              // Both bounds can be rolled, so three faces need 0 to 2. Another range could give
              // another number from the same dice.
              const int roll = dice.integer(0, static_cast<int>(die.size()) - 1);
              StateIndex expected = outcome(die[roll], where.band);
              std::string field = "die[" + std::to_string(roll) + "] " + die[roll];
              // The second die is thrown only when the band face finds no band, for example with
              // the opponent exactly 15 above. A face "none" ends the decision without a second
              // throw.
              if (expected == noState && die[roll] == "band" && !again.empty()) {
                const int second = dice.integer(0, static_cast<int>(again.size()) - 1);
                expected = outcome(again[second], where.band);
                field = "again[" + std::to_string(second) + "] " + again[second];
              }
              // A decision for nothing leaves the fighter in the state set above.
              if (expected == noState) expected = IA_Block;
              decide(p2(), slot);
              ASSERT_EQ(nameOf(p2().state), nameOf(expected)) << at << "ki " << ki << ", " << field;
              // Holds even if the state stayed the same.
              ASSERT_EQ(p2().action, Pose::flinch) << at << "the pose it leaves for the next state's entry work";
              ++rolled[r.line];
            }
          }
        }
      }
    }
  }
  // A row whose conditions fit no placement would otherwise go unnoticed; a line that is missing
  // from the map counts as 0.
  for (const support::FixtureRow& row : rows)
    EXPECT_GT(rolled[row.line], 0) << file << ":" << row.line << " never rolled";
}

TEST_F(ComputerDecisions, TheEndOfAChargeAndTheRecoveryForEveryFighter) {
  const std::string file = "computer_charge_recovery.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  ASSERT_EQ(rows.size(), 11u);
  constexpr int rollsPerCase = 6;
  std::map<int, int> decided;  // by fixture line
  for (int character = 0; character < characterCount; ++character) {
    script("seed 11");
    begin(Character::Plom, static_cast<Character>(character), Controller::computer);
    for (const support::FixtureRow& r : rows) {
      // The columns are charge or recovery, gaps, own footing, the opponent's footing, band, ki
      // values, outcomes and the jump's speed.
      ASSERT_EQ(r.size(), 8u) << file << ":" << r.line;
      const bool charge = r[0] == "charge";
      const std::vector<std::string> faces = split(r[6], '|');
      // A star means any ki, which is tried at both ends, full and empty.
      const std::vector<std::string> kis = r[5] == "*" ? std::vector<std::string>{"100", "0"} : split(r[5], ',');
      for (const Placement& where : placements) {
        // A placement is played only if it meets the row's conditions; a star accepts either
        // footing.
        if (r[2] != "*" && where.ownAirborne != (r[2] == "airborne")) continue;
        if (r[3] != "*" && where.opponentAirborne != (r[3] == "airborne")) continue;
        if (r[4] == "level" && where.band != HeightBand::level) continue;
        // The edges of the bands count as not level, so a placement exactly 15 apart is played for
        // these rows.
        if (r[4] == "notLevel" && where.band == HeightBand::level) continue;
        for (const std::string& gapText : split(r[1], ',')) {
          const double gap = support::real(gapText, r);
          place(where, gap);
          std::ostringstream named;
          named << file << ":" << r.line << " " << p2().kind().name << " " << r[0] << ", " << where.name << ", gap "
                << gapText << ": ";
          const std::string at = named.str();
          ASSERT_NO_FATAL_FAILURE(expectPlaced(where, gap, at));
          for (const std::string& ki : kis) {
            for (int trial = 0; trial < rollsPerCase; ++trial) {
              // Each decision starts from the state it belongs to: the end of a charge from the
              // charge move, the recovery from IA_Ki.
              const StateIndex before = charge ? p2().moves.charge : IA_Ki;
              p2().ki = support::real(ki, r);
              p2().state = before;
              p2().action = Pose::idle;
              // Cleared so that a speed found afterwards can only come from this decision.
              p2().yspeed = 0;
              engine::Random dice = world().random;
              // A single outcome is certain and is taken without a throw.
              const int pick = faces.size() > 1 ? dice.integer(0, static_cast<int>(faces.size()) - 1) : 0;
              StateIndex expected = outcome(faces[pick], where.band);
              // Nothing decided means staying in the charge or in IA_Ki, not in IA_Block as in the
              // test above.
              if (expected == noState) expected = before;
              decide(p2(), charge ? chargeTimer : recoveryTimer);
              const std::string field = "ki " + ki + ", outcome " + faces[pick];
              ASSERT_EQ(nameOf(p2().state), nameOf(expected)) << at << field;
              // The end of a charge keeps the idle pose even when it changes the state, while the
              // recovery sets the flinch pose.
              ASSERT_EQ(p2().action, charge ? Pose::idle : Pose::flinch)
                  << at << field << ": the pose " << (charge ? "is left alone" : "is left for the entry work");
              // A dash means no jump, so the speed must still be exactly 0.
              ASSERT_EQ(p2().yspeed, r[7] == "-" ? 0.0 : r.real(7)) << at << field << ", jump";
              ++decided[r.line];
            }
          }
        }
      }
    }
  }
  for (const support::FixtureRow& row : rows) {
    EXPECT_GE(decided[row.line], characterCount) << file << ":" << row.line << " not decided by every fighter";
  }
}

TEST_F(ComputerDecisions, TheApproachesAttackNearAndPunishACharge) {
  const std::string file = "computer_approach.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  ASSERT_GT(rows.size(), 30u);
  constexpr int rollsPerCase = 12;
  for (const Character character : {Character::Tavlo, Character::Vexa, Character::Dravik}) {
    script("seed 13");
    begin(Character::Plom, character, Controller::computer);
    for (const support::FixtureRow& r : rows) {
      // The columns are walk or fly, near or not, own footing, the opponent's footing, ki values,
      // form and outcomes.
      ASSERT_EQ(r.size(), 7u) << file << ":" << r.line;
      const int form = r[5] == "*" ? 0 : r.whole(5);
      // The chosen fighters have different numbers of forms; a row for a form that this one lacks
      // does not apply to it.
      if (form > p2().formMax) continue;
      const bool onFoot = r[0] == "walk";
      const bool near = r[1] == "near";
      const bool ownAirborne = r[2] == "airborne";
      const bool opponentAirborne = r[3] == "airborne";
      // Level, or nearly: the footings decide the heights.
      const double ownY = ownAirborne && opponentAirborne ? aloftY : ownAirborne ? floorY - 12 : floorY;
      // Two in the air share the height 500. If one stands, the other hovers 12 above the floor,
      // which still counts as level but not as standing.
      const double opponentY = ownAirborne && opponentAirborne ? aloftY : opponentAirborne ? floorY - 12 : floorY;
      std::ostringstream commands;
      commands << "set p1.x 900; set p1.y " << opponentY << "; set p1.xspeed 0; set p1.yspeed 0; set p1.state "
               << (opponentAirborne ? "PlayerState_Fly" : "PlayerState_Normal") << "; set p2.x " << side2Start.x
               << "; set p2.y " << ownY << "; set p2.xspeed 0; set p2.yspeed 0; set p2.state IA_Fly";
      for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, 1000);
      script(commands.str() + "; run 1");
      std::ostringstream named;
      named << file << ":" << r.line << " " << p2().kind().name << " " << r[0] << " " << r[1] << ", " << r[2]
            << " against " << r[3] << ", form " << form << ": ";
      const std::string at = named.str();
      ASSERT_EQ(p2().grounded, !ownAirborne) << at << "placement";
      ASSERT_EQ(p1().grounded, !opponentAirborne) << at << "placement";
      if (near) {
        // Closes the gap to 20 after the measuring frame. One shift is enough here, as the
        // assertion below confirms.
        p1().place({p1().x + p2().distanceToOpponent() - 20, p1().y});
        ASSERT_NEAR(p2().distanceToOpponent(), 20, 1e-9) << at << "placement";
      } else {
        // Set after the last frame before the decision, so the opponent is still in its charge
        // when the approach looks at it. No frame follows the shift upward either, so it cannot
        // fall back.
        p1().state = p1().moves.charge;
        if (onFoot) p1().place({p1().x, p1().y - 1});  // higher by any amount
      }
      const StateIndex approach = onFoot ? IA_MoveToPlayer : IA_FlyToPlayer;
      const std::vector<std::string> faces = split(r[6], '|');
      for (const std::string& ki : r[4] == "*" ? std::vector<std::string>{"100"} : split(r[4], ',')) {
        for (int trial = 0; trial < rollsPerCase; ++trial) {
          // Renewed in each trial, since an attack in the last one has replaced the approach and
          // may have changed the ki.
          p2().state = approach;
          p2().ki = support::real(ki, r);
          p2().form = form;
          engine::Random dice = world().random;
          const int pick = faces.size() > 1 ? dice.integer(0, static_cast<int>(faces.size()) - 1) : 0;
          const std::string& face = faces[pick];
          // "none" means that the approach goes on. The two special2of faces name the first
          // argument of moves.special themselves, so they do not follow the form that is set. The
          // rest go through outcome as level, which the heights above ensure.
          const StateIndex expected = face == "none"          ? approach
                                      : face == "special2of0" ? p2().moves.special(0, 2)
                                      : face == "special2of1" ? p2().moves.special(1, 2)
                                                              : outcome(face, HeightBand::level);
          // Calls the state's own function instead of running a frame, so movement, timers and the
          // opponent's step cannot disturb the result.
          findSharedState(approach)(p2());
          ASSERT_EQ(nameOf(p2().state), nameOf(expected)) << at << "ki " << ki << ", outcome " << face;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kinds
