#include "engine/input.h"

namespace engine {

void Input::beginFrame(const InputSnapshot& snapshot, std::span<const TouchRegion> regions, Vec2 overlaySize) {
  keysBefore_ = keys_;
  pointerDownBefore_ = now_.pointerDown;
  for (int slot = 0; slot < padSlots; ++slot) padButtonsBefore_[slot] = now_.pads[slot].buttons;

  now_ = snapshot;
  keys_ = snapshot.keys;

  const auto touch = [&](Vec2 onScreen) {
    const Vec2 point{onScreen.x * overlaySize.x / screenSize.x, onScreen.y * overlaySize.y / screenSize.y};
    bool worked = false;
    for (const TouchRegion& region : regions) {
      if (!region.area.contains(point)) continue;
      keys_.set(region.key, true);
      worked = true;
    }
    return worked;
  };
  if (snapshot.pointerDown && touch(snapshot.pointer)) everTouched_ = true;
  for (const Vec2 finger : snapshot.fingers) touch(finger);
  if (!snapshot.fingers.empty()) everTouched_ = true;
}

}  // namespace engine
