/*
 * Draws the fighters in grids and saves each grid as a PNG in the given folder. Each writer counts
 * its cells first, since the grid's size fixes the sheet's, then places everything by cell index.
 * The roster paints its figures directly on the cairo canvas, while portraits and poses go through
 * Sheet::draw.
 */
#include <string>
#include <vector>

#include "art/fighters/portraits.h"
#include "fighters/sprites.h"
#include "frontend/sprites.h"
#include "gallery.h"
#include "sheet.h"

namespace gallery {
namespace {

using engine::Vec2;
using fighters::FighterSprite;

// Cells are numbered from 0, left to right and then down.
struct Grid {
  int columns;
  Vec2 cell;

  // Adding columns - 1 rounds the number of rows up: with 8 columns, 8 cells give 15 / 8 = 1 row
  // and 9 give 16 / 8 = 2. The width is that of a full row, even when fewer cells are used.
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
    // The cell comes from the look's value, not its place in the list, so the values must stay
    // below the number of looks.
    const Vec2 at = grid.centre(static_cast<int>(info.look));
    const art::Saved saved(cr);
    cairo_translate(cr, at.x, at.y + 4);
    // The figure is painted into a group of its own, so that the silhouette's ink falls on the
    // figure alone. Straight on the sheet, ATOP would also colour whatever lies behind it.
    cairo_push_group(cr);
    art::figures::paintPosed(cr, info.look, fighters::Role::Idle);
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
  for (const FighterSprite* sprite : fighters::allFighterSprites()) {
    if (sprite->look != look) continue;
    // A sprite of 24 pictures is shown whole, while one of 30 shows pictures 0, 4 and so on to 28,
    // which makes eight cells.
    const int stride = sprite->pictures > longSprite ? 4 : 1;
    for (int picture = 0; picture < sprite->pictures; picture += stride) {
      // The number of draws so far is the index of the next free cell, so sprites follow one
      // another without gaps.
      draws.push_back({sprite, picture, grid.centre(static_cast<int>(draws.size()))});
    }
  }
  Sheet sheet(grid.size(draws.size()));
  for (const engine::SpriteDraw& draw : draws) {
    sheet.draw(draw);
    // Picture 0 is shown whatever the stride, so each sprite is named once, under its first cell.
    if (draw.picture == 0) sheet.label(draw.sprite->name, draw.position + Vec2{0, 74});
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
  }
}

}  // namespace gallery
