#include "soak/run.h"

#include <gtest/gtest.h>

#include <string>

#include "support/names.h"
#include "support/play.h"

namespace {

/// Side 1's first punch, which it plays out in a few frames.
const moves::Routine& punch() {
  return support::moveStateNamed("PlayerState_TavloAttack").routine;
}

/// A still fight in which side 1 is put in the punch, or is not, and played out under the watchdog.
struct MovePlayedOut {
  explicit MovePlayedOut(bool setsMove) {
    play.begin(core::Character::Tavlo, core::Character::Pemric);
    if (setsMove) play.p1().state = punch().index;
  }

  /// What playing the move out refuses, or nothing. `step` runs one frame, and then does what it likes.
  std::string refusal(const std::function<void()>& step) {
    try {
      soak::playOut(punch(), play, watchdog, step);
    } catch (const soak::Violation& violation) {
      return violation.what();
    }
    return "";
  }

  std::string refusal() {
    return refusal([this] { frame(); });
  }

  void frame() {
    play.run();
    watchdog.check(play.world());
    ++frames;
  }

  support::Play play;
  soak::Watchdog watchdog;
  int frames = 0;
};

TEST(MovePlayedDirectly, StartsAndEnds) {
  MovePlayedOut played(true);
  EXPECT_EQ(played.refusal(), "");
  EXPECT_GT(played.frames, 1);
}

TEST(MovePlayedDirectly, ThatDoesNotStart) {
  MovePlayedOut played(false);
  EXPECT_EQ(played.refusal(), "PlayerState_TavloAttack does not start");
  EXPECT_EQ(played.frames, 1);
}

// The move is held, or its special's hold, until its fighter is put at rest after a given frame: 30 s after the first
// is the last allowed.
TEST(MovePlayedDirectly, ThatDoesNotEndIn30Seconds) {
  constexpr int lastAllowed = 1 + 30 * core::fightFrameRate;
  for (const bool inHold : {false, true}) {
    for (const int atRest : {lastAllowed, lastAllowed + 1}) {
      MovePlayedOut played(true);
      core::Fighter& fighter = played.play.p1();
      const core::StateIndex held = inHold ? fighter.states.hold(2) : punch().index;
      const std::string refused = played.refusal([&] {
        played.frame();
        fighter.state = played.frames < atRest ? held : fighter.states.normal;
      });
      const std::string where =
          "held in state " + std::to_string(held) + ", at rest after frame " + std::to_string(atRest);
      EXPECT_EQ(refused, atRest > lastAllowed ? "PlayerState_TavloAttack does not end: after 30 s objTavlo1 is in "
                                                "state " +
                                                    std::to_string(held)
                                              : "")
          << where;
      EXPECT_EQ(played.frames, std::min(atRest, lastAllowed)) << where;
    }
  }
}

}  // namespace
