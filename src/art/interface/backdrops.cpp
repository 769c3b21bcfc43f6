/*
 * Paints the full-screen pictures behind the menus. Each painter works from back to front: sky
 * first, then shading or scenery, then lettering. Placed moves the origin for one part, and the
 * braces around it end that shift before the next part is drawn in room coordinates. addBackdrops
 * enters the painters in the catalogue, where backdrop marks them opaque, so render leaves them
 * uncropped.
 */
#include <array>
#include <cmath>

#include "art/figures/portraits.h"
#include "art/interface/catalogue.h"
#include "art/interface/sky.h"
#include "art/interface/style.h"
#include "core/arena.h"
#include "frontend/layout.h"
#include "frontend/sprites.h"

namespace art::interface {
namespace {

namespace layout = frontend::layout;

/// Darkens the sky behind a column of entries.
void shadeColumn(cairo_t* cr, double centre, double halfWidth) {
  rectangle(cr, {centre - halfWidth, 0, centre + halfWidth, 720});
  fill(cr, night.shade.withAlpha(0.8));
  for (const double x : {centre - halfWidth, centre + halfWidth}) polyline(cr, {{x, 0}, {x, 720}});
  stroke(cr, brass.body.withAlpha(0.6), 2);
}

void paintLogo(cairo_t* cr) {
  // A negative horizontal scale mirrors the wing, so one drawing serves both sides.
  for (const double side : {-1.0, 1.0}) {
    const Placed placed(cr, {side * 36, -76}, Vec2{side * 1.3, 0.95});
    wing(cr, {white, blue.light, blue.body});
  }
  {
    const Placed placed(cr, {0, -80}, 1.4);
    emblem(cr);
  }
  plate(cr, {-178, 54, 178, 86}, red, brass.body, 2);
  label(cr, "TOURNAMENT OF GUARDIANS", {0, 72}, 20, white);
  headline(cr, "SKYFIST", {-4, 0}, 112);
}

struct Guardian {
  core::Look look;
  kinds::Role role;
  Vec2 feet;     ///< From the middle of the ring.
  double scale;  ///< A negative one faces left.
};

/// From far to near.
constexpr std::array<Guardian, 4> guardians{{
    {core::Look::Vexa, kinds::Role::Fly, {-110, -262}, 1.35},
    {core::Look::Hestrel, kinds::Role::Combo3Attack2, {110, -276}, -1.35},
    {core::Look::Gorvath, kinds::Role::Block, {132, 4}, -2.05},
    {core::Look::Tavlo, kinds::Role::Combo1Attack2, {-112, 10}, 2.1},
}};

void paintGuardians(cairo_t* cr) {
  for (const Guardian& guardian : guardians) {
    const double size = std::abs(guardian.scale);
    // Only guardians whose feet are at or below the middle of the ring cast a shadow; the two at
    // -262 and -276 are in the air.
    if (guardian.feet.y >= 0) {
      ellipse(cr, guardian.feet, 38 * size, 5 * size);
      fill(cr, ink.withAlpha(0.25));
    }
    // The figure is raised by its scaled body bottom, so that its feet, not its origin, land on
    // the given point. The height uses the absolute size: -2.05 mirrors Gorvath sideways but must
    // not turn him upside down.
    const Placed placed(cr, guardian.feet - Vec2{0, core::bodyBox.bottom * size}, Vec2{guardian.scale, size});
    figures::paintPosed(cr, guardian.look, guardian.role);
  }
}

void paintMainMenu(cairo_t* cr) {
  paintSky(cr, Hour::morning, {890, 320});
  {
    const Placed placed(cr, {890, 492});
    paintArena(cr, Hour::morning);
    paintGuardians(cr);
  }
  // Painted after the arena, so that these clouds pass in front of it.
  paintNearClouds(cr, Hour::morning);
  footer(cr);
  const Placed placed(cr, {layout::mainMenu.first.x, 136});
  paintLogo(cr);
}

void paintPause(cairo_t* cr) {
  paintSky(cr, Hour::night);
  // The centre comes from the menu's layout, so the shade follows the entries if they are moved.
  shadeColumn(cr, layout::pauseMenu.first.x, 300);
  footer(cr);
}

/// A pad of no particular make, about 440 units wide.
void paintPad(cairo_t* cr) {
  for (const double side : {-1.0, 1.0}) {
    rectangle(cr, Box{-44, -122, 44, -80}.moved({side * 122, 0}), 16);
    fillOutlined(cr, brass.shade, 5);
  }
  // Only lays the path. The path outlives the shift, so the caller fills it after the lambda has
  // returned.
  const auto body = [cr](double dy) {
    const Placed placed(cr, {0, dy});
    blob(cr, {{0, -98},
              {150, -98},
              {200, -40},
              {222, 90},
              {172, 128},
              {104, 66},
              {0, 58},
              {-104, 66},
              {-172, 128},
              {-222, 90},
              {-200, -40},
              {-150, -98}});
  };
  // The lower copy goes first and shows as a 14 unit rim under the body.
  body(14);
  fillOutlined(cr, mist, 5);
  body(0);
  fillOutlined(cr, cream, 4);
  rectangle(cr, around(38, 13).moved({-126, -28}), 4);
  rectangle(cr, around(13, 38).moved({-126, -28}), 4);
  fillOutlined(cr, night.light, 4);
  const std::array<Colour, 4> buttons{blue.body, brass.body, red.body, night.light};
  // Button i sits 31 units from the group's centre, turned by 90 * i degrees, so button 0, the
  // blue one, is on the right. The colours must number as many as the turns.
  for (int i = 0; i < 4; ++i) {
    circle(cr, Vec2{126, -28} + engine::rotated({31, 0}, 90.0 * i), 14);
    fillOutlined(cr, buttons[i], 4);
  }
  for (const double side : {-1.0, 1.0}) {
    circle(cr, {side * 56, 18}, 23);
    fillOutlined(cr, night.light, 4);
    circle(cr, {side * 56, 18}, 14);
    stroke(cr, mist, 3);
  }
  const Placed placed(cr, {0, -50}, 0.9);
  emblem(cr);
}

void paintControlsMenu(cairo_t* cr) {
  constexpr Vec2 padPlace{900, 350};
  paintSky(cr, Hour::night, padPlace);
  shadeColumn(cr, layout::controlsMenu.first.x, 240);
  titleTab(cr, "HOW TO PLAY");
  footer(cr);
  const Placed placed(cr, padPlace);
  // Turning after the shift tilts the pad about its own middle, by about 7 degrees anticlockwise.
  cairo_rotate(cr, -0.12);
  paintPad(cr);
}

void paintCredits(cairo_t* cr) {
  paintSky(cr, Hour::night);
  shadeColumn(cr, 640, 330);
  titleTab(cr, "CREDITS", 240);
}

void paintConfetti(cairo_t* cr) {
  const std::array<Colour, 4> colours{brass.body, red.body, white, blue.light};
  // The second argument of noise keeps place, turn and length apart for the same piece. Colours go
  // round in fours, so each gets 30 of the 120 pieces.
  for (int i = 0; i < 120; ++i) {
    const Placed placed(cr, {1280 * noise(i, 1), 640 * noise(i, 2)});
    cairo_rotate(cr, pi * noise(i, 3));
    leaningBox(cr, around(4 + 4 * noise(i, 4), 3));
    fill(cr, colours[i % colours.size()]);
  }
}

void paintCongrats(cairo_t* cr) {
  paintSky(cr, Hour::morning, {640, 320});
  paintConfetti(cr);
  {
    const Placed placed(cr, {640, 462});
    paintArena(cr, Hour::morning);
    // Scaling only after the arena is painted enlarges the trophy alone.
    cairo_scale(cr, 2.4, 2.4);
    trophy(cr);
  }
  paintNearClouds(cr, Hour::morning);
  plate(cr, {360, 136, 920, 176}, red, brass.body, 2.5);
  // The number is plain text and follows no table, so it has to be changed by hand with the number
  // of guardians.
  label(cr, "YOU HAVE BEATEN ALL 18 GUARDIANS", {640, 157}, 26, white);
  headline(cr, "CONGRATULATIONS!", {640, 82}, 92);
}

}  // namespace

void addBackdrops(Catalogue& catalogue) {
  catalogue.insert({
      {&frontend::bgMainMenu, backdrop(layout::menuRoom, paintMainMenu)},
      {&frontend::bgPause, backdrop(layout::menuRoom, paintPause)},
      {&frontend::bgControlsMenu, backdrop(layout::menuRoom, paintControlsMenu)},
      {&frontend::bgCredits, backdrop(layout::menuRoom, paintCredits)},
      {&frontend::bgCongrats, backdrop(layout::menuRoom, paintCongrats)},
  });
}

}  // namespace art::interface
