#pragma once

#include "engine/devices.h"
#include "platform/pads.h"

namespace platform {

/// Passes a window's events on to the game's devices.
class EventPump {
 public:
  EventPump(SDL_Window* window, engine::Devices& devices) : window_(window), devices_(devices), pads_(devices) {}

  /// Handles every event that is waiting.
  void pump();
  bool quitRequested() const { return quitRequested_; }

 private:
  void handle(const SDL_Event& event);
  void handleMouseButton(const SDL_MouseButtonEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  engine::Vec2 windowSize() const;
  engine::Vec2 onScreen(double windowX, double windowY) const;

  SDL_Window* window_;
  engine::Devices& devices_;
  Pads pads_;
  bool quitRequested_ = false;
};

}  // namespace platform
