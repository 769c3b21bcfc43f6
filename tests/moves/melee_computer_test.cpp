/*
 * Plays the computer fighter's melee moves in small duels and compares what happens with two text
 * fixtures and with hand-written cases. Rows of computer_melee.txt become MeleeRow values; a play
 * is recorded frame by frame in Seen, counting the entry frame as 0, and checked against the
 * frames, speeds and places that the row gives. The exits are tested differently: the fighter is
 * put straight at the last picture of its move and the move's own function is run many times,
 * gathering the states it leaves for. These sets are compared with computer_follow_up.txt or with
 * the listed cases.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/states/shared_states.h"
#include "moves/computer_melee.h"
#include "moves/melee_duel.h"
#include "support/fixture.h"
#include "support/names.h"

namespace {

using namespace core;
using support::Duel;

// The written move tables, converted into fixtures. Each row names its script, so a failure names the fixture line,
// the routine and the field.

using support::split;

/// One value for each form, or one for all of them.
const std::string& ofForm(const std::vector<std::string>& values, int form) {
  // A single value serves whatever form is asked for. With several, a form beyond the list throws
  // from at() rather than reading past the end. The result refers into the vector passed in, which
  // must outlive it.
  return values.size() == 1 ? values[0] : values.at(form);
}

// A row's columns, in file order after the line number. Times are written as pictures of the pose,
// and frameOf turns them into frames with whole-number division: picture 4 at speed 16 is 4 * 60 /
// 16 = 15. The multiplication has to come first, since 60 / 16 alone would already round down to 3
// and give 12.
struct MeleeRow {
  support::FixtureRow source;
  int line;
  std::string script;
  StateIndex index;
  std::string move;
  int pose;
  std::vector<std::string> speeds;
  std::string kind;
  int boxPicture;
  std::vector<std::string> sprites;
  double ahead, down;
  int endPicture;
  std::string drift;
  double rise;
  std::string window, pace, turns, pin, exit, blink, combo;

  /// The frames after the entry frame on which a picture comes, at the pose's speed in the form.
  int frameOf(int picture, int form) const { return picture * 60 / support::whole(ofForm(speeds, form), source); }
  /// A drift is written as its speed, then how it comes: `0.3+` adds in every frame, `0.3>` comes late.
  double driftSpeed() const {
    // The mark is cut off before the number is read: `0.3+` and `0.3>` both give 0.3. Without a
    // mark the search finds nothing and substr keeps the whole text, so `0.8` gives 0.8.
    return drift == "0" ? 0 : support::real(drift.substr(0, drift.find_first_of("+>")), source);
  }
};

std::vector<MeleeRow> meleeRows() {
  std::vector<MeleeRow> rows;
  for (const support::FixtureRow& f : support::readFixture(MOVE_FIXTURES "/computer_melee.txt")) {
    // The values are matched to the members by position alone. Many neighbours are strings, so two
    // swapped columns would still compile; a new column needs its member at the same place in
    // MeleeRow.
    rows.push_back({f,
                    f.line,
                    f[0],
                    f.whole(1),
                    f[2],
                    f.whole(3),
                    split(f[4], '/'),
                    f[5],
                    f.whole(6),
                    split(f[7], ','),
                    f.real(8),
                    f.real(9),
                    f.whole(10),
                    f[11],
                    f.real(12),
                    f[13],
                    f[14],
                    f[15],
                    f[16],
                    f[17],
                    f[18],
                    f[19]});
  }
  return rows;
}

std::string where(const MeleeRow& row, int form, int direction) {
  return "computer_melee.txt:" + std::to_string(row.line) + " " + row.script + " form " + std::to_string(form) +
         (direction == right ? ", opponent to the right" : ", opponent to the left");
}

TEST(ComputerMelee, EveryRowIsAWrittenScript) {
  const std::vector<MeleeRow> rows = meleeRows();
  // A missing or doubled row would otherwise go unnoticed, because the other tests only walk the
  // rows that are there.
  ASSERT_EQ(rows.size(), 12U * characterCount);
  for (const MeleeRow& row : rows) {
    const moves::MoveState* state = moves::findMoveState(row.index);
    // Fatal on purpose: the next check reads through the pointer.
    ASSERT_NE(state, nullptr) << "computer_melee.txt:" << row.line << " " << row.script;
    EXPECT_EQ(state->routine.name, row.script) << "computer_melee.txt:" << row.line << " index";
  }
}

/// What one play of a move showed, frame by frame from its entry frame.
struct Seen {
  // Stays -1 if no box comes. No picture falls on a negative frame, so a missing box fails the
  // comparison by itself.
  int boxFrame = -1;
  /// The box as it was made: it may be gone by the next frame.
  std::string boxKind, boxSprite;
  engine::Vec2 boxAt;
  // The box's own mirror, kept apart from the fighter's mirror below so that the two can be
  // compared.
  int boxOwnMirror = 0;
  engine::Vec2 boxFrom;  ///< The fighter's position and mirror on that frame.
  int boxMirror = 0;
  int exitFrame = -1;
  // One entry for each frame played, pushed after the frame has run, so that the index is the
  // frame number.
  std::vector<double> xspeeds, yspeeds;
  std::vector<int> windows;
};

// Both fighters hover, so that a blink or a box below the feet meets no floor.
TEST(ComputerMelee, EveryRowMakesItsBoxDriftsAndLeavesOnItsPictures) {
  for (const MeleeRow& row : meleeRows()) {
    const Character character = support::moveState(row.index, row.source.where()).routine.character;
    // The highest form is itself a form, hence <=; a character without further forms has 0 here
    // and is played once in each direction.
    for (int form = 0; form <= formMaxOf(character); ++form) {
      for (const int direction : {left, right}) {
        const std::string at = where(row, form, direction);
        Duel duel(Controller::computer, lookOf(character, form), direction);
        duel.hoverBoth();
        Fighter& self = duel.self();
        for (int slot = 0; slot < engine::Timers::slots; ++slot) self.timers.stop(slot);
        Fighter& foe = duel.foe();
        // Turned away from the opponent before, so that each turn shows.
        self.look(-direction);
        // Sets the side of the drift, as look() sets the mirror. The two are separate because a
        // row may turn one and leave the other, and both must start on the wrong side for that to
        // show.
        self.facing = -self.side.facingSign * direction;
        self.xspeed = 0;
        self.ki = 150;
        self.timers.stop(comboTimer);
        // Any value but 0 would do: a row that clears the combo must bring it to 0, and the others
        // must leave the 3 alone.
        self.combo = 3;
        const int mirrorBefore = self.mirror;
        self.state = row.index;

        Seen seen;
        int toward = 0;  // The way to the opponent after the entry frame, which a finisher's blink may change.
        const int last = row.frameOf(row.endPicture, form);
        // Goes one frame beyond the written end, so that a move that leaves a frame late is
        // reported with its real frame and one later still with -1.
        for (int frame = 0; frame <= last + 1 && seen.exitFrame < 0; ++frame) {
          duel.run();
          if (frame == 0 && !row.blink.empty() && row.blink != "-") {
            const std::vector<std::string> blink = split(row.blink, ',');
            ASSERT_EQ(blink.size(), 2u) << at << ": blink";
            // A height marked "m" goes the way of the mirror.
            const bool mirrored = blink[1].ends_with('m');
            const double dy = support::real(mirrored ? blink[1].substr(0, blink[1].size() - 1) : blink[1], row.source) *
                              (mirrored ? self.mirror : 1);
            // The mirror is read after the entry frame, so the offset goes by the way the fighter
            // faces once it has blinked and turned.
            EXPECT_DOUBLE_EQ(self.x, foe.x + support::real(blink[0], row.source) * self.mirror) << at << ": blink x";
            EXPECT_DOUBLE_EQ(self.y, foe.y + dy) << at << ": blink y";
          }
          if (frame == 0) {
            // Must be worked out after the entry frame has run: a blink can put the fighter on the
            // other side of its opponent, and `direction` then no longer tells where the opponent
            // is.
            toward = foe.x > self.x ? right : left;
            // Three cases share these checks. `facing` turns the drift and leaves the mirror,
            // `mirror` turns the mirror and leaves the drift, and any other word turns both.
            const bool turnsMirror = row.turns != "facing";
            EXPECT_EQ(self.ahead(), turnsMirror ? toward : -direction) << at << ": mirror (turns " << row.turns << ")";
            if (!turnsMirror) {
              EXPECT_EQ(self.mirror, mirrorBefore) << at << ": mirror kept";
            }
            EXPECT_EQ(self.drift(), row.turns == "mirror" ? -direction : toward)
                << at << ": facing (turns " << row.turns << ")";
            EXPECT_EQ(static_cast<int>(self.action), row.pose) << at << ": pose";
            EXPECT_EQ(self.combo, row.combo == "clears" ? 0 : 3) << at << ": combo";
          }
          // Only the first box is kept. Its fields are copied together with the fighter's position
          // on the same frame, because the fighter drifts on and a later position would shift the
          // offsets.
          if (const auto* box = duel.newBox(); box && seen.boxFrame < 0) {
            seen.boxFrame = frame;
            seen.boxKind = box->instance->kind().name;
            seen.boxSprite = box->instance->sprite->name;
            seen.boxAt = box->at;
            seen.boxOwnMirror = box->instance->mirror;
            seen.boxFrom = self.position();
            seen.boxMirror = self.mirror;
          }
          seen.xspeeds.push_back(self.xspeed);
          seen.yspeeds.push_back(self.yspeed);
          seen.windows.push_back(self.timers.framesLeft(comboTimer));
          if (self.state != row.index) seen.exitFrame = frame;
        }

        EXPECT_EQ(seen.boxFrame, row.frameOf(row.boxPicture, form)) << at << ": box picture " << row.boxPicture;
        EXPECT_EQ(seen.exitFrame, last) << at << ": end picture " << row.endPicture;
        // The speed checks below index the recorded frames. A move that left on its entry frame
        // would have a single entry, and at(1) would throw and end the whole test instead of this
        // one play.
        if (seen.exitFrame != last) continue;
        if (seen.boxFrame >= 0) {
          EXPECT_EQ(seen.boxKind, row.kind) << at << ": box kind";
          EXPECT_EQ(seen.boxSprite, ofForm(row.sprites, form)) << at << ": box sprite";
          // The offset runs against the sign of the mirror: 20 ahead lies at x - 20 with mirror 1
          // and at x + 20 with mirror -1. Down is plain, as y grows downward.
          EXPECT_DOUBLE_EQ(seen.boxAt.x, seen.boxFrom.x - row.ahead * seen.boxMirror) << at << ": box K";
          EXPECT_DOUBLE_EQ(seen.boxAt.y, seen.boxFrom.y + row.down) << at << ": box D";
          EXPECT_EQ(seen.boxOwnMirror, seen.boxMirror) << at << ": box mirror";
        }

        // The drift goes the way that the move was facing: toward the opponent if it turns to it.
        const double drift = row.driftSpeed() * (row.turns == "mirror" ? -direction : toward);
        // A gathering drift shows as a sum: `0.3+` gives 0.3 after the entry frame and 0.6 after
        // the next.
        if (row.drift.ends_with('+')) {
          EXPECT_NEAR(seen.xspeeds.at(0), drift, engine::tolerance) << at << ": drift " << row.drift;
          EXPECT_NEAR(seen.xspeeds.at(1), 2 * drift, engine::tolerance) << at << ": drift " << row.drift;
        } else {
          // A late drift must still be 0 on the entry frame and at full speed by the end. The
          // second look is taken on the frame before the exit, the last one that belongs wholly to
          // the move.
          const bool late = row.drift.find('>') != std::string::npos;
          EXPECT_NEAR(seen.xspeeds.at(0), late ? 0 : drift, engine::tolerance) << at << ": drift " << row.drift;
          EXPECT_NEAR(seen.xspeeds.at(last - 1), drift, engine::tolerance) << at << ": drift " << row.drift;
        }
        // A rise is written as a positive number, while upward speed is negative.
        EXPECT_NEAR(seen.yspeeds.at(1), -row.rise, engine::tolerance) << at << ": rise";
        // A dash means that the move opens no combo window, so the timer must read 0.
        EXPECT_EQ(seen.windows.at(1), row.window == "-" ? 0 : support::whole(row.window, row.source))
            << at << ": comboTimer";
      }
    }
  }
}

// Calls the pins directly, without running a frame, so that gravity, boxes and the opponent's own
// state cannot disturb the speeds.
TEST(ComputerMelee, EveryPinHoldsUntilItsWrittenStateOrPose) {
  // Finds the game's row for a fixture row by state index. The address is that of the table's row,
  // which is why the inner loop takes it by reference.
  std::map<StateIndex, const moves::ComputerMeleeRow*> game;
  for (const auto table : {moves::computerGroundHits(), moves::computerFinishers(), moves::computerDownAttacks(),
                           moves::computerAirHits(), moves::computerFlyingHits()}) {
    for (const moves::ComputerMeleeRow& row : table) game[row.routine.index] = &row;
  }
  Duel duel(Controller::computer, Look::Vexa);
  Fighter& foe = duel.foe();
  // The opponent in each reaction's state with no pose of it, and in each reaction's pose in no state of it.
  struct Where {
    StateIndex state;
    Pose pose;
  };
  // Nine places in all: the neutral one and two for each of the four reactions. Splitting state
  // from pose tells apart a pin that watches the one from a pin that watches the other; an
  // opponent with both set would satisfy either.
  std::vector<Where> places{{foe.states.normal, Pose::idle}};
  for (const Reaction reaction : {Reaction::flinch, Reaction::knockback, Reaction::launch, Reaction::spike}) {
    places.push_back({foe.states.reaction(reaction), Pose::idle});
    places.push_back({foe.states.normal, foe.side.hurtPose(reaction)});
  }
  for (const MeleeRow& row : meleeRows()) {
    if (row.pin == "open") continue;  // The written tables leave the hold to the game.
    const moves::Pin& pin = game.at(row.index)->pin;
    const std::string at = "computer_melee.txt:" + std::to_string(row.line) + " " + row.script + ": pin " + row.pin;
    // `state:7` gives 7. For `entry` and `-` there is no number, and the 0 is never compared.
    const int guard =
        row.pin.find(':') == std::string::npos ? 0 : support::whole(row.pin.substr(row.pin.find(':') + 1), row.source);
    for (const Where& place : places) {
      foe.state = place.state;
      foe.action = place.pose;
      // The number names where the hold ends: `state:7` holds in every state but 7. An `entry` pin
      // must do nothing here, since hold() is not the call that works it.
      bool held = row.pin.starts_with("state:")  ? foe.state != guard
                  : row.pin.starts_with("pose:") ? static_cast<int>(foe.action) != guard
                                                 : false;
      foe.xspeed = foe.yspeed = 1;
      pin.hold(foe);
      EXPECT_EQ(foe.xspeed == 0 && foe.yspeed == 0, held)
          << at << " in state " << foe.state << " and pose " << static_cast<int>(foe.action);
      // Set again because hold() may just have zeroed them, which would make the entry check pass
      // or fail for the wrong reason.
      foe.xspeed = foe.yspeed = 1;
      pin.holdOnEntry(foe);
      held = row.pin == "entry";
      EXPECT_EQ(foe.xspeed == 0 && foe.yspeed == 0, held) << at << ", on entry";
    }
  }
}

// A standing opponent gathers its fall in every frame; the pin takes it away again.
TEST(ComputerMelee, EveryPinHoldsTheOpponentFromTheFirstFrame) {
  for (const MeleeRow& row : meleeRows()) {
    if (row.pin == "open") continue;  // The written tables leave the hold to the game.
    const std::string at = where(row, 0, right) + ": pin " + row.pin;
    Duel duel(Controller::computer, lookOf(support::moveState(row.index, row.source.where()).routine.character));
    Fighter& foe = duel.foe();
    duel.self().state = row.index;
    for (int frame = 0; frame < 2; ++frame) {
      duel.run();
      // Not held, the opponent shows one frame's worth of gravity on both frames, as it is
      // standing. An `entry` pin must give 0 on frame 0 and let gravity back in on frame 1.
      const bool held = row.pin == "entry" ? frame == 0 : row.pin != "-";
      EXPECT_EQ(foe.yspeed, held ? 0 : Fighter::grav) << at << ", frame " << frame;
    }
  }
}

// A cinematic holds back the rest of the move, but not the pin. The opponent was rising as it began, and a standing
// opponent neither falls nor steers in a cinematic: held, it stays where it is after the first frame.
TEST(ComputerMelee, EveryPinHoldsTheOpponentThroughACinematic) {
  for (const CameraMode mode : {CameraMode::side1Cinematic, CameraMode::side2Cinematic}) {
    for (const MeleeRow& row : meleeRows()) {
      if (row.pin == "open") continue;  // The written tables leave the hold to the game.
      const std::string at =
          where(row, 0, right) + ": pin " + row.pin + ", camera mode " + std::to_string(static_cast<int>(mode));
      Duel duel(Controller::computer, lookOf(support::moveState(row.index, row.source.where()).routine.character));
      Fighter& foe = duel.foe();
      duel.fight().special = mode;
      // Gives an opponent that is not held something to move with; one at rest would stay put in
      // either case and the check would prove nothing.
      foe.yspeed = -1;
      duel.self().state = row.index;
      duel.run();
      const double firstY = foe.y;
      duel.run(3);
      // The hold on entry waits with the rest of the finisher's first fight frame.
      const bool held = row.pin != "-" && row.pin != "entry";
      EXPECT_EQ(foe.y == firstY, held) << at << ": the opponent went from y " << firstY << " to " << foe.y;
      // Had the cinematic ended during the run, the frames after it would have been ordinary
      // fighting and the result above would say nothing about cinematics.
      EXPECT_EQ(duel.fight().special, mode) << at << ": the cinematic ended";
    }
  }
}

TEST(ComputerMelee, EveryRowHoldsBackInACinematicWhatItsLayoutSays) {
  for (const MeleeRow& row : meleeRows()) {
    const std::string at = where(row, 0, right) + ", pace " + row.pace;
    Duel duel(Controller::computer, lookOf(support::moveState(row.index, row.source.where()).routine.character), right,
              200);
    Fighter& self = duel.self();
    duel.fight().special = CameraMode::side1Cinematic;
    // Differs from 0 and from the rows' lunges, so that a speed that was kept can be told from one
    // that was stopped or set anew.
    constexpr double earlierSpeed = -0.1;
    self.look(left);
    self.facing = -self.side.facingSign;  // Drifts away from the opponent.
    self.xspeed = earlierSpeed;
    self.state = row.index;
    const int last = row.frameOf(row.endPicture, 0);
    int boxFrame = -1;
    int exitFrame = -1;
    // Runs past the written end so that a move that should be held back has had every chance to
    // make its box and leave.
    for (int frame = 0; frame <= last + 5 && exitFrame < 0; ++frame) {
      duel.run();
      if (duel.newBox() && boxFrame < 0) boxFrame = frame;
      if (self.state != row.index) exitFrame = frame;
    }
    // `fights` plays on as usual. The other paces make no box and do not leave; among them `waits`
    // does not even take its pose.
    const bool fights = row.pace == "fights";
    EXPECT_EQ(boxFrame, fights ? row.frameOf(row.boxPicture, 0) : -1) << at << ": box";
    EXPECT_EQ(exitFrame, fights ? last : -1) << at << ": exit";
    EXPECT_EQ(static_cast<int>(self.action) == row.pose, row.pace != "waits") << at << ": pose";
    const double drift = row.driftSpeed() * (row.turns == "mirror" ? left : right);
    // `halts` stops the fighter, `waits` and `coasts` leave the earlier speed as it was, and what
    // remains drifts at the row's own speed.
    const double xspeed = row.pace == "halts" ? 0 : row.pace == "waits" || row.pace == "coasts" ? earlierSpeed : drift;
    if (!fights) {
      EXPECT_NEAR(self.xspeed, xspeed, engine::tolerance) << at << ": speed";
    }
  }
}

/// The state that a name of the follow-up fixture stands for, in the form.
StateIndex stateNamed(const std::string& name, const Fighter& self, int form, StateIndex move,
                      const support::FixtureRow& row) {
  // Names are tried in order: staying in the move, a special such as `S2` for number 2 in the
  // given form, a field of the fighter's move table, and last a state shared by the fighters.
  if (name == "stays") return move;
  if (name.size() == 2 && name[0] == 'S') return self.moves.special(form, name[1] - '0');
  if (const auto field = support::findMoveField(name)) return self.moves.*field;
  const StateIndex shared = findSharedStateNamed(name);
  if (shared == noState) support::notFound("state", name, row.where());
  return shared;
}

/// Puts the fighters in the situation of a follow-up row, at the last picture of its move, and returns the move.
const moves::MoveState& arrange(Duel& duel, const support::FixtureRow& row, int form) {
  Fighter& self = duel.self();
  const moves::MoveState& state = support::moveState(stateNamed(row[0], self, form, noState, row), row.where());
  self.ki = row.real(3);
  self.grounded = row[4] == "ground";
  duel.foe().grounded = row[5] == "ground";
  // The gap is counted between the bodies, so a body's width is added: a gap of 30 puts the
  // positions 30 plus that width apart. Column 6 is added to y, so a positive value puts the
  // opponent lower.
  duel.foe().moveTo(self.position() + engine::Vec2{bodyBox.width() + row.real(2), row.real(6)});
  // The entry frame is skipped here, so the pose that it would have set is set by hand.
  self.action = state.cues[0].pose;
  return state;
}

// Picks one exit. The move has to be put back each time, since the previous pick left the fighter
// in another state, and the clock is set to the last picture, where the exit is chosen. No duel
// frame passes, so the fighters stay where arrange() put them.
StateIndex takeExit(Fighter& self, const moves::MoveState& state) {
  self.clock.restart(state.cues[0].last);
  self.state = state.routine.index;
  state.run(self);
  return self.state;
}

// `forms` rows are for characters with more than one form, `one-form` rows for those with just
// one; any other word applies to both.
bool appliesTo(const support::FixtureRow& row, Character character) {
  const bool hasForms = formMaxOf(character) > 0;
  return !((row[1] == "forms" && !hasForms) || (row[1] == "one-form" && hasForms));
}

std::string followUpLine(const support::FixtureRow& row, const moves::MoveState& state, int form) {
  return "computer_follow_up.txt:" + std::to_string(row.line) + " " + std::string(state.routine.name) + " form " +
         std::to_string(form) + ": next (" + row[7] + ")";
}

// Every fighter in every form, in each situation of the fixture: every state that can come next comes, and no other.
TEST(ComputerMelee, EveryFollowUpIsTheWrittenChoice) {
  const std::vector<support::FixtureRow> rows = support::readFixture(MOVE_FIXTURES "/computer_follow_up.txt");
  ASSERT_FALSE(rows.empty());
  for (const LookInfo& look : looks) {
    Duel duel(Controller::computer, look.look);
    for (const support::FixtureRow& row : rows) {
      if (!appliesTo(row, look.character)) continue;
      const moves::MoveState& state = arrange(duel, row, look.form);
      std::set<StateIndex> expected;
      for (const std::string& name : split(row[7], ',')) {
        expected.insert(stateNamed(name, duel.self(), look.form, state.routine.index, row));
      }
      std::set<StateIndex> seen;
      // Even the rarest of four comes within 200 picks; past 24 an unwritten one would have shown.
      for (int trial = 0; trial < 200 && (trial < 24 || seen != expected); ++trial) {
        seen.insert(takeExit(duel.self(), state));
      }
      // Fails both ways: for a written state that never came and for an unwritten one that did. A
      // single unwritten state keeps the sets unequal, so the loop then runs its full 200.
      EXPECT_EQ(seen, expected) << followUpLine(row, state, look.form);
    }
  }
}

// 200 picks an outcome: a share 30 % off is five spreads out, and an outcome listed twice is further off than that.
TEST(ComputerMelee, EveryFollowUpIsAnEvenPick) {
  constexpr int picksEach = 200;
  for (const Look look : {Look::Tavlo, Look::Vexa}) {
    Duel duel(Controller::computer, look);
    for (const support::FixtureRow& row : support::readFixture(MOVE_FIXTURES "/computer_follow_up.txt")) {
      if (!appliesTo(row, infoOf(look).character)) continue;
      const moves::MoveState& state = arrange(duel, row, 0);
      const std::vector<std::string> outcomes = split(row[7], ',');
      std::map<StateIndex, int> counts;
      // The number of picks grows with the list: three outcomes get 600 picks, and each must come
      // between 140 and 260 times. One that never came has no count of its own, but its share
      // would lift the other two to about 300.
      for (int pick = 0; pick < picksEach * std::ssize(outcomes); ++pick) ++counts[takeExit(duel.self(), state)];
      for (const auto& [outcome, count] : counts) {
        EXPECT_NEAR(count, picksEach, 0.3 * picksEach) << followUpLine(row, state, 0) << ", " << outcome;
      }
    }
  }
}

TEST(ComputerMelee, EveryMoveLandsAndEnds) {
  support::forEachLookAndDirection([](Look look, int direction) {
    const MoveTable& own = moves::moveTableOf(kindOf(infoOf(look).character, Controller::computer));
    for (const StateIndex move :
         {own.attack, own.attack2, own.attack3, own.attack4, own.attack5, own.attackdown, own.airattack, own.airattack2,
          own.airattack3, own.flyattack, own.flyattack2, own.flyattack3}) {
      // A new duel for each move, so that damage, distance and timers of one do not carry over to
      // the next.
      Duel duel(Controller::computer, look, direction);
      duel.self().state = move;
      EXPECT_TRUE(duel.finishMove()) << move << " misses";
    }
  });
}

// The cases below fill this by position, so the order of the members matters: {30, 100, true, -20}
// is a gap of 30, ki of 100, on the ground, with the opponent 20 higher.
struct Situation {
  double gap;
  double ki;
  bool grounded = true;
  double opponentLower = 0;
  bool opponentGrounded = true;
};

/// Every state that the move is seen to leave for from its last picture.
std::set<StateIndex> exitsOf(Duel& duel, StateIndex move, const Situation& situation) {
  Fighter& self = duel.self();
  const moves::MoveState& state = support::moveState(move);
  self.ki = situation.ki;
  self.grounded = situation.grounded;
  duel.foe().grounded = situation.opponentGrounded;
  duel.foe().moveTo(self.position() + engine::Vec2{bodyBox.width() + situation.gap, situation.opponentLower});
  self.action = state.cues[0].pose;
  self.clock.restart(state.cues[0].last);

  std::set<StateIndex> seen;
  // With four even outcomes, the chance that a given one stays unseen is 0.75 to the power of 100,
  // about 3 in 10 million million.
  for (int trial = 0; trial < 100; ++trial) {
    self.state = move;
    state.run(self);
    seen.insert(self.state);
  }
  return seen;
}

struct ExitCase {
  StateIndex move;
  Situation situation;
  std::set<StateIndex> exits;
};

void expectExits(Duel& duel, const std::vector<ExitCase>& cases) {
  // One duel serves all the cases, since exitsOf() sets everything that a situation names. The
  // number in the message counts from 0.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(exitsOf(duel, cases[i].move, cases[i].situation), cases[i].exits) << "case " << i;
  }
}

// The situations straddle what the exits turn on: a gap of 30, and ki of 100 for a special and 30 for a volley or a
// teleport.
TEST(ComputerMelee, ANearOpponentGetsTheNextHitByFooting) {
  Duel duel(Controller::computer, Look::Vexa);
  const MoveTable& own = duel.self().moves;
  // Near, full ki changes nothing: the next hit is the only exit. Its kind follows the footing of
  // both fighters, so an opponent in the air turns the ground string into flyattack2, and two
  // grounded fighters bring airattack2 back to attack3.
  expectExits(duel, {{own.attack, {.gap = 29.9, .ki = 300}, {own.attack2}},
                     {own.attack, {.gap = 0, .ki = 0, .opponentGrounded = false}, {own.flyattack2}},
                     {own.attack2, {.gap = 0, .ki = 0, .grounded = false}, {own.airattack3}},
                     {own.airattack, {.gap = 0, .ki = 0, .grounded = false}, {own.airattack2}},
                     {own.airattack2, {.gap = 0, .ki = 0}, {own.attack3}},
                     {own.flyattack, {.gap = 0, .ki = 0}, {own.flyattack2}},
                     {own.flyattack2, {.gap = 0, .ki = 0}, {own.flyattack3}}});
}

TEST(ComputerMelee, TheFollowUpGoesByKiFootingAndHeight) {
  Duel duel(Controller::computer, Look::TavloTKM);
  const MoveTable& own = duel.self().moves;
  const auto special = [&](int number) { return own.special(2, number); };
  constexpr bool airborne = false;
  // The limits themselves count as reached: a gap of 30 is already far, and ki of 100 or 30 is
  // already enough. Height then picks the special after attack2: level gives 2, 20 higher gives 3
  // and 20 lower gives 1, while 15 lower gives none.
  expectExits(duel, {{own.attack2, {30, 100}, {IA_Ki, special(2), IA_MoveToPlayer}},
                     {own.attack2, {30, 100, true, -20}, {special(3), IA_Teleport, IA_MoveToPlayer}},
                     {own.attack2, {30, 100, true, 20}, {special(1), IA_Teleport, IA_MoveToPlayer}},
                     {own.attack2, {30, 100, true, 15}, {IA_Teleport, IA_MoveToPlayer}},
                     {own.attack2, {30, 30, airborne}, {IA_Ki, IA_Teleport, IA_FlyToPlayer}},
                     {own.attack2, {30, 29.9}, {IA_Normal}},
                     {own.attack2, {30, 29.9, airborne}, {IA_Fly}},
                     {own.attack, {30, 100, true, 20}, {IA_Teleport, IA_MoveToPlayer}},
                     {own.attack, {30, 100, airborne, 20}, {special(3), IA_Teleport, IA_FlyToPlayer}},
                     {own.airattack, {30, 100, airborne, 20}, {special(1), IA_Teleport, IA_FlyToPlayer}},
                     {own.airattack2, {30, 100, true, 20}, {IA_Teleport, IA_MoveToPlayer}},
                     {own.flyattack, {30, 100, airborne}, {IA_Ki, special(2), IA_Fly}},
                     {own.flyattack, {30, 99, airborne}, {IA_Ki, IA_Teleport, IA_FlyToPlayer}},
                     {own.flyattack2, {30, 100, airborne}, {IA_Ki, special(2), IA_FlyToPlayer}}});
}

TEST(ComputerMelee, TheHeavyHitsHaveTheirOwnExits) {
  Duel duel(Controller::computer, Look::Pemric);
  const MoveTable& own = duel.self().moves;
  constexpr bool airborne = false;
  // The chain goes on at any gap after attack3 and attack4, while attackdown is offered only to a
  // near opponent. A set that holds the move itself, as for airattack3 at a gap of 30 with ki of
  // 29 on the ground, means that it does not leave at all.
  expectExits(duel, {{own.attack3, {29, 30}, {own.attack4, own.attackdown, IA_Ki, IA_Teleport}},
                     {own.attack3, {30, 30}, {own.attack4, IA_Ki, IA_Teleport}},
                     {own.attack3, {0, 29}, {own.attack4, IA_MoveToPlayer}},
                     {own.attack4, {0, 30}, {own.attack5, IA_Ki, IA_Teleport}},
                     {own.attack4, {0, 29, airborne}, {own.attack5, IA_FlyToPlayer}},
                     {own.attack5, {29, 100}, {own.special(0, 3)}},
                     {own.attack5, {29, 99.5}, {IA_Normal}},
                     {own.attack5, {30, 99.5}, {IA_Ki, IA_Teleport, IA_MoveToPlayer}},
                     {own.attackdown, {29, 100}, {IA_FlyToPlayer, own.special(0, 1)}},
                     {own.attackdown, {30, 300}, {IA_FlyToPlayer}},
                     {own.airattack3, {29, 30}, {own.attackdown, IA_Ki, IA_Teleport}},
                     {own.airattack3, {29, 29}, {own.attackdown, IA_FlyToPlayer}},
                     {own.airattack3, {30, 30, airborne}, {IA_FlyToPlayer, IA_Ki, IA_Teleport}},
                     {own.airattack3, {30, 30}, {IA_FlyToPlayer}},
                     {own.airattack3, {30, 29}, {own.airattack3}},
                     {own.flyattack3, {29, 100}, {IA_FlyToPlayer, own.attackdown, own.special(0, 2)}},
                     {own.flyattack3, {30, 300}, {IA_FlyToPlayer}}});
}

TEST(ComputerMelee, FightersWithFormsLeaveTheFlyingStringDifferently) {
  Duel duel(Controller::computer, Look::DravikTKR);
  const MoveTable& own = duel.self().moves;
  // Near, the special is number 3 where Pemric has 2. Far with ki of 100, a special or a volley
  // takes the place of flying to the opponent, which comes back at 99.
  expectExits(duel, {{own.flyattack3, {29, 100}, {IA_FlyToPlayer, own.attackdown, own.special(1, 3)}},
                     {own.flyattack3, {30, 100}, {own.special(1, 2), IA_Ki}},
                     {own.flyattack3, {30, 99}, {IA_FlyToPlayer}}});
}

TEST(ComputerMelee, ACinematicHoldsBackWhatEachMoveSays) {
  struct Case {
    Look look;
    // A pointer to the member, because the cases are listed before any duel exists; each fighter's
    // own table is looked up later.
    StateIndex MoveTable::*move;
    bool begins;
    double xspeed;
    bool ends = false;
  };
  constexpr double earlierSpeed = -0.1;
  // The lunges are the rows' 0.3 and 0.8.
  for (const Case& c :
       {Case{Look::Vexa, &MoveTable::attack, true, 0}, Case{Look::Vexa, &MoveTable::attack3, true, earlierSpeed},
        Case{Look::Vexa, &MoveTable::attack4, false, earlierSpeed},
        Case{Look::Pemricteen, &MoveTable::airattack, true, -0.3},
        Case{Look::Quorin, &MoveTable::airattack, true, 0.8, true}}) {
    Duel duel(Controller::computer, c.look, right, 200);
    Fighter& self = duel.self();
    const StateIndex move = self.moves.*c.move;
    SCOPED_TRACE(move);
    duel.fight().special = CameraMode::side1Cinematic;
    self.state = move;
    self.xspeed = earlierSpeed;
    self.facing = left;
    duel.run(31);
    EXPECT_EQ(self.action != Pose::idle, c.begins);
    EXPECT_DOUBLE_EQ(self.xspeed, c.xspeed);
    EXPECT_EQ(self.state != move, c.ends);
  }
}

TEST(ComputerMelee, DraviksThirdHitGathersSpeed) {
  Duel duel(Controller::computer, Look::Dravik, right, 200);
  duel.self().state = duel.self().moves.attack3;
  duel.run(20);
  // A tolerance is needed because 0.3 has no exact binary form and twenty additions gather the
  // error.
  EXPECT_NEAR(duel.self().xspeed, 6, engine::tolerance) << "a lunge of 0.3 in each of 20 frames";
}

TEST(ComputerMelee, TavloMakesHisFirstBoxBehindHimself) {
  Duel duel(Controller::computer, Look::TavloTKR);
  duel.self().state = duel.self().moves.attack;
  // Sixteen frames reach frame 15, counting the entry frame as 0. The box is read at once, as it
  // may be gone on the next.
  duel.run(16);
  const auto* box = duel.newBox();
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->at.x, duel.self().x - 15) << "the row's box 15 px behind";
  EXPECT_EQ(box->instance->sprite->name, "TavloTKRHitbox1");
}

}  // namespace
