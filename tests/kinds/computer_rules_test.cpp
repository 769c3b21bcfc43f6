/*
 * Stages small fights and measures the computer's rules in frames, distances and speeds.
 * playEveryRow starts a new fight for each row and fighter and looks up the check under the row's
 * first word; the check stages the fighters, changes what it needs, runs frames and compares with
 * the row's value. The expected numbers come mostly from the fixtures, while the placements that
 * make a rule visible are in the checks. Anything a check sets itself has to come after stage,
 * which overwrites it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <type_traits>

#include "core/sides.h"
#include "core/sounds.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// The computer's waits, reaches and speeds, each played in a still fight against the written constants. A reach is
// tried on both sides of its edge, so a flipped comparison shows as well as a changed value.

namespace kinds {
namespace {

using namespace core;
using engine::Vec2;

// For values that are built up by adding or computed from a direction; where the result should be
// exact, the checks use EXPECT_EQ.
constexpr double tolerance = 1e-9;

using support::split;

constexpr double floorY = side1Start.y;
// High enough for the heights used below, up to 130 lower, to be told apart from standing on the
// floor.
constexpr double aloftY = 560;
constexpr double rightWall = freeSpace.right - bodyBox.right;  // the farthest x to the right a body can stand

class ComputerRules : public testing::Test, public support::Play {
 protected:
  /// Puts both fighters where they are wanted, still, with the computer in the state and its timers out of the way.
  void stage(StateIndex state, Vec2 own, Vec2 opponent, const std::string& opponentState = "PlayerState_Normal") {
    std::ostringstream commands;
    commands << "set p1.x " << opponent.x << "; set p1.y " << opponent.y
             << "; set p1.xspeed 0; set p1.yspeed 0; set p1.state " << opponentState << "; set p2.x " << own.x
             << "; set p2.y " << own.y << "; set p2.xspeed 0; set p2.yspeed 0";
    script(commands.str());
    // Pushes the running timers far away. A state that arms its own timer on entry replaces this,
    // which is what the waits below count.
    for (int slot = 0; slot < engine::Timers::slots; ++slot) p2().timers.arm(slot, 1000);
    p2().state = state;
    // The flinch pose asks for the entry work of the new state, so the first frame run after
    // staging also enters it.
    p2().action = Pose::flinch;
    // Full ki and a ready shot are the starting point; checks of costs rely on the 100.
    p2().ki = 100;
    p2().canShoot = true;
  }

  /// Moves the opponent along x until the gap between the bodies is `gap`.
  void setGap(double gap) {
    // Corrects the distance step by step, from whichever side the opponent stands on. With the
    // opponent on the left, 50 apart and 30 wanted, away is -1 and the shift is -1 * -20, so it
    // moves 20 to the right.
    for (int step = 0; step < 4; ++step) {
      const double away = p1().x < p2().x ? -1 : 1;
      p1().place({p1().x + away * (gap - p2().distanceToOpponent()), p1().y});
    }
    // Leaves only this helper when it fails, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NEAR(p2().distanceToOpponent(), gap, tolerance) << "placement";
  }

  // Looks only under the attack parent of the computer's side, so the opponent's blasts are not
  // counted. Checks ask again after a frame instead of keeping the pointers.
  std::vector<const engine::Instance*> blasts() {
    std::vector<const engine::Instance*> found;
    world().forEach(*p2().side.attackParent, [&](const engine::Instance& each) {
      if (each.kind().name.starts_with("objBullet")) found.push_back(&each);
    });
    return found;
  }

  /// One check a rule, given the written value.
  std::map<std::string, std::function<void(double)>> checks();
  /// One check a rule of the frame step, given the row.
  std::map<std::string, std::function<void(const support::FixtureRow&)>> stepChecks();

  /// Plays every row of the fixture with each computer fighter: a row names its check and the value it expects.
  template <class Check>
  void playEveryRow(const std::string& file, std::map<std::string, Check> rules, std::size_t width,
                    std::initializer_list<Character> characters) {
    const auto rows = support::readFixture(std::string(COMPUTER_FIXTURES) + "/" + file);
    // Adding a check without a row, or a row without a check, changes one of the two counts and
    // fails here.
    ASSERT_EQ(rows.size(), rules.size()) << "a check for every rule";
    for (const Character character : characters) {
      for (const support::FixtureRow& row : rows) {
        ASSERT_EQ(row.size(), width) << file << ":" << row.line;
        ASSERT_TRUE(rules.contains(row[0])) << file << ":" << row.line << " no check for " << row[0];
        // Each row gets a fight of its own with the same dice, so that no row depends on the ones
        // before it.
        script("seed 5");
        begin(Character::Plom, character, Controller::computer);
        std::ostringstream named;
        named << file << ":" << row.line << " " << row[0] << " " << row[1] << ", " << p2().kind().name;
        // Adds row and fighter to the failures inside the check, whose lambda knows neither. A
        // fatal failure there ends that check, and the next row still plays.
        SCOPED_TRACE(named.str());
        // One loop serves both kinds of check: those that take a number get the second column, the
        // others the whole row.
        if constexpr (std::is_invocable_v<Check, double>) {
          rules.at(row[0])(row.real(1));
        } else {
          rules.at(row[0])(row);
        }
      }
    }
  }

  /// Whether the computer's body, moved so, meets the opponent's.
  bool meetsOpponent(Vec2 offset) { return engine::overlaps(p2().body(offset), p1().body()); }

  /// Drops the computer from just above onto the head of an opponent who stands at `x`, `off` beside the middle,
  /// with no speed of its own across.
  void dropOntoOpponent(double x, double off = 0) {
    // Works out a height two pixels clear of the head. The lower edge of the body is y +
    // bodyBox.bottom, which comes to floorY + bodyBox.top - 2, and the opponent's upper edge is
    // floorY + bodyBox.top.
    stage(IA_Fly, {x + off, floorY - bodyBox.bottom + bodyBox.top - 2}, {x, floorY});
    // More than the two pixels left, so the fall meets the head within one frame.
    p2().yspeed = 5;
    p2().lastSpeed = 0;
  }
};

// The lambdas copy the two places below, as they are called after this function has returned; only
// the fixture itself is held by pointer.
std::map<std::string, std::function<void(double)>> ComputerRules::checks() {
  const Vec2 standing{side2Start.x, floorY};
  const Vec2 opponentFar{900, floorY};
  return {
      {"idleDecisionWait",
       [=, this](double wait) {
         stage(IA_Normal, standing, opponentFar);
         p2().ki = 30;  // the decision then always walks
         run();
         // The frame before this enters the state and starts its wait, so the count begins after
         // it.
         EXPECT_EQ(runUntil([&] { return p2().state != IA_Normal; }), wait);
       }},
      {"hoverDecisionWait",
       [=, this](double wait) {
         stage(IA_Fly, {side2Start.x, aloftY}, opponentFar);
         p2().ki = 30;  // the decision then always flies
         run();
         EXPECT_EQ(runUntil([&] { return p2().state != IA_Fly; }), wait);
       }},
      {"groundAttackRange",
       [=, this](double range) {
         // Three gaps separate two comparisons at the same edge. Just inside, the computer stops
         // and attacks; exactly on it, it stops but does not attack; just outside, it keeps
         // walking.
         for (const double gap : {range - 0.5, range, range + 0.5}) {
           SCOPED_TRACE("gap " + testing::PrintToString(gap));
           stage(IA_MoveToPlayer, standing, opponentFar);
           ASSERT_NO_FATAL_FAILURE(setGap(gap));
           run();
           EXPECT_EQ(p2().state, gap < range ? p2().moves.attack : IA_MoveToPlayer) << "attacks only nearer";
           EXPECT_EQ(p2().xspeed == 0, gap <= range) << "closes in only farther";
         }
       }},
      {"runSpeed",
       [=, this](double speed) {
         for (const double side : {-1, 1}) {
           // With side 1 the computer starts at 700 and must run right; with side -1 it starts at
           // 1100 and must run left.
           stage(IA_MoveToPlayer, {900 - side * 200, floorY}, {900, floorY});
           run();
           EXPECT_EQ(p2().xspeed, side * speed) << "toward an opponent on the " << (side < 0 ? "left" : "right");
         }
       }},
      {"deadZone",
       [=, this](double zone) {
         // The opponent stands high above, so that the gap is large whatever it is across.
         for (const double across : {-zone - 0.5, -zone, -zone + 0.5, zone - 0.5, zone, zone + 0.5}) {
           SCOPED_TRACE("across " + testing::PrintToString(across));
           stage(IA_MoveToPlayer, {900, floorY}, {900 + across, floorY - 200});
           run();
           // The edge itself lies outside the zone. With a zone of 4, 3.5 across gives 0, 4 gives
           // 9 and -4 gives -9.
           const double expected = std::abs(across) < zone ? 0 : across < 0 ? -9 : 9;
           EXPECT_EQ(p2().xspeed, expected);
         }
       }},
      {"airAttackRange",
       [=, this](double range) {
         // The edge belongs to the range here, unlike the attack on the ground, so the exact gap
         // must already attack.
         for (const double gap : {range, range + 0.5}) {
           SCOPED_TRACE("gap " + testing::PrintToString(gap));
           stage(IA_FlyToPlayer, {side2Start.x, aloftY}, {900, aloftY}, "PlayerState_Fly");
           ASSERT_NO_FATAL_FAILURE(setGap(gap));
           run();
           EXPECT_EQ(p2().state, gap <= range ? p2().moves.flyattack : IA_FlyToPlayer) << "the near rules";
         }
       }},
      {"climbSpeed",
       [=, this](double speed) {
         // The computer is 100 below the opponent. Up is negative, so the written speed appears
         // with its sign turned.
         stage(IA_FlyToPlayer, {side2Start.x, aloftY + 100}, {900, aloftY}, "PlayerState_Fly");
         run();
         EXPECT_NEAR(p2().yspeed, -speed, tolerance);
       }},
      {"dropSpeed",
       [=, this](double speed) {
         // The other way round: at 500 against 600 the computer has 100 to drop, and the speed is
         // positive.
         stage(IA_FlyToPlayer, {side2Start.x, aloftY - 60}, {900, aloftY + 40}, "PlayerState_Fly");
         run();
         EXPECT_NEAR(p2().yspeed, speed, tolerance);
       }},
      {"crossSpeed",
       [=, this](double speed) {
         for (const double side : {-1, 1}) {
           // Both at the same height, so that the flight goes straight across.
           stage(IA_FlyToPlayer, {900 - side * 200, aloftY}, {900, aloftY}, "PlayerState_Fly");
           run();
           EXPECT_EQ(p2().xspeed, side * speed) << "toward an opponent on the " << (side < 0 ? "left" : "right");
         }
       }},
      {"columnFar",
       [=, this](double reach) {
         for (const double across : {reach - 0.5, reach, -reach + 0.5, -reach}) {
           SCOPED_TRACE("across " + testing::PrintToString(across));
           // Starts 210 below the opponent and almost in its column. Within the reach it
           // teleports, exactly on the edge it flies on; the assertion on the distance makes sure
           // that the far rule is at work.
           stage(IA_FlyToPlayer, {900 + across, aloftY + 130}, {900, aloftY - 80}, "PlayerState_Fly");
           run();
           ASSERT_GT(p2().distanceToOpponent(), 25) << "placement";
           EXPECT_EQ(p2().state, std::abs(across) < reach ? IA_Teleport : IA_FlyToPlayer);
         }
       }},
      {"columnNear",
       [=, this](double reach) {
         for (const double across : {reach - 0.5, reach, -reach + 0.5, -reach}) {
           SCOPED_TRACE("across " + testing::PrintToString(across));
           // The same test of the column with only 20 between the heights, which keeps the
           // distance at 25 or less, where the near rule applies.
           stage(IA_FlyToPlayer, {900 + across, aloftY + 20}, {900, aloftY}, "PlayerState_Fly");
           run();
           ASSERT_LE(p2().distanceToOpponent(), 25) << "placement";
           EXPECT_EQ(p2().state, std::abs(across) < reach ? IA_Teleport : IA_FlyToPlayer);
         }
       }},
      {"wallProbe",
       [=, this](double probe) {
         for (const double fromWall : {probe - 0.5, probe + 0.5}) {
           SCOPED_TRACE("from the wall " + testing::PrintToString(fromWall));
           // Stands fromWall short of the farthest place a body can reach. The opponent at 900 is
           // meant to be well away, so that the wall decides.
           stage(IA_FlyToPlayer, {rightWall - fromWall, aloftY}, {900, aloftY}, "PlayerState_Fly");
           run();
           EXPECT_EQ(p2().state, fromWall < probe ? IA_Teleport : IA_FlyToPlayer);
         }
       }},
      {"teleportCost",
       [=, this](double cost) {
         stage(IA_Teleport, standing, opponentFar);
         run();
         EXPECT_EQ(p2().ki, 100 - cost);
       }},
      {"teleportLanding",
       [=, this](double beyond) {
         for (const double side : {-1, 1}) {
           stage(IA_Teleport, {900 - side * 200, floorY}, {900, aloftY}, "PlayerState_Fly");
           run();
           // Lands past the opponent as seen from the start: from 700 at 900 + beyond, from 1100
           // at 900 - beyond, and at the opponent's height.
           EXPECT_EQ(p2().position(), (Vec2{900 + side * beyond, aloftY}))
               << "from the " << (side < 0 ? "left" : "right");
           // It left from the floor, so the walking approach follows even though it now hangs in
           // the air.
           EXPECT_EQ(p2().state, IA_MoveToPlayer) << "by the footing where it stood";
         }
       }},
      {"teleportWallProbe",
       [=, this](double probe) {
         for (const double past : {0.5, -0.5}) {
           SCOPED_TRACE("the probe past the wall by " + testing::PrintToString(past));
           // Places the opponent so that the probed point, opponentX + probe, is exactly past
           // beyond rightWall.
           const double opponentX = rightWall - probe + past;
           stage(IA_Teleport, {700, floorY}, {opponentX, floorY});
           run();
           // Half a pixel too far puts the landing 90 to the left of the opponent, half a pixel
           // short 90 to the right.
           EXPECT_EQ(p2().x, past > 0 ? opponentX - 90 : opponentX + 90);
         }
       }},
      {"blastCost",
       [=, this](double cost) {
         stage(IA_Ki, {side2Start.x, aloftY}, {900, aloftY}, "PlayerState_Fly");
         run();
         EXPECT_EQ(p2().ki, 100 - cost);
       }},
      {"blastLeast",
       [=, this](double least) {
         // The exact amount is enough for a blast. Half a point less fires none and sends the
         // computer back to hovering.
         for (const double ki : {least - 0.5, least}) {
           SCOPED_TRACE("ki " + testing::PrintToString(ki));
           stage(IA_Ki, {side2Start.x, aloftY}, {900, aloftY}, "PlayerState_Fly");
           p2().ki = ki;
           run();
           EXPECT_EQ(blasts().size(), ki < least ? 0u : 1u);
           EXPECT_EQ(p2().state, ki < least ? IA_Fly : IA_Ki);
           // Gives the blast time to go before the next round counts them.
           script("run 40");
         }
       }},
      {"blastAcross",
       [=, this](double across) {
         for (const double side : {-1, 1}) {
           stage(IA_Ki, {900 - side * 200, aloftY}, {900, aloftY}, "PlayerState_Fly");
           run();
           ASSERT_EQ(blasts().size(), 1u);
           // It has flown one frame since it was made.
           EXPECT_EQ(blasts()[0]->x - blasts()[0]->velocity.x, p2().x + side * across);
           // The direction selects the kind: objBullet3 flies right, objBullet4 left.
           EXPECT_EQ(blasts()[0]->kind().name, side > 0 ? "objBullet3" : "objBullet4");
           // The next side demands exactly one blast, so this one has to be gone by then.
           script("run 40");
         }
       }},
      {"blastUp",
       [=, this](double up) {
         stage(IA_Ki, {side2Start.x, aloftY}, {900, aloftY}, "PlayerState_Fly");
         run();
         ASSERT_EQ(blasts().size(), 1u);
         // Needs no correction for the frame already flown, since the blast moves level. Up means
         // a smaller y.
         EXPECT_EQ(blasts()[0]->y, p2().y - up);
       }},
      {"blastSpeed",
       [=, this](double speed) {
         for (const double side : {-1, 1}) {
           stage(IA_Ki, {900 - side * 200, aloftY}, {900, aloftY}, "PlayerState_Fly");
           run();
           ASSERT_EQ(blasts().size(), 1u);
           // Measures the way covered in one frame rather than reading the velocity, so the
           // movement itself is checked.
           const double from = blasts()[0]->x;
           run();
           ASSERT_EQ(blasts().size(), 1u);
           EXPECT_EQ(blasts()[0]->x - from, side * speed);
           script("run 40");
         }
       }},
      {"firstShotWait",
       [=, this](double wait) {
         stage(IA_Ki, {side2Start.x, aloftY}, {900, aloftY}, "PlayerState_Fly");
         // Withdraws the ready shot that stage gives, so that the first blast has to wait for its
         // timer.
         p2().canShoot = false;
         run();
         EXPECT_EQ(runUntil([&] { return !blasts().empty(); }), wait);
       }},
      {"shotWait",
       [=, this](double wait) {
         stage(IA_Ki, {side2Start.x, aloftY}, {900, aloftY}, "PlayerState_Fly");
         run();
         const double kiAfterOne = p2().ki;
         // Sees the second shot by the next fall of the ki, so a first blast still in flight does
         // not matter.
         EXPECT_EQ(runUntil([&] { return p2().ki < kiAfterOne; }), wait);
       }},
      {"deadFall",
       [=, this](double growth) {
         stage(IA_Dead, {side2Start.x, aloftY}, opponentFar);
         run();
         // The speed grows by the same amount each frame: growth after one, twice that after two.
         // A constant speed would pass the first check and fail the second.
         EXPECT_NEAR(p2().yspeed, growth, tolerance);
         run();
         EXPECT_NEAR(p2().yspeed, 2 * growth, tolerance);
       }},
      {"deadDrift",
       [=, this](double drift) {
         for (const double side : {-1, 1}) {
           stage(IA_Dead, {900 - side * 200, aloftY}, {900, floorY});
           run();
           // Left of the opponent, with side 1, the drift is negative; it builds up frame by frame
           // like the fall.
           EXPECT_NEAR(p2().xspeed, -side * drift, tolerance) << "away from the opponent";
           run();
           EXPECT_NEAR(p2().xspeed, -side * 2 * drift, tolerance) << "away from the opponent";
         }
       }},
      {"jumpSpeed",
       [=, this](double speed) {
         stage(IA_MoveToPlayer, standing, {900, aloftY}, "PlayerState_Fly");
         run();
         // The written value carries its own sign here, unlike that of climbSpeed.
         EXPECT_NEAR(p2().yspeed, speed, tolerance) << "a jump toward a flying opponent";
         EXPECT_EQ(p2().state, IA_Fly);
       }},
  };
}

std::map<std::string, std::function<void(const support::FixtureRow&)>> ComputerRules::stepChecks() {
  return {
      {"kiTop",
       [=, this](const support::FixtureRow& row) {
         stage(IA_Fly, {side2Start.x, aloftY}, {900, aloftY});
         // Half a point over the top must be cut back to it within one frame.
         p2().ki = row.real(1) + 0.5;
         run();
         EXPECT_EQ(p2().ki, row.real(1));
       }},
      {"kiBottom",
       [=, this](const support::FixtureRow& row) {
         stage(IA_Fly, {side2Start.x, aloftY}, {900, aloftY});
         // Twenty below the bottom, so that an ordinary gain of ki in one frame does not hide a
         // missing limit.
         p2().ki = row.real(1) - 20;
         run();
         EXPECT_EQ(p2().ki, row.real(1));
       }},
      {"footingReach",
       [=, this](const support::FixtureRow& row) {
         // Tried half a pixel on each side; the exact height is left out.
         for (const double above : {row.real(1) - 0.5, row.real(1) + 0.5}) {
           SCOPED_TRACE("above the floor by " + testing::PrintToString(above));
           stage(IA_Fly, {side2Start.x, floorY - above}, {900, floorY});
           run();
           EXPECT_EQ(p2().grounded, above < row.real(1));
         }
       }},
      {"approachMargin",
       [=, this](const support::FixtureRow& row) {
         const double margin = row.real(1);
         // The body's right edge starts 11.25 from the wall, and a step of 9 runs into the margin.
         // The quarter keeps the start off whole pixels, so the end is checked as a range one
         // pixel wide: for a margin of 3, more than 2 and at most 3.
         stage(IA_Fly, {rightWall - 11.25, aloftY}, {900, aloftY});
         p2().xspeed = 9;
         run();
         const double fromWall = freeSpace.right - p2().body().right;
         EXPECT_GT(fromWall, margin - 1) << "short of the wall";
         EXPECT_LE(fromWall, margin) << "short of the wall";
         // lastSpeed keeps the wish and not the way covered; slideStep below shows the movement
         // that depends on it.
         EXPECT_EQ(p2().lastSpeed, 9) << "the speed asked for, though the wall stopped it";
         // Both bodies have the same box, so adding its width leaves exactly 12.25 between their
         // facing edges.
         stage(IA_Fly, {900 + bodyBox.width() + 12.25, floorY}, {900, floorY});
         p2().xspeed = -9;
         run();
         const double fromOpponent = p2().body().left - p1().body().right;
         EXPECT_GT(fromOpponent, margin - 1) << "short of the opponent";
         EXPECT_LE(fromOpponent, margin) << "short of the opponent";
       }},
      {"contactStep",
       [=, this](const support::FixtureRow& row) {
         const double start = rightWall - 11.25;
         stage(IA_Fly, {start, aloftY}, {900, aloftY});
         p2().xspeed = 9;
         run();
         // Whatever the distance covered, it must be a multiple of the step.
         EXPECT_EQ(std::fmod(p2().x - start, row.real(1)), 0) << "closes in by whole steps";
       }},
      {"slideReach",
       [=, this](const support::FixtureRow& row) {
         for (const double fromWall : {row.real(1) - 0.5, row.real(1) + 0.5}) {
           SCOPED_TRACE("a wall away by " + testing::PrintToString(fromWall));
           // Puts the right edge of both bodies fromWall away from the right wall, with the
           // computer above the opponent's head.
           const double x = freeSpace.right - fromWall - bodyBox.right;
           dropOntoOpponent(x);
           run();
           EXPECT_EQ(p2().x != x, fromWall < row.real(1)) << "slides off away from the wall";
           // The head stops the fall in both cases, whether or not the computer slides.
           EXPECT_EQ(p2().yspeed, 0);
         }
       }},
      {"slideStep",
       [=, this](const support::FixtureRow& row) {
         const double step = row.real(1);
         // Near the right wall, so that the slide goes left and the difference taken below is
         // positive.
         const double x = freeSpace.right - 50 - bodyBox.right;
         constexpr double off = 0.25;  // off the grid of the steps, so that a longer step overshoots
         dropOntoOpponent(x, off);
         run();
         EXPECT_EQ(std::fmod(x + off - p2().x, step), 0) << "by whole steps";
         // Looks one pixel down, where the head would be met if the computer had stopped too
         // early.
         EXPECT_FALSE(meetsOpponent({0, 1})) << "until it no longer meets the opponent";
         // One step back to the right it would still meet the head, so it stopped at the first
         // free place.
         EXPECT_TRUE(meetsOpponent({step, 1})) << "and not a step more";
         dropOntoOpponent(900);
         // Must follow dropOntoOpponent, which clears it. A last speed of 7 to the right moves the
         // computer 7 to the left, from 900 to 893.
         p2().lastSpeed = 7;
         run();
         EXPECT_EQ(p2().x, 900 - 7) << "far from the walls, only the last speed moves it";
       }},
      {"chargeSounds",
       [=, this](const support::FixtureRow& row) {
         std::vector<const engine::Sound*> sounds;
         for (const std::string& name : split(row[1], ',')) sounds.push_back(&support::soundNamed(name, row.where()));
         for (const bool charging : {false, true}) {
           stage(charging ? p2().moves.charge : IA_Fly, {side2Start.x, aloftY}, {900, aloftY});
           // Looped, so that a sound that is silent afterwards was stopped and did not simply run
           // out.
           for (const engine::Sound* sound : sounds) world().audio.play(*sound, 0, engine::Playback::looped);
           run();
           for (const engine::Sound* sound : sounds) {
             EXPECT_EQ(world().audio.isPlaying(*sound), charging)
                 << sound->name << (charging ? " plays on in the charge" : " stops outside the charge");
           }
           // Clears the sounds that play on in the charge, so that they do not reach the next row.
           world().audio.stopAll();
         }
       }},
  };
}

TEST_F(ComputerRules, EveryWaitReachAndSpeedPlaysAsWritten) {
  // These rows must have three columns, of which only the name and the value are read here.
  playEveryRow("computer_rules.txt", checks(), 3, {Character::Ulrem, Character::Tavlo, Character::DravikTKV});
}

TEST_F(ComputerRules, TheFrameStepMovesAsWritten) {
  // Two columns each, and the check gets the whole row because chargeSounds needs names instead of
  // a number.
  playEveryRow("computer_step.txt", stepChecks(), 2, {Character::Ulrem, Character::Tavlo, Character::Pemricteen});
}

}  // namespace
}  // namespace kinds
