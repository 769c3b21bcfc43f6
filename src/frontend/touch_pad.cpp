#include "frontend/touch_pad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/controls.h"
#include "frontend/sprites.h"

namespace frontend {
namespace {

using core::Fighter;
using engine::Key;
using engine::TouchRegion;

constexpr engine::Kind objGamepadButon{"objGamepadButon"};

constexpr TouchRegion region(double x, double y, double width, double height, Key key) {
  return {{x, y, x + width, y + height}, key};
}

// The four bars overlap in the corners of the cross, where a touch holds two directions.
constexpr TouchRegion key_up = region(14, 218, 112, 45, Key::W);
constexpr TouchRegion key_left = region(9, 228, 45, 112, Key::A);
constexpr TouchRegion key_right = region(89, 228, 45, 112, Key::D);
constexpr TouchRegion key_down = region(14, 298, 112, 45, Key::S);
constexpr TouchRegion key_charge = region(156, 300, 40, 40, Key::Y);
constexpr TouchRegion key_teleport = region(210, 300, 40, 40, Key::G);
constexpr TouchRegion key_transform = region(260, 300, 40, 40, Key::H);
constexpr TouchRegion key_punch = region(512, 258, 60.8, 60.8, Key::R);
constexpr TouchRegion key_guard = region(586, 308, 40, 40, Key::T);
constexpr TouchRegion key_shoot = region(576, 220, 48, 48, Key::F);
constexpr TouchRegion key_special2 = region(456, 192, 40, 40, Key::Z);
constexpr TouchRegion key_special3 = region(400, 192, 40, 40, Key::X);
constexpr TouchRegion key_special4 = region(510, 192, 40, 40, Key::V);
constexpr TouchRegion key_special1 = region(510, 192, 40, 40, Key::C);
constexpr TouchRegion key_pause = region(288, 0, 64, 64, Key::Esc);

constexpr engine::Box cross{key_left.area.left, key_up.area.top, key_right.area.right, key_down.area.bottom};

struct Icon {
  const engine::Sprite& sprite;
  engine::Box over;
  bool (*shows)(const Fighter&) = nullptr;  ///< Null for an icon that always shows.
};

constexpr std::array<Icon, 12> icons{{
    {sTouchCross, cross},
    {sTouchCharge, key_charge.area},
    {sTouchPunch, key_punch.area},
    {sTouchGuard, key_guard.area},
    {sTouchSpecial3, key_special3.area},
    {sTouchPause, key_pause.area},
    {sTouchShoot, key_shoot.area, [](const Fighter& f) { return f.hasKi(core::blastCost); }},
    {sTouchTeleport, key_teleport.area, [](const Fighter& f) { return f.hasKi(core::teleportCost); }},
    {sTouchSpecial1, key_special1.area, [](const Fighter& f) { return f.hasKi(core::specialCost) && !f.grounded; }},
    {sTouchSpecial2, key_special2.area, [](const Fighter& f) { return f.hasKi(core::specialCost); }},
    {sTouchSpecial4, key_special4.area, [](const Fighter& f) { return f.hasKi(core::specialCost) && f.grounded; }},
    {sTouchTransform, key_transform.area,
     [](const Fighter& f) { return f.hasKi(core::transformCost) && f.form < f.formMax; }},
}};

/// Until someone touches the screen the icons only hint that they are there, so that a fight played on keys or a pad
/// reads clearly; they stay as faint while a pad steers side 1 and touches move nothing. A player who touched once
/// and went on with keys or a pad gets the faint icons back after a while, and the next touch brings them back.
double strengthOf(const engine::Input& input) {
  if (!input.everTouched() || core::side1Device(input).isPad()) return TouchPad::unusedStrength;
  const std::optional<int> offTouch = input.framesPlayedOffTouch();
  if (!offTouch || *offTouch <= TouchPad::framesBeforeFading) return TouchPad::usedStrength;
  const int fading = std::min(*offTouch - TouchPad::framesBeforeFading, TouchPad::framesOfFading);
  return std::lerp(TouchPad::usedStrength, TouchPad::unusedStrength, double(fading) / TouchPad::framesOfFading);
}

}  // namespace

TouchPad::TouchPad(engine::World& world, const Fighter& player) : Instance(objGamepadButon), player_(player) {
  world.room().touchRegions = {key_up,       key_left,      key_right,    key_down,     key_charge,
                               key_teleport, key_transform, key_punch,    key_guard,    key_shoot,
                               key_special2, key_special3,  key_special4, key_special1, key_pause};
}

void TouchPad::drawOverlay(engine::Layer& overlay) const {
  const double strength = strengthOf(player_.fight.world.input);
  for (const Icon& icon : icons) {
    if (!icon.shows || icon.shows(player_)) {
      overlay.emplace_back(
          engine::SpriteDraw{.sprite = &icon.sprite, .position = icon.over.centre(), .alpha = strength});
    }
  }
}

}  // namespace frontend
