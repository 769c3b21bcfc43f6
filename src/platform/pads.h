#pragma once

#include <array>
#include <optional>

#include "engine/devices.h"
#include "platform/sdl.h"

namespace platform {

/// Gives the game pads their slots as they come and go, and passes on what is done with them.
class Pads {
 public:
  explicit Pads(engine::Devices& devices);

  /// Ignores events that are not about pads.
  void handle(const SDL_Event& event);

 private:
  void plugIn(int deviceIndex);
  void unplug(int slot);
  void setButton(int slot, int button, bool down);
  void setAxis(int slot, int axis, Sint16 value);
  std::optional<int> slotOf(SDL_JoystickID id) const;

  engine::Devices& devices_;
  Subsystem subsystem_{SDL_INIT_GAMECONTROLLER};
  std::array<Owned<SDL_GameController>, engine::padSlots> controllers_;
};

}  // namespace platform
