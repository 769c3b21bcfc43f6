/*
 * Turns text tables into expectations for the computer's states: each row names a state or a
 * timer, and the tests set up a fight, play one frame and compare what the frame left. Setup goes
 * from coarse to fine, first the fight and the positions, then the timers, then the state and its
 * pose, because the earlier steps can change what the later ones write. The state tests arm every
 * timer slot to one known value, so that a change nobody listed shows up as well as a listed one
 * that is missing. States are written straight into the fighter, so no decision has to lead there.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/director.h"
#include "core/sounds.h"
#include "core/states/shared_states.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// The computer's shared states, entered one frame at a time against the written state tables: the pose each takes
// and its entry work, and that no other timer is touched.

namespace kinds {
namespace {

using namespace core;
using engine::Vec2;

using support::split;

// The frame counts a running timer down by one, so a slot that the state leaves alone reads 999
// afterwards. A slot that reads anything else was armed or stopped by the state.
constexpr int untouched = 1000;  // what every timer holds before the frame
// It must be above 1: after the frame, an animation that went on has still reached picture 3,
// while one that started again has not even reached picture 1.
constexpr int startPicture = 3;  // the picture that the animation stands on before the frame

// Maps the timer names that a table may use to their slots. An unknown name throws, which fails
// the test instead of checking some other slot.
int timerSlot(const std::string& name) {
  if (name == "shotTimer") return shotTimer;
  if (name == "idleDecisionTimer") return idleDecisionTimer;
  if (name == "recoveryTimer") return recoveryTimer;
  if (name == "chargeTimer") return chargeTimer;
  if (name == "hoverDecisionTimer") return hoverDecisionTimer;
  throw std::invalid_argument("no timer " + name);
}

class ComputerStates : public testing::Test, public support::Play {
 protected:
  /// Puts the computer where the situation says, on the right of the opponent or on its left.
  void place(const std::string& situation, bool onTheRight) {
    // Any word other than these two counts as aloft, so "rising", "falling" and "aloft" share the
    // height 500 and differ only in yspeed. A new situation word needs its own case here, or it
    // silently means hovering at 500.
    const bool aloft = situation != "standing" && situation != "intro";
    // At "level" the two are 5 px apart, not equal, so the check that y takes the opponent's can
    // pass only if the state really moved the computer.
    const double ownY = situation == "level" ? 505 : aloft ? 500 : side1Start.y;
    const double opponentY = situation == "level" ? 500 : side1Start.y;
    // y grows downwards, so a negative speed is a rise.
    const double yspeed = situation == "rising" ? -3 : situation == "falling" ? 3 : 0;
    std::ostringstream commands;
    // The opponent stays at x 900, which puts the computer 284 px to its right or 300 px to its
    // left.
    commands << "set p1.x 900; set p1.y " << opponentY << "; set p1.xspeed 0; set p1.yspeed 0"
             << (situation == "level" ? "; set p1.state PlayerState_Fly" : "; set p1.state PlayerState_Normal")
             << "; set p2.x " << (onTheRight ? 1184 : 600) << "; set p2.y " << ownY
             << "; set p2.xspeed 0; set p2.yspeed " << yspeed;
    script(commands.str());
  }
};

// Plays every row for every character. A row whose situation is "*" gives four frames per
// character: standing and aloft, each on both sides of the opponent.
TEST_F(ComputerStates, EveryStateTakesItsPoseAndDoesItsEntryWork) {
  const std::string file = "computer_states.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  // A table that was cut short or read as empty would otherwise pass, with few or no rows to
  // check.
  ASSERT_GT(rows.size(), 20u);
  for (int character = 0; character < characterCount; ++character) {
    script("seed 3");
    begin(Character::Plom, static_cast<Character>(character), Controller::computer);
    for (const support::FixtureRow& r : rows) {
      ASSERT_EQ(r.size(), 4u) << file << ":" << r.line;
      const StateIndex state = findSharedStateNamed(r[0]);
      ASSERT_NE(state, noState) << file << ":" << r.line;
      const auto pose = static_cast<Pose>(r.whole(2));
      // "-" stands for no entry work. The expectations then keep their defaults: all timers at
      // 999, ki at 100, form unchanged and the animation started again.
      const std::vector<std::string> entry = r[3] == "-" ? std::vector<std::string>{} : split(r[3], ',');
      const std::vector<std::string> situations =
          r[1] == "*" ? std::vector<std::string>{"standing", "aloft"} : std::vector<std::string>{r[1]};
      for (const std::string& situation : situations) {
        for (const bool onTheRight : {true, false}) {
          if (situation == "intro" && !onTheRight) continue;  // it stands where the round puts it
          std::ostringstream named;
          named << file << ":" << r.line << " " << r[0] << ", " << p2().kind().name << " " << situation;
          if (situation != "intro") named << (onTheRight ? " right of the opponent" : " left of the opponent");
          named << ": ";
          const std::string at = named.str();
          if (situation == "intro") {
            // A new round, stopped a few frames into its intro.
            game().startFight(room::Fight_SimpleMatch, kindOf(Character::Plom, Controller::side1),
                              &kindOf(static_cast<Character>(character), Controller::computer));
            // These frames also count timers down, which is why the slots are armed only after the
            // placement.
            run(2);
            ASSERT_EQ(fight().special, CameraMode::roundIntro) << at << "placement";
          } else {
            place(situation, onTheRight);
          }
          for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, untouched);
          // Stopped, it reads 0 after the frame, which is the default expectation unless the row
          // has a roundEnd item.
          director()->timers.stop(Director::roundEndTimer);
          p2().state = state;
          // Starts from a pose other than the expected one, so a state that sets no pose fails.
          // When flinch itself is expected, idle takes its place.
          p2().action = pose == Pose::flinch ? Pose::idle : Pose::flinch;
          p2().clock.restart(startPicture);
          p2().ki = 100;
          p2().canShoot = false;  // the volley's shots are its own rules, not its entry work
          p2().form = p2().formMax;
          p2().facing = onTheRight ? left : right;
          const int formBefore = p2().form;
          run();

          EXPECT_EQ(p2().action, pose) << at << "pose";
          // Begins with every slot untouched. The items below overwrite single slots, and the
          // sweep after them compares all of them.
          std::vector<int> expectedTimers(engine::Timers::slots, untouched - 1);
          bool keepsPicture = false;
          double ki = 100;
          int form = formBefore;
          int roundEnd = 0;
          for (const std::string& item : entry) {
            const auto equals = item.find('=');
            const std::string key = item.substr(0, equals);
            // For an item without "=", find gives npos, and npos + 1 wraps to 0, so the value
            // becomes the whole item. The keys that stand alone, such as y, facing and picture,
            // never read it.
            const std::string value = item.substr(equals + 1);
            if (key == "parked") {
              // Replaces every slot at once, so in a row this item must come before any timer
              // item, whose value it would wipe out. The number is the frames left after the
              // frame, with nothing subtracted.
              expectedTimers.assign(engine::Timers::slots, support::whole(value, r));
            } else if (key.ends_with("Timer")) {
              const int slot = timerSlot(key);
              std::vector<int> choices;
              // A random wait is written as alternatives: "20|30" accepts either number of frames
              // left.
              for (const std::string& choice : split(value, '|')) choices.push_back(support::whole(choice, r));
              const int got = p2().timers.framesLeft(slot);
              EXPECT_NE(std::ranges::find(choices, got), choices.end()) << at << key << " is " << got;
              // Takes over the value found, as it was judged just above. The sweep then neither
              // needs to know which alternative was drawn nor reports a wrong one twice.
              expectedTimers[slot] = got;
            } else if (key == "ki") {
              // ki is a change and form is a final value: "ki=5" expects 105, while "form=1"
              // expects 1.
              ki += support::real(value, r);
            } else if (key == "y") {
              EXPECT_EQ(p2().y, p1().y) << at << "y takes the opponent's";
            } else if (key == "form") {
              form = support::whole(value, r);
            } else if (key == "facing") {
              // The facing is 1 to the right of the opponent, and -1 to its left or at the same x.
              EXPECT_EQ(p2().facing, p2().x > p1().x ? 1 : -1) << at << "facing";
            } else if (key == "sound") {
              EXPECT_TRUE(started(support::soundNamed(value, r.where()))) << at << "sound " << value;
            } else if (key == "roundEnd") {
              roundEnd = support::whole(value, r);
            } else if (key == "picture") {
              keepsPicture = true;
            } else {
              FAIL() << at << "no such entry work " << item;
            }
          }
          for (int slot = 0; slot < engine::Timers::slots; ++slot) {
            EXPECT_EQ(p2().timers.framesLeft(slot), expectedTimers[slot]) << at << "timer " << slot;
          }
          EXPECT_EQ(p2().ki, ki) << at << "ki";
          EXPECT_EQ(p2().form, form) << at << "form";
          EXPECT_EQ(director()->timers.framesLeft(Director::roundEndTimer), roundEnd) << at << "round-end timer";
          if (keepsPicture) {
            EXPECT_TRUE(p2().clock.hasReached(startPicture)) << at << "the animation goes on";
          } else {
            EXPECT_FALSE(p2().clock.hasReached(1)) << at << "the animation starts again";
          }
          // EXPECT lets the test go on, so without this one wrong state would report again for
          // each side, situation and character.
          if (HasFailure()) return;
          // Leaves the intro behind. place() only moves the fighters, so the next row would
          // otherwise still be played in the round's intro.
          if (situation == "intro") begin(Character::Plom, static_cast<Character>(character), Controller::computer);
        }
      }
    }
  }
}

/// What one frame left of the computer.
struct Outcome {
  StateIndex state;
  Pose action;
  Vec2 position;
  Vec2 speed;
  double ki;
  int facing;
  // Frames left, one entry per slot in slot order.
  std::vector<int> timers;
  // Kept out of the asInFight comparison, since the reference is played in another mode. It has
  // its own check after the items.
  CameraMode mode;
};

// Plays each row's state once in fight mode as the reference, then once in each camera mode that
// the row covers, and compares the outcomes as its items say.
TEST_F(ComputerStates, OutsideFightModeEachStateWaitsOrPlaysOnAsWritten) {
  const std::string file = "computer_camera.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  ASSERT_GT(rows.size(), 30u);
  const Vec2 start{1000, 560};
  // Neither part is zero and the two differ, so speeds that were kept, cleared or swapped can be
  // told apart.
  const Vec2 startSpeed{1, 2};
  // Plays one frame of the state from the same start, in the camera mode given.
  const auto play = [&](StateIndex state, CameraMode mode) {
    // The intro comes from a real new round. The other modes start from an ordinary fight with a
    // fixed seed, so the reference and a cinematic draw the same random numbers.
    if (mode == CameraMode::roundIntro) {
      game().startFight(room::Fight_SimpleMatch, kindOf(Character::Plom, Controller::side1),
                        &kindOf(Character::Vexa, Controller::computer));
      run(2);
    } else {
      script("seed 3");
      begin(Character::Plom, Character::Vexa, Controller::computer);
    }
    std::ostringstream commands;
    commands << "set p1.x 800; set p1.y " << side1Start.y << "; set p2.x " << start.x << "; set p2.y " << start.y
             << "; set p2.xspeed " << startSpeed.x << "; set p2.yspeed " << startSpeed.y;
    script(commands.str());
    for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, untouched);
    p2().state = state;
    // The pose that "pose=kept" expects to find again.
    p2().action = Pose::falling;
    p2().facing = right;
    // Written last, because the setup above leaves a mode of its own.
    fight().special = mode;
    run();
    Outcome outcome{p2().state,  p2().action, p2().position(), {p2().xspeed, p2().yspeed}, p2().ki,
                    p2().facing, {},          fight().special};
    for (int slot = 0; slot < engine::Timers::slots; ++slot) outcome.timers.push_back(p2().timers.framesLeft(slot));
    return outcome;
  };

  for (const support::FixtureRow& r : rows) {
    ASSERT_EQ(r.size(), 3u) << file << ":" << r.line;
    const StateIndex state = findSharedStateNamed(r[0]);
    ASSERT_NE(state, noState) << file << ":" << r.line;
    // Any word but "intro" means both cinematics, the player's and the computer's.
    const std::vector<CameraMode> modes =
        r[1] == "intro" ? std::vector<CameraMode>{CameraMode::roundIntro}
                        : std::vector<CameraMode>{CameraMode::side1Cinematic, CameraMode::side2Cinematic};
    const Outcome inFight = play(state, CameraMode::fight);
    for (const CameraMode mode : modes) {
      std::ostringstream named;
      named << file << ":" << r.line << " " << r[0] << " in camera mode " << static_cast<int>(mode) << ": ";
      const std::string at = named.str();
      const Outcome got = play(state, mode);
      CameraMode modeAfter = mode;
      for (const std::string& item : split(r[2], ',')) {
        const auto equals = item.find('=');
        const std::string key = item.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
        if (key == "asInFight") {
          EXPECT_EQ(got.state, inFight.state) << at << "state";
          EXPECT_EQ(got.action, inFight.action) << at << "pose";
          EXPECT_EQ(got.position, inFight.position) << at << "position";
          EXPECT_EQ(got.speed, inFight.speed) << at << "speeds";
          EXPECT_EQ(got.ki, inFight.ki) << at << "ki";
          EXPECT_EQ(got.facing, inFight.facing) << at << "facing";
          EXPECT_EQ(got.timers, inFight.timers) << at << "timers";
        } else if (key == "speeds") {
          // "kept" expects {1, 2} and "0" expects zero. Any other value expects the reference's
          // speeds, but only "asInFight" compares the position too.
          const Vec2 expected = value == "kept" ? startSpeed : value == "0" ? Vec2{} : inFight.speed;
          EXPECT_EQ(got.speed, expected) << at << "speeds " << value;
          if (value == "asInFight") {
            EXPECT_EQ(got.position, inFight.position) << at << "position";
          }
        } else if (key == "xspeed") {
          EXPECT_EQ(got.speed.x, support::real(value, r)) << at << "xspeed";
        } else if (key == "yspeed") {
          // The value in the table is not read: the expected speed is always 2 plus one frame of
          // gravity.
          EXPECT_DOUBLE_EQ(got.speed.y, startSpeed.y + Fighter::grav) << at << "falls under gravity";
        } else if (key == "pose") {
          EXPECT_EQ(got.action, value == "kept" ? Pose::falling : static_cast<Pose>(support::whole(value, r)))
              << at << "pose";
        } else if (key == "mode") {
          // "0" expects fight mode after either cinematic. Any other value expects it only after
          // side 2's, the computer's own, while side 1's goes on.
          modeAfter = value == "0" || mode == CameraMode::side2Cinematic ? CameraMode::fight : mode;
        } else {
          FAIL() << at << "no such effect " << item;
        }
      }
      EXPECT_EQ(got.mode, modeAfter) << at << "camera mode after";
    }
  }
}

TEST_F(ComputerStates, TheFlagTimersSetTheirFlags) {
  const std::string file = "computer_timer_flags.txt";
  const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
  ASSERT_EQ(rows.size(), 3u);
  script("seed 3");
  begin(Character::Plom, Character::Hestrel, Controller::computer);
  for (const support::FixtureRow& r : rows) {
    ASSERT_EQ(r.size(), 3u) << file << ":" << r.line;
    // Puts the computer back for each row, as the frame of the row before has moved it.
    script("set p2.y 560; set p2.state IA_Fly");
    for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, untouched);
    Fighter& self = p2();
    const std::map<std::string, int*> ints{{"combo", &self.combo}};
    const std::map<std::string, bool*> flags{{"canShoot", &self.canShoot},
                                             {"canAttack", &self.canAttack},
                                             {"canAttack2", &self.canAttack2},
                                             {"canAttack3", &self.canAttack3},
                                             {"canHurt", &self.canHurt}};
    const std::vector<std::string> items = split(r[2], ',');
    for (const std::string& item : items) {
      const std::string field = item.substr(0, item.find('='));
      const bool value = support::flag(item.substr(item.find('=') + 1), r);
      // Each field starts at something other than its expected value, so only the timer can make
      // it right.
      if (flags.contains(field)) {
        *flags.at(field) = !value;
      } else {
        // combo is a count but is written as a flag. It starts at 0 when 1 is expected and at 2
        // when 0 is expected.
        ASSERT_TRUE(ints.contains(field)) << file << ":" << r.line << " no field " << field;
        *ints.at(field) = value ? 0 : 2;
      }
    }
    // Must follow the loop that arms every slot, which would overwrite it. With 1 frame left it
    // fires in the frame played next, while the others stay far from firing.
    p2().timers.arm(r.whole(0), 1);
    run();
    for (const std::string& item : items) {
      const std::string field = item.substr(0, item.find('='));
      const int value = support::flag(item.substr(item.find('=') + 1), r);
      const int got = flags.contains(field) ? static_cast<int>(*flags.at(field)) : *ints.at(field);
      EXPECT_EQ(got, value) << file << ":" << r.line << " " << r[1] << ", " << field;
    }
  }
}

}  // namespace
}  // namespace kinds
