/*
 * Paints the movable parts of the menus: entries, switches, plates, cursor, headings and buttons.
 * Parts that change their look take a picture number and are built as Artwork directly, while
 * fixed ones go through still, which drops the number. addMenuParts enters them all in the
 * catalogue, and several entries share one text size and one set of bounds so that they line up.
 */
#include "art/interface/catalogue.h"
#include "art/interface/pictograms.h"
#include "art/interface/style.h"
#include "frontend/sprites.h"

namespace art::interface {
namespace {

// Paint outside the bounds is lost. The lit plate reaches 144 by 25 from the centre and its shadow
// 147 by 31 before any lean, so these must grow if the plate does.
constexpr Box entryBounds = around(156, 34);
constexpr Box entryPlate = around(136, 22);
constexpr double entrySize = 28;

// Any picture other than 0 gets the brass letters.
Colour letterColour(int picture) {
  return picture == 0 ? white : mix(brass.light, brass.body, 0.3);
}

// The text is kept as a view, so it must outlive the artwork; pass literals.
Artwork entry(std::string_view text) {
  return {entryBounds, [text](cairo_t* cr, int picture) { label(cr, text, {}, entrySize, letterColour(picture)); }, 1};
}

// Whether the switch is on is fixed in the closure, so on and off are two sprites, and the picture
// number changes only the letters.
Artwork switchEntry(std::string_view text, bool on) {
  const auto paint = [=](cairo_t* cr, int picture) {
    label(cr, text, {-112, 0}, entrySize, letterColour(picture), Align::left);
    rectangle(cr, {38, -13, 114, 13}, 13);
    fillOutlined(cr, on ? rgb(0x27b583) : rgb(0x5c5878), 2.5);
    // The knob sits at the centre of one round end of the pill: 114 - 13 = 101 when on, 38 + 13 =
    // 51 when off. The caption takes the side left free.
    circle(cr, {on ? 101.0 : 51.0, 0}, 9.5);
    fillOutlined(cr, white, 1.5);
    caption(cr, on ? "ON" : "OFF", {on ? 66.0 : 87.0, 0}, 18, white);
  };
  return {entryBounds, paint, 1};
}

void paintEntryPlate(cairo_t* cr, int picture) {
  const bool lit = picture == 1;
  const Box box = lit ? around(144, 25) : entryPlate;
  leaningBox(cr, box.moved({3, 6}));
  fill(cr, ink.withAlpha(0.45));
  plate(cr, box, lit ? brass : night, lit ? white : mix(brass.shade, night.body, 0.25), lit ? 2.5 : 2);
}

void paintOnlineHighlight(cairo_t* cr) {
  constexpr Box box{-150, -30, 140, 30};
  rectangle(cr, box, 10);
  // The box is laid before the space is stretched, so it keeps its shape while the gradient's
  // circle becomes an ellipse: 290 / 60 widens the radius of 38 to about 184 sideways.
  const Placed stretched(cr, box.centre(), Vec2{box.width() / box.height(), 1});
  setRadial(cr, {}, 38, {{0, rgb(0xff0000)}, {1, rgb(0x000000)}});
  cairo_fill(cr);
}

/// A wing on either side of the entry.
void paintCursor(cairo_t* cr) {
  for (const double side : {-1.0, 1.0}) {
    const Placed placed(cr, {side * 164, 0}, Vec2{side * 0.56, 0.62});
    wing(cr, {white, brass.light, brass.body});
    polygon(cr, {{-24, 7}, {4, -22}, {16, 7}, {4, 36}});
    fillOutlined(cr, red.body, 4);
  }
}

void paintPauseHeading(cairo_t* cr, int picture) {
  // The wings come before the plate, which covers their inner ends.
  for (const double side : {-1.0, 1.0}) {
    const Placed placed(cr, {side * 168, 0}, Vec2{side * 0.95, 0.95});
    wing(cr, {white, blue.light, blue.body});
  }
  plate(cr, around(176, 42), night, brass.body, 3);
  headline(cr, picture == 0 ? "PAUSED" : "OPTIONS", {0, -2}, 64);
}

void paintBackButton(cairo_t* cr) {
  plate(cr, around(58, 21), night, brass.body, 2);
  // Set right of the middle to leave room for the arrow, which two quarter turns point left.
  label(cr, "BACK", {14, 0}, 22, white);
  const Placed placed(cr, {-34, 0}, 0.9);
  pictogram::arrow(cr, brass.body, 2);
}

void paintCongratsExit(cairo_t* cr) {
  // Picture 1 is fixed, so this button has the lit plate at all times.
  paintEntryPlate(cr, 1);
  label(cr, "MAIN MENU", {}, entrySize, white);
}

/// A round sign with the name of the page beside it, on a pill of one length for every page, out to the right end of
/// `socialShape`, that the pointer can press anywhere.
Artwork socialButton(pictogram::Paint sign, std::string_view name) {
  constexpr Vec2 nameAt{31, 0};
  constexpr double nameSize = 19;
  return still({-30, -30, 150, 30}, 1, [=](cairo_t* cr) {
    // The bounds end at 150, so `socialShape` must stop short of that by at least the outline, or
    // the pill is cut off.
    rectangle(cr, {-22, -19, frontend::socialShape.right, 19}, 19);
    fillOutlined(cr, night.body, 2, mix(brass.shade, night.body, 0.25));
    circle(cr, {}, 19);
    fillOutlined(cr, brass.body, 2.5);
    // The smaller disc leaves a brass ring 1.8 units wide.
    circle(cr, {}, 17.2);
    fill(cr, night.body);
    sign(cr, cream);
    caption(cr, name, nameAt, nameSize, cream, Align::left);
  });
}

}  // namespace

void addMenuParts(Catalogue& catalogue) {
  using namespace frontend;
  // The icon has density 2, so its 64 units make 128 pixels before cropping.
  catalogue.insert({
      {&sIcon, still(around(32, 32), 2, emblem)},
      {&sSimpleMatch, entry("SIMPLE MATCH")},
      {&sTournament, entry("TOURNAMENT")},
      {&sLocalVS, entry("LOCAL VS")},
      {&sOnlineVS, entry("ONLINE VS")},
      {&sStore, entry("OPTIONS")},
      {&sCredits, entry("CREDITS")},
      {&sExit2, entry("EXIT")},
      {&sResume, entry("RESUME")},
      {&sControls, entry("CONTROLS")},
      {&sVolumeOn, switchEntry("VOLUME", true)},
      {&sVolumeOff, switchEntry("VOLUME", false)},
      {&sMusicOn, switchEntry("MUSIC", true)},
      {&sMusicOff, switchEntry("MUSIC", false)},
      {&sPauseExit, entry("EXIT")},
      {&sControls2, entry("CONTROLS")},
      {&sSpecials, entry("SPECIALS")},
      {&sBack2, entry("BACK")},
      {&sEntryPlate, {entryBounds, paintEntryPlate, 1}},
      {&sOnlineHighlight, still(entryBounds, 1, paintOnlineHighlight)},
      {&sMenuCursor, still(around(230, 34), 1, paintCursor)},
      {&sPauseHeading, {around(276, 50), paintPauseHeading, 1}},
      {&sBackButton, still(around(68, 26), 1, paintBackButton)},
      {&sCongratsExit, still(entryBounds, 1, paintCongratsExit)},
      {&sTwitter, socialButton(pictogram::speech, "Twitter")},
      {&sInstagram, socialButton(pictogram::picture, "Instagram")},
      {&sTwitch, socialButton(pictogram::broadcast, "Twitch")},
      {&sBlog, socialButton(pictogram::page, "Blog")},
  });
}

}  // namespace art::interface
