#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// Every fighter timer against the written record: each slot is run out on a fighter of each controller whose flags
// all stand the other way, and what the slot sets, and that it sets nothing else, is compared with the fixture.

namespace core {
namespace {

using engine::Key;

/// The fields that a timer may set, with the value that each holds before it runs out.
struct Fields {
  bool canShoot = false, canAttack = false, canAttack2 = true, canAttack3 = true, canHurt = false, canTeleport = false;
  int combo = 2;
  std::string state = "blockDamage";
};

const std::map<std::string, StateIndex SharedStates::*> roles{{"normal", &SharedStates::normal},
                                                              {"fly", &SharedStates::fly},
                                                              {"block", &SharedStates::block},
                                                              {"airBlock", &SharedStates::airBlock},
                                                              {"blockDamage", &SharedStates::blockDamage}};

void setField(Fields& fields, const std::string& field, const std::string& value, const support::FixtureRow& row) {
  const auto on = [&] { return support::flag(value, row); };
  if (field == "canShoot")
    fields.canShoot = on();
  else if (field == "canAttack")
    fields.canAttack = on();
  else if (field == "canAttack2")
    fields.canAttack2 = on();
  else if (field == "canAttack3")
    fields.canAttack3 = on();
  else if (field == "canHurt")
    fields.canHurt = on();
  else if (field == "canTeleport")
    fields.canTeleport = on();
  else if (field == "combo")
    fields.combo = support::whole(value, row);
  else if (field == "state")
    fields.state = value;
  else
    ADD_FAILURE() << "no such field " << field;
}

class TimerRows : public testing::Test, public support::Play {};

TEST_F(TimerRows, EveryTimerSetsWhatItsRowSaysAndNothingElse) {
  const auto rows = support::readFixture(CORE_FIXTURES "/timers.txt");
  ASSERT_EQ(rows.size(), 16u) << "the ten slots of a human, the six of the computer that decide nothing";
  for (const support::FixtureRow& row : rows) {
    const int slot = row.whole(1);
    const std::vector<Controller> controllers =
        row[0] == "human" ? std::vector{Controller::side1, Controller::side2} : std::vector{Controller::computer};
    for (const Controller controller : controllers) {
      // A guard button and a footing only matter to the slot that reads them.
      for (const bool guardHeld : {false, true}) {
        for (const bool grounded : {false, true}) {
          std::ostringstream situation;
          situation << "line " << row.line << " " << row[0] << " slot " << slot << " (" << row[2] << ") on side "
                    << static_cast<int>(controller) + 1 << (guardHeld ? ", guard held" : "")
                    << (grounded ? ", on the ground" : ", in the air") << ": ";
          const Fields before;
          Fields written = before;
          for (std::size_t at = 3; at < row.size(); ++at) {
            const std::string& effect = row[at];
            if (effect == "nothing") continue;
            const std::string field = effect.substr(0, effect.find('='));
            const std::string value = effect.substr(effect.find('=') + 1);
            if (field.find(':') == std::string::npos) {
              setField(written, field, value, row);
            } else if (field == std::string(guardHeld ? "held" : "free") + (grounded ? ":grounded" : ":airborne")) {
              written.state = value;
            }
          }
          // Flight that finds the ground under it lands at once.
          if (written.state == "fly" && grounded) continue;
          const Key guard = controller == Controller::side1 ? Key::T : Key::K;
          begin(Character::Plom, Character::Ulrem, controller == Controller::computer ? controller : Controller::side2);
          Fighter& self = controller == Controller::side1 ? p1() : p2();
          if (controller == Controller::computer) self.timers.stop(idleDecisionTimer);
          if (!grounded) self.place({self.x, 500});
          self.state = self.states.blockDamage;
          // Held since before, so that the state that the timer sets sees no press.
          if (guardHeld) hold(guard);
          run(2);
          self.canShoot = before.canShoot, self.canAttack = before.canAttack, self.canAttack2 = before.canAttack2;
          self.canAttack3 = before.canAttack3, self.canHurt = before.canHurt, self.canTeleport = before.canTeleport;
          self.combo = before.combo;

          self.timers.arm(slot, 1);
          run();
          release(guard);

          EXPECT_EQ(self.canShoot, written.canShoot) << situation.str() << "canShoot";
          EXPECT_EQ(self.canAttack, written.canAttack) << situation.str() << "canAttack";
          EXPECT_EQ(self.canAttack2, written.canAttack2) << situation.str() << "canAttack2";
          EXPECT_EQ(self.canAttack3, written.canAttack3) << situation.str() << "canAttack3";
          EXPECT_EQ(self.canHurt, written.canHurt) << situation.str() << "canHurt";
          EXPECT_EQ(self.canTeleport, written.canTeleport) << situation.str() << "canTeleport";
          EXPECT_EQ(self.combo, written.combo) << situation.str() << "combo";
          EXPECT_EQ(self.state, self.states.*support::lookUp(roles, written.state, "state", row.where()))
              << situation.str() << "state";
        }
      }
    }
  }
}

}  // namespace
}  // namespace core
