#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input.h"

namespace engine {

/// Collects device events between frames and turns them into one snapshot a frame. No edge is lost: a tap shorter
/// than a frame is down in one snapshot and up in the next.
class Devices {
 public:
  using FingerId = std::int64_t;

  void setKey(Key key, bool down) { keys_.set(key, down); }

  void connectPad(int slot) { snapshot_.pads[slot].connected = true; }
  void disconnectPad(int slot);
  void setPadButton(int slot, PadButton button, bool down);
  void setPadStick(int slot, Vec2 stick);

  void movePointer(Vec2 position) { snapshot_.pointer = position; }
  void setPointerButton(bool down) { pointer_.set(PointerButton::main, down); }

  /// A finger that lands while the pointer is free also acts as the pointer until it lifts.
  void fingerDown(FingerId id, Vec2 position);
  void fingerMove(FingerId id, Vec2 position);
  void fingerUp(FingerId id);

  /// Lets go of the keys, the pointer and the fingers, whose releases a window without focus is not told of.
  void releaseAll();

  /// The snapshot for the next frame, valid until the next call of any member.
  const InputSnapshot& take();

 private:
  template <class Enum>
  class Latch {
   public:
    void set(Enum button, bool down) {
      actual_.set(button, down);
      if (down != shown_.has(button)) due_.set(button, true);
    }
    void releaseAll() {
      actual_ = {};
      due_ = shown_;
    }
    bool isDown(Enum button) const { return actual_.has(button); }
    EnumSet<Enum> take() {
      shown_ = shown_ ^ due_;
      due_ = shown_ ^ actual_;
      return shown_;
    }

   private:
    EnumSet<Enum> actual_;
    EnumSet<Enum> shown_;
    EnumSet<Enum> due_;  ///< Changes that the next snapshot must show, even if they have been undone since.
  };

  enum class PointerButton { main };

  struct Finger {
    FingerId id;
    Vec2 position;
    bool shown = false;
    bool lifted = false;
  };

  Finger* findFinger(FingerId id);

  InputSnapshot snapshot_;
  Latch<Key> keys_;
  std::array<Latch<PadButton>, padSlots> padButtons_;
  Latch<PointerButton> pointer_;
  std::vector<Finger> fingers_;
  std::optional<FingerId> pointerFinger_;
};

}  // namespace engine
