#include "platform/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/icon.h"
#include "platform/letterbox.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

/// Left to itself SDL would fall back on a driver that shows nothing. These are defaults: SDL_VIDEODRIVER and the
/// like in the environment still hold.
Subsystem startVideo() {
  // Without its folder Wayland cannot work, and says so on the standard error stream.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  return Subsystem(SDL_INIT_VIDEO);
}

/// Spares a machine without one the loading of an OpenGL emulator, whose 70 MB are never given back.
bool mayHaveGpu() {
  constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
  return std::ranges::any_of(devices, [](const char* device) { return std::filesystem::exists(device); });
}

/// OpenGL may be there and yet be run by the processor, far slower than the compositor.
bool usesGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
  if (!std::string_view(info.name).starts_with("opengl")) return true;

  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* device = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  constexpr std::array emulators{"llvmpipe"sv, "softpipe"sv, "Software"sv};
  return device && std::ranges::none_of(emulators, [device](std::string_view name) {
           return std::string_view(device).find(name) != std::string_view::npos;
         });
}

}  // namespace

Display::Display() : video_(startVideo()) {
  if (!video_.running()) throw SdlError("cannot open a display");
}

Window::Window() {
  // Or an input method would take held keys for text.
  SDL_StopTextInput();
  // Or SDL would show the software renderer's frames through OpenGL.
  if (SDL_GetCurrentVideoDriver() == "x11"sv) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  if (mayHaveGpu()) open(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (target_ && usesGpu(target_.get())) {
    renderer_ = makeTextureRenderer(target_.get(), art::findArtwork);
  } else {
    open(SDL_RENDERER_SOFTWARE);
    if (!target_) throw SdlError("cannot draw in the window");
    renderer_ = makeSoftwareRenderer(target_.get(), art::findArtwork);
  }
  setIcon(handle());
  SDL_ShowWindow(handle());
}

void Window::open(Uint32 rendererFlags) {
  constexpr int width = static_cast<int>(engine::screenSize.x);
  constexpr int height = static_cast<int>(engine::screenSize.y);
  target_.reset();
  window_.reset();
  window_.reset(SDL_CreateWindow("Skyfist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw SdlError("cannot open a window");
  SDL_SetWindowMinimumSize(handle(), width / 4, height / 4);
  target_.reset(SDL_CreateRenderer(handle(), -1, rendererFlags));
}

void Window::show(const engine::DrawList& list) {
  if ((SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED) != 0) return;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target_.get(), &width, &height);
  const SDL_Rect viewport = letterbox(width, height);

  SDL_SetRenderDrawColor(target_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(target_.get());
  SDL_RenderSetViewport(target_.get(), &viewport);
  renderer_->draw(list, {viewport.w, viewport.h});
  SDL_RenderPresent(target_.get());
}

}  // namespace platform
