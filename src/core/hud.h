#pragma once

#include "engine/draw_list.h"

namespace core {

class Director;

/// Draws the banners and both sides' health and ki on the 640 x 360 overlay.
void drawHud(const Director& director, engine::Layer& overlay);

}  // namespace core
