#pragma once

#include <functional>

#include "core/context.h"
#include "frontend/menu_input.h"

namespace frontend {

inline constexpr int menuFrameRate = 30;
inline constexpr engine::Colour captionGold{255, 214, 92};

using Action = std::function<void()>;

void playMenuSound(const core::Context& context, const engine::Sound& sound);

/// An instance of a menu room.
class Widget : public engine::Instance {
 public:
  Widget(const core::Context& inContext, const engine::Kind& kind, engine::Vec2 at = {},
         const engine::Sprite* initialSprite = nullptr)
      : Instance(kind, at, initialSprite), context(inContext), world(inContext.world), globals(inContext.globals) {}

 protected:
  MenuInput side1() const { return {world.input, core::Controller::side1}; }
  MenuInput side2() const { return {world.input, core::Controller::side2}; }
  bool side1HasPad() const { return side1().device().isPad(); }
  bool isLocalVersus() const { return globals.room_behind_pause == core::room::Fight_LocalVS; }
  void play(const engine::Sound& sound) const { playMenuSound(context, sound); }

  /// Takes the x or the y of the instance nearest to the point `offset` away. At the last one in that direction the
  /// nearest is the one under this widget, so nothing wraps around.
  void jump(const engine::Kind& among, engine::Vec2 offset);

  /// Goes to the twin of the running room when that is the one for side 1's device.
  void followDevice(bool inPointerRoom, engine::RoomId twin) const;

  const core::Context& context;
  engine::World& world;
  core::Globals& globals;
};

enum class PointerEvent { none, held, pressed, released };

struct PointerAction {
  PointerEvent event = PointerEvent::none;
  Action act;
};

/// A widget that answers one kind of pointer event over its shape.
class Button : public Widget {
 public:
  Button(const core::Context& inContext, const engine::Kind& kind, engine::Vec2 at, const engine::Sprite* picture,
         PointerAction pointer);

  void onInput() override;

 private:
  PointerAction pointer_;
};

/// The pointer's way back, in the top right corner and of the same size on the screen in rooms of every size.
class BackButton : public Button {
 public:
  BackButton(const core::Context& inContext, Action goBack);

  void draw(engine::Layer& layer) const override;

 private:
  double scale_;
  engine::Box area_;
};

}  // namespace frontend
