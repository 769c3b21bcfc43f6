#include <gtest/gtest.h>

#include "core/attacks.h"
#include "core/effects.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// The melee box kinds and ki blast kinds against the written table: each kind is made by its side in a still fight
// and its name, its reaction, its life, its miss sound, its speed and its end at a wall are compared with the fixture.

namespace core {
namespace {

constexpr engine::Sprite ball{"ball", 4, {-20, -20, 20, 20}};

class BoxRows : public testing::Test, public support::Play {
 protected:
  Fighter& attackerOf(const std::string& side) {
    begin(Character::Plom, Character::Ulrem);
    return side == "side1" ? p1() : p2();
  }

  /// Whether the last frame started any sound at a miss, and the priority of the one that it started.
  std::pair<const engine::Sound*, int> missHeard() {
    for (const engine::SoundCommand& command : world().audio.commands()) {
      for (const engine::Sound* miss : {&soundMiss1, &soundMiss2, &soundMiss3}) {
        if (command.type == engine::SoundCommand::Type::play && command.sound == miss) {
          return {miss, command.priority};
        }
      }
    }
    return {nullptr, 0};
  }
};

TEST_F(BoxRows, EveryMeleeBoxKindIsWhatItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/boxes.txt");
  ASSERT_EQ(rows.size(), 8u) << "four kinds a side";
  for (const support::FixtureRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line) + " " + row[0] + ": ";
    const Reaction reaction = support::reactionNamed(row[2], row.where());

    // Its name and what it does to the opponent.
    Fighter* attacker = &attackerOf(row[1]);
    const engine::Instance* box = makeMeleeBox(*attacker, reaction, attacker->opponent().position(), ball);
    ASSERT_NE(box, nullptr) << where;
    EXPECT_EQ(box->kind().name, row[0]) << where << "kind";
    run();
    EXPECT_EQ(attacker->opponent().state, attacker->opponent().states.reaction(reaction)) << where << "reaction";

    // A box that meets nobody.
    attacker = &attackerOf(row[1]);
    const engine::Vec2 nowhere{attacker->x, 200};
    ASSERT_NE(makeMeleeBox(*attacker, reaction, nowhere, ball), nullptr) << where;
    int life = 0;
    std::pair<const engine::Sound*, int> heard{nullptr, 0};
    for (; life < 60 && world().exists(attacker->side.box(reaction)); ++life) {
      run();
      if (missHeard().first) heard = missHeard();
    }
    if (row[3] != "open") {
      EXPECT_EQ(life, row.whole(3)) << where << "life";
    }
    if (row[4] == "none") {
      EXPECT_EQ(heard.first, nullptr) << where << "miss sound";
    } else {
      EXPECT_TRUE(heard.first && heard.first->name == row[4]) << where << "miss sound";
      EXPECT_EQ(heard.second, 0) << where << "its priority";
    }

    // In a cinematic, a box that lives by itself goes at once and is not heard. (The round intro is the director's
    // to end, and ends as soon as it finds its fade done.)
    if (row[3] == "open") continue;
    for (const CameraMode mode : {CameraMode::side1Cinematic, CameraMode::side2Cinematic}) {
      attacker = &attackerOf(row[1]);
      ASSERT_NE(makeMeleeBox(*attacker, reaction, nowhere, ball), nullptr) << where;
      fight().special = mode;
      run();
      EXPECT_FALSE(world().exists(attacker->side.box(reaction)))
          << where << "in camera mode " << static_cast<int>(mode);
      EXPECT_EQ(missHeard().first, nullptr) << where << "a sound in camera mode " << static_cast<int>(mode);
    }
  }
}

TEST_F(BoxRows, EveryKiBlastKindIsWhatItsRowSays) {
  const auto rows = support::readFixture(CORE_FIXTURES "/blasts.txt");
  ASSERT_EQ(rows.size(), 4u) << "two kinds a side";
  for (const support::FixtureRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line) + " " + row[0] + ": ";
    Fighter& shooter = attackerOf(row[1]);
    const int toward = row[2] == "right" ? right : left;
    // High above the shooter's line of fire, so that the blast flies on to the wall.
    shooter.place({900, 704});
    shooter.opponent().place({900.0 + 300 * toward, 300});
    shooter.opponent().state = shooter.opponent().states.airBlock;
    run();
    fireBlast(shooter, 0);
    const engine::Instance* blast = nullptr;
    world().forEach(shooter.side.blasts.flying(toward), [&](const engine::Instance& found) { blast = &found; });
    ASSERT_NE(blast, nullptr) << where << "no blast of the kind toward " << row[2];
    EXPECT_EQ(blast->kind().name, row[0]) << where << "kind";
    const double from = blast->x;
    run();
    ASSERT_TRUE(world().exists(blast->kind())) << where;
    EXPECT_EQ(blast->x - from, row.real(3)) << where << "speed";

    int frames = 0;
    bool exploded = false;
    for (; frames < 100 && world().exists(shooter.side.blasts.flying(toward)); ++frames) {
      run();
      for (const engine::World::Creation& made : world().creations()) exploded |= made.instance->is(objKiExplosion);
    }
    ASSERT_LT(frames, 100) << where << "the blast never reached the wall";
    EXPECT_EQ(exploded, row[4] == "explodes") << where << "at a wall";
  }
}

}  // namespace
}  // namespace core
