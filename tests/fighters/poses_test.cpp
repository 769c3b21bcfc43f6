/*
 * Sets a fighter's form and pose, calls showPose() and checks the sprite, animation speed and
 * mirroring that it chose. The fighters come from real matches begun for the named kind, so the
 * controller and the opponent are in place before a pose is shown. The last test covers a pose
 * that has no sprite.
 */
#include "fighters/poses.h"

#include <gtest/gtest.h>

#include "support/play.h"

namespace fighters {
namespace {

using core::Fighter;
using core::Pose;

class Poses : public testing::Test, public support::Play {
 protected:
  // Begins a match of the character against itself and returns the side the kind belongs to. For a
  // side 1 kind the other side is given to side 2; otherwise the kind's own controller takes the
  // second place. The name must be a known kind, as the result of the search is used directly.
  Fighter& make(std::string_view name) {
    const core::FighterKind& kind = *core::findFighterKind(name);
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
    // Counted over ten pictures to keep it whole: 125 means 12.5 frames a picture.
    int framesPerTenPictures;
  };
  // Sprite names do not follow from the form alone: Tavlo in form 1 transforms with a TKM sprite
  // although its hit uses TKR, and in form 2 its dead pose has no form in the name.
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
    EXPECT_EQ(fighter.sprite->name, each.sprite) << each.kind;
    // Multiplying avoids a division: 125 frames need a speed of 24, 60 need 50, and 50 need 60.
    EXPECT_EQ(fighter.clock.speed * each.framesPerTenPictures, 3000) << each.kind << ' ' << each.sprite;
  }
}

TEST_F(Poses, FightersFaceTheOpponentAndEachSideBreaksTheTieItsOwnWay) {
  struct Case {
    const char* kind;
    Pose pose;
    double opponentAt;
    std::string_view sprite;
    int mirror;
  };
  // An offset of 0 is the tie: idle then gives mirror 1 on side 1 and -1 on side 2. When the
  // mirror is -1, a move to the right shows the Left sprite, and a move to the left the Right one.
  for (const Case& each : {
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
    // Set after make(), which begins a new match and with it new positions.
    fighter.opponent().x = fighter.x + each.opponentAt;
    showPose(fighter);
    EXPECT_EQ(fighter.sprite->name, each.sprite) << each.kind;
    EXPECT_EQ(fighter.mirror, each.mirror) << each.kind << ' ' << each.sprite;
  }
}

TEST_F(Poses, TheFrameWithNoSpriteDrawsSafelyAndKeepsTheBody) {
  Fighter& fighter = make("objDravik2");
  fighter.form = 1;
  fighter.action = Pose::transform;
  showPose(fighter);
  // The checks below mean something only when the sprite is really null, so the test stops here
  // otherwise.
  ASSERT_EQ(fighter.sprite, nullptr);
  engine::Layer layer;
  fighter.draw(layer);
  EXPECT_TRUE(layer.empty());
  // The body keeps its height even with no sprite to show.
  EXPECT_EQ(fighter.shape().bounds().height(), 116);
}

}  // namespace
}  // namespace fighters
