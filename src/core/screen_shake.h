#pragma once

#include "core/arena.h"
#include "engine/world.h"

namespace core {

inline constexpr engine::Kind obj_ScreenShake{"obj_ScreenShake"};

/// What trembles: the angle, x and y, x, y, or all three.
enum ShakeType { ss_type_radial, ss_type_positional, ss_type_horizontal, ss_type_vertical, ss_type_all };
enum ShakeFade { ss_fade_in, ss_fade_out, ss_fade_in_out };

/// In place of a view's number: every visible view.
inline constexpr int ss_view_all = -1;
/// In place of a view's number: view 0, which is first switched on over the whole room if need be.
inline constexpr int ss_view_room = -2;

/// The defaults are what every shake of the game has in common.
struct ShakeRequest {
  double magnitude = 2;  ///< Pixels and degrees.
  double speedIn = 0;    ///< Strength gained a frame; 0 is at once.
  double speedOut = 0;
  int hold = fightFrameRate;
  ShakeType type = ss_type_all;
  ShakeFade fade = ss_fade_in_out;
  int view = ss_view_room;
};

/// `scr_SS_Create`. A shake that already serves the view takes the new values and goes on from its present strength.
/// The shake is an offset on the view, which keeps following its target.
void shakeScreen(engine::World& world, const ShakeRequest& request);

}  // namespace core
