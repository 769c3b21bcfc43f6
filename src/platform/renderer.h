#pragma once

#include <memory>

#include "engine/draw_list.h"
#include "platform/sdl.h"
#include "render/placement.h"
#include "render/subject.h"

namespace platform {

/// Draws frames into the viewport of an SDL renderer, which must outlive it.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void draw(const engine::DrawList& list, render::Size viewport) = 0;
  /// Drops the pictures that the next frame does not show.
  virtual void flush() = 0;
};

/// Hands SDL finished frames from the compositor: SDL's own turning and scaling are slow and coarse without a GPU.
std::unique_ptr<Renderer> makeSoftwareRenderer(SDL_Renderer* target, render::ArtworkFinder findArtwork);

/// Keeps each picture in a texture, for the GPU to draw.
std::unique_ptr<Renderer> makeTextureRenderer(SDL_Renderer* target, render::ArtworkFinder findArtwork);

}  // namespace platform
