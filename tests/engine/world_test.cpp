/*
 * Drives a World frame by frame with Probe instances that log their handler calls, and compares
 * the log with the expected order of phases. Tests hang one-off actions on a handler to create,
 * destroy or change rooms in the middle of a frame. The room entries are logged apart from the
 * handlers, which shows when a change takes effect and whether a room was entered afresh or
 * resumed.
 */
#include "engine/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Kind parent{"parent"};
// Probes are of this kind, so a search for the parent kind finds them too.
constexpr Kind child{"child", &parent};
constexpr Sprite square{"square", 2, {-5, -5, 5, 5}};
constexpr Sound hum{"hum", 100};
// Differs from hum in the last flag, which lets it play on across a room change that silences hum.
constexpr Sound tune{"tune", 100, true};

/// Writes its handlers' calls into a diary, and runs what the test hangs on them.
class Probe : public Instance {
 public:
  Probe(std::vector<std::string>& diary, std::string name, Vec2 at = {})
      : Instance(child, at, &square), diary_(diary), name_(std::move(name)) {}

  void onTimer(int slot) override { note("timer" + std::to_string(slot)); }
  void onInput() override { note("input"); }
  void onAsync(const AsyncEvent& event) override { note(event.type); }
  void onStep() override { note("step"); }
  void onContacts() override { note("contacts"); }
  void onAnimationEnd() override { note("end"); }

  std::map<std::string, std::function<void()>> once;

 private:
  void note(const std::string& handler) {
    diary_.push_back(name_ + " " + handler);
    // The hook leaves the map before it runs, so it runs once and may hang a new one under the
    // same name.
    if (auto hook = once.extract(handler)) hook.mapped()();
  }

  std::vector<std::string>& diary_;
  std::string name_;
};

class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    const auto room = [this](std::string_view name) {
      return RoomDefinition{name, {1000, 500}, nullptr, [this] { entries.push_back(world.room().id); }};
    };
    // Rooms are numbered by their place here: first 0, second 1, corridor 2, last 3. The corridor
    // logs no entry and moves on as soon as it is entered.
    world.start(
        {room("first"), room("second"), {"corridor", {}, nullptr, [this] { world.goToNextRoom(); }}, room("last")});
  }

  Probe& make(const std::string& name, Vec2 at = {}) { return world.create<Probe>(diary, name, at); }

  /// Returns the diary of the last of the frames.
  std::vector<std::string> run(int frames = 1) {
    for (; frames > 0; --frames) {
      // Clearing before each tick leaves just the last frame's calls.
      diary.clear();
      world.tick({});
    }
    return diary;
  }

  // Diary and entries stand before the world, so they are destroyed after it: probes and room
  // actions hold references into them.
  std::vector<std::string> diary;
  std::vector<RoomId> entries;
  World world{seedsFrom(1)};
};

TEST_F(WorldTest, EachPhaseRunsOverAllInstancesBeforeTheNext) {
  make("a");
  Probe& b = make("b");
  // Armed as 7 then 2, but due in the same frame, where the lower slot fires first.
  b.timers.arm(7, 1);
  b.timers.arm(2, 1);
  world.post({"news"});
  EXPECT_THAT(run(), ElementsAre("b timer2", "b timer7", "a input", "b input", "a news", "b news", "a step", "b step",
                                 "a contacts", "b contacts"));
}

TEST_F(WorldTest, WhatAStepMakesStepsMovesAndCollidesInThatFrameAndWhatItRemovesIsGoneAtOnce) {
  Probe& a = make("a");
  Probe& doomed = make("doomed", {100, 0});
  bool touched = false;
  a.once["step"] = [&] {
    // The doomed probe comes after a in the order, so it logs no step, and a search at its very
    // position already finds a.
    doomed.destroy();
    EXPECT_EQ(world.nearest(parent, {100, 0}), &a);
    // Made at -30 its box spans -35 to -25, clear of a's -5 to 5. One move of 25 brings it to -10
    // to 0, so the touch proves that it moved before contacts were looked for.
    make("shot", {-30, 0}).velocity = {25, 0};
  };
  a.once["contacts"] = [&] { touched = world.touches(a, parent); };
  EXPECT_THAT(run(), ElementsAre("a input", "doomed input", "a step", "shot step", "a contacts", "shot contacts"));
  EXPECT_TRUE(touched);
  ASSERT_FALSE(world.creations().empty());
  EXPECT_EQ(world.creations().back().at, (Vec2{-30, 0}));
}

TEST_F(WorldTest, ASlotFiresOnceTheGivenNumberOfFramesAfterItsLastArming) {
  Probe& a = make("a");
  a.timers.arm(0, 2);
  run();
  // Replaces the first arming, which had one frame left. The timer fires in the third frame from
  // here, and slot 5, armed in that frame, two frames later.
  a.timers.arm(0, 3);
  a.once["timer0"] = [&] { a.timers.arm(5, 2); };
  std::array<std::string, 7> firsts;
  for (std::string& first : firsts) first = run().front();
  EXPECT_THAT(firsts, ElementsAre("a input", "a input", "a timer0", "a input", "a timer5", "a input", "a input"));
}

TEST_F(WorldTest, AFrameIsDrawnWithThePictureItsStepsSawAndTheClockWraps) {
  Probe& a = make("a");
  // A picture lasts five frames and the first frame does not advance the clock. After 6 frames it
  // has advanced 5 times and reaches picture 1; the 11th frame brings the tenth advance, which
  // wraps it to 0.
  run(6);
  EXPECT_TRUE(a.clock.isAt(1));
  run(4);
  DrawList list;
  world.draw(list);
  EXPECT_EQ(std::get<SpriteDraw>(list.room.at(0)).picture, 1);
  EXPECT_EQ(run().front(), "a end");
  EXPECT_TRUE(a.clock.isAt(0));

  // A position before the first picture counts from the end: -1 of two pictures is picture 1.
  a.clock.restart(-1);
  EXPECT_EQ(a.clock.pictureOf(square), 1);
}

