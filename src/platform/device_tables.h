#pragma once

#include <array>
#include <utility>

#include "engine/input.h"
#include "platform/sdl.h"

// What the game reads of the keyboard and the pads, by SDL's names. Every other key, button and axis does nothing.

namespace platform {

/// Keys go by their place on the keyboard, whatever a layout prints on them. Both Enter keys are the game's one.
inline constexpr auto keyPositions = std::to_array<std::pair<SDL_Scancode, engine::Key>>({
    {SDL_SCANCODE_A, engine::Key::A},
    {SDL_SCANCODE_B, engine::Key::B},
    {SDL_SCANCODE_C, engine::Key::C},
    {SDL_SCANCODE_D, engine::Key::D},
    {SDL_SCANCODE_E, engine::Key::E},
    {SDL_SCANCODE_F, engine::Key::F},
    {SDL_SCANCODE_G, engine::Key::G},
    {SDL_SCANCODE_H, engine::Key::H},
    {SDL_SCANCODE_I, engine::Key::I},
    {SDL_SCANCODE_J, engine::Key::J},
    {SDL_SCANCODE_K, engine::Key::K},
    {SDL_SCANCODE_L, engine::Key::L},
    {SDL_SCANCODE_M, engine::Key::M},
    {SDL_SCANCODE_N, engine::Key::N},
    {SDL_SCANCODE_O, engine::Key::O},
    {SDL_SCANCODE_P, engine::Key::P},
    {SDL_SCANCODE_Q, engine::Key::Q},
    {SDL_SCANCODE_R, engine::Key::R},
    {SDL_SCANCODE_S, engine::Key::S},
    {SDL_SCANCODE_T, engine::Key::T},
    {SDL_SCANCODE_U, engine::Key::U},
    {SDL_SCANCODE_V, engine::Key::V},
    {SDL_SCANCODE_W, engine::Key::W},
    {SDL_SCANCODE_X, engine::Key::X},
    {SDL_SCANCODE_Y, engine::Key::Y},
    {SDL_SCANCODE_Z, engine::Key::Z},
    {SDL_SCANCODE_UP, engine::Key::Up},
    {SDL_SCANCODE_DOWN, engine::Key::Down},
    {SDL_SCANCODE_LEFT, engine::Key::Left},
    {SDL_SCANCODE_RIGHT, engine::Key::Right},
    {SDL_SCANCODE_RETURN, engine::Key::Enter},
    {SDL_SCANCODE_KP_ENTER, engine::Key::Enter},
    {SDL_SCANCODE_ESCAPE, engine::Key::Esc},
    {SDL_SCANCODE_SPACE, engine::Key::Space},
    {SDL_SCANCODE_BACKSPACE, engine::Key::Backspace},
    {SDL_SCANCODE_F1, engine::Key::F1},
    {SDL_SCANCODE_F5, engine::Key::F5},
});

/// Face buttons go by their place on the pad, whatever is printed on them.
inline constexpr auto padButtons = std::to_array<std::pair<SDL_GameControllerButton, engine::PadButton>>({
    {SDL_CONTROLLER_BUTTON_A, engine::PadButton::bottom},
    {SDL_CONTROLLER_BUTTON_X, engine::PadButton::left},
    {SDL_CONTROLLER_BUTTON_Y, engine::PadButton::top},
    {SDL_CONTROLLER_BUTTON_B, engine::PadButton::right},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::PadButton::lshoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::PadButton::rshoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, engine::PadButton::rstick},
    {SDL_CONTROLLER_BUTTON_START, engine::PadButton::start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::PadButton::dup},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::PadButton::ddown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::PadButton::dleft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::PadButton::dright},
});

/// The axes of the stick that the game reads, across and then down.
inline constexpr std::array stickAxes{SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY};

/// The triggers, which the game reads as buttons.
inline constexpr auto triggers = std::to_array<std::pair<SDL_GameControllerAxis, engine::PadButton>>({
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, engine::PadButton::ltrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, engine::PadButton::rtrigger},
});

}  // namespace platform
