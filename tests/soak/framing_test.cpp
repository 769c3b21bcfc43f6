#include "soak/framing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "soak/watchdog.h"
#include "support/play.h"

namespace {

using kinds::Role;
using soak::Displacement;
using soak::FramingMeter;
using soak::Overreach;
using Picture = FramingMeter::Picture;

/// The least that is more, where a limit is compared as it stands.
double justOver(double limit) {
  return std::nextafter(limit, std::numeric_limits<double>::infinity());
}

/// Where reals compare with the game's tolerance: the most that still counts as the limit, and the least past it.
constexpr double within = engine::tolerance / 2;
constexpr double past = engine::tolerance * 2;

/// What the measure refuses, or nothing.
std::string refusal(const std::function<void()>& measure) {
  try {
    measure();
  } catch (const soak::Violation& violation) {
    return violation.what();
  }
  return "";
}

enum class Side { left, top, right, bottom };

/// A picture near one side of a view, reaching out of it by exactly `by`: that side of the view lies at 0.
struct Reaching {
  engine::Box cover;
  engine::Box seen;
};

Reaching reaching(Side side, double by) {
  switch (side) {
    case Side::left: return {{-by, 100, 60, 200}, {0, 0, 640, 360}};
    case Side::top: return {{100, -by, 160, 120}, {0, 0, 640, 360}};
    case Side::right: return {{-60, 100, by, 200}, {-640, 0, 0, 360}};
    case Side::bottom: return {{100, -120, 160, by}, {0, -360, 640, 0}};
  }
  return {};
}

struct LimitCase {
  const char* what;
  Role role;
  bool castsBeam;
  Side side;
  double by;
  const char* refused;  ///< Empty where the picture passes.
};

// Each limit at the last value that passes and the first that is refused.
const LimitCase limitCases[]{
    {"a figure out by the most allowed", Role::Idle, false, Side::left, 24, ""},
    {"a figure out by more, on the left", Role::Idle, false, Side::left, justOver(24),
     "leaves the view by 24.000000 px"},
    {"a figure out by more, on the right", Role::Fly, false, Side::right, justOver(24),
     "leaves the view by 24.000000 px"},
    {"a figure out by more, at the foot", Role::Fly, false, Side::bottom, justOver(24),
     "leaves the view by 24.000000 px"},
    {"a beam caster's hands out by the most allowed", Role::Special2, true, Side::top, 24, ""},
    {"a beam caster's hands out by more", Role::Special2, true, Side::top, justOver(24),
     "leaves the view by 24.000000 px"},
    {"a head cut off by half a unit", Role::Idle, false, Side::top, 0.5, ""},
    {"a head cut off by more", Role::Combo1Attack1, false, Side::top, justOver(0.5), "has its top cut off by the view"},
    {"a thrown body cut off by half a unit", Role::Damage2, false, Side::left, 0.5, ""},
    {"a thrown body cut off by more", Role::Damage2, false, Side::left, justOver(0.5), "is not whole in view"},
    {"a body lying cut off at the foot", Role::Dead, false, Side::bottom, justOver(0.5), "is not whole in view"},
    {"a victory pose cut off", Role::Win, false, Side::right, justOver(0.5), "is not whole in view"},
    // Only the heavy blows throw the body, and a transformation is no victory.
    {"a figure reeling from a light blow", Role::Damage1, false, Side::left, 20, ""},
    {"a transformation", Role::Transform, false, Side::right, 20, ""},
};

TEST(FramingLimits, RefuseAPictureJustPastEachLimit) {
  for (const LimitCase& row : limitCases) {
    FramingMeter meter;
    const Reaching at = reaching(row.side, row.by);
    const Picture picture{
        .name = "objTavlo1, sprite, 3", .role = row.role, .castsBeam = row.castsBeam, .cover = at.cover, .moved = {}};
    const std::string refused = refusal([&] { meter.measure(std::span(&picture, 1), at.seen); });
    EXPECT_EQ(refused, std::string(row.refused).empty() ? "" : "objTavlo1, sprite, 3 " + std::string(row.refused))
        << row.what;
  }
}

/// One fighter's picture in a hand-built frame.
struct Shown {
  const char* name;
  Role role;
  double outside;  ///< On the left.
  engine::Vec2 moved;
};

// A fixed set of frames with two fighters each, at the limits that the figures count by.
const std::vector<std::array<Shown, 2>> countedFrames{
    {{{"still", Role::Idle, 0, {0, 0}}, {"barely moved", Role::BlockDamage, 0, {within, 0}}}},
    {{{"out by the allowance", Role::Idle, 8, {8 + within, 0}}, {"reeling", Role::Damage1, 0, {0, 8 + past}}}},
    {{{"just over", Role::Fly, justOver(8), {-24, 0}}, {"lying", Role::Dead, 0, {0, -(24 + past)}}}},
    {{{"in", Role::Idle, 3, {6, 8}}, {"furthest out", Role::Transform, 10, {0, 0}}}},
    {{{"both over", Role::Idle, 9, {-3, 4}}, {"both over too", Role::Damage1, 9, {0, 24 - within}}}},
};

TEST(FramingFigures, CountFramesAndMovedPicturesPastTheirMarks) {
  FramingMeter meter;
  for (const auto& frame : countedFrames) {
    std::vector<Picture> pictures;
    pictures.reserve(frame.size());
    for (const Shown& shown : frame) {
      pictures.push_back({.name = shown.name,
                          .role = shown.role,
                          .castsBeam = false,
                          .cover = reaching(Side::left, shown.outside).cover,
                          .moved = shown.moved});
    }
    meter.measure(pictures, reaching(Side::left, 0).seen);
  }
  const Overreach& overreach = meter.overreach();
  EXPECT_EQ(overreach.frames, 5);
  EXPECT_EQ(overreach.framesOver, 3);  // A frame counts once, by the further of its fighters.
  EXPECT_EQ(overreach.line(), "# figures outside view 0: 3 of 5 frames over 8 px, worst 10 px (furthest out)");

  const Displacement& moved = meter.displacement();
  EXPECT_EQ(moved.all.frames, 10);
  EXPECT_EQ(moved.all.moved, 7);
  EXPECT_EQ(moved.all.over, (std::array<long long, 2>{5, 1}));
  EXPECT_EQ(moved.hurt.frames, 3);
  EXPECT_EQ(moved.hurt.moved, 3);
  EXPECT_EQ(moved.hurt.over, (std::array<long long, 2>{3, 1}));
  EXPECT_EQ(moved.line(),
            "# pictures moved off their bodies: 70.00% of 10 fighter frames, 50.00% over 8 px, 10.00% over 24 px; "
            "100.00% of 3 hurt ones, 100.00% over 8 px, 33.33% over 24 px; worst 24 px sideways (just over), 24 px "
            "down (both over too), 25 px up (lying)");
}

/// Every count of a meter, exactly, and the lines that print them.
std::string countsOf(const FramingMeter& meter) {
  std::ostringstream out;
  out << std::hexfloat;
  const Overreach& overreach = meter.overreach();
  out << overreach.frames << ' ' << overreach.framesOver << ' ' << overreach.worst << ' ' << overreach.worstPicture
      << '\n';
  const Displacement& moved = meter.displacement();
  for (const Displacement::Shares* shares : {&moved.all, &moved.hurt}) {
    out << shares->frames << ' ' << shares->moved << ' ' << shares->over[0] << ' ' << shares->over[1] << '\n';
  }
  for (const Displacement::Worst* worst : {&moved.sideways, &moved.down, &moved.up}) {
    out << worst->by << ' ' << worst->picture << '\n';
  }
  return out.str() + overreach.line() + '\n' + moved.line();
}

struct RefusedFrame {
  const char* what;
  std::array<Picture, 2> pictures;
  const char* refused;
};

// The pictures are hurt, and lie further out and have moved further than what was counted before them, so that a
// count of either would show.
const RefusedFrame refusedFrames[]{
    {"a figure far out after one that passes",
     {{{.name = "passing", .role = Role::Damage1, .cover = reaching(Side::left, 20).cover, .moved = {30, -30}},
       {.name = "far out", .role = Role::Damage1, .cover = reaching(Side::left, 30).cover, .moved = {-40, 40}}}},
     "far out leaves the view by 30.000000 px"},
    {"a body lying cut off before one that passes",
     {{{.name = "lying", .role = Role::Dead, .cover = reaching(Side::left, 1).cover, .moved = {-40, 40}},
       {.name = "passing", .role = Role::Damage1, .cover = reaching(Side::left, 20).cover, .moved = {30, -30}}}},
     "lying is not whole in view"},
};

TEST(FramingFigures, ARefusedFrameLeavesEveryCountAsItWas) {
  const engine::Box seen = reaching(Side::left, 0).seen;
  const Picture counted{
      .name = "counted", .role = Role::Damage1, .cover = reaching(Side::left, 5).cover, .moved = {3, 4}};
  for (const RefusedFrame& row : refusedFrames) {
    FramingMeter meter;
    meter.measure(std::span(&counted, 1), seen);
    const std::string before = countsOf(meter);
    EXPECT_EQ(refusal([&] { meter.measure(row.pictures, seen); }), row.refused) << row.what;
    EXPECT_EQ(countsOf(meter), before) << row.what;
  }
}

TEST(FramingFigures, OverreachSumsRunsAndKeepsTheWorst) {
  Overreach total{.frames = 10, .framesOver = 1, .worst = 9.5, .worstPicture = "first"};
  total.add({.frames = 6, .framesOver = 2, .worst = 11.2, .worstPicture = "second"});
  total.add({.frames = 4, .framesOver = 0, .worst = 11, .worstPicture = "third"});
  EXPECT_EQ(total.line(), "# figures outside view 0: 3 of 20 frames over 8 px, worst 12 px (second)");
  EXPECT_EQ(Overreach{}.line(), "# figures outside view 0: 0 of 0 frames over 8 px, worst 0 px (none)");
}

TEST(FramingFigures, OverreachIsWithinItsShareUpToOneFrameIn200) {
  const struct {
    long long frames;
    long long framesOver;
    bool within;
  } cases[]{{0, 0, true}, {200, 1, true}, {199, 1, false}, {400, 2, true}, {399, 2, false}, {200, 0, true}};
  for (const auto& row : cases) {
    const Overreach overreach{.frames = row.frames, .framesOver = row.framesOver};
    EXPECT_EQ(overreach.withinShare(), row.within) << row.framesOver << " of " << row.frames;
  }
}

TEST(FramingFigures, DisplacementSumsRunsAndKeepsTheWorstEachWay) {
  Displacement total;
  total.count({10, 0}, false, "first");
  total.count({0, -2}, true, "first up");
  Displacement other;
  other.count({0, 30}, true, "second");
  other.count({-12, -1}, false, "second up");
  total.add(other);
  total.add(Displacement{});
  EXPECT_EQ(total.line(),
            "# pictures moved off their bodies: 100.00% of 4 fighter frames, 75.00% over 8 px, 25.00% over 24 px; "
            "100.00% of 2 hurt ones, 50.00% over 8 px, 50.00% over 24 px; worst 12 px sideways (second up), 30 px "
            "down (second), 2 px up (first up)");
  EXPECT_EQ(Displacement{}.line(),
            "# pictures moved off their bodies: 0.00% of 0 fighter frames, 0.00% over 8 px, 0.00% over 24 px; 0.00% "
            "of 0 hurt ones, 0.00% over 8 px, 0.00% over 24 px; worst 0 px sideways (none), 0 px down (none), 0 px "
            "up (none)");
}

/// A still fight of Tavlo against Tavlo, after the round intro: side 1 stands at (704, 704), side 2 at (1184, 704).
struct StillFight {
  StillFight() { play.begin(core::Character::Tavlo, core::Character::Tavlo); }

