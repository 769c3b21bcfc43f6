/*
 * Drains SDL's queue and sorts each event: keys, mouse and screen touches go to the devices, a
 * quit request is remembered, and what is left goes to the pads. Mouse and finger positions both
 * pass through the letterbox, so the devices get them in the game's screen units.
 */
#include "platform/event_pump.h"

#include <optional>

#include "platform/device_tables.h"
#include "platform/letterbox.h"

namespace platform {
namespace {

using engine::Key;

std::optional<Key> keyAt(SDL_Scancode position) {
  for (const auto& [keyPosition, key] : keyPositions) {
    if (keyPosition == position) return key;
  }
  return std::nullopt;
}

/// Not a finger on a track pad, nor one that SDL has made of the mouse.
bool touchesScreen(const SDL_TouchFingerEvent& event) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
  return event.touchId != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
         type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void EventPump::pump() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quitRequested_ = true; break;
    case SDL_WINDOWEVENT:
      // The release of a key may go to another window once the focus is lost, which would leave
      // the key held down here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) devices_.releaseAll();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = keyAt(event.key.keysym.scancode)) devices_.setKey(*key, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events. Those are skipped, since the finger events
      // already cover them.
      if (event.motion.which != SDL_TOUCH_MOUSEID) devices_.movePointer(onScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    default: pads_.handle(event);
  }
}

void EventPump::handleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  // The pointer moves first, so that the press or release counts at the place of the click.
  devices_.movePointer(onScreen(event.x, event.y));
  devices_.setPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
}

void EventPump::handleFinger(const SDL_TouchFingerEvent& event) {
  if (!touchesScreen(event)) return;
  const engine::Vec2 size = windowSize();
  // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide is 640.
  const engine::Vec2 at = onScreen(event.x * size.x, event.y * size.y);
  if (event.type == SDL_FINGERDOWN) devices_.fingerDown(event.fingerId, at);
  // This runs for a lift as well, so the last position is in before the finger goes up.
  devices_.fingerMove(event.fingerId, at);
  if (event.type == SDL_FINGERUP) devices_.fingerUp(event.fingerId);
}

/// In the units of mouse events, which on a dense display are larger than pixels.
engine::Vec2 EventPump::windowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

engine::Vec2 EventPump::onScreen(double windowX, double windowY) const {
  const engine::Vec2 size = windowSize();
  const SDL_Rect shown = letterbox(static_cast<int>(size.x), static_cast<int>(size.y));
  // If the picture starts at x = 100 and is 800 wide, a window x of 500 lands halfway across the
  // screen. Points on the bars aren't clamped and fall outside it.
  return {(windowX - shown.x) * engine::screenSize.x / shown.w, (windowY - shown.y) * engine::screenSize.y / shown.h};
}

}  // namespace platform
