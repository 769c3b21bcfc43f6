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

/// Where a wall, the ceiling or the floor leaves a figure less room than it takes, in steps from its origin. Which side
/// a wall stands at is in the unmirrored picture, so that it is behind some fighters and ahead of the others.
struct Confinement {
  std::string_view name;
  engine::Clearance clearance;
};

constexpr std::array confinements{
    Confinement{"wall at the left", {.left = 2}}, Confinement{"wall at the right", {.right = 2}},
    Confinement{"ceiling", {.top = 6}},           Confinement{"floor", {.bottom = 2}},
    Confinement{"corner", {.left = 2, .top = 6}},
};

/// What a fighter's pictures look like moved to keep inside the view: a row for each confinement, of its stance and the
/// pictures that reach furthest from the body (a flying blow, a beam held from its release on, a thrown body, a
/// knock-out, a win), on the ground and off it.
Sheet keptInside(core::Look look) {
  constexpr Vec2 cell{200, 210};
  std::vector<engine::SpriteDraw> shown;
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->look != look) continue;
    const auto show = [&](int picture, bool airborne = false) {
      shown.push_back({.sprite = sprite, .picture = picture, .airborne = airborne});
    };
    using enum kinds::Role;
    const kinds::Role role = sprite->role;
    if (role == Idle) show(0);
    if (role == Combo3Attack2) show(sprite->firstKey);
    if (sprite->delivery == moves::Delivery::beam) show(sprite->firstKey);
    if (role >= Damage2 && role <= Damage5) show(1);
    if (role == Dead) {
      for (const bool airborne : {false, true}) {
        show(1, airborne);
        show(sprite->pictures - 1, airborne);
      }
    }
    if (role == Win) {
      show(sprite->pictures - 1);
      show(sprite->pictures - 1, true);
    }
  }
  // Each row under a line that names its confinement; the sprites are named under the last.
  constexpr double heading = 16;
  Sheet sheet({cell.x * static_cast<double>(shown.size()), (heading + cell.y) * confinements.size() + heading});
  double top = 0;
  for (const auto& [name, clearance] : confinements) {
    sheet.label(name, {4, top + heading / 2}, engine::Align::left);
    top += heading;
    for (std::size_t column = 0; column < shown.size(); ++column) {
      engine::SpriteDraw draw = shown[column];
      draw.position = {cell.x * (static_cast<double>(column) + 0.5), top + cell.y / 2};
      draw.clearance = clearance;
      sheet.draw(draw);
      if (top == heading) {
        sheet.label(std::string(draw.sprite->name) + (draw.airborne ? " aloft" : ""),
                    {draw.position.x, (heading + cell.y) * confinements.size() + heading / 2});
      }
    }
    top += cell.y;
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
    sheets.push_back({"aloft-" + prefix + ".png", [look = info.look] { return poses(look, true); }});
    sheets.push_back({"kept-" + prefix + ".png", [look = info.look] { return keptInside(look); }});
  }
  for (int role = 0; role <= static_cast<int>(kinds::Role::Win); ++role)
    addRole(static_cast<kinds::Role>(role), sheets);
}

}  // namespace gallery
