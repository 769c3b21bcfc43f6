/*
 * Adds one sheet maker for each family of effects; the drawing waits until the maker is called. A
 * Sheet needs its size when it is constructed, so effectSheet first collects all draws and labels,
 * and only then creates the sheet and paints them.
 */
#include <algorithm>
#include <vector>

#include "art/effects/catalogue.h"
#include "sheets.h"

namespace gallery {
namespace {

using art::effects::Effect;

/// Every effect starts a line, and shows every picture: an aura's loop turns and flickers from one to the next. A line
/// holds twelve pictures of the largest effect.
Sheet effectSheet(std::span<const Effect> effects) {
  constexpr int mostInALine = 12;
  constexpr double labelHeight = 14;
  // The width is at least 1000. An effect 100 wide with 20 pictures raises it to 1200, for twelve
  // of them; with 5 pictures it needs only 500.
  double width = 1000;
  for (const Effect& effect : effects) {
    width = std::max(width, std::min(effect.sprite->pictures, mostInALine) * effect.bounds.width());
  }
  std::vector<engine::SpriteDraw> draws;
  std::vector<std::pair<std::string_view, engine::Vec2>> labels;
  engine::Vec2 corner;
  for (const Effect& effect : effects) {
    const engine::Box& bounds = effect.bounds;
    labels.emplace_back(effect.sprite->name, engine::Vec2{4, corner.y + labelHeight / 2});
    corner.y += labelHeight;
    for (int picture = 0; picture < effect.sprite->pictures; ++picture) {
      // At a width of 1200, the thirteenth picture of 100 would end at 1300, so it starts a new
      // line.
      if (corner.x + bounds.width() > width) corner = {0, corner.y + bounds.height()};
      // Bounds are relative to the sprite's origin, so taking off their left and top puts the
      // box's corner, not the origin, at corner.
      draws.push_back({effect.sprite, picture, corner - engine::Vec2{bounds.left, bounds.top}});
      corner.x += bounds.width();
    }
    corner = {0, corner.y + bounds.height()};
  }

  Sheet sheet({width, corner.y});
  for (const engine::SpriteDraw& draw : draws) sheet.draw(draw);
  for (const auto& [name, at] : labels) sheet.label(name, at, engine::Align::left);
  return sheet;
}

}  // namespace

void addEffects(std::vector<SheetMaker>& sheets) {
  using namespace art::effects;
  struct Family {
    std::string_view name;
    std::span<const Effect> (*effects)();
  };
  for (const Family family : {Family{"impacts", impacts},
                              {"auras", auras},
                              {"beams", beams},
                              {"missiles", missiles},
                              {"bursts", bursts},
                              {"riders", riders},
                              {"display", display}}) {
    // The family is captured by value because the loop variable is gone by the time the maker
    // runs.
    sheets.push_back(
        {"effects-" + std::string(family.name) + ".png", [family] { return effectSheet(family.effects()); }});
  }
}

}  // namespace gallery
