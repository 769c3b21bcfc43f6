#include "core/hud.h"

#include <algorithm>
#include <cmath>

#include "core/director.h"
#include "core/fighter.h"
#include "core/sprites.h"

namespace core {
namespace {

using engine::Box;
using engine::Colour;
using engine::Layer;
using engine::Vec2;

constexpr Colour dark{0, 0, 0};
constexpr Colour red{255, 68, 48};
constexpr Colour green{66, 244, 167};
/// Each level of ki fills its bar over the colour of the level below.
constexpr std::array<Colour, 4> kiColours{dark, red, Colour{255, 136, 0}, Colour{255, 250, 0}};
constexpr double kiPerLevel = 100;

struct KiPlace {
  Box bar;
  Vec2 digit;
  int trimPicture;
};

struct Panel {
  Box health;
  KiPlace withPad;
  KiPlace withoutPad;  ///< Clear of the touch pad.
  bool fullBarStaysInItsLevel;
  bool showsDigitAboveMaximum;
};

constexpr Panel side1Panel{.health = {15, 15, 265, 30},
                           .withPad = {{62.5, 335, 200, 350}, {30, 332.5}, 1},
                           .withoutPad = {{62.5, 65, 200, 75}, {30, 57.5}, 0},
                           .fullBarStaysInItsLevel = false,
                           .showsDigitAboveMaximum = true};

constexpr Panel side2Panel{.health = {375, 15, 625, 30},
                           .withPad = {{440, 335, 577.5, 350}, {610, 332.5}, 1},
                           .withoutPad = {{440, 65, 577.5, 75}, {610, 57.5}, 0},
                           .fullBarStaysInItsLevel = true,
                           .showsDigitAboveMaximum = false};

Colour blend(Colour from, Colour to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * share)); };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

void drawFrame(Layer& overlay, const Box& box, double width) {
  const double half = width / 2;
  for (const Box& edge :
       {Box{box.left, box.top, box.right, box.top}, Box{box.left, box.bottom, box.right, box.bottom},
        Box{box.left, box.top, box.left, box.bottom}, Box{box.right, box.top, box.right, box.bottom}}) {
    overlay.emplace_back(
        engine::BoxDraw{{edge.left - half, edge.top - half, edge.right + half, edge.bottom + half}, dark});
  }
}

void drawBar(Layer& overlay, const Box& box, double percent, Colour background, Colour empty, Colour full) {
  const double share = std::clamp(percent, 0.0, 100.0) / 100;
  const Box filled{box.left, box.top, box.left + box.width() * share, box.bottom};
  overlay.emplace_back(engine::BoxDraw{box, background});
  drawFrame(overlay, box, 1);
  overlay.emplace_back(engine::BoxDraw{filled, blend(empty, full, share)});
  drawFrame(overlay, filled, 1);
}

void drawKi(Layer& overlay, const Panel& panel, const KiPlace& place, double ki) {
  // A hit can push ki past the maximum until the next step clamps it.
  const bool overflowing = engine::greater(ki, maxKi);
  if (!overflowing) {
    const auto isPast = panel.fullBarStaysInItsLevel ? engine::greater : engine::atLeast;
    const int level = isPast(ki, 2 * kiPerLevel) ? 2 : isPast(ki, kiPerLevel) ? 1 : 0;
    drawBar(overlay, place.bar, ki - level * kiPerLevel, kiColours[level], kiColours[level + 1], kiColours[level + 1]);
    overlay.emplace_back(engine::SpriteDraw{&sKiTrim, place.trimPicture, {place.bar.left, place.bar.top}});
  }
  const int fullLevels = std::min(static_cast<int>((ki + engine::tolerance) / kiPerLevel), 3);
  if (fullLevels > 0 && (!overflowing || panel.showsDigitAboveMaximum)) {
    overlay.emplace_back(engine::SpriteDraw{&sprNumber1, fullLevels - 1, place.digit, {0.4, 0.4}});
  }
}

void drawPanel(Layer& overlay, const Panel& panel, const Fighter& fighter) {
  drawBar(overlay, panel.health, fighter.hp, dark, red, green);
  drawFrame(overlay, panel.health, 3);
  overlay.emplace_back(engine::SpriteDraw{&sHealthTrim, 0, {panel.health.left, panel.health.top}});
  drawKi(overlay, panel, side1Device(fighter.fight.world.input).isPad() ? panel.withPad : panel.withoutPad, fighter.ki);
}

}  // namespace

void drawHud(const Director& director, Layer& overlay) {
  const auto drawBanner = [&](const engine::Sprite& banner) {
    overlay.emplace_back(
        engine::SpriteDraw{.sprite = &banner, .position = {320, 180}, .angle = 1, .alpha = director.transparence});
  };
  const Fight& fight = director.fight;
  if (director.player1Won) drawBanner(sWin);
  if (director.player2Won) drawBanner(sLose);
  if (engine::less(director.transparence, 1)) {
    if (fight.globals.round1) drawBanner(sRound1);
    if (fight.globals.round2) drawBanner(sRound2);
    if (fight.globals.round3) drawBanner(sRound3);
  }
  drawPanel(overlay, side1Panel, *fight.player1);
  drawPanel(overlay, side2Panel, *fight.player2);
}

}  // namespace core
