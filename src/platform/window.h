#pragma once

#include <memory>

#include "engine/draw_list.h"
#include "platform/renderer.h"
#include "platform/sdl.h"

namespace platform {

/// SDL's video, kept running for as long as any of these or a window is there.
class Display {
 public:
  /// Throws if there is none.
  Display();

 private:
  Subsystem video_;
};

/// The game's window: resizable, letterboxed, and drawn by the GPU if there is one.
class Window {
 public:
  /// Throws if there is no display.
  Window();

  void show(const engine::DrawList& list);
  void flushPictures() { renderer_->flush(); }

  SDL_Window* handle() const { return window_.get(); }

 private:
  void open(Uint32 rendererFlags);

  Display display_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> target_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
