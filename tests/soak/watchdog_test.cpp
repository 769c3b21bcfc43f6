#include "soak/watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/sounds.h"
#include "core/sprites.h"
#include "driver/driver.h"
#include "support/names.h"
#include "support/play.h"

namespace {

using core::Character;
using core::Controller;
using soak::Watchdog;

// The soak's limits, written here and not read from the watchdog, so that a limit moved there fails here. Each time is
// the first count of frames in a row that is reported.
constexpr std::size_t mostInstances = 150;
constexpr std::size_t mostVoices = 48;
constexpr int second = core::fightFrameRate;
constexpr int decidedTooLong = 20 * second;
constexpr int withoutCasterTooLong = 2;  ///< A caster who is hit gives the camera back in its next step.
constexpr int cinematicTooLong = 20 * second;
constexpr int inPlaceTooLong = 120 * second;

// An unbroken fight passes every check the soak makes, frame after frame.
TEST(Watchdog, PassesAFightThatNothingBreaks) {
  driver::Driver driver;
  driver.execute("fight simple objTavlo1 objIA_Pemric");
  soak::Watchdog watchdog;
  for (int frame = 0; frame < 600; ++frame) {
    driver.run();
    EXPECT_NO_THROW(watchdog.check(driver.world())) << "frame " << driver.frame();
  }
}

/// Breaks the game between a frame and its check.
using Breaking = std::function<void(support::Play&)>;

/// Versus by default, so that nobody moves unless a test moves them.
struct Matchup {
  Character side1 = Character::Tavlo;
  Character side2 = Character::Vexa;
  Controller opposing = Controller::side2;
};

/// The game under the watchdog's eye: a fight from the end of its round intro on, or without one the main menu.
struct Watched {
  explicit Watched(std::optional<Matchup> fight = Matchup{}) {
    if (fight) {
      play.begin(fight->side1, fight->side2, fight->opposing);
    } else {
      play.run();
    }
  }

  /// The watchdog's complaint about the frame that has just run, or "" if it has none.
  std::string check() {
    try {
      watchdog.check(play.world());
    } catch (const soak::Violation& violation) {
      return violation.what();
    }
    return "";
  }

  /// Runs frames, each broken as `breaking` does and then checked. The first complaint, as "frame N: ...", counted
  /// from 1 in this call, or "" if there is none.
  std::string watch(int frames, const Breaking& breaking) {
    for (int frame = 1; frame <= frames; ++frame) {
      play.run();
      breaking(play);
      if (const std::string complaint = check(); !complaint.empty()) {
        return "frame " + std::to_string(frame) + ": " + complaint;
      }
    }
    return "";
  }
  std::string watch(int frames) {
    return watch(frames, [](support::Play&) {});
  }

  support::Play play;
  Watchdog watchdog;
};

/// Names each case of a table by its `what`.
constexpr auto caseName = [](const auto& info) { return std::string(info.param.what); };

/// Prints a case by its `what` too, so that the test's listing names it rather than its bytes, which hold addresses.
template <class Named>
requires requires(const Named& named) {
  std::string_view(named.what);
}
void PrintTo(const Named& named, std::ostream* out) {
  *out << named.what;
}

/// A case that sets one value, and the complaint that it is to draw ("" for none).
template <class Value>
struct Case {
  const char* what;
  Value value;
  const char* complaint;
};

// A room may hold so many instances, and so many sounds may play at once, but not one more.

constexpr engine::Kind stray{"stray"};

TEST(WatchdogPileUp, ReportsOneInstanceOverTheMost) {
  Watched fight;
  EXPECT_EQ(fight.watch(1), "");
  int added = 0;
  while (fight.play.world().room().instances.size() < mostInstances) {
    fight.play.world().create<engine::Instance>(stray);
    ++added;
  }
  ASSERT_GT(added, 0);
  EXPECT_EQ(fight.check(), "") << mostInstances << " instances";
  fight.play.world().create<engine::Instance>(stray);
  EXPECT_EQ(fight.check(), "instances pile up");
}

TEST(WatchdogPileUp, ReportsOneSoundOverTheMost) {
  Watched fight;
  EXPECT_EQ(fight.watch(1), "");
  engine::Audio& audio = fight.play.world().audio;
  ASSERT_LT(audio.voices().size(), mostVoices);
  while (audio.voices().size() < mostVoices) audio.play(core::soundMove, 0);
  EXPECT_EQ(fight.check(), "") << mostVoices << " sounds";
  audio.play(core::soundMove, 0);
  EXPECT_EQ(fight.check(), "sounds pile up");
}

// What the picture shows: every sprite drawn, in the room or over it, must have the picture drawn and art to paint.

/// Draws one picture of a sprite, whatever the sprite holds.
class Shows : public engine::Instance {
 public:
  Shows(const engine::Sprite& shown, int picture, bool overlay)
      : Instance(stray), shown_(&shown), picture_(picture), overlay_(overlay) {}

