/*
 * Starts a fight for every character under each controller and compares the fighter's fields with
 * the fixture, with no frame run in between. A table of readers turns a field's name in the
 * fixture into its value. A new field therefore needs a reader, a fixture line and a higher row
 * count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "support/fixture.h"
#include "support/play.h"

// What a new fighter of each controller holds before its first frame, against the written record.

namespace core {
namespace {

using Read = std::function<double(const Fighter&)>;

// Every reader gives a double, so flags compare as 0 or 1 and states as their numbers. The readers
// that ignore their argument return constants shared by all fighters.
const std::map<std::string, Read> fields{
    {"hp", [](const Fighter& self) { return self.hp; }},
    {"ki", [](const Fighter& self) { return self.ki; }},
    {"state", [](const Fighter& self) { return self.state; }},
    {"action", [](const Fighter& self) { return static_cast<double>(self.action); }},
    {"form", [](const Fighter& self) { return self.form; }},
    {"xspeed", [](const Fighter& self) { return self.xspeed; }},
    {"yspeed", [](const Fighter& self) { return self.yspeed; }},
    {"lastSpeed", [](const Fighter& self) { return self.lastSpeed; }},
    {"grounded", [](const Fighter& self) { return self.grounded; }},
    {"facing", [](const Fighter& self) { return self.facing; }},
    {"run_speed", [](const Fighter&) { return Fighter::run_speed; }},
    {"grav", [](const Fighter&) { return Fighter::grav; }},
    {"jump_height", [](const Fighter&) { return Fighter::jump_height; }},
    {"jump_number", [](const Fighter&) { return Fighter::jump_number; }},
    {"jump_current", [](const Fighter& self) { return self.jump_current; }},
    {"canShoot", [](const Fighter& self) { return self.canShoot; }},
    {"canTeleport", [](const Fighter& self) { return self.canTeleport; }},
    {"canHurt", [](const Fighter& self) { return self.canHurt; }},
    {"canAttack", [](const Fighter& self) { return self.canAttack; }},
    {"canAttack2", [](const Fighter& self) { return self.canAttack2; }},
    {"canAttack3", [](const Fighter& self) { return self.canAttack3; }},
    {"combo", [](const Fighter& self) { return self.combo; }},
};

class RecordRows : public testing::Test, public support::Play {};

TEST_F(RecordRows, EveryNewFighterStartsAsTheRecordSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/record_defaults.txt");
  // Equal to the number of readers above, so a line dropped from the fixture is noticed.
  ASSERT_EQ(rows.size(), 22u) << "every field with a default of its own";
  for (const Controller controller : {Controller::side1, Controller::side2, Controller::computer}) {
    // Every fighter kind of the controller, before its first frame.
    for (int character = 0; character < characterCount; ++character) {
      // A computer fighter is tested as the second fighter of a simple match; both human sides are
      // tested in a versus fight.
      const Controller opposing = controller == Controller::computer ? controller : Controller::side2;
      // The character under test takes the place of the controller under test, and Plom fills the
      // other. For side 2 and character 3, that is Plom on side 1 against character 3 on side 2.
      game().startFight(
          opposing == Controller::side2 ? room::Fight_LocalVS : room::Fight_SimpleMatch,
          kindOf(controller == Controller::side1 ? static_cast<Character>(character) : Character::Plom,
                 Controller::side1),
          &kindOf(controller == Controller::side1 ? Character::Plom : static_cast<Character>(character), opposing));
      const Fighter& self = controller == Controller::side1 ? p1() : p2();
      for (const support::FixtureRow& row : rows) {
        // Stops the test with the line's number before the lookup below, where at would throw for
        // an unknown name.
        ASSERT_TRUE(fields.contains(row[0])) << "line " << row.line << ": no such field " << row[0];
        // Field 0 is the name and the controller's enum value picks the column after it, so the
        // fixture's columns must keep the order of the enum.
        const double written = row.real(1 + static_cast<int>(controller));
        EXPECT_EQ(fields.at(row[0])(self), written)
            << "line " << row.line << " " << row[0] << " of " << self.kind().name;
      }
    }
  }
}

}  // namespace
}  // namespace core
