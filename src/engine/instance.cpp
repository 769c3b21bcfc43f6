/*
 * Derives an instance's draw command and collision shape from its public fields, and ends its
 * play.
 */
#include "engine/instance.h"

namespace engine {

void Instance::draw(Layer& layer) const {
  if (!sprite) return;
  layer.emplace_back(
      SpriteDraw{sprite, clock.pictureOf(*sprite), position(), {static_cast<double>(mirror), 1}, angle, alpha});
}

void Instance::destroy() {
  if (!inPlay_) return;
  // Cleared before the handler runs, so a nested `destroy` returns at once.
  inPlay_ = false;
  onDestroy();
}

Shape Instance::shape() const {
  const Box box = mask ? *mask : sprite ? sprite->shape : Box{};
  return {box, position(), {static_cast<double>(mirror), 1}, angle};
}

}  // namespace engine
