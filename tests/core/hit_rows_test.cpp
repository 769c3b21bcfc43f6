/*
 * Plays the rows of four fixtures in a fight and compares what the frame of contact leaves. A case
 * goes through beginAs for a fight of its own, then a change of place or state for the defender's
 * footing, stopHitTimers for empty slots, and strike, which makes the attack and runs one frame.
 * The order matters: the sound commands looked at are the last frame's, so the checks follow
 * strike with no further run between. The fixture helpers turn fields into kinds, sounds, states
 * and numbers, and where builds the message that leads from a failure back to its line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/special_bodies.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// Every row of the written hit tables against play: each kind of hit is put on a still fighter of each controller,
// standing, jumping, flying and guarding, and the health, ki, timers, sounds, state and cinematic that the frame of
// contact leaves are compared with the fixture.

namespace core {
namespace {

using engine::Key;
using support::FixtureRow;

// Shared by the melee boxes and the projectiles of strike. Both are made at the defender's own
// position, so that they touch it without having to travel.
constexpr engine::Sprite ball{"ball", 4, {-20, -20, 20, 20}};

// Keyed by the words in the second field of hits.txt and guards.txt.
const std::map<std::string, HitKind> kinds{{"flinchBox", HitKind::flinchBox},
                                           {"knockbackBox", HitKind::knockbackBox},
                                           {"launchBox", HitKind::launchBox},
                                           {"spikeBox", HitKind::spikeBox},
                                           {"kiBlast", HitKind::kiBlast},
                                           {"trailSpecial", HitKind::trailSpecial},
                                           {"thrownSpecial", HitKind::thrownSpecial}};

/// The timer slots that a hit may arm, by the fixture's names.
const std::map<std::string, int> slots{{"ground", groundStunTimer},
                                       {"air", airStunTimer},
                                       {"block", blockStunTimer},
                                       {"recovery", recoveryTimer},
                                       {"hurtGuard", hurtGuardTimer}};

/// Where the defender is when the hit lands.
enum class Footing { standing, jumping, flying };

// The default covers flying, so that every path returns a name.
std::string nameOf(Footing footing) {
  switch (footing) {
    case Footing::standing: return "standing";
    case Footing::jumping: return "jumping";
    default: return "flying";
  }
}

class HitRows : public testing::Test, public support::Play {
 protected:
  /// A still fight with the defender of that controller 200 px to the right of its opponent, or to the left.
  Fighter& beginAs(Controller controller, int attackerSide = left) {
    // Both human cases use the same fight of two humans and differ only in which of the two is the
    // defender. The computer can only be the second fighter.
    begin(Character::Plom, Character::Ulrem, controller == Controller::computer ? controller : Controller::side2);
    Fighter& defender = controller == Controller::side1 ? p1() : p2();
    defender.place({900, defender.y});
    // With left the opponent stands at 700, with right at 1100, and the defender at 900 either
    // way. The heights are the ones that begin gave them.
    defender.opponent().place({900.0 + 200 * attackerSide, defender.opponent().y});
    // A computer left to its idle decisions could move off before the hit. With the timer stopped
    // it stays where it was put.
    if (controller == Controller::computer) p2().timers.stop(idleDecisionTimer);
    return defender;
  }

  // Jumping is nothing but being off the ground in the state that the fight began with; flying
  // needs the fly state as well. The x is kept, so the 200 px between the fighters stay as beginAs
  // made them.
  void put(Fighter& defender, Footing footing) {
    if (footing == Footing::standing) return;
    defender.place({defender.x, 500});
    if (footing == Footing::flying) defender.state = defender.states.fly;
  }

  // Called after the footing is set and before the hit, so that a count found afterwards comes
  // from the frame of contact and a slot that the hit leaves alone reads 0.
  static void stopHitTimers(Fighter& defender) {
    for (const auto& [name, slot] : slots) defender.timers.stop(slot);
  }

  /// Puts the opponent's attack of that kind on the defender and runs the frame in which it lands.
  void strike(Fighter& defender, HitKind kind) {
    // The attacker is found through the defender, so the same code serves whichever fighter is
    // being hit.
    Fighter& attacker = defender.opponent();
    if (kind == HitKind::kiBlast) {
      // y grows downwards, so the attacker goes 25 px lower than the defender: for one at 500 it
      // is put at 525.
      attacker.place({attacker.x, defender.y + 25});
      // The distance is passed without its sign, since the attacker may stand on either side;
      // after beginAs it is 200 both ways.
      fireBlast(attacker, std::abs(defender.x - attacker.x));
      // The cost of firing is given back, so that the attacker's ki differs from 100 only by what
      // the hit itself does.
      attacker.ki += blastCost;
    } else if (kind == HitKind::trailSpecial || kind == HitKind::thrownSpecial) {
      // Both specials are the same projectile here, and hasAura alone makes one of them a trail.
      makeProjectile(attacker, 2, left, defender.position(), ball).hasAura = kind == HitKind::trailSpecial;
      // A trail lives only while its caster holds; what is thrown flies on its own.
      if (kind == HitKind::trailSpecial) attacker.state = attacker.states.hold(2);
    } else {
      // The cast needs the four box kinds of HitKind to have the same numbers as their Reactions.
      // A change in the order of either enum would make the wrong box without any error.
      makeMeleeBox(attacker, static_cast<Reaction>(kind), defender.position(), ball);
    }
    // One frame exactly: the contact is resolved in it, and a second would replace the sound
    // commands and count the timers down.
    run();
  }

  /// The place of the sound among the last frame's commands and its priority, or {-1, 0} if it did not start.
  std::pair<int, int> playing(const engine::Sound& sound) {
    // Sounds are told apart by address, so the caller must pass the sound object itself, not a
    // copy. The first start found is the one reported. As -1 is below every index, a caller may
    // also compare places directly.
    const auto& commands = world().audio.commands();
    for (std::size_t at = 0; at < commands.size(); ++at) {
      if (commands[at].type == engine::SoundCommand::Type::play && commands[at].sound == &sound) {
        return {static_cast<int>(at), commands[at].priority};
      }
    }
    return {-1, 0};
  }
};

/// A line of a fixture, for messages.
std::string where(const FixtureRow& row, const std::string& situation, const std::string& field) {
  std::ostringstream text;
  text << "line " << row.line << " (" << row[0] << ' ' << row[1] << ", " << situation << "): " << field;
  return text.str();
}

/// The timers that a human's hit arms in that footing, by slot, from the fixture's timer field.
std::map<int, std::set<int>> expectedTimers(const FixtureRow& row, const std::string& field, Footing footing) {
  // Parts are joined by '+', and the counts that one slot may show by '/'.
  // "ground:20+recovery:30/40" gives {20} for the ground slot and {30, 40} for the recovery slot.
  std::map<int, std::set<int>> armed;
  for (const std::string& part : support::split(field, '+')) {
    const std::string name = part.substr(0, part.find(':'));
    std::set<int> frames;
    for (const std::string& count : support::split(part.substr(part.find(':') + 1), '/')) {
      frames.insert(support::whole(count, row));
    }
    int slot = 0;
    // The two test names part only in a jump: testA asks whether the defender stands, so a jump
    // arms the air slot, while testB asks whether it flies, so a jump arms the ground slot.
    if (name == "testA") {
      slot = footing == Footing::standing ? groundStunTimer : airStunTimer;
    } else if (name == "testB") {
      slot = footing == Footing::flying ? airStunTimer : groundStunTimer;
    } else {
      slot = support::lookUp(slots, name, "timer", row.where());
    }
    // Assigned, not merged: a slot named twice in a field keeps the counts of the last part.
    armed[slot] = frames;
  }
  return armed;
}

TEST_F(HitRows, EveryUnguardedHitDoesWhatItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/hits.txt");
  // An assertion on the count, since a fixture with rows left out would otherwise pass with fewer
  // cases played.
  ASSERT_EQ(rows.size(), 3u * hitKindCount) << "every kind of hit on each controller";
  for (const FixtureRow& row : rows) {
    const Controller controller = support::controllerNamed(row[0], row.where());
    const HitKind kind = support::lookUp(kinds, row[1], "kind of hit", row.where());
    const double health = row.real(2), defenderKi = row.real(3), attackerKi = row.real(4);
    const engine::Sound& sound = support::soundNamed(row[6], row.where());
    const StateIndex state = static_cast<StateIndex>(row.whole(7));
    const std::string& cinematic = row[8];

    std::vector<Footing> footings{Footing::standing};
    if (controller != Controller::computer) footings = {Footing::standing, Footing::jumping, Footing::flying};
    // The computer's recovery may differ between the two kinds of blast, which fly one way each.
    std::vector<int> attackerSides{left};
    // Both directions are played for the same row, and their timer counts are gathered before they
    // are compared.
    if (controller == Controller::computer && kind == HitKind::kiBlast) attackerSides = {left, right};

    for (const Footing footing : footings) {
      std::map<int, std::set<int>> written = expectedTimers(row, row[5], footing);
      // Filled over all attacker sides. A slot written as 30/40 passes when one side leaves 30 and
      // the other 40, and fails if both leave 30, as the sets must be equal.
      std::map<int, std::set<int>> seenFrames;
      for (const int attackerSide : attackerSides) {
        const std::string situation = nameOf(footing) + (attackerSide == left ? "" : ", hit from the right");
        Fighter& defender = beginAs(controller, attackerSide);
        put(defender, footing);
        // A cinematic is running, and the hit lands in it: only what is not a box goes on in a cinematic.
        const bool melee = kind <= HitKind::spikeBox;
        if (!melee) fight().special = defender.side.cinematic;
        world().create<engine::Instance>(objSpecialWall);
        // Read after the setup and before the hit, as the value that a row which doesn't end the
        // cinematic must leave in place.
        const CameraMode mode = fight().special;
        stopHitTimers(defender);
        strike(defender, kind);

        // The row gives a signed change and the fight starts both fighters at 100, so a field of
        // -5 wants a health of 95.
        EXPECT_NEAR(defender.hp, 100 + health, 1e-9) << where(row, situation, "health");
        EXPECT_NEAR(defender.ki, 100 + defenderKi, 1e-9) << where(row, situation, "defender's ki");
        EXPECT_NEAR(defender.opponent().ki, 100 + attackerKi, 1e-9) << where(row, situation, "attacker's ki");
        EXPECT_EQ(defender.state, state) << where(row, situation, "state");
        const auto [at, priority] = playing(sound);
        // Stops the test here when the sound is missing, as the priority of a sound that did not
        // start means nothing.
        ASSERT_NE(at, -1) << where(row, situation, "sound " + row[6]);
        EXPECT_EQ(priority, 1) << where(row, situation, "sound's priority");
        EXPECT_FALSE(started(soundBlock)) << where(row, situation, "blocked sound");

        // The hold in which a trail lives ends any cinematic of its own, so only the other kinds can show it.
        if (kind != HitKind::trailSpecial) {
          // The field has three outcomes: "nothing" keeps the marker and the mode, "ends" removes
          // the marker and returns the camera to the fight, and another word removes the marker
          // but keeps the mode.
          const bool markerGone = cinematic != "nothing";
          EXPECT_EQ(world().exists(objSpecialWall), !markerGone) << where(row, situation, "cinematic marker");
          EXPECT_EQ(fight().special, cinematic == "ends" ? CameraMode::fight : mode)
              << where(row, situation, "camera mode");
        }

        for (const auto& [name, slot] : slots) {
          // In this loop left is a count of frames and hides the direction of the same name.
          const int left = defender.timers.framesLeft(slot);
          if (written.contains(slot)) {
            seenFrames[slot].insert(left);
          } else {
            // Slots that the row doesn't name are checked too, so a hit that arms one timer too
            // many fails.
            EXPECT_EQ(left, 0) << where(row, situation, "timer " + name + " armed");
          }
        }
      }
      // Waits until every attacker side has been played, since one side alone may show only some
      // of the written counts.
      for (const auto& [name, slot] : slots) {
        if (written.contains(slot)) {
          EXPECT_EQ(seenFrames[slot], written.at(slot)) << where(row, nameOf(footing), "timer " + name);
        }
      }
    }
  }
}

TEST_F(HitRows, EveryGuardedHitDoesWhatItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/guards.txt");
  ASSERT_EQ(rows.size(), 3u * hitKindCount) << "every kind of hit on each controller";
  for (const FixtureRow& row : rows) {
    const Controller controller = support::controllerNamed(row[0], row.where());
    const HitKind kind = support::lookUp(kinds, row[1], "kind of hit", row.where());
    const double health = row.real(2), defenderKi = row.real(3), attackerKi = row.real(4);
    // Kept as a pointer, as the last part of the loop compares it by address with the other impact
    // sounds.
    const engine::Sound* sound = &support::soundNamed(row[5], row.where());
    const bool human = controller != Controller::computer;

    // The two guards, with the guard held; each hit turns the guard into its guard-hit state.
    for (const bool inAir : {false, true}) {
      const std::string situation = inAir ? "air guard" : "ground guard";
      // Field 6 holds the guard-hit state on the ground and field 7 the one in the air.
      const StateIndex guardHit = static_cast<StateIndex>(row.whole(inAir ? 7 : 6));
      Fighter& defender = beginAs(controller);
      if (inAir) defender.place({defender.x, 500});
      // A human's guard lasts only with its own key down, T for side 1 and K for side 2. For the
      // computer the state below is all that is set.
      if (controller == Controller::side1) hold(Key::T);
      if (controller == Controller::side2) hold(Key::K);
      defender.state = inAir ? defender.states.airBlock : defender.states.block;
      // Three frames show that the guard holds by itself. If it had dropped, the hit would be
      // tested against another state, so the check after it ends the test.
      run(3);
      ASSERT_EQ(defender.state, inAir ? defender.states.airBlock : defender.states.block) << where(row, situation, "");
      stopHitTimers(defender);
      world().create<engine::Instance>(objSpecialWall);
      const CameraMode mode = fight().special;
      strike(defender, kind);

      EXPECT_NEAR(defender.hp, 100 + health, 1e-9) << where(row, situation, "health");
      EXPECT_NEAR(defender.ki, 100 + defenderKi, 1e-9) << where(row, situation, "defender's ki");
      EXPECT_NEAR(defender.opponent().ki, 100 + attackerKi, 1e-9) << where(row, situation, "attacker's ki");
      EXPECT_EQ(defender.state, guardHit) << where(row, situation, "guard-hit state");
      EXPECT_NE(playing(*sound).first, -1) << where(row, situation, "sound " + row[5]);
      if (kind != HitKind::trailSpecial) {
        EXPECT_TRUE(world().exists(objSpecialWall)) << where(row, situation, "a guarded hit leaves the cinematic");
        EXPECT_EQ(fight().special, mode) << where(row, situation, "camera mode");
      }
      // The computer's timers give the block stun's slot no meaning; what it must not do is hurry its recovery.
      if (human) {
        // Field 8 is a count of frames, or "none" where the slot must stay empty.
        EXPECT_EQ(defender.timers.framesLeft(blockStunTimer), row[8] == "none" ? 0 : row.whole(8))
            << where(row, situation, "block stun");
      }
      for (const int slot : {groundStunTimer, airStunTimer, recoveryTimer}) {
        EXPECT_EQ(defender.timers.framesLeft(slot), 0)
            << where(row, situation, "a timer armed: " + std::to_string(slot));
      }
      if (human) {
        // Both keys go up whichever side held one, so that the next case, and the reeling one
        // after the loop, start with no guard key down.
        release(Key::T);
        release(Key::K);
      }
    }

    // Already reeling from a guarded hit in the air.
    const std::string situation = "air guard hit";
    Fighter& defender = beginAs(controller);
    defender.place({defender.x, 500});
    defender.state = defender.states.airBlockDamage;
    // As with the guards, the state has to outlast a few frames before the hit means anything.
    run(3);
    ASSERT_EQ(defender.state, defender.states.airBlockDamage) << where(row, situation, "");
    stopHitTimers(defender);
    strike(defender, kind);
    const std::string& reeling = row[9];
    const std::vector<std::string> parts = support::split(reeling, ':');
    // The defaults are what "absorbed" wants: nothing taken, the state kept, no block stun and no
    // sound. The other two words overwrite only what they change.
    double takes[3] = {0, 0, 0};
    StateIndex after = defender.states.airBlockDamage;
    int blockStun = 0;
    const engine::Sound* heard = nullptr;
    if (parts[0] == "blocked") {
      // A blocked hit takes the same as on a fresh guard, and the state stays the reeling one.
      // Field 8 must then be a number, as it is read without a test for "none".
      takes[0] = health, takes[1] = defenderKi, takes[2] = attackerKi;
      blockStun = row.whole(8);
      heard = sound;
    } else if (parts[0] == "breaks") {
      // Word, health, defender's ki, attacker's ki, sound and state. "breaks:-5:0:2:soundHit3:14"
      // wants a health of 95, 100 and 102 ki, and state 14.
      ASSERT_EQ(parts.size(), 6u) << where(row, situation, "reeling");
      takes[0] = support::real(parts[1], row), takes[1] = support::real(parts[2], row);
      takes[2] = support::real(parts[3], row);
      heard = &support::soundNamed(parts[4], row.where());
      after = static_cast<StateIndex>(support::whole(parts[5], row));
    } else {
      ASSERT_EQ(parts[0], "absorbed") << where(row, situation, "reeling");
    }
    EXPECT_NEAR(defender.hp, 100 + takes[0], 1e-9) << where(row, situation, "health");
    EXPECT_NEAR(defender.ki, 100 + takes[1], 1e-9) << where(row, situation, "defender's ki");
    EXPECT_NEAR(defender.opponent().ki, 100 + takes[2], 1e-9) << where(row, situation, "attacker's ki");
    EXPECT_EQ(defender.state, after) << where(row, situation, "state");
    if (heard) {
      EXPECT_NE(playing(*heard).first, -1) << where(row, situation, "sound " + std::string(heard->name));
    }
    // Any impact sound but the expected one must be silent. The explosion is let through for a ki
    // blast, whatever the row says.
    for (const engine::Sound* other :
         {&soundBlock, &soundKiExplotion, &soundHit1, &soundHit2, &soundHit3, &soundHit4}) {
      if (other != heard && !(kind == HitKind::kiBlast && other == &soundKiExplotion)) {
        EXPECT_EQ(playing(*other).first, -1) << where(row, situation, "no sound " + std::string(other->name));
      }
    }
    if (human) {
      EXPECT_EQ(defender.timers.framesLeft(blockStunTimer), blockStun) << where(row, situation, "block stun");
    }
    for (const int slot : {groundStunTimer, airStunTimer, recoveryTimer}) {
      EXPECT_EQ(defender.timers.framesLeft(slot), 0) << where(row, situation, "a timer armed: " + std::to_string(slot));
    }
  }
}

TEST_F(HitRows, EveryFinisherStageIsRecordedAsItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/finishers.txt");
  ASSERT_EQ(rows.size(), 9u) << "three moves on each controller";
  for (const FixtureRow& row : rows) {
    for (const HitKind kind : {HitKind::flinchBox, HitKind::knockbackBox, HitKind::launchBox, HitKind::spikeBox}) {
      const std::string situation = "a box of kind " + std::to_string(static_cast<int>(kind));
      Fighter& defender = beginAs(support::controllerNamed(row[0], row.where()));
      Fighter& attacker = defender.opponent();
      // Starting from 7 rather than 0 tells a combo that was set back from one that was left
      // alone.
      attacker.combo = 7;
      // The row names a field of the moves, which gives the state for this attacker's own
      // character. It must be set before strike, whose single frame settles the hit.
      attacker.state = attacker.moves.*support::moveFieldNamed(row[1], row.where());
      strike(defender, kind);
      EXPECT_EQ(attacker.combo, row.whole(2)) << where(row, situation, "combo");
      const auto [at, priority] = playing(soundCombo);
      if (row[3] == "none") {
        EXPECT_EQ(at, -1) << where(row, situation, "soundCombo");
        // With no combo sound there is no priority or order to check.
        continue;
      }
      ASSERT_NE(at, -1) << where(row, situation, "soundCombo");
      // Reads what follows the ':', so "soundCombo:2" gives 2. Without a ':' the search gives
      // npos, which plus one is 0, and the whole field is read.
      EXPECT_EQ(priority, support::whole(row[3].substr(row[3].find(':') + 1), row))
          << where(row, situation, "its priority");
      // The latest of the four hit sounds. If none of them plays it stays -1, and the comparison
      // below fails as well.
      int hitAt = -1;
      for (const engine::Sound* hit : {&soundHit1, &soundHit2, &soundHit3, &soundHit4}) {
        hitAt = std::max(hitAt, playing(*hit).first);
      }
      EXPECT_LT(at, hitAt) << where(row, situation, "before the hit sound");
    }
  }
  // Neither a blast nor a special is a finisher.
  for (const HitKind kind : {HitKind::kiBlast, HitKind::trailSpecial, HitKind::thrownSpecial}) {
    Fighter& defender = beginAs(Controller::side2);
    defender.opponent().combo = 7;
    defender.opponent().state = defender.opponent().moves.attack5;
    strike(defender, kind);
    EXPECT_EQ(defender.opponent().combo, 7) << static_cast<int>(kind);
  }
}

TEST_F(HitRows, EveryContactStopsTheChargeSoundsOfItsRow) {
  const auto rows = support::readFixture(CORE_FIXTURES "/hit_silences.txt");
  ASSERT_EQ(rows.size(), 2u) << "one row a human side";
  for (const FixtureRow& row : rows) {
    // The sounds fill the rest of the row, so the two sides may list different numbers of them.
    std::vector<const engine::Sound*> sounds;
    for (std::size_t at = 1; at < row.size(); ++at) {
      sounds.push_back(&support::soundNamed(row[at], row.where()));
    }
    const auto stopped = [&](const engine::Sound* sound) {
      return std::ranges::any_of(world().audio.commands(), [&](const engine::SoundCommand& command) {
        return command.type == engine::SoundCommand::Type::stop && command.sound == sound;
      });
    };
    // The round with -1 is the control: the same setup and one frame without a hit, in which none
    // of the sounds may stop. The others count through HitKind by number.
    for (int kind = -1; kind < hitKindCount; ++kind) {
      const std::string situation = kind < 0 ? "no hit" : "a hit of kind " + std::to_string(kind);
      // Reeling from a guarded hit in the air, where no state of its own stops a sound.
      Fighter& defender = beginAs(support::controllerNamed(row[0], row.where()));
      defender.place({defender.x, 500});
      defender.state = defender.states.airBlockDamage;
      run(2);
      // Started after the settling frames, and looped, so that a sound neither ends by itself nor
      // is stopped before the frame that is looked at.
      for (const engine::Sound* sound : sounds) world().audio.play(*sound, 1, engine::Playback::looped);
      if (kind < 0) {
        run();
      } else {
        strike(defender, static_cast<HitKind>(kind));
      }
      for (const engine::Sound* sound : sounds) {
        EXPECT_EQ(stopped(sound), kind >= 0) << where(row, situation, std::string(sound->name));
      }
    }
  }
}

}  // namespace
}  // namespace core
