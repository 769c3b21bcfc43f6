/*
 * Turns SDL's controller events into connections, buttons and sticks on the game's devices. An
 * added pad is opened and put in a free slot; its later events find that slot by the pad's
 * instance id, and events from a pad without a slot are ignored.
 */
#include "platform/pads.h"

#include <algorithm>
#include <utility>

#include "platform/device_tables.h"

namespace platform {
namespace {

// The game reads slots 0, 1, 4 and 5, and pictures the buttons of 4 and 5 as shapes and the others as letters.
constexpr std::array<int, engine::padSlots> slotsForShapes{4, 5, 0, 1, 6, 7, 2, 3};
constexpr std::array<int, engine::padSlots> slotsForLetters{0, 1, 4, 5, 2, 3, 6, 7};

// The gap between the two keeps a trigger that trembles half-way from pressing again and again.
constexpr double triggerPressed = 0.5;
constexpr double triggerReleased = 0.35;

bool hasShapes(SDL_GameController* controller) {
  const SDL_GameControllerType type = SDL_GameControllerGetType(controller);
  return type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
}

double share(Sint16 axisValue) {
  // The axis reaches one step further down than up: -32768 / 32767 falls just below -1, so it is
  // held there.
  return std::max(axisValue / double{SDL_JOYSTICK_AXIS_MAX}, -1.0);
}

}  // namespace

Pads::Pads(engine::Devices& devices) : devices_(devices) {
  // Face buttons go by their position, whatever is printed on them.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

void Pads::handle(const SDL_Event& event) {
  switch (event.type) {
    // Here `which` is a device index; in the other events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: plugIn(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto slot = slotOf(event.cdevice.which)) unplug(*slot);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto slot = slotOf(event.cbutton.which)) {
        setButton(*slot, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto slot = slotOf(event.caxis.which)) setAxis(*slot, event.caxis.axis, event.caxis.value);
      break;
    default: break;
  }
}

void Pads::plugIn(int deviceIndex) {
  // SDL may announce a pad twice.
  if (slotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  Owned<SDL_GameController> controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) return;
  // The first free slot in the pad's order wins: with none taken, pads with shapes get 4, then 5,
  // then 0. When all are taken the pad is not kept.
  for (const int slot : hasShapes(controller.get()) ? slotsForShapes : slotsForLetters) {
    if (controllers_[slot]) continue;
    controllers_[slot] = std::move(controller);
    devices_.connectPad(slot);
    return;
  }
}

void Pads::unplug(int slot) {
  // Emptying the entry frees the slot for the next pad.
  controllers_[slot].reset();
  devices_.disconnectPad(slot);
}

void Pads::setButton(int slot, int button, bool down) {
  for (const auto& [sdlButton, padButton] : padButtons) {
    if (sdlButton == button) devices_.setPadButton(slot, padButton, down);
  }
}

void Pads::setAxis(int slot, int axis, Sint16 value) {
  if (std::ranges::find(stickAxes, axis) != stickAxes.end()) {
    // An event carries one axis but the stick is set as a pair, so both are read from the
    // controller, not from `value`.
    SDL_GameController* controller = controllers_[slot].get();
    devices_.setPadStick(slot, {share(SDL_GameControllerGetAxis(controller, stickAxes[0])),
                                share(SDL_GameControllerGetAxis(controller, stickAxes[1]))});
  }
  for (const auto& [triggerAxis, trigger] : triggers) {
    if (triggerAxis != axis) continue;
    // Between the two thresholds, at 0.4 say, nothing is sent and the button stays as it was.
    if (share(value) >= triggerPressed) devices_.setPadButton(slot, trigger, true);
    if (share(value) <= triggerReleased) devices_.setPadButton(slot, trigger, false);
  }
}

std::optional<int> Pads::slotOf(SDL_JoystickID id) const {
  for (int slot = 0; slot < engine::padSlots; ++slot) {
    SDL_GameController* controller = controllers_[slot].get();
    if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id) return slot;
  }
  return std::nullopt;
}

}  // namespace platform
