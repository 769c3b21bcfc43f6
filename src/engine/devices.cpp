/*
 * Events change latches, sticks and a finger list as they arrive, and `take` folds them once a
 * frame into the `snapshot_` it returns by reference. Positions go in as their latest value, while
 * buttons pass through latches that give out one change a frame.
 */
#include "engine/devices.h"

#include <algorithm>

namespace engine {

void Devices::disconnectPad(int slot) {
  snapshot_.pads[slot] = {};
  // A fresh latch also drops changes not yet shown, so the next snapshot has the buttons up at
  // once.
  padButtons_[slot] = {};
}

void Devices::setPadButton(int slot, PadButton button, bool down) {
  if (snapshot_.pads[slot].connected) padButtons_[slot].set(button, down);
}

void Devices::setPadStick(int slot, Vec2 stick) {
  if (snapshot_.pads[slot].connected) snapshot_.pads[slot].stick = stick;
}

Devices::Finger* Devices::findFinger(FingerId id) {
  const auto found = std::ranges::find_if(fingers_, [id](const Finger& f) { return f.id == id && !f.lifted; });
  return found == fingers_.end() ? nullptr : &*found;
}

void Devices::fingerDown(FingerId id, Vec2 position) {
  if (!findFinger(id)) fingers_.push_back({id, position});
  if (!pointer_.isDown(PointerButton::main)) {
    pointerFinger_ = id;
    setPointerButton(true);
  }
  fingerMove(id, position);
}

void Devices::fingerMove(FingerId id, Vec2 position) {
  if (Finger* finger = findFinger(id)) finger->position = position;
  if (pointerFinger_ == id) movePointer(position);
}

void Devices::fingerUp(FingerId id) {
  // The entry stays until a snapshot has shown it, so a tap between two frames still appears once.
  // `findFinger` skips it, so the same id can land again as a new entry.
  if (Finger* finger = findFinger(id)) finger->lifted = true;
  if (pointerFinger_ == id) {
    pointerFinger_.reset();
    setPointerButton(false);
  }
}

void Devices::releaseAll() {
  keys_.releaseAll();
  pointer_.releaseAll();
  fingers_.clear();
  pointerFinger_.reset();
}

const InputSnapshot& Devices::take() {
  snapshot_.keys = keys_.take();
  for (int slot = 0; slot < padSlots; ++slot) snapshot_.pads[slot].buttons = padButtons_[slot].take();
  snapshot_.pointerDown = pointer_.take().has(PointerButton::main);

  std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted && finger.shown; });
  snapshot_.fingers.clear();
  for (Finger& finger : fingers_) {
    finger.shown = true;
    snapshot_.fingers.push_back(finger.position);
  }
  return snapshot_;
}

}  // namespace engine
