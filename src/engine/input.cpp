/*
 * Turns each device snapshot into game keys, adding those held by touch regions, and tracks
 * whether play has moved away from touch. The previous state has to be saved, and new presses
 * looked for, before `now_` is replaced.
 */
#include "engine/input.h"

#include <limits>

namespace engine {

namespace {

bool anyPressed(const InputSnapshot& before, const InputSnapshot& now) {
  if (!(now.keys - before.keys).empty()) return true;
  for (int slot = 0; slot < padSlots; ++slot) {
    if (now.pads[slot].connected && !(now.pads[slot].buttons - before.pads[slot].buttons).empty()) return true;
  }
  return false;
}

}  // namespace

void Input::beginFrame(const InputSnapshot& snapshot, std::span<const TouchRegion> regions, Vec2 overlaySize) {
  keysBefore_ = keys_;
  pointerDownBefore_ = now_.pointerDown;
  for (int slot = 0; slot < padSlots; ++slot) padButtonsBefore_[slot] = now_.pads[slot].buttons;
  // Only a player who has touched the screen is watched for other play.
  const bool playedOffTouch = everTouched_ && !framesPlayedOffTouch_ && anyPressed(now_, snapshot);

  now_ = snapshot;
  keys_ = snapshot.keys;

  const auto touch = [&](Vec2 onScreen) {
    // On an overlay 640 wide, a screen x of 320 becomes 320 * 640 / 1280 = 160.
    const Vec2 point{onScreen.x * overlaySize.x / screenSize.x, onScreen.y * overlaySize.y / screenSize.y};
    bool worked = false;
    for (const TouchRegion& region : regions) {
      if (!region.area.contains(point)) continue;
      // The search goes on after a hit, so overlapping regions all hold their keys.
      keys_.set(region.key, true);
      worked = true;
    }
    return worked;
  };
  const bool pointerTouches = snapshot.pointerDown && touch(snapshot.pointer);
  for (const Vec2 finger : snapshot.fingers) touch(finger);
  // Any finger counts as a touch, but a pointer press counts only when it works a region.
  if (pointerTouches || !snapshot.fingers.empty()) {
    everTouched_ = true;
    framesPlayedOffTouch_.reset();
  } else if (framesPlayedOffTouch_) {
    // The count stops at the largest int, since going past it would overflow.
    if (*framesPlayedOffTouch_ < std::numeric_limits<int>::max()) ++*framesPlayedOffTouch_;
  } else if (playedOffTouch) {
    framesPlayedOffTouch_ = 0;
  }
}

}  // namespace engine
