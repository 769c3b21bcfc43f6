/*
 * Queues changes on Devices, passes them to Input one frame at a time and reads the buttons back
 * as one letter a frame. A frame takes what the devices have gathered, then shows at most one edge
 * of a button, so several changes between two frames spread over the frames that follow. Expected
 * strings are therefore often longer than the time the changes took.
 */
#include <gtest/gtest.h>

#include "engine/devices.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  /// P pressed, h held, R released, . nothing.
  static char letter(Button button) {
    // The edge is asked for before the held state, so the frame in which a button goes down reads
    // P and not h.
    return button.pressed() ? 'P' : button.held() ? 'h' : button.released() ? 'R' : '.';
  }

  /// Runs frames and spells out what the button did in each.
  template <class Read>
  std::string watch(int frames, Read read) {
    std::string seen;
    for (; frames > 0; --frames) {
      input.beginFrame(devices.take(), regions, {640, 360});
      seen += letter(read());
    }
    return seen;
  }

  std::string watch(int frames, Key key) {
    return watch(frames, [&] { return input.key(key); });
  }

  Devices devices;
  Input input;
  // The regions are laid out for the 640 by 360 size given to beginFrame, which works out at half
  // the device positions: a finger at {90, 90} lands on {45, 45}, inside W, and one at {220, 20}
  // on {110, 10}, inside R.
  const std::array<TouchRegion, 2> regions{{{{0, 0, 50, 50}, Key::W}, {{100, 0, 150, 50}, Key::R}}};
};

TEST_F(InputTest, NoEdgeIsLostBetweenTwoFrames) {
  devices.setKey(Key::A, true);
  devices.setKey(Key::A, false);
  EXPECT_EQ(watch(3, Key::A), "PR.");

  devices.setKey(Key::A, true);
  EXPECT_EQ(watch(2, Key::A), "Ph");
  // The button is down both before and after, yet the gap must show: R, then P, then h.
  devices.setKey(Key::A, false);
  devices.setKey(Key::A, true);
  EXPECT_EQ(watch(3, Key::A), "RPh");

  devices.releaseAll();
  EXPECT_EQ(watch(2, Key::A), "R.");
  devices.setKey(Key::A, true);
  devices.releaseAll();
  EXPECT_EQ(watch(3, Key::A), "PR.") << "losing the focus keeps a press that came before it";

  devices.fingerDown(1, {20, 20});
  devices.fingerUp(1);
  EXPECT_EQ(watch(3, Key::W), "PR.");
}

TEST_F(InputTest, EveryPressAndReleaseBetweenTwoFramesReachesTheGame) {
  struct Case {
    bool heldBefore;
    std::string_view changes;  ///< d down, u up, all between the same two frames.
    std::string_view seen;
  };
  const std::array cases{
      Case{false, "dud", "PRPh"}, Case{true, "udu", "RPR."}, Case{true, "ududu", "RPRPR."},
      Case{false, "duudd", "PRPh"},  // Repeats of a state are no changes.
  };
  devices.connectPad(1);
  for (const Case& test : cases) {
    const auto setAll = [&](bool down) {
      devices.setKey(Key::Enter, down);
      devices.setPointerButton(down);
      devices.setPadButton(1, PadButton::bottom, down);
    };
    setAll(test.heldBefore);
    // Lets the change to the starting state play out, so that no edge of it runs into the case's
    // own string.
    watch(3, Key::Enter);
    for (const char change : test.changes) setAll(change == 'd');
    std::string key, pointer, pad;
    for (std::size_t frame = 0; frame < test.seen.size(); ++frame) {
      // The frames are stepped here and not by watch(), because the three buttons must be read
      // from the same frames.
      input.beginFrame(devices.take(), regions, {640, 360});
      key += letter(input.key(Key::Enter));
      pointer += letter(input.pointerButton());
      pad += letter(input.padButton(1, PadButton::bottom));
    }
    EXPECT_EQ(key, test.seen) << test.changes;
    EXPECT_EQ(pointer, test.seen) << test.changes;
    EXPECT_EQ(pad, test.seen) << test.changes;
  }
}

TEST_F(InputTest, AnUnpluggedPadLetsGoAndStaysSilent) {
  const auto start = [&] { return input.padButton(4, PadButton::start); };
  devices.connectPad(4);
  devices.setPadButton(4, PadButton::start, true);
  devices.setPadStick(4, {1, 0});
  EXPECT_EQ(watch(2, start), "Ph");
  // Unplugging releases the held button, and the press that follows it is ignored, so R is
  // followed by silence.
  devices.disconnectPad(4);
  devices.setPadButton(4, PadButton::start, true);
  EXPECT_EQ(watch(2, start), "R.");
  EXPECT_EQ(input.padStick(4), Vec2{});
}

TEST_F(InputTest, ARegionHoldsItsKeyUntilTheLastTouchLeavesButNeverTheHardwareKey) {
  devices.fingerDown(1, {20, 20});
  devices.fingerDown(2, {90, 90});
  EXPECT_EQ(watch(2, Key::W), "Ph");
  EXPECT_FALSE(input.hardwareKeyHeld(Key::W));
  EXPECT_EQ(input.pointerOnScreen(), (Vec2{20, 20})) << "only the first finger is the pointer";

  devices.fingerUp(1);
  EXPECT_EQ(watch(1, Key::W), "h");
  // Sliding from one region to the other releases W and presses R in the same frame.
  devices.fingerMove(2, {220, 20});
  EXPECT_EQ(watch(1, Key::W), "R");
  EXPECT_TRUE(input.key(Key::R).pressed());

  // A held mouse button over a region presses its key just as a finger does.
  devices.movePointer({20, 20});
  devices.setPointerButton(true);
  EXPECT_EQ(watch(1, Key::W), "P");
}

}  // namespace
}  // namespace engine
