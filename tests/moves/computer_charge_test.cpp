/*
 * Plays the computer's charges and transformations one frame at a time and compares what each
 * frame makes with the rows of fixture files. Those tests put the caster straight into a state,
 * run single frames and have lastFrame gather the auras, flashes, shakes and sounds of the frame
 * just run; their rows name a state by number and by name, and both must agree. The test of how
 * charges end runs no frames between its rows: it sets up the fight for each row and calls
 * kinds::decide itself.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/screen_shake.h"
#include "core/states/shared_states.h"
#include "kinds/computer/decisions.h"
#include "moves/aura.h"
#include "moves/casting.h"
#include "moves/charge.h"
#include "moves/sprites.h"
#include "moves/transformation.h"
#include "support/fixture.h"
#include "support/names.h"

// The computer's charges and transformations against the written tables, converted into fixtures, played frame by
// frame in a still fight.

namespace {

using core::CameraMode;
using core::Controller;
using core::Fighter;
using support::Casting;
using support::split;

// One value serves every form; otherwise there must be one for each form, and a missing one throws
// from at.
std::string ofForm(const std::vector<std::string>& values, int form) {
  return values.size() == 1 ? values[0] : values.at(form);
}

int depthOf(const std::string& field, const support::FixtureRow& row) {
  return field == "-" ? moves::auraKindDepth : support::whole(field, row);
}

/// What one frame made and started.
struct Frame {
  std::vector<const engine::World::Creation*> auras;
  std::vector<const engine::World::Creation*> flashes;
  int shakes = 0;
  std::set<std::string> sounds;  ///< Name, then "looped" or "once" and the priority.
};

// Reads the world's creations and sound commands, so it describes the latest run alone. The
// pointers lead into the world's own list: use them before running the next frame.
Frame lastFrame(Casting& play) {
  Frame frame;
  for (const engine::World::Creation& made : play.world().creations()) {
    if (made.instance->is(play.self().side.chargeAura)) frame.auras.push_back(&made);
    if (made.instance->is(core::objFlash)) frame.flashes.push_back(&made);
    if (made.instance->is(core::obj_ScreenShake)) ++frame.shakes;
  }
  for (const engine::SoundCommand& command : play.world().audio.commands()) {
    if (command.type != engine::SoundCommand::Type::play) continue;
    const bool looped = command.playback == engine::Playback::looped;
    // Sounds are compared as text, a name followed by "looped 0" or "once 1" for example. In a
    // set, the same sound started twice in the same way counts once.
    frame.sounds.insert(std::string(command.sound->name) + (looped ? " looped " : " once ") +
                        std::to_string(command.priority));
  }
  return frame;
}

std::string spriteOf(const engine::World::Creation* made) {
  return std::string(made->instance->sprite->name);
}

TEST(ComputerCharge, EveryRowRaisesItsAuraAndSoundOnItsPictureAndEndsAtFullKi) {
  const std::vector<support::FixtureRow> rows = support::readFixture(MOVE_FIXTURES "/computer_charges.txt");
  ASSERT_EQ(rows.size(), moves::computerCharges().size()) << "a row for every charge";
  for (const support::FixtureRow& row : rows) {
    const moves::MoveState* state = moves::findMoveState(row.whole(1));
    ASSERT_NE(state, nullptr) << "computer_charges.txt:" << row.line << " " << row[0];
    ASSERT_EQ(state->routine.name, row[0]) << "computer_charges.txt:" << row.line << " index";
    if (row[2] == "open") continue;
    const core::Character character = state->routine.character;
    for (int form = 0; form <= core::formMaxOf(character); ++form) {
      const std::string at =
          "computer_charges.txt:" + std::to_string(row.line) + " " + row[0] + " form " + std::to_string(form);
      Casting play(Controller::computer, core::lookOf(character, form));
      Fighter& caster = play.self();
      // Set without running a frame, unlike Casting::enter, so that the first run below is the
      // state's frame 0.
      caster.state = state->routine.index;
      const int auraFrame = row.whole(3);
      // With 20 in the row, frames 0 to 19 must make no aura and the next run must make it.
      for (int frame = 0; frame < auraFrame; ++frame) {
        play.run();
        EXPECT_TRUE(lastFrame(play).auras.empty()) << at << ": aura before its picture, on frame " << frame;
      }
      EXPECT_EQ(caster.ki, 200) << at << ": ki before the aura";

      const engine::Vec2 corner = play.fight().viewCorner();
      play.run();
      const Frame made = lastFrame(play);
      ASSERT_EQ(made.auras.size(), 1U) << at << ": aura on picture " << row[2];
      EXPECT_EQ(spriteOf(made.auras[0]), ofForm(split(row[4], ','), form)) << at << ": aura";
      EXPECT_EQ(made.auras[0]->instance->depth, depthOf(ofForm(split(row[5], ','), form), row)) << at << ": depth";
      ASSERT_EQ(made.flashes.size(), 1U) << at << ": flash";
      EXPECT_EQ(made.flashes[0]->at, corner) << at << ": flash";
      // Field 9 holds an extra told by its prefix: a shake, or a further looped sound.
      EXPECT_EQ(made.shakes, row[9].starts_with("shake:") ? 1 : 0) << at << ": shake";
      std::set<std::string> sounds;
      if (const std::string sound = ofForm(split(row[6], ','), form); sound != "-") {
        sounds.insert(sound + (row[7] == "looped" ? " looped 0" : " once 1"));
      }
      if (row[9].starts_with("loop:")) sounds.insert(row[9].substr(5) + " looped 0");
      EXPECT_EQ(made.sounds, sounds) << at << ": sounds (plays " << row[7] << ")";
      EXPECT_EQ(caster.ki, 200.5) << at << ": ki from the aura's frame";

      // A cinematic of the computer's own side keeps an aura that nothing removes.
      caster.ki = 299.5;
      play.fight().special = CameraMode::side2Cinematic;
      // 299.5 and this frame's half point make 300, so the charge ends in this one run.
      play.run();
      EXPECT_EQ(caster.state, caster.states.normal) << at << ": end at full ki";
      EXPECT_EQ(core::hasChargeAura(caster), row[8] == "no") << at << ": removes " << row[8];
    }
  }
}

// Started from the ground state, so that storing the charge shows.
TEST(ComputerCharge, EveryChargeEndsAsTheWrittenDecisionSays) {
  const std::vector<support::FixtureRow> rows = support::readFixture(MOVE_FIXTURES "/computer_charge_ends.txt");
  ASSERT_FALSE(rows.empty());
  for (const core::LookInfo& look : core::looks) {
    // One fight serves all rows of a look, so each row sets the state, the upward speed, the ki,
    // both ground flags and the foe's place again before it decides.
    Casting play(Controller::computer, look.look);
    Fighter& self = play.self();
    Fighter& foe = play.foe();
    const core::MoveTable& own = self.moves;
    for (const support::FixtureRow& row : rows) {
      self.state = core::IA_Normal;
      self.yspeed = 0;
      self.ki = row.real(1);
      self.grounded = row[2] == "ground";
      foe.grounded = row[3] == "ground";
      // The row gives the gap between the bodies, so a body width is added: a gap of 0 puts the
      // foe edge to edge on the right.
      foe.moveTo(self.position() + engine::Vec2{core::bodyBox.width() + row.real(0), row.real(4)});
      kinds::decide(self, core::chargeTimer);
      const std::string& next = row[5];
      const std::string at = "computer_charge_ends.txt:" + std::to_string(row.line) + " " +
                             std::string(self.kind().name) + " form " + std::to_string(look.form);
      // The name is looked up first as a field of the fighter's own move table, then among the
      // shared states; - means that the state stays IA_Normal.
      const auto field = support::findMoveField(next);
      const core::StateIndex written = next == "-" ? core::IA_Normal
                                       : field     ? own.*field
                                                   : core::findSharedStateNamed(next);
      // A name found nowhere fails here and is not mistaken for a state that decide failed to
      // pick.
      ASSERT_NE(written, core::noState) << at << ": no state " << next;
      EXPECT_EQ(self.state, written) << at << ": next";
      EXPECT_NEAR(self.yspeed, row[6] == "-" ? 0 : row.real(6), 1e-5) << at << ": yspeed";
    }
  }
}

TEST(ComputerTransformation, EveryRowFlashesAndEndsOnItsPictures) {
  const std::vector<support::FixtureRow> rows = support::readFixture(MOVE_FIXTURES "/computer_transformations.txt");
  ASSERT_EQ(rows.size(), moves::computerTransformations().size()) << "a row for every transformation";
  for (const support::FixtureRow& row : rows) {
    const std::string at = "computer_transformations.txt:" + std::to_string(row.line) + " " + row[0];
    const moves::MoveState* state = moves::findMoveState(row.whole(1));
    ASSERT_NE(state, nullptr) << at;
    ASSERT_EQ(state->routine.name, row[0]) << at << ": index";
    if (row[2] == "open") continue;
    Casting play(Controller::computer, core::lookOf(state->routine.character, 0));
    Fighter& caster = play.self();
    constexpr double ki = 150;
    caster.ki = ki;
    core::makeChargeAura(caster, moves::sChargeNormal, moves::inFront);  // One still standing from a charge.
    caster.state = state->routine.index;

    // Five frames to a picture.
    const int flash = 5 * row.whole(3);
    const int end = 5 * row.whole(5);
    // Field 4 lists what the flash frame does: bare words such as clears, and entries with a value
    // after a prefix such as aura: or sound:.
    const std::vector<std::string> work = split(row[4], ',');
    const auto does = [&](const std::string& what) { return std::ranges::count(work, what) > 0; };
    // The text after the prefix, or an empty string when no entry has it, which the checks below
    // take as nothing expected.
    const auto named = [&](const std::string& prefix) {
      const auto found = std::ranges::find_if(work, [&](const std::string& w) { return w.starts_with(prefix); });
      return found == work.end() ? std::string() : found->substr(prefix.size());
    };
    const std::string extra = row[7];
    const std::vector<std::string> rekindle =
        extra.starts_with("rekindle:") ? split(extra.substr(9), ',') : std::vector<std::string>{};
    if (!rekindle.empty()) {
      ASSERT_EQ(rekindle.size(), 2u) << at << ": the rekindled aura and its sound";
    }
    // Runs up to and including frame end, because the state, the form and the ki change in that
    // run and not before it.
    for (int frame = 0; frame <= end; ++frame) {
      const std::string on = at + ", frame " + std::to_string(frame);
      // An aura that another part removes after the flash.
      if (frame == flash + 2) core::removeChargeAura(caster);
      const engine::Vec2 corner = play.fight().viewCorner();  // The view moves at the frame's end.
      play.run();
      const Frame made = lastFrame(play);
      // The camera is the cinematic's from the first frame in rows marked always, otherwise from
      // the flash on, and is back to the fight's in the ending frame.
      const bool inCinematic = frame < end && (row[2] == "always" || frame >= flash);
      EXPECT_EQ(play.fight().special, inCinematic ? caster.side.cinematic : CameraMode::fight) << on << ": camera";
      EXPECT_EQ(made.flashes.size(), frame == flash ? 1U : 0U) << on << ": flash";
      EXPECT_EQ(made.shakes, frame == flash ? 1 : 0) << on << ": shake";

      std::vector<std::string> auras;
      for (const auto* aura : made.auras) auras.push_back(spriteOf(aura));
      std::vector<std::string> expectedAuras;
      std::set<std::string> sounds;
      if (frame == 0 && extra.starts_with("opening:")) expectedAuras.push_back(extra.substr(8));
      if (frame == flash && !named("aura:").empty()) expectedAuras.push_back(named("aura:"));
      if (frame == flash && !named("sound:").empty()) sounds.insert(named("sound:") + " once 1");
      // The aura was taken away just before this run, and the state must make a new one with its
      // sound in the same frame.
      if (frame == flash + 2 && !rekindle.empty()) {
        expectedAuras.push_back(rekindle[0]);
        sounds.insert(rekindle[1] + " once 1");
      }
      EXPECT_EQ(auras, expectedAuras) << on << ": auras";
      EXPECT_EQ(made.sounds, sounds) << on << ": sounds";

      if (frame == flash) {
        ASSERT_EQ(made.flashes.size(), 1U) << on;
        EXPECT_EQ(made.flashes[0]->at, (corner - engine::Vec2{500, 300})) << on << ": flash";
        // Counts the aura left from before, one from an opening if the row has it, and the flash's
        // own. Without clears, an opening and a new aura make 1 + 1 + 1 = 3; with clears only the
        // new one stands.
        const int standing =
            (does("clears") ? 0 : 1 + (extra.starts_with("opening:") ? 1 : 0)) + (named("aura:").empty() ? 0 : 1);
        EXPECT_EQ(play.count(caster.side.chargeAura), standing) << on << ": clears";
        if (!named("aura:").empty()) {
          const std::string depth = named("depth:");
          ASSERT_FALSE(made.auras.empty()) << on << ": aura";
          EXPECT_EQ(made.auras.back()->instance->depth, depthOf(depth.empty() ? "-" : depth, row)) << on << ": depth";
        }
      }
      const bool ended = frame == end;
      EXPECT_EQ(caster.state, ended ? caster.states.normal : state->routine.index) << on << ": end";
      // The form stays 0 and the price unpaid until the last frame; a price of 50 would leave 150
      // - 50 = 100.
      EXPECT_EQ(caster.form, ended ? 1 : 0) << on << ": form";
      EXPECT_EQ(caster.ki, ended ? ki - row.whole(6) : ki) << on << ": ki";
    }
  }
}

}  // namespace
