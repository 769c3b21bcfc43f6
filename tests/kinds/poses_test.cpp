/*
 * Checks showPose, which picks a fighter's sprite, animation speed and mirror from its kind, form,
 * pose and the opponent's place. Each test gets a fighter from make, writes the pose and whatever
 * else the case varies straight into the fight, and calls showPose itself, so no frame of play
 * runs in between. Three tests use cases written here; the fourth walks a fixture file and tries
 * each row with three places of the opponent.
 */
#include "kinds/poses.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "support/fixture.h"
#include "support/play.h"

namespace kinds {
namespace {

using core::Fighter;
using core::Pose;

class Poses : public testing::Test, public support::Play {
 protected:
  // Begins a mirror fight of the kind's own character and returns the side under test. A side1
  // kind gets a side2 opponent and comes back as p1; any other kind is p2, with its own
  // controller.
  Fighter& make(std::string_view name) {
    const core::FighterKind* found = core::findFighterKind(name);
    if (found == nullptr) throw std::invalid_argument("no fighter kind " + std::string(name));
    const core::FighterKind& kind = *found;
    const bool first = kind.controller == core::Controller::side1;
    begin(kind.character, kind.character, first ? core::Controller::side2 : kind.controller);
    return first ? p1() : p2();
  }
};

TEST_F(Poses, SpritesAndSpeedsDifferByControllerAndForm) {
  struct Case {
    const char* kind;
    int form;
    Pose pose;
    std::string_view sprite;
    int framesPerTenPictures;
  };
  // Naming Case in the first entry gives the list its type, so that the others can be bare braces.
  // Some entries differ in one thing: at groundHit3 objPemricteen1 and objIA_Pemricteen share a
  // sprite but take 60 and 50 frames for ten pictures.
  for (const Case& each : {
           Case{"objPlom1", 0, Pose::hurt35, "PlomDamage2", 125},
           {"objPlom2", 0, Pose::hurt35, "PlomDamage4", 125},
           {"objDravik1", 1, Pose::hurt37, "DravikTKRDamage2", 125},
           {"objIA_Tavlo", 2, Pose::hurt37, "TavloTKMDamage5", 125},
           {"objTavlo1", 2, Pose::airHit1, "TavloTKMCombo3Attack2", 50},
           {"objTavlo2", 1, Pose::airHit1, "TavloTKRCombo2Attack1", 60},
           {"objTavlo2", 2, Pose::airGuardHit, "TavloTKMBlockAirDamage", 50},
           {"objTavlo1", 1, Pose::transform, "TavloTKMTransform", 50},
           {"objTavlo1", 2, Pose::dead, "TavloDead", 125},
           {"objDravikTKV1", 1, Pose::groundHit5, "DravikTKV2Combo1Ataque5_1", 60},
           {"objDravikTKV2", 1, Pose::groundHit5, "DravikTKV2Combo1Ataque5", 60},
           {"objPemricteen1", 0, Pose::groundHit3, "PemricteenCombo1Attack3", 60},
           {"objIA_Pemricteen", 0, Pose::groundHit3, "PemricteenCombo1Attack3", 50},
           {"objTavloTKV2", 1, Pose::win, "TavloTKVWin", 50},
           {"objIA_Ithran", 0, Pose::flyingHit2, "IthranCombo3Attack2", 60},
           {"objIA_Dravik", 0, Pose::entrance, "DravikIdle", 50},
       }) {
    Fighter& fighter = make(each.kind);
    fighter.form = each.form;
    fighter.action = each.pose;
    showPose(fighter);
    ASSERT_NE(fighter.sprite, nullptr) << each.kind;
    EXPECT_EQ(fighter.sprite->name, each.sprite) << each.kind;
    // Multiplying keeps the check in whole numbers: 125 frames for ten pictures means a speed of
    // 24, 60 means 50 and 50 means 60.
    EXPECT_EQ(fighter.clock.speed * each.framesPerTenPictures, 3000) << each.kind << ' ' << each.sprite;
  }
}

/// `name@mirror`, where the mirror is +1, -1 or = for the one that the fighter had.
struct Shown {
  std::string sprite;
  // Kept as text, since = can only be resolved against the mirror set just before showPose.
  std::string mirror;
};

/// `12/s`, pictures a second, or `0.08/f`, a step a frame.
int speedOf(const std::string& text, const support::FixtureRow& row) {
  // Without a slash the unit stays empty and the text falls through to the throw below; substr at
  // npos would throw an error that names no row.
  const std::size_t slash = text.find('/');
  const std::string unit = slash == std::string::npos ? "" : text.substr(slash);
  if (unit == "/s") return engine::AnimationClock::perSecond(support::whole(text.substr(0, slash), row));
  if (unit == "/f") return engine::AnimationClock::perFrame(support::real(text.substr(0, slash), row));
  throw support::FixtureError(row.where() + ": \"" + text + "\" is not a speed");
}

// Every row of every table against the written tables, with the opponent to the right, to the left and level.
TEST_F(Poses, EveryRowShowsTheWrittenSpriteSpeedAndMirror) {
  // Marks a sprite that showPose did not touch; it is compared by address on the rows without a
  // speed.
  const engine::Sprite before{"before"};
  constexpr int speedBefore = 7;
  std::map<std::string, Fighter*, std::less<>> made;
  int checked = 0;

  for (const support::FixtureRow& row : support::readFixture(POSE_ROWS)) {
    ASSERT_GE(row.size(), 4u) << row.where();
    const std::string& kind = row[0];
    const int form = row.whole(1);
    const int pose = row.whole(2);
    const std::string& speed = row[3];
    std::vector<Shown> shown;
    for (std::size_t field = 4; field < row.size(); ++field) {
      const std::size_t at = row[field].find('@');
      ASSERT_NE(at, std::string::npos) << row.where() << ": " << row[field] << " names no mirror";
      shown.push_back({row[field].substr(0, at), row[field].substr(at + 1)});
    }
    // A single entry holds for all three places of the opponent. A row whose speed is - must have
    // no entry at all.
    if (shown.size() == 1) shown.resize(3, shown.front());
    ASSERT_EQ(shown.size(), speed == "-" ? 0 : 3) << row.where();

    if (!made.contains(kind)) made[kind] = &make(kind);
    Fighter& fighter = *made[kind];
    int situation = 0;
    for (const double opponentAt : {50.0, -50.0, 0.0}) {
      // Turned only for the opponent on the left, so that on rows with a speed a kept mirror reads
      // 1, -1, 1 and can't pass for a fixed one.
      const int mirrorBefore = situation == 1 ? -1 : 1;
      fighter.form = form;
      fighter.action = static_cast<Pose>(pose);
      fighter.opponent().x = fighter.x + opponentAt;
      fighter.mirror = mirrorBefore;
      // Reset for each place, so that what the last showPose left can't satisfy this one.
      fighter.sprite = &before;
      fighter.clock.speed = speedBefore;
      showPose(fighter);
      const std::string context = row.where() + " " + kind + " form " + std::to_string(form) + " pose " +
                                  std::to_string(pose) + ", opponent at " +
                                  std::to_string(static_cast<int>(opponentAt));
      if (speed == "-") {
        EXPECT_EQ(fighter.sprite, &before) << context;
        EXPECT_EQ(fighter.clock.speed, speedBefore) << context;
        EXPECT_EQ(fighter.mirror, mirrorBefore) << context;
        continue;
      }
      const Shown& expected = shown[situation++];
      EXPECT_EQ(fighter.sprite ? fighter.sprite->name : "none", expected.sprite) << context;
      EXPECT_EQ(fighter.clock.speed, speedOf(speed, row)) << context;
      EXPECT_EQ(fighter.mirror, expected.mirror == "=" ? mirrorBefore : support::whole(expected.mirror, row))
          << context;
    }
    ++checked;
  }
  // Every kind must occur in the file, and the row count catches a file cut short.
  EXPECT_EQ(made.size(), core::fighterKinds.size());
  EXPECT_EQ(checked, 3168) << "every row of the file";
}

TEST_F(Poses, FightersFaceTheOpponentAndEachSideBreaksTheTieItsOwnWay) {
  struct Case {
    const char* kind;
    Pose pose;
    double opponentAt;
    std::string_view sprite;
    int mirror;
  };
  for (const Case& each : {
           // With both at the same x objPlom1 idles at mirror 1 and objPlom2 at -1, but in a
           // charge objPlom1 is at -1 too, so the tie depends on the pose as well as the side.
           Case{"objPlom1", Pose::idle, 0, "PlomIdle", 1},
           {"objPlom1", Pose::charge, 0, "PlomCharge", -1},
           {"objPlom2", Pose::idle, 0, "PlomIdle", -1},
           {"objPlom2", Pose::movingLeft, 0, "PlomLeft", 1},
           {"objPlom1", Pose::movingRight, 50, "PlomLeft", -1},
           {"objTavlo1", Pose::movingLeft, -50, "TavloRight", -1},
           {"objPlom1", Pose::kiBlast, -50, "PlomKi", 1},
           {"objPlom2", Pose::kiBlast, 50, "PlomKi", 1},
       }) {
    Fighter& fighter = make(each.kind);
    fighter.action = each.pose;
    fighter.opponent().x = fighter.x + each.opponentAt;
    showPose(fighter);
    ASSERT_NE(fighter.sprite, nullptr) << each.kind;
    EXPECT_EQ(fighter.sprite->name, each.sprite) << each.kind;
    EXPECT_EQ(fighter.mirror, each.mirror) << each.kind << ' ' << each.sprite;
  }
}

TEST_F(Poses, TheFrameWithNoSpriteDrawsSafelyAndKeepsTheBody) {
  Fighter& fighter = make("objDravik2");
  fighter.form = 1;
  fighter.action = Pose::transform;
  showPose(fighter);
  ASSERT_EQ(fighter.sprite, nullptr);
  engine::Layer layer;
  fighter.draw(layer);
  EXPECT_TRUE(layer.empty());
  // The shape must not come from the sprite, which is null here: 50 + 66 = 116.
  EXPECT_EQ(fighter.shape().bounds().height(), 116) << "the body box, 50 px up and 66 down";
}

}  // namespace
}  // namespace kinds