  engine::View& view() { return play.world().room().views[0]; }

  /// Puts side 1 in the sprite's picture.
  void show(std::string_view name, int picture) {
    for (const kinds::FighterSprite* sprite : kinds::allFighterSprites()) {
      if (sprite->name != name) continue;
      play.p1().sprite = sprite;
      play.p1().clock.restart(picture);
      return;
    }
    FAIL() << "no sprite " << name;
  }

  std::string measured(FramingMeter& meter) {
    return refusal([&] { meter.measure(*play.director()); });
  }

  support::Play play;
};

struct FigureCase {
  const char* what;
  std::function<void(StillFight&)> setUp;
  const char* overreach;
  const char* moved;
};

// The idle picture reaches 57 units behind its origin.
const FigureCase figureCases[]{
    {"in the middle of the room", [](StillFight&) {},
     "# figures outside view 0: 0 of 1 frames over 8 px, worst 0 px (none)",
     "# pictures moved off their bodies: 0.00% of 2 fighter frames, 0.00% over 8 px, 0.00% over 24 px; 0.00% of 0 "
     "hurt ones, 0.00% over 8 px, 0.00% over 24 px; worst 0 px sideways (none), 0 px down (none), 0 px up (none)"},
    // The widest view leaves each 40 units behind its origin: both pictures are kept inside.
    {"at the walls", [](StillFight& test) { test.play.script("set p1.x 0; set p2.x 2000; run 1"); },
     "# figures outside view 0: 0 of 1 frames over 8 px, worst 0 px (none)",
     "# pictures moved off their bodies: 100.00% of 2 fighter frames, 100.00% over 8 px, 0.00% over 24 px; 0.00% "
     "of 0 hurt ones, 0.00% over 8 px, 0.00% over 24 px; worst 17 px sideways (objTavlo1, TavloIdle, 0), 0 px down "
     "(none), 0 px up (none)"},
    // With no room behind its origin, the picture is kept to its origin: its edge lies half a unit inside it.
    {"beyond the view's edge", [](StillFight& test) { test.view().position.x = test.play.p1().x + 20; },
     "# figures outside view 0: 1 of 1 frames over 8 px, worst 20 px (objTavlo1, TavloIdle, 0)",
     "# pictures moved off their bodies: 50.00% of 2 fighter frames, 50.00% over 8 px, 50.00% over 24 px; 0.00% of 0 "
     "hurt ones, 0.00% over 8 px, 0.00% over 24 px; worst 57 px sideways (objTavlo1, TavloIdle, 0), 0 px down "
     "(none), 0 px up (none)"},
    {"hurt, under the top of the view",
     [](StillFight& test) {
       test.show("TavloDamage1", 0);
       test.view().position.y = test.play.p1().y - 40;
     },
     "# figures outside view 0: 0 of 1 frames over 8 px, worst 0 px (none)",
     "# pictures moved off their bodies: 100.00% of 2 fighter frames, 100.00% over 8 px, 0.00% over 24 px; 100.00% "
     "of 1 hurt ones, 100.00% over 8 px, 0.00% over 24 px; worst 0 px sideways (none), 11 px down (objTavlo1, "
     "TavloDamage1, 0), 0 px up (none)"},
};

TEST(FramingFigures, OfKnownFramesInAFight) {
  for (const FigureCase& row : figureCases) {
    StillFight fight;
    row.setUp(fight);
    FramingMeter meter;
    EXPECT_EQ(fight.measured(meter), "") << row.what;
    EXPECT_EQ(meter.overreach().line(), row.overreach) << row.what;
    EXPECT_EQ(meter.displacement().line(), row.moved) << row.what;
  }
}

struct RefusalCase {
  const char* what;
  const char* sprite;
  int picture;
  /// Where the view's left and top edges are placed from side 1's origin, as it breaks the fight.
  engine::Vec2 edge;
  const char* refused;
};

// Side 1 flies above side 2, so that only side 1's picture meets a view cut under its origin.
const RefusalCase refusalCases[]{
    {"a figure far out", "TavloIdle", 0, {30, -200}, "objTavlo1, TavloIdle, 0 leaves the view by 29.500000 px"},
    {"a body lying partly out", "TavloDead", 2, {10, -200}, "objTavlo1, TavloDead, 2 is not whole in view"},
    {"a head under the view's top",
     "TavloIdle",
     0,
     {-80, 10},
     "objTavlo1, TavloIdle, 0 has its top cut off by the view"},
    {"a beam caster's hands held up, under the view's top", "TavloSpecial2", 10, {-80, 10}, ""},
};

TEST(FramingRefusals, InAFightWhereTheViewCutsAPicture) {
  for (const RefusalCase& row : refusalCases) {
    StillFight fight;
    fight.play.script("set p1.y 600");
    fight.show(row.sprite, row.picture);
    FramingMeter meter;
    EXPECT_EQ(fight.measured(meter), "") << row.what << ", seen as the camera points";
    fight.view().position = fight.play.p1().position() + row.edge;
    EXPECT_EQ(fight.measured(meter), row.refused) << row.what;
  }
}

struct ModeCase {
  core::CameraMode mode;
  engine::Vec2 viewSize;
  const char* refused;
};

// In a cinematic the camera leaves the fight, and nothing is measured.
const ModeCase modeCases[]{
    {core::CameraMode::fight, core::fightViewSize, ""},
    {core::CameraMode::fight, core::cinematicViewSize, "the fight is seen through a cinematic view"},
    {core::CameraMode::fight, core::fightViewSize - engine::Vec2{1, 0}, "the fight is seen through a cinematic view"},
    {core::CameraMode::roundIntro, core::fightViewSize - engine::Vec2{0, 1},
     "the fight is seen through a cinematic view"},
    {core::CameraMode::side1Cinematic, core::cinematicViewSize, ""},
    {core::CameraMode::side2Cinematic, core::cinematicViewSize, ""},
};

TEST(FramingRefusals, AFightSeenThroughACinematicView) {
  for (const ModeCase& row : modeCases) {
    StillFight fight;
    fight.play.fight().special = row.mode;
    fight.view().size = row.viewSize;
    EXPECT_EQ(refusal([&] { soak::checkFraming(*fight.play.director()); }), row.refused)
        << static_cast<int>(row.mode) << ", " << row.viewSize.x << " by " << row.viewSize.y;
  }
}

TEST(FramingRefusals, NothingInACinematic) {
  for (const core::CameraMode mode : {core::CameraMode::side1Cinematic, core::CameraMode::side2Cinematic}) {
    StillFight fight;
    fight.play.fight().special = mode;
    fight.view().position.x = fight.play.p1().x + 30;
    FramingMeter meter;
    EXPECT_EQ(fight.measured(meter), "") << static_cast<int>(mode);
    EXPECT_EQ(meter.overreach().frames, 0) << static_cast<int>(mode);
  }
}

struct BodyCase {
  const char* what;
  /// Where the view's top left corner is placed, from where it puts a side of a body on its edge.
  std::function<engine::Vec2(const engine::Box& body1, const engine::Box& body2)> onEdge;
  engine::Vec2 out;  ///< The way that takes the body out of view.
  const char* fighter;
};

// Side 2 flies above side 1: side 1 stands furthest left and lowest, side 2 furthest right and highest.
const BodyCase bodyCases[]{
    {"left",
     [](const engine::Box& body1, const engine::Box&) {
       return engine::Vec2{body1.left, 420};
     },
     {1, 0},
     "objTavlo1"},
    {"right",
     [](const engine::Box&, const engine::Box& body2) {
       return engine::Vec2{body2.right - core::fightViewSize.x, 420};
     },
     {-1, 0},
     "objTavlo2"},
    {"top",
     [](const engine::Box&, const engine::Box& body2) {
       return engine::Vec2{620, body2.top};
     },
     {0, 1},
     "objTavlo2"},
    {"bottom",
     [](const engine::Box& body1, const engine::Box&) {
       return engine::Vec2{620, body1.bottom - core::fightViewSize.y};
     },
     {0, -1},
     "objTavlo1"},
};

TEST(FramingRefusals, ABodyNotWholeInView) {
  for (const BodyCase& row : bodyCases) {
    StillFight fight;
    fight.play.script("set p2.y 600");
    const engine::Vec2 edge = row.onEdge(fight.play.p1().body(), fight.play.p2().body());
    for (const double by : {0.0, within, past, 1.0}) {
      fight.view().position = edge + row.out * by;
      EXPECT_EQ(refusal([&] { soak::checkFraming(*fight.play.director()); }),
                by > within ? std::string(row.fighter) + " is not whole in view" : "")
          << row.what << " edge, out by " << by;
    }
  }
}

}  // namespace
