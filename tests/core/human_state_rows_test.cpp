/*
 * Measures how a human fighter behaves in its shared states and compares the numbers and states
 * with three fixtures. For the constants, a row's name picks a function from measures(), which
 * drives the fight through HumanStateRows and returns what it saw; the other two tests press keys
 * and look at the state entered. beginAs must come first, as it sets the fighter and the key set
 * that self() and keys() hand out. A key stays down until it is released, so whoever holds one
 * must see that it is up before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "core/arena.h"
#include "core/effects.h"
#include "core/special_bodies.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// The constants of the human sides' shared states, and the points in which side 2's states differ from side 1's,
// against the written rules: each row is played on each side in a still fight and what the fighter does is measured.

namespace core {
namespace {

using engine::Key;

// A body for the projectile of hold2KeepsDrift, which needs one to exist but not to hit.
constexpr engine::Sprite ball{"ball", 4, {-20, -20, 20, 20}};
// NaN is near no number, so a measure that returns it fails its row in EXPECT_NEAR, whatever the
// row says.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// up and jump are the same key on each side; the two names tell whether a climb or a jump is
// meant.
struct Keys {
  Key right, up, jump, attack, ki, guard, teleport, transform, charge;
};
constexpr Keys side1Keys{Key::D, Key::W, Key::W, Key::R, Key::F, Key::T, Key::G, Key::H, Key::Y};
constexpr Keys side2Keys{Key::Right, Key::Up, Key::Up, Key::J, Key::B, Key::K, Key::N, Key::M, Key::L};

class HumanStateRows : public testing::Test, public support::Play {
 public:
  /// A still fight of two fighters with three forms, the measured one standing 400 px left of its opponent.
  Fighter& beginAs(Controller controller) {
    begin(Character::Tavlo, Character::Tavlo);
    // self_ is set again with each new fight. A measure that restarts the fight has to go through
    // self() afterwards rather than keep a reference from before.
    self_ = controller == Controller::side1 ? &p1() : &p2();
    keys_ = controller == Controller::side1 ? side1Keys : side2Keys;
    // The measured fighter is on the left for both sides, so a speed or distance towards the
    // opponent is positive for side 1 and side 2 alike.
    self_->place({700, self_->y});
    self_->opponent().place({1100, self_->y});
    run();
    return *self_;
  }

  Fighter& self() { return *self_; }
  const Keys& keys() const { return keys_; }

  /// Hangs the fighter in flight at that height, and its opponent in its air guard, where neither moves.
  void hover(double height = 500) {
    // Expects no movement key to be down yet. Halting takes away the speed left from before, and
    // the frame at the end lets both states begin, so that a measure starts from a still fighter.
    self().place({self().x, height});
    self().halt();
    self().state = self().states.fly;
    self().opponent().place({self().opponent().x, 500});
    self().opponent().state = self().opponent().states.airBlock;
    run();
  }

  /// Where the blast that the last frame made started, or null.
  const engine::World::Creation* newBlast() {
    // Both kinds are tried, as the blast's object depends on its direction. The record keeps the
    // place of creation, which the blast itself may have left already. Callers read it before they
    // run another frame.
    for (const engine::World::Creation& made : world().creations()) {
      const KindPair& blasts = self().side.blasts;
      if (made.instance->is(blasts.flyingLeft) || made.instance->is(blasts.flyingRight)) return &made;
    }
    return nullptr;
  }

  // Looks for this side's own blasts, so one of the opponent's is not taken for it. Null when none
  // is in flight.
  const engine::Instance* blast() {
    const engine::Instance* found = world().first(self().side.blasts.flyingRight);
    return found ? found : world().first(self().side.blasts.flyingLeft);
  }

  /// The frames, from now, until the next blast leaves, with the ki button held.
  int framesToBlast() {
    // The start of soundKi marks the shot. The button is still down on return, which shotWait
    // needs for its second shot, and the search gives up after 60 frames.
    hold(keys().ki);
    return runUntil([&] { return started(soundKi); }, 60);
  }

  /// The pose that the reaction shows in the air.
  double poseOf(Reaction reaction) {
    // The fighter hovers first, so that the pose read is the one for the air. The row holds it as
    // a number.
    hover();
    self().state = self().states.reaction(reaction);
    run();
    return static_cast<double>(self().action);
  }

  /// The written value if the rule holds at it and not just below it (or above, for `strictly beyond`).
  static double threshold(double written, const std::function<bool(double)>& holdsAt, double below = 0.05) {
    // For a written 20 the rule must hold at 20 and fail at 19.95. Either answer being wrong gives
    // none and so fails the row, which pins the limit from both sides.
    return holdsAt(written) && !holdsAt(written - below) ? written : none;
  }

 private:
  Fighter* self_ = nullptr;
  Keys keys_{};
};

using Measure = std::function<double(HumanStateRows&, double written)>;

/// How each row is measured on the fighter that `beginAs` started. Named values come in as the fixture has them.
const std::map<std::string, Measure>& measures() {
  // Two sorts of measure share this table. Those that can read a value return it and ignore
  // written. Those that can only ask yes or no try values on either side of written, and return it
  // if both answers fit, or none if not. Built once, on the first call.
  static const std::map<std::string, Measure> all{
      {"walk",
       [](HumanStateRows& play, double) {
         play.hold(play.keys().right);
         play.run();
         return play.self().xspeed;
       }},
      {"flyAcross",
       [](HumanStateRows& play, double) {
         play.hover();
         play.hold(play.keys().right);
         play.run();
         return play.self().xspeed;
       }},
      {"flyClimb",
       [](HumanStateRows& play, double) {
         play.hover();
         play.hold(play.keys().up);
         play.run();
         // y grows downwards, so the sign is turned to give a climb as a positive speed.
         return -play.self().yspeed;
       }},
      {"gravity",
       [](HumanStateRows& play, double) {
         play.self().place({play.self().x, 400});
         play.self().halt();
         play.run();
         // The difference between two frames in a row is the pull alone, whatever speed the first
         // frame left.
         const double before = play.self().yspeed;
         play.run();
         return play.self().yspeed - before;
       }},
      {"jump",
       [](HumanStateRows& play, double) {
         // Unlike flyClimb the sign is kept, so the row has the upward speed as a negative number.
         play.tap(play.keys().jump);
         return play.self().yspeed;
       }},
      {"deadFall",
       [](HumanStateRows& play, double) {
         play.self().place({play.self().x, 300});
         play.self().halt();
         play.self().hp = 0;
         // Two frames let the fighter go into its dead state, so that the one measured next is a
         // plain frame of the fall.
         play.run(2);
         const double before = play.self().yspeed;
         play.run();
         return play.self().yspeed - before;
       }},
      {"deadDrift",
       [](HumanStateRows& play, double) {
         play.self().place({play.self().x, 300});
         play.self().halt();
         play.self().hp = 0;
         // The same settling as in deadFall, before the change in the speed across is taken.
         play.run(2);
         const double before = play.self().xspeed;
         play.run();
         // The opponent stands to the right, so away is to the left.
         return before - play.self().xspeed;
       }},
      {"guardPoseSpeed",
       [](HumanStateRows& play, double written) {
         // Strictly beyond: the speed after this frame's gravity is just above the value, or exactly it.
         const auto shows = [&](double speed) {
           play.beginAs(play.self().controller);
           play.self().place({play.self().x, 300});
           play.hold(play.keys().guard);
           play.self().state = play.self().states.block;
           // Set to another pose first, so that the air guard's pose can only come from this
           // frame.
           play.self().action = Pose::falling;
           // The frame adds grav before the pose is chosen, so starting that much lower makes the
           // speed compared equal to the one asked for.
           play.self().yspeed = speed - Fighter::grav;
           play.run();
           play.release(play.keys().guard);
           return play.self().action == Pose::airGuard;
         };
         // For a written 2, a speed of 2.01 must show the pose and 2 itself must not.
         return shows(written + 0.01) && !shows(written) ? written : none;
       }},
      {"blastKi",
       [](HumanStateRows& play, double written) {
         return HumanStateRows::threshold(written, [&](double ki) {
           // Each try is a new fight, so ki spent or a wait begun by the first try can't decide
           // the second.
           play.beginAs(play.self().controller);
           play.hover();
           play.self().ki = ki;
           play.self().state = play.self().states.ki;
           play.hold(play.keys().ki);
           play.run();
           // Released before the answer, so that the next try begins with the button up. No frame
           // runs between, so the sound of the shot is still there to be seen.
           play.release(play.keys().ki);
           return play.started(soundKi);
         });
       }},
      {"blastCost",
       [](HumanStateRows& play, double) {
         play.hover();
         play.self().state = play.self().states.ki;
         play.framesToBlast();
         // Counts from the 100 ki that a fight begins with, as none is set here, and reads it
         // right after the first shot.
         return 100 - play.self().ki;
       }},
      {"shotEntryWait",
       [](HumanStateRows& play, double) {
         play.hover();
         // With shooting closed and its timer empty, the shot has to wait for what entering the
         // state arms.
         play.self().canShoot = false;
         play.self().timers.stop(shotTimer);
         play.self().state = play.self().states.ki;
         // The frame that enters the state is not part of the wait: a blast on the fifth frame is
         // a wait of 4.
         return play.framesToBlast() - 1.0;
       }},
      {"shotWait",
       [](HumanStateRows& play, double) {
         play.hover();
         play.self().state = play.self().states.ki;
         play.framesToBlast();
         play.run();
         // The run in between leaves the frame of the first shot behind, and the 1 counts it: 9
         // more frames make a wait of 10.
         return play.framesToBlast() + 1.0;
       }},
      {"blastAhead",
       [](HumanStateRows& play, double) {
         play.hover();
         play.self().state = play.self().states.ki;
         play.framesToBlast();
         // Positive, as the opponent is to the right. Without a blast the row fails instead of
         // reading through null.
         return play.newBlast() ? play.newBlast()->at.x - play.self().x : none;
       }},
      {"blastAbove",
       [](HumanStateRows& play, double) {
         play.hover();
         play.self().state = play.self().states.ki;
         play.framesToBlast();
         // The blast's y is taken from the fighter's, so a blast that starts higher up gives a
         // positive number.
         return play.newBlast() ? play.self().y - play.newBlast()->at.y : none;
       }},
      {"blastSpeed",
       [](HumanStateRows& play, double) {
         play.hover();
         play.self().state = play.self().states.ki;
         play.framesToBlast();
         if (!play.blast()) return none;
         // Read after the frame of firing, so the step measured is one whole frame of flight.
         const double from = play.blast()->x;
         play.run();
         return play.blast()->x - from;
       }},
      {"groundShotWait",
       [](HumanStateRows& play, double) {
         play.self().ki = 3;
         play.tap(play.keys().ki);
         return static_cast<double>(play.self().timers.framesLeft(shotTimer));
       }},
      {"teleportDistance",
       [](HumanStateRows& play, double) {
         play.self().ki = 100;
         play.self().state = play.self().states.teleport;
         // Kept from before the teleport. The fighter comes from the left, so landing beyond the
         // opponent gives a positive distance.
         const double opponent = play.self().opponent().x;
         play.run();
         return play.self().x - opponent;
       }},
      {"teleportProbe",
       [](HumanStateRows& play, double written) {
         // The furthest right that a fighter's x can be with its body still inside the arena.
         constexpr double rightmost = freeSpace.right - bodyBox.right;
         // Whether a wall that far beyond the opponent turns the teleport back.
         const auto turnsBack = [&](double reach) {
           play.beginAs(play.self().controller);
           play.hover();
           play.self().opponent().place({rightmost - reach, 500});
           play.self().state = play.self().states.teleport;
           play.run();
           // Ending on the left, where it came from, means that there was no room behind the
           // opponent.
           return play.self().x < play.self().opponent().x;
         };
         // For a written 60, a gap of 59.5 must turn it back and one of 60.5 must let it through.
         return turnsBack(written - 0.5) && !turnsBack(written + 0.5) ? written : none;
       }},
      {"teleportCost",
       [](HumanStateRows& play, double) {
         play.self().ki = 100;
         play.self().state = play.self().states.teleport;
         play.run();
         return 100 - play.self().ki;
       }},
      {"teleportWait",
       [](HumanStateRows& play, double) {
         play.self().ki = 100;
         play.tap(play.keys().teleport);
         // The tap only enters the teleport state, which is what teleportKi looks for. The frame
         // after it carries the teleport out, and the timer is read then.
         play.run();
         return static_cast<double>(play.self().timers.framesLeft(teleportTimer));
       }},
      {"teleportKi",
       [](HumanStateRows& play, double written) {
         return HumanStateRows::threshold(written, [&](double ki) {
           play.beginAs(play.self().controller);
           play.self().ki = ki;
           play.tap(play.keys().teleport);
           return play.self().state == play.self().states.teleport;
         });
       }},
      {"transformKi",
       [](HumanStateRows& play, double written) {
         // The fighter has further forms to take, so the ki is what varies between an accepted
         // press and a refused one.
         return HumanStateRows::threshold(written, [&](double ki) {
           play.beginAs(play.self().controller);
           play.self().ki = ki;
           play.tap(play.keys().transform);
           return play.self().state == play.self().moves.transform;
         });
       }},
      {"kiLeast",
       [](HumanStateRows& play, double) {
         // Set outside the range, so that the value after one frame is the limit itself. kiMost
         // does the same from above.
         play.self().ki = -5;
         play.run();
         return play.self().ki;
       }},
      {"kiMost",
       [](HumanStateRows& play, double) {
         play.self().ki = 400;
         play.run();
         return play.self().ki;
       }},
      {"teleportTie",
       [](HumanStateRows& play, double) {
         play.hover();
         // Both fighters share an x of 900 and differ only in height, so neither side is the far
         // one. The sign tells which side the teleport picks, 1 for the right.
         play.self().opponent().place({900, 704});
         play.self().place({900, 500});
         play.self().state = play.self().states.teleport;
         play.run();
         return play.self().x > 900 ? 1.0 : -1.0;
       }},
      {"flightTeleportCloses",
       [](HumanStateRows& play, double) {
         play.hover();
         play.self().ki = 100;
         play.tap(play.keys().teleport);
         play.run();
         // 1 if teleporting is closed after a teleport from flight, 0 if it is still open.
         return play.self().canTeleport ? 0.0 : 1.0;
       }},
      {"hold2KeepsDrift",
       [](HumanStateRows& play, double) {
         play.hover();
         // Carries the same number as the hold, and is put at 300, 300, well away from both
         // fighters, so that no hit disturbs the speed.
         makeProjectile(play.self(), 2, left, {300, 300}, ball);
         play.self().state = play.self().states.hold(2);
         play.self().xspeed = 3;
         play.run();
         return play.self().xspeed != 0 ? 1.0 : 0.0;
       }},
      {"flinchPose", [](HumanStateRows& play, double) { return play.poseOf(Reaction::flinch); }},
      {"knockbackPose", [](HumanStateRows& play, double) { return play.poseOf(Reaction::knockback); }},
      {"launchPose", [](HumanStateRows& play, double) { return play.poseOf(Reaction::launch); }},
      {"spikePose", [](HumanStateRows& play, double) { return play.poseOf(Reaction::spike); }},
      {"spikeDustOverDust",
       [](HumanStateRows& play, double) {
         // One dust is there already. The answer is whether the frame that enters the spike makes
         // another one.
         play.world().create<engine::Instance>(objGroundHit);
         play.self().state = play.self().states.reaction(Reaction::spike);
         play.run();
         int made = 0;
         for (const engine::World::Creation& each : play.world().creations()) made += each.instance->is(objGroundHit);
         return made > 0 ? 1.0 : 0.0;
       }},
      {"footingReach",
       [](HumanStateRows& play, double written) {
         // Hanging in the air guard, just within the reach above the floor, or just beyond it.
         const auto grounded = [&](double gap) {
           play.beginAs(play.self().controller);
           // The start height of side 1 serves as the floor for both sides. For a written 3, a gap
           // of 2.5 must count as grounded and one of 3.5 must not.
           play.self().place({play.self().x, side1Start.y - gap});
           play.self().halt();
           play.self().state = play.self().states.airBlock;
           play.run();
           return play.self().grounded;
         };
         return grounded(written - 0.5) && !grounded(written + 0.5) ? written : none;
       }},
      {"wallMargin",
       [](HumanStateRows& play, double) {
         // Moved out of the way, since Left and A together walk whichever side is measured and may
         // walk the opponent too.
         play.self().opponent().place({1300, play.self().y});
         // The body starts 40.3 px from the wall. The odd fraction keeps it from stopping exactly
         // on the margin.
         play.self().place({freeSpace.left - bodyBox.left + 40.3, play.self().y});
         play.run();
         play.hold(Key::Left);
         play.hold(Key::A);
         // A body stopped 9.3 px from the wall gives a margin of 10.
         play.run(10);
         // The walk stops at the first whole pixel within the margin.
         return std::floor(play.self().body().left - freeSpace.left) + 1;
       }},
      {"risingAttackNeedsCanAttack",
       [](HumanStateRows& play, double) {
         // The attack key is down when the jump is tapped, with canAttack off. 1 means that the
         // rising attack was refused for it, 0 that it came all the same.
         play.self().canAttack = false;
         play.self().combo = 0;
         play.hold(play.keys().attack);
         play.tap(play.keys().jump);
         play.release(play.keys().attack);
         return play.self().state == play.self().moves.airattack ? 0.0 : 1.0;
       }},
  };
  return all;
}

/// The state named in the fixture, as a number to compare.
double stateNamed(const Fighter& self, const std::string& name) {
  if (name == "fly") return self.states.fly;
  if (name == "normal") return self.states.normal;
  // An unknown name becomes none, so a misspelt row fails rather than matching some state.
  return none;
}

TEST_F(HumanStateRows, EveryConstantAndDifferenceOfTheSharedStatesIsWhatTheRulesSay) {
  const auto rows = support::readFixture(CORE_FIXTURES "/human_states.txt");
  // The 35 measures of the table and outOfKiInAir, which the test plays itself. A row added to the
  // fixture needs its measure and a higher count here.
  ASSERT_EQ(rows.size(), 36u) << "every constant and difference that the rules give";
  for (const support::FixtureRow& row : rows) {
    for (const Controller controller : {Controller::side1, Controller::side2}) {
      // Field 1 is what the rules give for side 1 and field 2 for side 2, so a difference between
      // them is two different fields in one row.
      const std::string& text = row[controller == Controller::side1 ? 1 : 2];
      const std::string where = "line " + std::to_string(row.line) + " " + row[0] + ", side " +
                                (controller == Controller::side1 ? "1" : "2") + ": ";
      Fighter& self = beginAs(controller);
      double seen = none;
      double written = none;
      // The one row whose fields are names of states instead of numbers, which is why it isn't in
      // the table. With 4 ki and the button held in flight, the state that the ki state leaves to
      // is compared.
      if (row[0] == "outOfKiInAir") {
        written = stateNamed(self, text);
        hover();
        self.ki = 4;
        self.state = self.states.ki;
        hold(keys().ki);
        run();
        seen = self.state;
      } else {
        // Ends the test with the row's line; without it, at() would throw on an unknown name.
        ASSERT_TRUE(measures().contains(row[0])) << where << "no way to measure it";
        written = support::real(text, row);
        seen = measures().at(row[0])(*this, written);
      }
      EXPECT_NEAR(seen, written, 1e-9) << where << "played " << seen << " where the rules have " << text;
      // Measures may leave their keys down, and one still held would act in the next row. A
      // measure that holds a key outside this list, such as a charge key, needs it added.
      for (const Key key : {Key::A, Key::Left, Key::D, Key::W, Key::R, Key::F, Key::T, Key::G, Key::H, Key::Right,
                            Key::Up, Key::J, Key::B, Key::K, Key::N, Key::M}) {
        release(key);
      }
    }
  }
}

TEST_F(HumanStateRows, OfTwoPressesInFlightTheOneThatTheSideTestsFirstWins) {
  const auto rows = support::readFixture(CORE_FIXTURES "/flight_order.txt");
  ASSERT_EQ(rows.size(), 2u) << "one order a side";
  for (const support::FixtureRow& row : rows) {
    const Controller controller = row[0] == "side1" ? Controller::side1 : Controller::side2;
    const Keys& pressed = controller == Controller::side1 ? side1Keys : side2Keys;
    // Each press has its key and a function for the state that it should enter. The state is asked
    // of the fighter in play, as its moves depend on its character.
    const std::map<std::string, std::pair<Key, StateIndex (*)(const Fighter&)>> presses{
        {"attack", {pressed.attack, [](const Fighter& self) { return self.moves.flyattack; }}},
        {"transform", {pressed.transform, [](const Fighter& self) { return self.moves.transform; }}},
        {"kiBlast", {pressed.ki, [](const Fighter& self) { return self.states.ki; }}},
        {"charge", {pressed.charge, [](const Fighter& self) { return self.moves.aircharge; }}},
        {"special", {Key::V, [](const Fighter& self) { return self.moves.special(0, 1); }}},
        {"guard", {pressed.guard, [](const Fighter& self) { return self.states.airBlock; }}},
        {"teleport", {pressed.teleport, [](const Fighter& self) { return self.states.teleport; }}},
    };
    // Every press alone, then every pair: the one earlier in the row wins.
    for (std::size_t first = 1; first < row.size(); ++first) {
      // Starting at first pairs each press with itself, which is the press alone. Seven presses
      // make 28 cases a side.
      for (std::size_t second = first; second < row.size(); ++second) {
        const std::string where = "line " + std::to_string(row.line) + " " + row[0] + ", " + row[first] +
                                  (first == second ? "" : " with " + row[second]) + ": ";
        Fighter& self = beginAs(controller);
        hover();
        // Enough ki for the presses that ask for some, such as teleport and transform, so that the
        // order decides and not a refusal.
        self.ki = 100;
        const Key one = support::lookUp(presses, row[first], "press", row.where()).first;
        const Key other = support::lookUp(presses, row[second], "press", row.where()).first;
        // Both keys go down before the one frame that runs, so neither has a head start. They are
        // released before the check, with no frame between, which leaves the state as it was
        // entered.
        hold(one);
        hold(other);
        run();
        release(one);
        release(other);
        EXPECT_EQ(self.state, support::lookUp(presses, row[first], "press", row.where()).second(self))
            << where << "the state entered";
      }
    }
  }
}

TEST_F(HumanStateRows, EveryPressOfSide1StartsWhatItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/side1_entries.txt");
  ASSERT_EQ(rows.size(), 10u) << "seven presses and three special keys";
  const std::map<std::string, Key> keys{
      {"guard", Key::T},  {"teleport", Key::G},  {"jump", Key::W},     {"attack", Key::R},   {"ki", Key::F},
      {"charge", Key::Y}, {"transform", Key::H}, {"specialV", Key::V}, {"specialX", Key::X}, {"specialZ", Key::Z}};
  // Names of states that all characters share, as pointers to their fields. A name that isn't here
  // is looked up among the moves of the character.
  const std::map<std::string, StateIndex SharedStates::*> shared{{"PlayerState_Block", &SharedStates::block},
                                                                 {"PlayerState_AirBlock", &SharedStates::airBlock},
                                                                 {"PlayerState_Teleport", &SharedStates::teleport},
                                                                 {"PlayerState_Fly", &SharedStates::fly},
                                                                 {"PlayerState_Ki", &SharedStates::ki}};
  for (const support::FixtureRow& row : rows) {
    for (const int column : {1, 2, 3}) {
      const std::string where = "line " + std::to_string(row.line) + " " + row[0] + " " +
                                (column == 1   ? "on the ground"
                                 : column == 2 ? "in a fall"
                                               : "in flight") +
                                ": ";
      Fighter& self = beginAs(Controller::side1);
      if (column == 2) {
        // Only lifted and halted, with its state left alone, so that the frame which follows makes
        // it a fall and not a flight.
        self.place({self.x, 500});
        self.halt();
        run();
      }
      if (column == 3) hover();
      // Taken after the setup, since what "nothing" must leave unchanged differs between the
      // ground, the fall and flight.
      const StateIndex before = self.state;
      tap(support::lookUp(keys, row[0], "press", row.where()));
      const std::string& written = row[column];
      if (written == "nothing") {
        EXPECT_EQ(self.state, before) << where << "a change of state";
      } else if (written == "jump") {
        // A jump has no state of its own here: it is the normal state with a speed upwards, which
        // is negative.
        EXPECT_EQ(self.state, self.states.normal) << where << "a jump";
        EXPECT_LT(self.yspeed, 0) << where << "a jump";
      } else if (written.starts_with("special")) {
        // The number follows the seven letters of "special", so "special2" asks for special(0, 2).
        EXPECT_EQ(self.state, self.moves.special(0, support::whole(written.substr(7), row))) << where << written;
      } else if (shared.contains(written)) {
        EXPECT_EQ(self.state, self.states.*shared.at(written)) << where << written;
      } else {
        // Comes last, as any word not taken by the branches above is read as the name of a move.
        EXPECT_EQ(self.state, self.moves.*support::moveFieldNamed(written, row.where())) << where << written;
      }
    }
  }
}

}  // namespace
}  // namespace core
