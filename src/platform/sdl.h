#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Says what could not be done, and SDL's reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& failure) : runtime_error(failure + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool running() const { return running_; }
  /// Leaves it running for good: for an audio device whose close has not returned, which the subsystem's end would
  /// wait for as well.
  void leaveRunning() { running_ = false; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace platform
