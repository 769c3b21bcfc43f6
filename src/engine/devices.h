#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input.h"

namespace engine {

/// Collects device events between frames and turns them into one snapshot a frame. No edge is lost: a tap shorter
/// than a frame is down in one snapshot and up in the next, and a release and a new press between two frames are a
/// release in one snapshot and a press in the next.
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
  /// Counts for each button the changes that the snapshots have yet to show, and shows one of them a frame, so that
  /// a button that changes several times between two frames still gives every press and every release. The
  /// enumeration ends in `count`, which is not a button.
  template <class Enum>
  class Latch {
   public:
    void set(Enum button, bool down) {
      if (down == isDown(button)) return;
      actual_.set(button, down);
      ++unshown_[index(button)];
      ++unshownInAll_;
    }
    void releaseAll() {
      for (std::size_t button = 0; button < unshown_.size(); ++button) set(static_cast<Enum>(button), false);
    }
    bool isDown(Enum button) const { return actual_.has(button); }
    EnumSet<Enum> take() {
      for (std::size_t button = 0; unshownInAll_ > 0 && button < unshown_.size(); ++button) {
        if (unshown_[button] == 0) continue;
        --unshown_[button];
        --unshownInAll_;
        shown_.set(static_cast<Enum>(button), !shown_.has(static_cast<Enum>(button)));
      }
      return shown_;
    }

   private:
    static constexpr std::size_t index(Enum button) { return static_cast<std::size_t>(button); }

    EnumSet<Enum> actual_;
    EnumSet<Enum> shown_;
    std::array<int, static_cast<std::size_t>(Enum::count)> unshown_{};
    int unshownInAll_ = 0;
  };

  enum class PointerButton { main, count };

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
