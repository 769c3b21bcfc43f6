#include "frontend/hints.h"
#include "frontend/menu.h"
#include "frontend/rooms.h"

namespace frontend {
namespace {

constexpr engine::Kind objCongrats_exit{"objCongrats_exit"};
constexpr engine::Kind objCongrat_A{"objCongrat_A"};

constexpr Glyphs exitGlyphs{&XboxOne_B, &PS4_Circle, nullptr};

/// The fight music plays on into this room, and nothing later would stop it.
void leave(const core::Context& context) {
  context.stopFightMusic();
  context.world.goTo(core::room::MainMenu);
}

/// The way out by pad or key. Only a pad's button is pictured.
class DeviceExit : public Widget {
 public:
  explicit DeviceExit(const core::Context& inContext)
      : Widget(inContext, objCongrat_A, layout::congratsExit + engine::Vec2{180, 0}) {}

  void onStep() override {
    sprite = exitGlyphs.of(side1().device());
    if (side1().pressed(input_escape)) leave(context);
  }

  void draw(engine::Layer& layer) const override {
    if (sprite) layer.emplace_back(engine::SpriteDraw{sprite, 0, position(), {0.7, 0.7}});
  }
};

}  // namespace

void enterCongrats(const core::Context& context) {
  context.world.frameRate = menuFrameRate;
  const Action leaveAloud = withSelectSound(context, [&context] { leave(context); });
  context.world.create<Button>(context, objCongrats_exit, layout::congratsExit, &sCongratsExit,
                               PointerAction{PointerEvent::released, leaveAloud});
  context.world.create<DeviceExit>(context);
}

}  // namespace frontend
