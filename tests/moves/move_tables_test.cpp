#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "moves/melee_table.h"
#include "moves/move_states.h"
#include "support/fixture.h"
#include "support/names.h"

// The move tables of the 54 fighter kinds against their written records.

namespace {

using core::MoveTable;
using core::StateIndex;

struct Kind {
  const core::FighterKind* kind;
  std::set<std::string> fields;
  bool hasNamedSpecial4Hold = false;  ///< Such as `pemricspecial4hold`, beside a `special4hold` that no special enters.
};

/// The form and number of a field `form0special1` .. `form2special4`, or of a hold field `special1hold` ..
/// `special4hold` (form -1), or nothing.
std::optional<std::pair<int, int>> specialField(std::string_view field) {
  const auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : -1; };
  if (field.size() == 13 && field.starts_with("form") && field.substr(5, 7) == "special" && digit(field[4]) >= 0 &&
      digit(field[12]) >= 0) {
    return std::pair{digit(field[4]), digit(field[12])};
  }
  if (field.size() == 12 && field.starts_with("special") && field.ends_with("hold") && digit(field[7]) >= 0) {
    return std::pair{-1, digit(field[7])};
  }
  return std::nullopt;
}

/// A second special-4 hold field, named by the character, such as `pemricspecial4hold`.
bool isNamedHold(std::string_view field) {
  return field.ends_with("special4hold") && field != "special4hold";
}

/// The hold that special `number` enters, as the game holds it.
StateIndex holdOf(const core::FighterKind& kind, int number) {
  const StateIndex own = moves::moveTableOf(kind).ownHold(number);
  return own != core::noState ? own : core::sharedStates[kind.controller].hold(number);
}

TEST(MoveTables, EveryFieldOfEveryFighterKindHoldsItsWrittenStateIndex) {
  const auto rows = support::readFixture(std::string(MOVE_FIXTURES) + "/move_tables.txt");
  std::map<std::string, Kind> kinds;
  for (const support::FixtureRow& row : rows) {
    Kind& kind = kinds[row[0]];
    kind.fields.insert(row[1]);
    if (isNamedHold(row[1])) kind.hasNamedSpecial4Hold = true;
  }
  EXPECT_EQ(kinds.size(), core::fighterKinds.size());

  for (const support::FixtureRow& row : rows) {
    const std::string where = "move_tables.txt:" + std::to_string(row.line) + " " + row[0] + ", " + row[1];
    const core::FighterKind* kind = core::findFighterKind(row[0]);
    ASSERT_NE(kind, nullptr) << where;
    const MoveTable& table = moves::moveTableOf(*kind);
    const std::string& field = row[1];
    const int expected = row.whole(2);
    const std::string& routine = row[3];
    const auto numbered = specialField(field);

    int actual = 0;
    if (field == "number") {
      actual = static_cast<int>(kind - core::fighterKinds.data());
    } else if (field == "formMax") {
      actual = core::formMaxOf(kind->character);
    } else if (const support::MoveField move = support::findMoveField(field)) {
      actual = table.*move;
    } else if (numbered && numbered->first >= 0) {
      actual = table.special(numbered->first, numbered->second);
    } else if (numbered) {
      const int number = numbered->second;
      // Where the record keeps a second special-4 hold, its `special4hold` stays the shared one and is never entered.
      actual = number == 4 && kinds[row[0]].hasNamedSpecial4Hold ? core::sharedStates[kind->controller].hold(4)
                                                                 : holdOf(*kind, number);
    } else if (isNamedHold(field)) {
      actual = table.ownHold(4);
    } else {
      ADD_FAILURE() << where << ": no such field";
      continue;
    }
    EXPECT_EQ(actual, expected) << where;

    if (routine == "shared") {
      EXPECT_TRUE(core::sharedStates[kind->controller].isHold(expected)) << where << ": routine";
    } else if (routine != "-") {
      const moves::MoveState* state = moves::findMoveState(expected);
      ASSERT_NE(state, nullptr) << where << ": routine";
      EXPECT_EQ(state->routine.name, routine) << where << ": routine";
    }
  }
}

TEST(MoveTables, TheWrittenRecordsNameEveryFieldThatAFighterKindCanReach) {
  std::map<std::string, std::set<std::string>> fields;
  for (const support::FixtureRow& row : support::readFixture(std::string(MOVE_FIXTURES) + "/move_tables.txt")) {
    fields[row[0]].insert(row[1]);
  }
  for (const core::FighterKind& kind : core::fighterKinds) {
    const std::set<std::string>& named = fields[std::string(kind.kind.name)];
    const bool computer = kind.controller == core::Controller::computer;
    std::vector<std::string> wanted{"number", "formMax", "transform", computer ? "Charge" : "charge"};
    if (!computer) wanted.emplace_back("aircharge");
    for (int move = 0; move < moves::meleeMoveCount; ++move) {
      wanted.push_back(support::moveFieldName(static_cast<moves::Move>(move)));
    }
    for (int form = 0; form <= core::formMaxOf(kind.character); ++form) {
      for (int number = 1; number <= 4; ++number) {
        wanted.push_back("form" + std::to_string(form) + "special" + std::to_string(number));
      }
    }
    for (int number = 1; number <= 4; ++number) wanted.push_back("special" + std::to_string(number) + "hold");
    for (const std::string& field : wanted) EXPECT_TRUE(named.contains(field)) << kind.kind.name << ", " << field;

    // Neither can the game reach a field that no record names: the computer has one charge for both footings.
    if (computer) {
      EXPECT_EQ(moves::moveTableOf(kind).aircharge, core::noState) << kind.kind.name;
    }
  }
}

}  // namespace