  void draw(engine::Layer& layer) const override {
    if (!overlay_) layer.emplace_back(engine::SpriteDraw{shown_, picture_});
  }
  void drawOverlay(engine::Layer& overlay) const override {
    if (overlay_) overlay.emplace_back(engine::SpriteDraw{shown_, picture_});
  }

 private:
  const engine::Sprite* shown_;
  int picture_;
  bool overlay_;
};

constexpr engine::Sprite artless{"sNowhere", 3};

struct PictureCase {
  const char* what;
  const engine::Sprite* sprite;
  int picture;
  bool overlay;
  const char* complaint;
};

class WatchdogPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(WatchdogPicture, ReportsWhatCannotBePainted) {
  const PictureCase& shown = GetParam();
  Watched fight;
  EXPECT_EQ(fight.watch(1), "");
  fight.play.world().create<Shows>(*shown.sprite, shown.picture, shown.overlay);
  EXPECT_EQ(fight.check(), shown.complaint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogPicture,
    testing::Values(PictureCase{"lastPicture", &core::sHit, core::sHit.pictures - 1, false, ""},
                    PictureCase{"lastPictureOverTheRoom", &core::sHit, core::sHit.pictures - 1, true, ""},
                    PictureCase{"firstPicture", &core::sHit, 0, false, ""},
                    PictureCase{"pictureAfterTheLast", &core::sHit, core::sHit.pictures, false,
                                "sHit has no such picture"},
                    PictureCase{"pictureAfterTheLastOverTheRoom", &core::sHit, core::sHit.pictures, true,
                                "sHit has no such picture"},
                    PictureCase{"pictureBeforeTheFirst", &core::sHit, -1, false, "sHit has no such picture"},
                    PictureCase{"spriteWithoutArt", &artless, 0, false, "sNowhere has no art"},
                    PictureCase{"spriteWithoutArtOverTheRoom", &artless, 0, true, "sNowhere has no art"}),
    caseName);

// Outside a fight, only music loops: a looped effect is heard in its own room only, and a menu has none.

struct LoopCase {
  const char* what;
  bool inFight;
  const engine::Sound* sound;
  engine::Playback playback;
  const char* complaint;
};

class WatchdogLoop : public testing::TestWithParam<LoopCase> {};

TEST_P(WatchdogLoop, ReportsAnEffectLoopedOutsideAFight) {
  const LoopCase& loop = GetParam();
  Watched game(loop.inFight ? std::optional<Matchup>(Matchup{}) : std::nullopt);
  EXPECT_EQ(game.watch(1), "");
  ASSERT_EQ(game.play.director() != nullptr, loop.inFight) << game.play.room();
  game.play.world().audio.play(*loop.sound, 0, loop.playback);
  EXPECT_EQ(game.check(), loop.complaint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogLoop,
    testing::Values(LoopCase{"effectLoopedInAMenu", false, &core::soundMove, engine::Playback::looped,
                             "soundMove loops outside a fight"},
                    LoopCase{"effectOnceInAMenu", false, &core::soundMove, engine::Playback::once, ""},
                    LoopCase{"musicLoopedInAMenu", false, &core::soundMusic1, engine::Playback::looped, ""},
                    LoopCase{"effectLoopedInAFight", true, &core::soundMove, engine::Playback::looped, ""}),
    caseName);

// A fighter: out of the walls, in a state of its own, finite in every value, and never held in place for long.

/// One of the two fighters of the fight.
using Side = core::Fighter& (support::Play::*)();
constexpr Side p1 = &support::Play::p1;
constexpr Side p2 = &support::Play::p2;

/// Holds a fighter at a place, standing still.
void place(core::Fighter& fighter, engine::Vec2 at) {
  fighter.moveTo(at);
  fighter.halt();
}

using WallCase = Case<engine::Vec2>;

class WatchdogWall : public testing::TestWithParam<WallCase> {};

TEST_P(WatchdogWall, ReportsAFighterInsideAWall) {
  const WallCase& wall = GetParam();
  Watched fight;
  const Breaking there = [&](support::Play& play) { place(play.p1(), wall.value); };
  // Unwatched while the camera comes after the fighter, which is then whole in view.
  for (int frame = 0; frame < 30; ++frame) {
    fight.play.run();
    there(fight.play);
  }
  EXPECT_EQ(fight.watch(1, there), wall.complaint);
}

constexpr engine::Vec2 nearest = core::nearestFreePosition({0, 0});
constexpr engine::Vec2 furthest = core::nearestFreePosition(core::fightRoomSize);
constexpr double floorY = core::side1Start.y;
constexpr double middleX = core::freeSpace.centre().x;

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogWall,
    testing::Values(WallCase{"atTheLeftWall", {nearest.x, floorY}, ""},
                    WallCase{"intoTheLeftWall", {nearest.x - 1, floorY}, "frame 1: objTavlo1 is inside a wall"},
                    WallCase{"atTheRightWall", {furthest.x, floorY}, ""},
                    WallCase{"intoTheRightWall", {furthest.x + 1, floorY}, "frame 1: objTavlo1 is inside a wall"},
                    WallCase{"atTheCeiling", {middleX, nearest.y}, ""},
                    WallCase{"intoTheCeiling", {middleX, nearest.y - 1}, "frame 1: objTavlo1 is inside a wall"},
                    WallCase{"onTheFloor", {middleX, furthest.y}, ""},
                    WallCase{"intoTheFloor", {middleX, furthest.y + 1}, "frame 1: objTavlo1 is inside a wall"}),
    caseName);

using StateCase = Case<core::StateIndex>;

class WatchdogState : public testing::TestWithParam<StateCase> {};

TEST_P(WatchdogState, ReportsAStateThatTheFighterDoesNotHave) {
  const StateCase& state = GetParam();
  Watched fight;
  EXPECT_EQ(fight.watch(1, [&](support::Play& play) { play.p1().state = state.value; }), state.complaint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogState,
    testing::Values(
        StateCase{"ownMove", support::moveStateNamed("PlayerState_TavloAttack").routine.index, ""},
        StateCase{"ownSharedState", core::PlayerState_Fly, ""},
        StateCase{"anotherCharactersMove", support::moveStateNamed("PlayerState_VexaAttack").routine.index,
                  "frame 1: objTavlo1 is in a state that it does not have"},
        StateCase{"sameCharactersMoveOnSide2", support::moveStateNamed("EnemyState_TavloAttack").routine.index,
                  "frame 1: objTavlo1 is in a state that it does not have"},
        StateCase{"side2sSharedState", core::EnemyState_Fly, "frame 1: objTavlo1 is in a state that it does not have"},
        StateCase{"computersSharedState", core::IA_Fly, "frame 1: objTavlo1 is in a state that it does not have"}),
    caseName);

struct FiniteCase {
  const char* what;
  Side side;
  double core::Fighter::*field;
  double value;
  const char* complaint;
};

class WatchdogFinite : public testing::TestWithParam<FiniteCase> {};

TEST_P(WatchdogFinite, ReportsAValueThatIsNotANumberOrIsInfinite) {
  const FiniteCase& value = GetParam();
  Watched fight;
  EXPECT_EQ(fight.watch(1, [&](support::Play& play) { (play.*value.side)().*value.field = value.value; }),
            value.complaint);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogFinite,
    testing::Values(
        FiniteCase{"xNaN", p1, &core::Fighter::x, nan, "frame 1: objTavlo1 has x nan"},
        FiniteCase{"yNaN", p1, &core::Fighter::y, nan, "frame 1: objTavlo1 has y nan"},
        FiniteCase{"xspeedNaN", p1, &core::Fighter::xspeed, nan, "frame 1: objTavlo1 has xspeed nan"},
        FiniteCase{"yspeedNaN", p1, &core::Fighter::yspeed, nan, "frame 1: objTavlo1 has yspeed nan"},
        FiniteCase{"hpNaN", p1, &core::Fighter::hp, nan, "frame 1: objTavlo1 has hp nan"},
        FiniteCase{"kiNaN", p1, &core::Fighter::ki, nan, "frame 1: objTavlo1 has ki nan"},
        FiniteCase{"xInfinite", p1, &core::Fighter::x, infinity, "frame 1: objTavlo1 has x inf"},
        FiniteCase{"yInfinite", p1, &core::Fighter::y, -infinity, "frame 1: objTavlo1 has y -inf"},
        FiniteCase{"xspeedInfinite", p1, &core::Fighter::xspeed, infinity, "frame 1: objTavlo1 has xspeed inf"},
        FiniteCase{"yspeedInfinite", p1, &core::Fighter::yspeed, -infinity, "frame 1: objTavlo1 has yspeed -inf"},
        FiniteCase{"hpInfinite", p1, &core::Fighter::hp, infinity, "frame 1: objTavlo1 has hp inf"},
        FiniteCase{"kiInfinite", p1, &core::Fighter::ki, infinity, "frame 1: objTavlo1 has ki inf"},
        FiniteCase{"side2sKiNaN", p2, &core::Fighter::ki, nan, "frame 1: objVexa2 has ki nan"},
        FiniteCase{"mostHp", p1, &core::Fighter::hp, std::numeric_limits<double>::max(), ""},
        FiniteCase{"leastKi", p1, &core::Fighter::ki, std::numeric_limits<double>::lowest(), ""}),
    caseName);

// Held in place. A human is moved by random play every few seconds, and a computer whose opponent is level with it goes
// after it; a computer may wait for as long as its opponent keeps out of its reach.

struct InPlaceCase {
  const char* what;
  Matchup matchup;
  Side held;
  /// How far above the held fighter its opponent stays; below it, where this is less than 0.
  double opponentAbove;
  const char* complaint;
};

class WatchdogInPlace : public testing::TestWithParam<InPlaceCase> {};

TEST_P(WatchdogInPlace, ReportsAFighterThatCannotMove) {
  const InPlaceCase& held = GetParam();
  Watched fight(held.matchup);
  support::Play& play = fight.play;
  const Side mover = held.held == p1 ? p2 : p1;
  // Where its opponent is to stay below it, it hovers out of reach above the floor.
  const double lift = std::max(0.0, -held.opponentAbove);
  if (lift > 0) (play.*held.held)().state = (play.*held.held)().states.fly;
  const engine::Vec2 still = (play.*held.held)().position() - engine::Vec2{0, lift};
  const engine::Vec2 stood = still + engine::Vec2{1, 0};
  const engine::Vec2 moving = still + engine::Vec2{still.x < middleX ? 100.0 : -100.0, -held.opponentAbove};
  // The opponent hovers, moving a unit across in every frame, so that it is never held itself.
  (play.*mover)().state = (play.*mover)().states.fly;
  // A computer waits for its next decision, which never comes.
  const Breaking keep = [&](support::Play& game) {
    place((game.*mover)(), moving + engine::Vec2{static_cast<double>(game.frame() % 2), 0});
    core::Fighter& fighter = (game.*held.held)();
    for (int slot = 0; slot < engine::Timers::slots; ++slot) fighter.timers.stop(slot);
  };
  // The held fighter moves a unit, and stands still from then on.
  ASSERT_EQ(fight.watch(1,
                        [&](support::Play& game) {
                          keep(game);
                          place((game.*held.held)(), stood);
                        }),
            "");
  EXPECT_EQ(fight.watch(inPlaceTooLong - 1, keep), "");
  EXPECT_EQ(fight.watch(1, keep), held.complaint);
  EXPECT_TRUE((play.*held.held)().position() == stood) << "it did not stand still";
}

constexpr Matchup againstComputer{.opposing = Controller::computer};
/// An opponent just out of the computer's reach, and just inside it.
constexpr double outOfReach = 16;
constexpr double inReach = 14;

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogInPlace,
    testing::Values(InPlaceCase{"humanWithOpponentLevel", {}, p1, 0, "frame 1: objTavlo1 cannot move"},
                    InPlaceCase{"humanWithOpponentOutOfReach", {}, p1, 100, "frame 1: objTavlo1 cannot move"},
                    InPlaceCase{"side2sHuman", {}, p2, 100, "frame 1: objVexa2 cannot move"},
                    InPlaceCase{"computerWithOpponentLevel", againstComputer, p2, 0, "frame 1: objIA_Vexa cannot move"},
                    InPlaceCase{"computerWithOpponentInReach", againstComputer, p2, inReach,
                                "frame 1: objIA_Vexa cannot move"},
                    InPlaceCase{"computerWithOpponentOutOfReach", againstComputer, p2, outOfReach, ""},
                    InPlaceCase{"computerWithOpponentOutOfReachBelow", againstComputer, p2, -outOfReach, ""},
                    InPlaceCase{"computerWithOpponentInReachBelow", againstComputer, p2, -inReach,
                                "frame 1: objIA_Vexa cannot move"},
                    InPlaceCase{"computerWithOpponentFarAbove", againstComputer, p2, 100, ""}),
    caseName);

// The round: once decided, it ends, and a cinematic has its caster casting, and ends.

/// Which side has won the round.
using Won = bool core::Director::*;

class WatchdogDecided : public testing::TestWithParam<Won> {};

TEST_P(WatchdogDecided, ReportsADecidedRoundThatDoesNotEnd) {
  Watched fight;
  // Won without a knock-out, the round's end is never called for.
  const Breaking decide = [](support::Play& play) { play.director()->*GetParam() = true; };
  EXPECT_EQ(fight.watch(decidedTooLong - 1, decide), "");
  EXPECT_EQ(fight.watch(1, decide), "frame 1: a decided round does not end");
}

constexpr auto sideName = [](const testing::TestParamInfo<Won>& won) {
  return std::string(won.param == &core::Director::player1Won ? "side1" : "side2");
};

INSTANTIATE_TEST_SUITE_P(Sides, WatchdogDecided,
                         testing::Values(&core::Director::player1Won, &core::Director::player2Won), sideName);

TEST(WatchdogRound, PassesAKnockOutThatEndsTheRound) {
  Watched fight;
  fight.play.execute("set p2.hp 0");
  // Through the round's end and the whole of the next round's intro.
  EXPECT_EQ(fight.watch(decidedTooLong + support::Play::introFrames), "");
  EXPECT_TRUE(fight.play.globals().round2);
  EXPECT_FALSE(fight.play.director()->player1Won) << "still in the first round";
}

struct CinematicCase {
  const char* what;
  Side caster;
  core::CameraMode cinematic;
  /// Whether the caster is in its hold state, casting, or stands.
  bool casting;
  int frames;
  const char* complaint;
};

class WatchdogCinematic : public testing::TestWithParam<CinematicCase> {};

TEST_P(WatchdogCinematic, ReportsACinematicWithoutItsCasterOrWithoutEnd) {
  const CinematicCase& cinematic = GetParam();
  Watched fight;
  const Breaking hold = [&](support::Play& play) {
    play.fight().special = cinematic.cinematic;
    core::Fighter& caster = (play.*cinematic.caster)();
    if (cinematic.casting) caster.state = caster.states.hold(1);
  };
  EXPECT_EQ(fight.watch(cinematic.frames - 1, hold), "");
  EXPECT_EQ(fight.watch(1, hold), cinematic.complaint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogCinematic,
    testing::Values(CinematicCase{"side1WithoutCaster", p1, core::CameraMode::side1Cinematic, false,
                                  withoutCasterTooLong, "frame 1: a cinematic has no caster"},
                    CinematicCase{"side2WithoutCaster", p2, core::CameraMode::side2Cinematic, false,
                                  withoutCasterTooLong, "frame 1: a cinematic has no caster"},
                    CinematicCase{"side1WithoutEnd", p1, core::CameraMode::side1Cinematic, true, cinematicTooLong,
                                  "frame 1: a cinematic does not end"},
                    CinematicCase{"side2WithoutEnd", p2, core::CameraMode::side2Cinematic, true, cinematicTooLong,
                                  "frame 1: a cinematic does not end"}),
    caseName);

TEST(WatchdogRound, PassesASpecialThatIsCastAndEnds) {
  struct Cast {
    const char* script;
    core::CameraMode cinematic;
  };
  for (const Cast& cast :
       {Cast{"set p1.ki 200; set p1.state PlayerState_TavloSpecial1", core::CameraMode::side1Cinematic},
        Cast{"set p2.ki 200; set p2.state EnemyState_VexaSpecial1", core::CameraMode::side2Cinematic}}) {
    SCOPED_TRACE(cast.script);
    Watched fight;
    fight.play.script(cast.script);
    int framesInCinematic = 0;
    for (int frame = 1; frame <= 10 * core::fightFrameRate; ++frame) {
      ASSERT_EQ(fight.watch(1), "") << "frame " << frame;
      if (fight.play.fight().special == cast.cinematic) ++framesInCinematic;
    }
    EXPECT_GT(framesInCinematic, 0);
    EXPECT_EQ(fight.play.fight().special, core::CameraMode::fight);
  }
}

}  // namespace
