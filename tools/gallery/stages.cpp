/*
 * Adds one sheet for each stage in full, and one that sets the stages side by side, each cropped
 * to the fight's view. The sheets are painted later, when their makers are called.
 */
#include <string>

#include "art/stages/scenery/scene.h"
#include "core/sprites.h"
#include "sheets.h"

namespace gallery {

void addStages(std::vector<SheetMaker>& sheets) {
  using art::stages::scene;
  for (const engine::Sprite& stage : core::stageBackgrounds) {
    sheets.push_back({std::string(stage.name) + ".png", [&stage] {
                        Sheet whole({scene.width(), scene.height()});
                        // Moves the scene's top left corner to the sheet's origin.
                        whole.draw({.sprite = &stage, .position = {-scene.left, -scene.top}});
                        return whole;
                      }});
  }
  sheets.push_back(
      {"stages.png", [] {
         constexpr engine::Vec2 view = core::fightViewSize;
         // The view is centred on the middle of the stage and rests on the bottom of the room.
         constexpr engine::Vec2 viewCorner{art::stages::middle - view.x / 2, core::fightRoomSize.y - view.y};
         Sheet views(view * 3);
         int place = 0;
         for (const engine::Sprite& stage : core::stageBackgrounds) {
           // Fills three to a row: place 4 is row 1, column 1.
           const auto [row, column] = std::div(place++, 3);
           const art::Placed cell(views.canvas(), {column * view.x, row * view.y});
           art::rectangle(views.canvas(), {0, 0, view.x, view.y});
           // A stage is larger than the view, and without the clip it would paint over
           // neighbouring cells.
           cairo_clip(views.canvas());
           views.draw({.sprite = &stage, .position = viewCorner * -1});
         }
         return views;
       }});
}

}  // namespace gallery
