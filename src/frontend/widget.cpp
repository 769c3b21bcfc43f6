/*
 * Menu widgets poll input and answer it with stored actions or room changes. A button fires its
 * action when its one kind of pointer event coincides with the pointer lying over it. The back
 * button is such a button whose picture, touch area and place are multiplied by one scale taken
 * from the room's size, so they stay in step.
 */
#include "frontend/widget.h"

#include <utility>

#include "frontend/layout.h"
#include "frontend/sprites.h"

namespace frontend {
namespace {

constexpr engine::Kind objExit{"objExit"};

bool happened(PointerEvent event, engine::Button button) {
  switch (event) {
    case PointerEvent::held: return button.held();
    case PointerEvent::pressed: return button.pressed();
    case PointerEvent::released: return button.released();
    case PointerEvent::none: break;
  }
  return false;
}

}  // namespace

void playMenuSound(const core::Context& context, const engine::Sound& sound) {
  context.playSound(sound, 0);
}

// Only an axis with a non-zero offset is taken over, so a sideways jump keeps y even if the
// nearest instance sits higher. The result is dereferenced unchecked: the room must hold an
// instance of `among`.
void Widget::jump(const engine::Kind& among, engine::Vec2 offset) {
  const Instance& nearest = *world.nearest(among, position() + offset);
  if (offset.x != 0) x = nearest.x;
  if (offset.y != 0) y = nearest.y;
}

// Leaves on a mismatch: a pad in the pointer room, or no pad in the other one.
void Widget::followDevice(bool inPointerRoom, engine::RoomId twin) const {
  if (side1HasPad() == inPointerRoom) world.goTo(twin);
}

Button::Button(const core::Context& inContext, const engine::Kind& kind, engine::Vec2 at, const engine::Sprite* picture,
               PointerAction pointer)
    : Widget(inContext, kind, at, picture), pointer_(std::move(pointer)) {}

void Button::onInput() {
  // The event is tested first, so with PointerEvent::none the action, empty by default, is not
  // called.
  if (happened(pointer_.event, world.input.pointerButton()) && world.pointerIsOver(*this)) pointer_.act();
}

BackButton::BackButton(const core::Context& inContext, Action goBack)
    : Button(inContext, objExit, {}, &sBackButton, {PointerEvent::held, std::move(goBack)}),
      scale_(layout::menuUnitIn(world.room().size)) {
  const engine::Box& box = sBackButton.shape;
  area_ = {box.left * scale_, box.top * scale_, box.right * scale_, box.bottom * scale_};
  // The mask points into this very object, so it holds only while the button stays where it was
  // built.
  mask = &area_;
  moveTo(layout::backButton * scale_);
}

void BackButton::draw(engine::Layer& layer) const {
  layer.emplace_back(engine::SpriteDraw{sprite, 0, position(), {scale_, scale_}});
}

}  // namespace frontend
