#pragma once

#include "art/paint.h"
#include "platform/sdl.h"

namespace platform {

/// The game's icon, fitted into a square of this many pixels.
art::Surface paintIcon(int side);

void setIcon(SDL_Window* window);

}  // namespace platform
