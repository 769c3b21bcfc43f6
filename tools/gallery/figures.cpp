#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/figures/animation.h"
#include "art/figures/portraits.h"
#include "frontend/sprites.h"
#include "kinds/sprites.h"
#include "sheets.h"

namespace gallery {
namespace {

using engine::Vec2;
using kinds::FighterSprite;

struct Grid {
  int columns;
  Vec2 cell;

  Vec2 size(std::size_t cells) const { return corner(static_cast<int>(cells) - 1 + columns, columns); }
  Vec2 centre(int index) const { return corner(index, index % columns) + cell * 0.5; }

 private:
  Vec2 corner(int index, int column) const {
    const int row = index / columns;
    return {column * cell.x, row * cell.y};
  }
};

Sheet roster(bool silhouettes) {
  constexpr Grid grid{8, {124, 170}};
  Sheet sheet(grid.size(core::looks.size()));
  cairo_t* cr = sheet.canvas();
  for (const core::LookInfo& info : core::looks) {
    const Vec2 at = grid.centre(static_cast<int>(info.look));
    const art::Saved saved(cr);
    cairo_translate(cr, at.x, at.y + 4);
    cairo_push_group(cr);
    art::figures::paintPosed(cr, info.look, kinds::Role::Idle);
    if (silhouettes) {
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      art::setColour(cr, art::ink);
      cairo_paint(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    sheet.label(info.spritePrefix, {0, 74});
  }
  return sheet;
}

Sheet portraits() {
  constexpr Grid grid{6, {190, 190}};
  Sheet sheet(grid.size(frontend::likenesses.size()));
  int index = 0;
  for (const frontend::Likeness& likeness : frontend::likenesses) {
    const Vec2 at = grid.centre(index++);
    sheet.draw({&likeness.portrait, 0, at});
    sheet.draw({&likeness.face, 0, at + Vec2{70, 70}});
  }
  return sheet;
}

/// Long sprites show every fourth picture. `airborne` shows only the sprites that look different off the ground, as
/// they look there.
Sheet poses(core::Look look, bool airborne) {
  constexpr Grid grid{20, {130, 160}};
  constexpr int longSprite = 24;
  std::vector<engine::SpriteDraw> draws;
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->look != look || (airborne && !art::figures::hasAirborneVariant(*sprite))) continue;
    const int stride = sprite->pictures > longSprite ? 4 : 1;
    for (int picture = 0; picture < sprite->pictures; picture += stride) {
      draws.push_back({.sprite = sprite,
                       .picture = picture,
                       .position = grid.centre(static_cast<int>(draws.size())),
                       .airborne = airborne});
    }
  }
  Sheet sheet(grid.size(draws.size()));
  for (const engine::SpriteDraw& draw : draws) {
    sheet.draw(draw);
    if (draw.picture == 0) sheet.label(draw.sprite->name, draw.position + Vec2{0, 74});
  }
  return sheet;
}

/// The first forms side by side in one role: a row for each of four moments of it, then the same moments drawn off
/// the ground where that looks different. Named as the last fighter's sprite is, after its prefix.
void addRole(kinds::Role role, std::vector<SheetMaker>& sheets) {
  std::vector<const FighterSprite*> shown;
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->role == role && core::infoOf(sprite->look).form == 0) shown.push_back(sprite);
  }
  if (shown.empty()) return;
  const FighterSprite& named = *shown.back();
  const std::string_view word = std::string_view(named.name).substr(core::infoOf(named.look).spritePrefix.size());
  sheets.push_back({"role-" + std::string(word) + ".png", [shown] {
                      constexpr std::array moments{0.0, 0.25, 0.5, 0.75};
                      const bool airborne = art::figures::hasAirborneVariant(*shown.front());
                      const int rows = static_cast<int>(moments.size()) * (airborne ? 2 : 1);
                      const Grid grid{static_cast<int>(shown.size()), {130, 160}};
                      Sheet sheet(grid.size(shown.size() * rows));
                      for (int row = 0; row < rows; ++row) {
                        for (std::size_t column = 0; column < shown.size(); ++column) {
                          const FighterSprite& sprite = *shown[column];
                          const double moment = moments[row % moments.size()];
                          const int picture = std::min(static_cast<int>(moment * sprite.pictures), sprite.pictures - 1);
                          const Vec2 at = grid.centre(row * static_cast<int>(shown.size()) + static_cast<int>(column));
                          sheet.draw({.sprite = &sprite, .picture = picture, .position = at, .airborne = row >= 4});
                          if (row == 0) sheet.label(sprite.name, at + Vec2{0, 74});
                        }
                      }
                      return sheet;
                    }});
}

/// A fighter's twelve melee moves at the pictures on which they hit.
Sheet strikes(core::Look look) {
  constexpr Grid grid{12, {150, 210}};
  Sheet sheet(grid.size(12));
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->look != look || !kinds::isMelee(sprite->role)) continue;
    const Vec2 at = grid.centre(static_cast<int>(sprite->role) - static_cast<int>(kinds::Role::Combo1Attack1));
    sheet.draw({sprite, sprite->firstKey, at + Vec2{0, 12}});
    sheet.label(sprite->name, at + Vec2{0, 96});
  }
  return sheet;
}

}  // namespace

void addFighters(std::vector<SheetMaker>& sheets) {
  sheets.push_back({"roster.png", [] { return roster(false); }});
  sheets.push_back({"roster-silhouettes.png", [] { return roster(true); }});
  sheets.push_back({"roster-portraits.png", portraits});
  for (const core::LookInfo& info : core::looks) {
    const std::string prefix(info.spritePrefix);
    sheets.push_back({"poses-" + prefix + ".png", [look = info.look] { return poses(look, false); }});
    sheets.push_back({"strikes-" + prefix + ".png", [look = info.look] { return strikes(look); }});
  }
  for (int role = 0; role <= static_cast<int>(kinds::Role::Win); ++role)
    addRole(static_cast<kinds::Role>(role), sheets);
}

}  // namespace gallery
