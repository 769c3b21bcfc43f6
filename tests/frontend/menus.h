#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sounds.h"
#include "core/sprites.h"
#include "frontend/select/layout.h"
#include "support/play.h"

namespace support {

/// Plays the front end as a person would. Every gesture is followed by the frames in which the rooms settle.
class Menus : public Play {
 public:
  using Names = std::vector<std::string>;

  explicit Menus(Options options = {}) : Play(std::move(options)) { settle(); }

  void settle() { listen(3); }

  /// Taps each of the keys, which are separated by spaces.
  void type(const std::string& keys) { tapEach("key ", keys); }
  void press(const std::string& buttons, int slot = 0) { tapEach("pad " + std::to_string(slot) + ' ', buttons); }
  void connect(int slot) {
    devices().connectPad(slot);
    settle();
  }
  void disconnect(int slot) {
    devices().disconnectPad(slot);
    settle();
  }

  /// A slow click or tap: it is still down when the next room begins.
  void pointAt(engine::Vec2 onScreen) {
    if (byTouch) {
      devices().fingerDown(1, onScreen);
    } else {
      devices().movePointer(onScreen);
      devices().setPointerButton(true);
    }
    listen(5);
    byTouch ? devices().fingerUp(1) : devices().setPointerButton(false);
    settle();
  }
  /// Takes the name of a kind or of a sprite.
  void click(std::string_view name) { pointAt(onScreen(name)); }

  engine::Instance& find(std::string_view name) {
    for (const auto& instance : world().room().instances) {
      if (instance->kind().name == name || (instance->sprite && instance->sprite->name == name)) return *instance;
    }
    throw std::runtime_error("no " + std::string(name) + " in " + std::string(room()));
  }
  engine::Vec2 onScreen(std::string_view name) {
    return find(name).position() * (engine::screenSize.x / world().room().size.x);
  }

  /// Ends the round with a debug key: Q fells side 1, E side 2.
  void winRound(engine::Key debugKey = engine::Key::E) {
    run(introFrames);
    tap(debugKey);
    ASSERT_GE(runUntil([&] { return world().roomIsNew(); }), 0);
    settle();
  }

  /// The sprites and texts on the screen.
  template <class Draw = engine::SpriteDraw>
  std::vector<Draw> draws() {
    engine::DrawList list;
    world().draw(list);
    std::vector<Draw> found;
    for (const engine::Layer* layer : {&list.room, &list.overlay}) {
      for (const engine::DrawCommand& command : *layer) {
        if (const auto* draw = std::get_if<Draw>(&command)) found.push_back(*draw);
      }
    }
    return found;
  }
  Names shown() {
    Names names;
    for (const engine::SpriteDraw& draw : draws()) names.emplace_back(draw.sprite->name);
    for (const engine::TextDraw& draw : draws<engine::TextDraw>()) names.push_back(draw.text);
    return names;
  }
  bool shows(const std::string& name) { return std::ranges::count(shown(), name) > 0; }

  /// The sounds that gestures have started since the last call.
  Names heard() { return std::exchange(heard_, {}); }

  /// The fight music that is on, with " paused" after a track that is.
  Names music() {
    Names tracks;
    for (const engine::Audio::Voice& voice : world().audio.voices()) {
      if (voice.sound->music) tracks.push_back(std::string(voice.sound->name) + (voice.paused ? " paused" : ""));
    }
    return tracks;
  }

  bool byTouch = false;

 private:
  void listen(int frames) {
    for (; frames > 0 && !world().hasEnded(); --frames) {
      run();
      for (const engine::SoundCommand& command : world().audio.commands()) {
        if (command.type == engine::SoundCommand::Type::play) heard_.emplace_back(command.sound->name);
      }
    }
  }

  void tapEach(const std::string& device, const std::string& buttons) {
    std::istringstream words(buttons);
    for (std::string button; words >> button;) {
      execute(device + button + " down");
      listen(2);
      execute(device + button + " up");
      settle();
    }
  }

  Names heard_;
};

/// The middle of the touch pad's pause region, on the screen.
inline constexpr engine::Vec2 pauseRegion{640, 64};

}  // namespace support
