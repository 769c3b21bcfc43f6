#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input.h"

namespace platform {

/// Where the game's screen lies in an area of this size: centred, as large as fits, and never empty.
inline SDL_Rect letterbox(int width, int height) {
  const double scale = std::min(width / engine::screenSize.x, height / engine::screenSize.y);
  const auto scaled = [scale](double length) { return std::max(static_cast<int>(std::lround(length * scale)), 1); };
  const int shownWidth = scaled(engine::screenSize.x);
  const int shownHeight = scaled(engine::screenSize.y);
  return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

}  // namespace platform
