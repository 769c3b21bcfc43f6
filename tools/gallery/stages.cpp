#include <string>

#include "art/stages/scenery/scene.h"
#include "core/sprites.h"
#include "gallery.h"
#include "sheet.h"

namespace gallery {

void writeStages(const std::filesystem::path& folder) {
  using art::stages::scene;
  constexpr engine::Vec2 view = core::fightViewSize;
  constexpr engine::Vec2 viewCorner{art::stages::middle - view.x / 2, core::fightRoomSize.y - view.y};

  Sheet views(view * 3);
  int place = 0;
  for (const engine::Sprite& stage : core::stageBackgrounds) {
    Sheet whole({scene.width(), scene.height()});
    whole.draw({.sprite = &stage, .position = {-scene.left, -scene.top}});
    whole.save(folder / (std::string(stage.name) + ".png"));

    const auto [row, column] = std::div(place++, 3);
    const art::Placed cell(views.canvas(), {column * view.x, row * view.y});
    art::rectangle(views.canvas(), {0, 0, view.x, view.y});
    cairo_clip(views.canvas());
    views.draw({.sprite = &stage, .position = viewCorner * -1});
  }
  views.save(folder / "stages.png");
}

}  // namespace gallery
