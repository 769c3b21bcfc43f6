#include <map>
#include <sstream>

#include "moves/human_melee.h"
#include "moves/melee_duel.h"
#include "moves/move_fields.h"
#include "support/fixture.h"

// Every human melee row against the written move tables: each move is played in a still fight, once with the foe
// to the right and no press, once with the foe to the left and a press on its first frame, and the box, the speeds,
// the combo timer, the flags and the way out are compared with the fixture.

namespace {

using core::Controller;
using core::Fighter;
using core::StateIndex;
using support::Duel;
using support::FixtureRow;

const std::map<std::string, bool Fighter::*> flags{
    {"canAttack", &Fighter::canAttack}, {"canAttack2", &Fighter::canAttack2}, {"canAttack3", &Fighter::canAttack3}};

const std::map<std::string, core::Reaction> reactions{{"flinch", core::Reaction::flinch},
                                                      {"knockback", core::Reaction::knockback},
                                                      {"launch", core::Reaction::launch},
                                                      {"spike", core::Reaction::spike}};

/// One line of the fixture, by its columns.
struct Line {
  const FixtureRow& row;
  std::string routine, field, kind, sprite, lunge, clears, queues, chain, endState, downSwitch, pin, snap, follow,
      reset;
  StateIndex index;
  int form, pose;
  std::string boxRun, ahead, down, endRun;  // "open" where the written tables leave them to the art
  int window;
  double rise;

  explicit Line(const FixtureRow& from)
      : row(from),
        routine(from[0]),
        field(from[2]),
        kind(from[5]),
        sprite(from[10]),
        lunge(from[11]),
        clears(from[16]),
        queues(from[17]),
        chain(from[18]),
        endState(from[19]),
        downSwitch(from[20]),
        pin(from[21]),
        snap(from[22]),
        follow(from[23]),
        reset(from[24]),
        index(std::stoi(from[1])),
        form(std::stoi(from[3])),
        pose(std::stoi(from[4])),
        boxRun(from[7]),
        ahead(from[8]),
        down(from[9]),
        endRun(from[14]),
        window(std::stoi(from[15])),
        rise(std::stod(from[12])) {}

  std::string where(std::string_view what) const {
    return "line " + std::to_string(row.line) + " " + routine + " form " + std::to_string(form) + ": " +
           std::string(what);
  }
};

std::vector<FixtureRow> meleeLines() {
  auto rows = support::readFixture(MOVE_FIXTURES "/human_melee.txt");
  EXPECT_EQ(rows.size(), 576u) << "every form of the 432 human melee moves";
  return rows;
}

/// The lunge on one frame, toward the side on which the foe stood at entry, or where it stands now for a lunge that
/// finds it anew.
double expectedLunge(const Line& line, int run, int sideAtEntry, int sideNow) {
  if (line.lunge == "none") return 0;
  const auto past = line.lunge.find('>');
  const double speed = std::stod(line.lunge.substr(0, line.lunge.find_first_of(">~")));
  if (past != std::string::npos) {
    // Only once the clock is beyond that picture: the box's own run tells the pose's frames a picture.
    const int picturesBefore = std::stoi(line.lunge.substr(past + 1));
    const int framesAPicture = std::stoi(line.boxRun) / std::stoi(line.row[6]);
    if (run <= picturesBefore * framesAPicture) return 0;
  }
  return speed * (line.lunge.ends_with('~') ? sideNow : sideAtEntry);
}

/// The landing height from the foe's y, "L" being the fighter's look.
double heightOf(const std::string& text, int look) {
  if (text.ends_with('L')) return std::stod(text.substr(0, text.size() - 1)) * look;
  return std::stod(text);
}

struct Observed {
  int boxRun = -1;
  std::string boxKind, boxSprite;
  engine::Vec2 boxOffset{};
  int exitRun = -1;
  StateIndex exit = core::noState;
  StateIndex expectedExit = core::noState;
};

/// Reports the first frame on which each field differs, once.
class FirstDifferences {
 public:
  explicit FirstDifferences(const Line& line) : line_(line) {}
  ~FirstDifferences() {
    for (const auto& [field, detail] : found_) ADD_FAILURE() << line_.where(field) << detail;
  }

  template <class Value>
  void check(const std::string& field, int run, const Value& seen, const Value& written) {
    if (seen == written || found_.contains(field)) return;
    std::ostringstream detail;
    detail << std::boolalpha << " first differs on frame " << run << ": " << seen << " where the table has " << written;
    found_.emplace(field, detail.str());
  }

