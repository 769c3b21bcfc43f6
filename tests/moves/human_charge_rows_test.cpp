/*
 * Plays human charges and transformations one fixture row at a time and compares what each frame
 * produces with the row's columns. Both tests look up the routine from the row, check it against
 * the fighter's move table, then set the fighter's state to it inside a fresh Casting and step
 * frames. The helpers at the top read just the frame that ran last, so their results must be taken
 * before the next step. A charge is gathered into a ChargeSeen and compared as a whole, while a
 * transformation is checked frame by frame under three starting conditions.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/screen_shake.h"
#include "core/sounds.h"
#include "moves/aura.h"
#include "moves/casting.h"
#include "support/fixture.h"
#include "support/names.h"

// Every human charge and transformation against the written tables, each played in a still fight.

namespace {

using core::Controller;
using core::Fighter;
using support::Casting;
using support::FixtureRow;

/// The names of a list in order, apart by commas.
template <class Names>
std::string joined(const Names& names) {
  // The comma goes in front of each name but the first, so an empty list gives an empty string.
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
  return list;
}

// Puts a fixture's list into the order that joined() gives for the std::set from stopped(), so the
// written order of names does not matter: "b,a" becomes "a,b".
std::string sortedList(const std::string& list) {
  std::vector<std::string> names = support::split(list, ',');
  std::ranges::sort(names);
  return joined(names);
}

/// Names the fixture line, its routine and form, and the field.
std::string where(const FixtureRow& row, std::string_view what, std::size_t formColumn = 3) {
  // The form sits in column 3 of the charge rows and column 2 of the transformation rows, hence
  // the parameter.
  return "line " + std::to_string(row.line) + " " + row[0] + " form " + row[formColumn] + ": " + std::string(what);
}

// Column 1 holds the number of the state, and the row's position goes along with it for the
// lookup.
const moves::Routine& routineOf(const FixtureRow& row) {
  return support::moveState(row.whole(1), row.where()).routine;
}

/// The sounds that the last frame started, by name, with their priority and playback.
std::map<std::string, engine::SoundCommand> started(Casting& play) {
  // A name keeps its first play command, so a sound started twice in one frame counts once here.
  std::map<std::string, engine::SoundCommand> sounds;
  for (const engine::SoundCommand& command : play.world().audio.commands()) {
    if (command.type == engine::SoundCommand::Type::play) sounds.emplace(command.sound->name, command);
  }
  return sounds;
}

// The sounds that the last frame stopped. The set sorts them and drops repeats, which makes the
// joined text comparable with sortedList().
std::set<std::string> stopped(Casting& play) {
  std::set<std::string> sounds;
  for (const engine::SoundCommand& command : play.world().audio.commands()) {
    if (command.type == engine::SoundCommand::Type::stop) sounds.emplace(command.sound->name);
  }
  return sounds;
}

/// The last frame's new instances of a kind, by sprite and depth.
std::vector<std::pair<std::string, int>> made(Casting& play, std::string_view kind) {
  std::vector<std::pair<std::string, int>> found;
  for (const engine::World::Creation& creation : play.world().creations()) {
    if (creation.instance->kind().name != kind) continue;
    // An instance may have no sprite; it is still listed, with an empty name, so that the count of
    // instances stays right.
    const engine::Sprite* sprite = creation.instance->sprite;
    found.emplace_back(sprite ? std::string(sprite->name) : "", creation.instance->depth);
  }
  return found;
}

/// The written kind of a side's charge auras.
std::string_view auraKind(const moves::Routine& routine) {
  return routine.controller == Controller::side1 ? "objCharge1_Parent" : "objCharge2_Parent";
}

// The word "own" stands for the default depth of the aura kind; other text must be a whole number.
int depthOf(const std::string& text, const FixtureRow& row) {
  return text == "own" ? moves::auraKindDepth : support::whole(text, row);
}

// ------------------------------------------------------------------------------------------------------ charges

/// What a charge shows, in the columns of the fixture from the aura's frame on.
struct ChargeSeen {
  // All fields are text so that they compare directly with fixture columns. A field left empty
  // means that the charge did not show exactly one such thing, or that no aura came up at all.
  std::string run, sprite, depth, sound, priority, playback, spark, shake, stopped, entry;
  // The defaulted comparison also supplies equality, which the search among the written charges
  // needs.
  auto operator<=>(const ChargeSeen&) const = default;
};

// Depth and stopped sounds are brought to the same form that playCharge() produces: "own" becomes
// a number and the list is sorted.
ChargeSeen expectedOf(const FixtureRow& row) {
  return {row[5],  row[6],  std::to_string(depthOf(row[7], row)),
          row[8],  row[9],  row[10],
          row[11], row[12], sortedList(row[13]),
          row[14]};
}

// Plays the charge in up to three separate fights, so that none inherits sounds, auras or camera
// from another: the main run up to the hand-over, a run with sound off, and one frame in the other
// side's cinematic. The middle run is skipped for a recorded sound, since the main run already has
// the sound off.
ChargeSeen playCharge(const FixtureRow& row, const moves::Routine& routine, int form) {
  const bool inTheAir = row[2] == "air";
  // An open row is played with sound on and keeps the real name of its sound, whatever its later
  // columns hold.
  const bool recordsSound = row[4] != "open" && row[8] == "scharge";
  ChargeSeen seen;
  {
    Casting play(routine.controller, core::lookOf(routine.character, form));
    Fighter& self = play.self();
    play.arrange({800, inTheAir ? 500 : Casting::floorY}, {1100, Casting::floorY});
    // The sound that the fighter record names starts even with sound off.
    play.globals().volume = !recordsSound;
    const double ki = self.ki;
    self.state = routine.index;
    // Frames count from 0, and the loop ends with the first frame that has an aura. If 60 frames
    // pass without one, seen.run stays empty and the comparison fails.
    for (int run = 0; run < 60 && seen.run.empty(); ++run) {
      play.run();
      if (!core::hasChargeAura(self)) continue;
      seen.run = std::to_string(run);
      const auto auras = made(play, auraKind(routine));
      // Two auras in one frame leave the fields empty, just as none does, so a doubled aura shows
      // up as a mismatch.
      if (auras.size() == 1) {
        seen.sprite = auras[0].first;
        seen.depth = std::to_string(auras[0].second);
      }
      const auto sounds = started(play);
      if (sounds.size() == 1) {
        const engine::SoundCommand& sound = sounds.begin()->second;
        // The fixture writes "scharge" in place of the sound's real name, so the one sound that
        // started is reported under that word.
        seen.sound = recordsSound ? "scharge" : sounds.begin()->first;
        seen.priority = std::to_string(sound.priority);
        seen.playback = sound.playback == engine::Playback::looped ? "looped" : "once";
      }
      const auto sparks = made(play, "objChargeSmoke2");
      seen.spark = sparks.size() == 1 && sparks[0].first == "sChargeSpark" ? "yes" : "no";
      seen.shake = play.count(core::obj_ScreenShake) > 0 ? "yes" : "no";
      EXPECT_EQ(made(play, "objFlash").size(), 1u) << where(row, "flash");
      // The starting ki was read before the first frame, so this also demands that the frames
      // before the aura gain nothing. From 200, for example, the aura's frame must give 200.5 and
      // the next 201.
      EXPECT_EQ(self.ki, ki + 0.5) << where(row, "ki gained in the aura's frame");
    }
    play.run();
    EXPECT_EQ(self.ki, ki + 1) << where(row, "ki gained a frame");

    // The hand-over to special 2 stops the charge's sounds, and costs the charge nothing.
    play.globals().volume = true;
    // Every sound of the side whose name has this prefix is set playing, so that the stops seen
    // afterwards show which of them the hand-over covers.
    const std::string_view ownSounds = routine.controller == Controller::side1 ? "soundCharge" : "Player2soundCharge";
    for (const engine::Sound* sound : core::allSounds) {
      if (sound->name.starts_with(ownSounds)) play.world().audio.play(*sound, 0);
    }
    play.tap(play.key(core::Control::ki));
    EXPECT_EQ(self.state, self.moves.special(form, 2)) << where(row, "special 2");
    EXPECT_EQ(self.ki, ki + 1) << where(row, "ki after the hand-over");
    // Must be read straight after the tap, since a further frame would replace the commands.
    seen.stopped = joined(stopped(play));
  }
  if (!recordsSound) {
    // With sound off the aura comes up in silence.
    Casting play(routine.controller, core::lookOf(routine.character, form));
    play.arrange({800, inTheAir ? 500 : Casting::floorY}, {1100, Casting::floorY});
    play.globals().volume = false;
    play.self().state = routine.index;
    // The aura's own frame is the last one run here, so the check below looks at the very frame in
    // which the sound would start.
    EXPECT_GE(play.runUntil([&] { return core::hasChargeAura(play.self()); }, 60), 0) << where(row, "aura");
    EXPECT_TRUE(started(play).empty()) << where(row, "a sound with sound off");
  }
  {
    // In a cinematic of the other side.
    Casting play(routine.controller, core::lookOf(routine.character, form));
    Fighter& self = play.self();
    play.arrange({800, inTheAir ? 500 : Casting::floorY}, {1100, Casting::floorY});
    // The camera is given to the opponent before the routine's first frame, because the question
    // is whether entry still sets the pose.
    play.fight().special =
        routine.controller == Controller::side1 ? core::CameraMode::side2Cinematic : core::CameraMode::side1Cinematic;
    self.state = routine.index;
    play.run();
    // "always" means that the charge pose was taken in spite of the cinematic, "fight" that it was
    // not.
    seen.entry = self.action == (inTheAir ? core::Pose::airCharge : core::Pose::charge) ? "always" : "fight";
  }
  return seen;
}

// Used for the open rows, where there is no single expected charge to set against the one seen.
std::string describe(const ChargeSeen& seen) {
  return "aura on frame " + seen.run + ", " + seen.sprite + " at depth " + seen.depth + ", " + seen.sound +
         " priority " + seen.priority + " " + seen.playback + ", spark " + seen.spark + ", shake " + seen.shake +
         ", stops " + seen.stopped + ", poses " + seen.entry;
}

// Goes field by field instead of comparing the structs at once, so that a failure names the column
// that differs.
void compare(const FixtureRow& row, const ChargeSeen& seen, const ChargeSeen& expected) {
  EXPECT_EQ(seen.run, expected.run) << where(row, "aura picture: the frame of the aura");
  EXPECT_EQ(seen.sprite, expected.sprite) << where(row, "aura sprite");
  EXPECT_EQ(seen.depth, expected.depth) << where(row, "aura depth");
  EXPECT_EQ(seen.sound, expected.sound) << where(row, "charge sound");
  EXPECT_EQ(seen.priority, expected.priority) << where(row, "sound priority");
  EXPECT_EQ(seen.playback, expected.playback) << where(row, "sound playback");
  EXPECT_EQ(seen.spark, expected.spark) << where(row, "charge spark");
  EXPECT_EQ(seen.shake, expected.shake) << where(row, "screen shake");
  EXPECT_EQ(seen.stopped, expected.stopped) << where(row, "stopped sounds, with all of the side's playing");
  EXPECT_EQ(seen.entry, expected.entry) << where(row, "entry in a cinematic");
}

// The order of rows matters: an open row is matched against charges stored from rows above it, so
// the routines it lists must come earlier in the fixture.
TEST(HumanChargeRows, EveryChargeLightsUpGathersAndHandsOverAsWritten) {
  const auto rows = support::readFixture(MOVE_FIXTURES "/human_charges.txt");
  ASSERT_EQ(rows.size(), 96u) << "every form of the 72 human charges";
  std::map<std::string, std::vector<ChargeSeen>> written;  // By routine, for the charges left open.
  for (const FixtureRow& row : rows) {
    const moves::Routine& routine = routineOf(row);
    EXPECT_EQ(routine.name, row[0]) << where(row, "routine name");
    const core::MoveTable& table = moves::moveTableOf(core::kindOf(routine.character, routine.controller));
    EXPECT_EQ(row[2] == "air" ? table.aircharge : table.charge, routine.index) << where(row, "move-table field");

    const ChargeSeen seen = playCharge(row, routine, row.whole(3));
    if (row[4] != "open") {
      // The written values are stored, not the seen ones, so a charge that fails its own row
      // cannot alter what the open rows are matched with.
      compare(row, seen, expectedOf(row));
      written[row[0]].push_back(expectedOf(row));
      continue;
    }
    // Written as the charge of one of the listed routines.
    const std::vector<std::string> likes = support::split(row[5], ',');
    // In an open row column 5 lists routine names instead of a frame. A name with no stored charge
    // yields an empty list and so cannot match. One equal charge among all the forms of the listed
    // routines is enough.
    EXPECT_TRUE(std::ranges::any_of(
        likes, [&](const std::string& like) { return std::ranges::count(written[like], seen) > 0; }))
        << where(row, "not the charge of any routine listed: ") << describe(seen);
  }
}

// ----------------------------------------------------------------------------------------------- transformations

TEST(HumanTransformationRows, EveryTransformationFlashesPaysAndEndsAsWritten) {
  const auto where2 = [](const FixtureRow& row, std::string_view what) { return where(row, what, 2); };
  const auto rows = support::readFixture(MOVE_FIXTURES "/human_transformations.txt");
  ASSERT_EQ(rows.size(), 12u) << "every form that the ten human transformations leave";
  for (const FixtureRow& row : rows) {
    const moves::Routine& routine = routineOf(row);
    EXPECT_EQ(routine.name, row[0]) << where2(row, "routine name");
    EXPECT_EQ(moves::moveTableOf(core::kindOf(routine.character, routine.controller)).transform, routine.index)
        << where2(row, "move-table field");
    const int form = row.whole(2);
    // Both frame numbers count from 0, the first frame run in the routine's state.
    const int flashRun = row.whole(4);
    const int endRun = row.whole(6);
    const std::string& pays = row[7];
    const bool clears = row[8] == "yes";
    const std::string &aura = row[9], &flashSound = row[11], &opening = row[12], &closing = row[15],
                      &rekindle = row[16];
    const bool stacks = row[13] == "yes";
    const bool cinematicFromEntry = row[14] == "every";

    // The text of each look selects the condition and is also appended to the failure messages.
    // The plain look has sound on and no aura.
    for (const std::string look : {"", " with an aura up", " with sound off"}) {
      const bool withAnAura = look == " with an aura up";
      const bool soundOff = look == " with sound off";
      Casting play(routine.controller, core::lookOf(routine.character, form));
      Fighter& self = play.self();
      play.arrange({800, 500}, {1100, Casting::floorY});
      play.globals().volume = !soundOff;
      if (withAnAura) core::makeChargeAura(self, *self.side.blastSprite, 7);
      // The planted aura is recognised by its depth of 7 alone, which tells it from auras that the
      // transformation makes at other depths.
      const auto hasOldAura = [&] {
        bool found = false;
        play.world().forEach(self.side.chargeAura, [&](const engine::Instance& each) { found |= each.depth == 7; });
        return found;
      };
      const double ki = self.ki;
      self.state = routine.index;
      int paidOn = -1;
      int run = 0;
      // Runs until the routine leaves its own state, with 400 frames as the limit for one that
      // does not end.
      for (; run < 400 && self.state == routine.index; ++run) {
        play.run();
        const auto at = [&](std::string_view what) {
          return where2(row, what) + look + " on frame " + std::to_string(run);
        };
        // Keeps the first frame in which ki is below its start; -1 remains if nothing was paid.
        if (paidOn < 0 && self.ki < ki) paidOn = run;
        const auto auras = made(play, auraKind(routine));
        const auto sounds = started(play);
        if (run == 0) {
          EXPECT_EQ(play.fight().special == self.side.cinematic, cinematicFromEntry) << at("camera");
          // With an aura already up, the opening aura is expected only from routines written as
          // stacking.
          const bool opens = opening != "none" && (!withAnAura || stacks);
          EXPECT_EQ(auras.size(), opens ? 1u : 0u) << at("opening aura");
          if (opens && !auras.empty()) {
            EXPECT_EQ(auras[0].first, opening) << at("opening aura");
          }
        }
        // Checked on every frame, so a flash that is early, late or repeated fails as well as a
        // missing one.
        EXPECT_EQ(made(play, "objFlash").size(), run == flashRun ? 1u : 0u) << at("flash");
        if (run == flashRun) {
          EXPECT_EQ(play.fight().special, self.side.cinematic) << at("camera");
          EXPECT_EQ(play.count(core::obj_ScreenShake), 1) << at("shake");
          EXPECT_EQ(auras.size(), aura == "none" ? 0u : 1u) << at("flash aura");
          if (aura != "none" && !auras.empty()) {
            EXPECT_EQ(auras[0].first, aura) << at("flash aura");
            EXPECT_EQ(auras[0].second, depthOf(row[10], row)) << at("flash aura depth");
          }
          EXPECT_EQ(sounds.contains(flashSound), flashSound != "none" && !soundOff) << at("flash sound");
          if (withAnAura) {
            // The planted aura must be looked for before the removal below, which would hide
            // whether the flash itself cleared it.
            EXPECT_EQ(hasOldAura(), !clears) << at("auras cleared");
          }
          // An aura that goes after the flash comes back only where written.
          core::removeChargeAura(self);
        } else if (run == flashRun + 1) {
          // With a flash on frame 20, this is checked on frame 21. The same column gives the sound
          // and tells whether an aura comes back, so "none" expects neither.
          EXPECT_EQ(auras.size(), rekindle == "none" ? 0u : 1u) << at("rekindled aura");
          EXPECT_EQ(sounds.contains(rekindle), rekindle != "none" && !soundOff) << at("rekindled sound");
        }
      }
      // The loop counts once more after the frame that left the state: leaving on frame 40 ends
      // with run at 41, so the exit frame is 40.
      const int exitRun = run - 1;
      EXPECT_EQ(exitRun, endRun) << where2(row, "end picture") << look;
      EXPECT_EQ(paidOn, pays == "flash" ? flashRun : endRun) << where2(row, "the frame that pays") << look;
      // Compares the total over the whole routine, so ki gained or paid a second time on the way
      // would fail too.
      EXPECT_EQ(self.ki, ki - 100) << where2(row, "the price") << look;
      EXPECT_EQ(self.form, form + 1) << where2(row, "form") << look;
      EXPECT_EQ(self.state, self.states.fly) << where2(row, "end state in the air") << look;
      EXPECT_EQ(play.fight().special, core::CameraMode::fight) << where2(row, "camera at the end") << look;
      // A closing column such as "stop:a,b" names sounds that must not be playing at the end; the
      // five characters of the prefix are cut off before the split. Without the prefix the names
      // are sounds that the last frame must start.
      const bool stops = closing.starts_with("stop:");
      for (const std::string& name : support::split(stops ? closing.substr(5) : closing, ',')) {
        if (stops) {
          EXPECT_FALSE(play.world().audio.isPlaying(support::soundNamed(name, row.where())))
              << where2(row, "stops " + name) << look;
        } else {
          // Started even with sound off.
          EXPECT_TRUE(started(play).contains(name)) << where2(row, "closing sound " + name) << look;
        }
      }
    }
  }
}

}  // namespace
