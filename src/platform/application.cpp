/*
 * Runs the game in real time: the pacer runs the ticks that are due, then one picture is shown,
 * until the game is over. Within a tick the events are pumped first, so that the frame sees the
 * newest input, and the mixer comes last, to apply the frame's sound commands.
 */
#include "platform/application.h"

#include <iostream>
#include <string>
#include <utility>

#include "platform/pacer.h"

namespace platform {
namespace {

void openPage(std::string_view address) {
  if (SDL_OpenURL(std::string(address).c_str()) != 0) {
    std::cerr << "skyfist: cannot open " << address << ": " << SDL_GetError() << '\n';
  }
}

}  // namespace

Application::Application(engine::SeedSource seeds, engine::Log log)
    : game_({std::move(seeds), adverts_, openPage, std::move(log)}) {}

void Application::run() {
  SystemClock clock;
  Pacer pacer(clock);
  while (!isOver()) {
    pacer.runDueTicks([this] {
      // Ticks still due after the game has ended do nothing.
      if (!isOver()) tick();
      return game_.world().frameRate;
    });
    show();
  }
}

void Application::tick() {
  events_.pump();
  game_.tick(devices_.take());
  mixer_.apply(game_.world().audio.commands());
}

void Application::show() {
  const engine::World& world = game_.world();
  // The last picture stays up until the room has run a frame.
  if (world.roomIsNew()) return;
  if (std::exchange(textureFlushes_, world.textureFlushes()) != world.textureFlushes()) window_.flushPictures();
  world.draw(list_);
  window_.show(list_);
}

}  // namespace platform