 private:
  const Line& line_;
  std::map<std::string, std::string> found_;
};

/// Plays the line's move to its end, with the foe in `direction`, checking what can be seen on every frame. With a
/// press, the foe then crosses to the other side.
Observed play(const Line& line, int direction, bool press) {
  const Controller controller = line.routine.starts_with("Player") ? Controller::side1 : Controller::side2;
  const moves::MoveState* state = moves::findMoveState(line.index);
  Observed seen;
  if (state == nullptr) {
    ADD_FAILURE() << line.where("no such state index");
    return seen;
  }
  // Far enough for a box to miss, or for a finisher near enough to put the foe beyond its reach after the snap.
  const bool finishes = line.snap != "-";
  Duel duel(controller, core::lookOf(state->routine.character, line.form), direction, finishes ? 30 : 200);
  duel.hoverBoth();
  Fighter& self = duel.self();
  Fighter& foe = duel.foe();
  self.canAttack = self.canAttack2 = self.canAttack3 = false;
  if (!press && line.clears != "none") self.*flags.at(line.clears) = true;
  self.combo = 1;
  self.state = line.index;
  // Played in the air, where an end by footing is the flying state.
  const bool chains = press && line.chain != "none";
  seen.expectedExit = chains ? self.moves.*support::moveField(line.chain)
                             : (line.endState == "normal" ? self.states.normal : self.states.fly);

  FirstDifferences differences(line);
  int foeSide = direction;
  for (int run = 0; run < 80 && seen.exitRun < 0; ++run) {
    if (run == 0 && press) {
      duel.tap(duel.attackKey());
    } else {
      duel.run();
    }
    if (self.state != line.index) {
      seen.exitRun = run;
      seen.exit = self.state;
      if (!press && finishes) {
        differences.check("combo reset at the end", run, self.combo, line.reset.ends_with("end") ? 0 : 1);
      }
    }
    if (const engine::World::Creation* box = duel.newBox()) {
      seen.boxRun = run;
      seen.boxKind = box->instance->kind().name;
      seen.boxSprite = box->instance->sprite ? box->instance->sprite->name : "";
      seen.boxOffset = box->at - self.position();
    }
    differences.check("pose", run, static_cast<int>(self.action), line.pose);
    differences.check("window", run, self.timers.framesLeft(core::comboTimer), line.window);
    differences.check("lunge", run, self.xspeed, expectedLunge(line, run, direction, foeSide));
    differences.check("rise", run, -self.yspeed, line.rise);

    if (run == 0) {
      for (const auto& [name, flag] : flags) {
        const bool written = press && name == line.queues;
        differences.check((press ? "the flag that a press queues, " : "the flag that the move clears, ") + name, run,
                          self.*flag, written);
      }
      if (line.snap != "-") {
        const double distance = std::stod(line.snap.substr(0, line.snap.find(':')));
        differences.check("snap distance", run, self.x - foe.x, -distance * direction);
        differences.check("snap height", run, self.y - foe.y,
                          heightOf(line.snap.substr(line.snap.find(':') + 1), direction));
      }
      if (press) {
        foe.place({2 * self.x - foe.x, foe.y});
        foeSide = -direction;
      } else if (finishes) {
        // Out of reach, so that no landed box moves the combo stage, which is 1 again for the end to reset.
        differences.check("combo reset on entry", run, self.combo, line.reset.starts_with("entry") ? 0 : 1);
        foe.place({foe.x + 500 * direction, foe.y});
        self.combo = 1;
      }
    } else if (line.follow != "-" && seen.exitRun < 0) {
      differences.check("follow", run, self.y - foe.y, heightOf(line.follow, direction));
    }
  }
  return seen;
}

void compareBox(const Line& line, const Observed& seen, int direction) {
  EXPECT_EQ(seen.boxKind, line.kind) << line.where("box kind");
  if (line.boxRun == "open") return;
  EXPECT_EQ(seen.boxRun, std::stoi(line.boxRun)) << line.where("box picture: the frame of the box");
  EXPECT_EQ(seen.boxSprite, line.sprite) << line.where("box sprite");
  EXPECT_DOUBLE_EQ(seen.boxOffset.x, std::stod(line.ahead) * direction) << line.where("box ahead");
  EXPECT_DOUBLE_EQ(seen.boxOffset.y, std::stod(line.down)) << line.where("box down");
}

TEST(HumanMeleeRows, EveryRowPlaysAsWritten) {
  for (const FixtureRow& row : meleeLines()) {
    const Line line(row);
    const moves::MoveState* state = moves::findMoveState(line.index);
    ASSERT_NE(state, nullptr) << line.where("no such state index");
    EXPECT_EQ(state->routine.name, line.routine) << line.where("routine name");
    const core::FighterKind& kind = core::kindOf(state->routine.character, state->routine.controller);
    EXPECT_EQ(moves::moveTableOf(kind).*support::moveField(line.field), line.index) << line.where("move-table field");

    for (const bool press : {false, true}) {
      const int direction = press ? core::left : core::right;
      const Observed seen = play(line, direction, press);
      compareBox(line, seen, direction);
      if (line.endRun != "open") {
        EXPECT_EQ(seen.exitRun, std::stoi(line.endRun)) << line.where("end picture");
      }
      EXPECT_EQ(seen.exit, seen.expectedExit) << line.where(press && line.chain != "none" ? "chain"
                                                            : press                       ? "end state after a press"
                                                                                          : "end state");
    }
  }
}

TEST(HumanMeleeRows, DownWithAttackLeavesForTheDownAttackWhereWritten) {
  for (const FixtureRow& row : meleeLines()) {
    const Line line(row);
    if (line.field != "airattack2" && line.field != "flyattack" && line.field != "flyattack2") continue;
    const Controller controller = line.routine.starts_with("Player") ? Controller::side1 : Controller::side2;
    Duel duel(controller, core::lookOf(moves::findMoveState(line.index)->routine.character, line.form), core::right,
              200);
    duel.hoverBoth();
    Fighter& self = duel.self();
    self.state = line.index;
    duel.run();
    duel.hold(duel.downKey());
    duel.tap(duel.attackKey());
    EXPECT_EQ(self.state == self.moves.attackdown, line.downSwitch == "yes") << line.where("down switch");
  }
}

TEST(HumanMeleeRows, AnEndByFootingOnTheFloorIsTheNormalState) {
  for (const FixtureRow& row : meleeLines()) {
    const Line line(row);
    if (line.endState != "footing") continue;
    const Controller controller = line.routine.starts_with("Player") ? Controller::side1 : Controller::side2;
    Duel duel(controller, core::lookOf(moves::findMoveState(line.index)->routine.character, line.form), core::right,
              200);
    Fighter& self = duel.self();
    self.state = line.index;
    EXPECT_GE(duel.runUntil([&] { return self.state != line.index; }, 80), 0) << line.where("no end");
    EXPECT_EQ(self.state, self.states.normal) << line.where("end state on the floor");
  }
}

// A foe that falls in its normal state, out of the box's reach, is held on every frame of the pin: its fall starts
// again from a standstill on each of them.
TEST(HumanMeleeRows, EveryPinHoldsAFallingFoeWhereWritten) {
  for (const FixtureRow& row : meleeLines()) {
    const Line line(row);
    if (line.pin == "-") continue;
    const Controller controller = line.routine.starts_with("Player") ? Controller::side1 : Controller::side2;
    Duel duel(controller, core::lookOf(moves::findMoveState(line.index)->routine.character, line.form), core::right,
              30);
    duel.hoverBoth();
    Fighter& self = duel.self();
    Fighter& foe = duel.foe();
    self.state = line.index;
    FirstDifferences differences(line);
    for (int run = 0; run < 80 && self.state == line.index; ++run) {
      foe.state = foe.states.normal;
      foe.yspeed = 5;
      duel.run();
      const bool held = foe.yspeed < 1;
      const bool written =
          line.pin.starts_with("state") || line.pin.starts_with("pose") || (line.pin == "entry" && run == 0);
      differences.check("pin", run, held, written);
      foe.place({run == 0 ? foe.x + 500 : foe.x, 500});
    }
  }
}

const moves::HumanMeleeRow* findRow(StateIndex index) {
  for (const auto& table :
       {moves::side1GroundHits(), moves::side1Finishers(), moves::side1DownAttacks(), moves::side1AirHits(),
        moves::side1FlyingHits(), moves::side2GroundHits(), moves::side2Finishers(), moves::side2DownAttacks(),
        moves::side2AirHits(), moves::side2FlyingHits()}) {
    for (const moves::HumanMeleeRow& row : table) {
      if (row.routine.index == index) return &row;
    }
  }
  return nullptr;
}

// What the foe's reaction in a still fight cannot show: how long a finisher holds it and when it drops its combo.
TEST(HumanMeleeRows, EveryFinisherPinsAndResetsAsWritten) {
  using Lasts = moves::Pin::Lasts;
  using moves::ComboReset;
  const std::map<std::string, ComboReset> resets{{"-", ComboReset::never},
                                                 {"entry", ComboReset::onEntry},
                                                 {"end", ComboReset::atEnd},
                                                 {"entry+end", ComboReset::onEntryAndAtEnd}};
  for (const FixtureRow& row : meleeLines()) {
    const Line line(row);
    const moves::HumanMeleeRow* move = findRow(line.index);
    ASSERT_NE(move, nullptr) << line.where("no row");
    EXPECT_EQ(move->comboReset, resets.at(line.reset)) << line.where("combo reset");

    const moves::Pin& pin = move->pin;
    const std::string kind = line.pin.substr(0, line.pin.find(':'));
    if (kind == "state" || kind == "pose") {
      EXPECT_EQ(pin.lasts, kind == "state" ? Lasts::untilState : Lasts::untilPose) << line.where("pin");
      EXPECT_EQ(pin.reaction, reactions.at(line.pin.substr(line.pin.find(':') + 1))) << line.where("pin reaction");
    } else {
      // An own-sprite pin never holds: see the fixture's note.
      EXPECT_EQ(pin.lasts, kind == "entry" ? Lasts::entryOnly : Lasts::never) << line.where("pin");
    }
  }
}

}  // namespace
