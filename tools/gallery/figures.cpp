#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/figures/animation.h"
#include "art/figures/portraits.h"
#include "frontend/sprites.h"
#include "gallery.h"
#include "kinds/sprites.h"
#include "sheet.h"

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

void writeRoster(const std::filesystem::path& file, bool silhouettes) {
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
  sheet.save(file);
}

void writePortraits(const std::filesystem::path& file) {
  constexpr Grid grid{6, {190, 190}};
  Sheet sheet(grid.size(frontend::likenesses.size()));
  int index = 0;
  for (const frontend::Likeness& likeness : frontend::likenesses) {
    const Vec2 at = grid.centre(index++);
    sheet.draw({&likeness.portrait, 0, at});
    sheet.draw({&likeness.face, 0, at + Vec2{70, 70}});
  }
  sheet.save(file);
}

/// Long sprites show every fourth picture.
void writePoses(core::Look look, const std::filesystem::path& file) {
  constexpr Grid grid{20, {130, 160}};
  constexpr int longSprite = 24;
  std::vector<engine::SpriteDraw> draws;
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->look != look) continue;
    const int stride = sprite->pictures > longSprite ? 4 : 1;
    for (int picture = 0; picture < sprite->pictures; picture += stride) {
      draws.push_back({sprite, picture, grid.centre(static_cast<int>(draws.size()))});
    }
  }
  Sheet sheet(grid.size(draws.size()));
  for (const engine::SpriteDraw& draw : draws) {
    sheet.draw(draw);
    if (draw.picture == 0) sheet.label(draw.sprite->name, draw.position + Vec2{0, 74});
  }
  sheet.save(file);
}

/// The first forms side by side in one role: a row for each of four moments of it, then the same moments drawn off
/// the ground where that looks different.
void writeRole(kinds::Role role, const std::filesystem::path& folder) {
  constexpr std::array moments{0.0, 0.25, 0.5, 0.75};
  std::vector<const FighterSprite*> shown;
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->role == role && core::infoOf(sprite->look).form == 0) shown.push_back(sprite);
  }
  if (shown.empty()) return;
  // Named as the last fighter's sprite is, after its prefix.
  const FighterSprite& named = *shown.back();
  const std::string_view word = std::string_view(named.name).substr(core::infoOf(named.look).spritePrefix.size());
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
  sheet.save(folder / ("role-" + std::string(word) + ".png"));
}

/// A fighter's twelve melee moves at the pictures on which they hit.
void writeStrikes(core::Look look, const std::filesystem::path& file) {
  constexpr Grid grid{12, {150, 210}};
  Sheet sheet(grid.size(12));
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->look != look || !kinds::isMelee(sprite->role)) continue;
    const Vec2 at = grid.centre(static_cast<int>(sprite->role) - static_cast<int>(kinds::Role::Combo1Attack1));
    sheet.draw({sprite, sprite->firstKey, at + Vec2{0, 12}});
    sheet.label(sprite->name, at + Vec2{0, 96});
  }
  sheet.save(file);
}

}  // namespace

void writeFighters(const std::filesystem::path& folder) {
  writeRoster(folder / "roster.png", false);
  writeRoster(folder / "roster-silhouettes.png", true);
  writePortraits(folder / "roster-portraits.png");
  for (const core::LookInfo& info : core::looks) {
    writePoses(info.look, folder / ("poses-" + std::string(info.spritePrefix) + ".png"));
    writeStrikes(info.look, folder / ("strikes-" + std::string(info.spritePrefix) + ".png"));
  }
  for (int role = 0; role <= static_cast<int>(kinds::Role::Win); ++role) {
    writeRole(static_cast<kinds::Role>(role), folder);
  }
}

}  // namespace gallery