TEST_F(WorldTest, ARoomChangeWaitsForTheFramesEndUnlessATimerAsksForIt) {
  make("a").once["step"] = [&] { world.goTo(1); };
  EXPECT_THAT(run(), ElementsAre("a input", "a step", "a contacts"));
  EXPECT_TRUE(world.roomIsNew());

  Probe& b = make("b");
  b.timers.arm(0, 1);
  // Asked for in a timer, the change happens before the input phase, so b logs nothing after
  // timer0.
  b.once["timer0"] = [&] { world.goTo(2); };
  EXPECT_THAT(run(), ElementsAre("b timer0"));
  EXPECT_THAT(entries, ElementsAre(0, 1, 3)) << "the corridor leaves before any frame runs in it";
  EXPECT_THAT(run(), IsEmpty());
}

TEST_F(WorldTest, AKeptRoomGoesOnAsItWasAndIsSilentMeanwhile) {
  Probe& a = make("a");
  a.timers.arm(0, 2);
  world.audio.play(hum, 0, Playback::looped);
  world.audio.play(tune, 0, Playback::looped);
  world.room().persistent = true;
  a.once["step"] = [&] { world.goTo(1); };
  // One frame runs in the kept room and nine in the next. The timer armed for two frames still has
  // one left, and fires in the first frame after the return.
  run(10);
  EXPECT_FALSE(world.audio.isPlaying(hum));
  EXPECT_TRUE(world.audio.isPlaying(tune));

  world.goTo(0);
  // Carries out the change without a frame, so the next run() is wholly the kept room's.
  world.changeRoomNow();
  EXPECT_EQ(run().front(), "a timer0");
  EXPECT_EQ(a.clock.ticks, AnimationClock::perSecond(12));
  EXPECT_TRUE(world.audio.isPlaying(hum));
  EXPECT_THAT(entries, ElementsAre(0, 1));

  a.once["input"] = [&] { world.restartGame(); };
  a.once["step"] = [&] { world.goTo(1); };
  run();
  EXPECT_THAT(entries, ElementsAre(0, 1, 0)) << "a restart outranks a later change and keeps nothing";
  EXPECT_THAT(world.audio.voices(), IsEmpty());
}

TEST_F(WorldTest, SoundsLastTheirLengthOnTheFrameClockAtEitherRate) {
  // The sound's length of 100 is 3 frames at a rate of 30 and 6 at 60.
  for (const auto& [rate, frames] : {std::pair{30, 3}, {60, 6}}) {
    world.frameRate = rate;
    world.audio.play(hum, 0);
    run(frames - 1);
    // One frame of sound is left here, and the 20 paused frames must not use it up.
    world.audio.pause(hum);
    run(20);
    world.audio.resume(hum);
    EXPECT_TRUE(world.audio.isPlaying(hum));
    run();
    EXPECT_FALSE(world.audio.isPlaying(hum));
  }
}

TEST_F(WorldTest, AViewFollowsItsTargetInsideTheRoomAndMapsThePointer) {
  world.room().viewsEnabled = true;
  world.room().views[0] = {
      .visible = true, .size = {200, 100}, .target = &make("a", {950, 200}), .keptInsideRoom = true};
  world.tick({.pointer = {640, 720}});
  EXPECT_EQ(world.room().views[0].position, (Vec2{800, 150})) << "centred, but no further right than 1000 less 200";
  // The pointer is mapped with the view's position from this same tick: half of 200 added to 800,
  // and the full 100 added to 150.
  EXPECT_EQ(world.pointer(), (Vec2{900, 250})) << "the middle of the screen's bottom edge, mapped into the view";
}

TEST(Shapes, FollowMirrorAndAngleAndDoNotOverlapWhereTheyOnlyTouch) {
  const Box ray{0, -2, 100, 2};
  const auto dot = [](double x, double y) { return Shape(Box{x - 1, y - 1, x + 1, y + 1}); };
  // Y grows downwards, so a ray turned by 45 degrees runs up and to the right through (50, -50).
  EXPECT_TRUE(overlaps(Shape(ray, {}, {1, 1}, 45), dot(50, -50)));
  EXPECT_FALSE(overlaps(Shape(ray, {}, {1, 1}, 45), dot(60, -10))) << "inside its bounds, beside the ray";
  EXPECT_TRUE(overlaps(Shape(ray, {}, {-1, 1}, 0), dot(-50, 0)));
  // This dot spans 100 to 102 and shares just the edge at 100 with the ray.
  EXPECT_FALSE(overlaps(Shape(ray), dot(101, 0)));
  EXPECT_DOUBLE_EQ(distance(ray, {103, 6, 110, 10}), 5) << "3 across and 4 down from the ray's corner";
}

TEST_F(WorldTest, AConstWorldHandsOutConstInstancesAndAMutableOneTheSameInstances) {
  const World& watched = world;
  static_assert(std::is_same_v<decltype(watched.first(child)), const Instance*>);
  static_assert(std::is_same_v<decltype(watched.nearest(child, {})), const Instance*>);
  watched.forEach(child,
                  [](auto& instance) { static_assert(std::is_const_v<std::remove_reference_t<decltype(instance)>>); });

  Probe& near = make("near", {10, 0});
  make("far", {90, 0});
  EXPECT_EQ(watched.first(parent), &near);
  EXPECT_EQ(watched.nearest(child, {80, 0}), world.nearest(child, {80, 0}));
  EXPECT_NE(watched.nearest(child, {80, 0}), &near);
}

}  // namespace
}  // namespace engine
