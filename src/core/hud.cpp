#include "core/hud.h"

#include <algorithm>
#include <array>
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

/// How far the drawn figure reaches out of its body box, as far as most pictures go: hair and raised fists above,
/// elbows, wings and strikes to the sides.
constexpr Box figureReach{-20, -12, 20, 2};
/// How far the trim of a bar reaches out of it.
constexpr Box trimReach{-12, -6, 12, 6};

constexpr Box grown(const Box& box, const Box& by) {
  return {box.left + by.left, box.top + by.top, box.right + by.right, box.bottom + by.bottom};
}
/// A part of the display over a figure fades to this, from when the figure touches it until the figure is `deep`
/// behind it, so that it gives way and comes back smoothly as the figure moves.
constexpr double faint = 0.3;
constexpr double deep = 12;

/// Where the fighters' figures are on the overlay, as the frame shows them.
using Figures = std::array<Box, 2>;

Figures figuresOnOverlay(const Fight& fight) {
  const engine::Room& room = fight.world.room();
  const engine::View* view = room.shownView();
  const Box seen = room.seen().moved(view ? view->shake : Vec2{});
  const Vec2 scale{fight.world.overlaySize.x / seen.width(), fight.world.overlaySize.y / seen.height()};
  const auto onOverlay = [&](const Fighter& fighter) {
    const Box figure = grown(fighter.body(), figureReach);
    return Box{(figure.left - seen.left) * scale.x, (figure.top - seen.top) * scale.y,
               (figure.right - seen.left) * scale.x, (figure.bottom - seen.top) * scale.y};
  };
  return {onOverlay(*fight.player1), onOverlay(*fight.player2)};
}

/// How far the figure lies behind the part: the lesser of the two overlaps, or 0 if they do not overlap.
double depthBehind(const Box& part, const Box& figure) {
  const double across = std::min(part.right, figure.right) - std::max(part.left, figure.left);
  const double down = std::min(part.bottom, figure.bottom) - std::max(part.top, figure.top);
  return std::max(std::min(across, down), 0.0);
}

/// The opacity of a part of the display that covers `part`.
double givingWay(const Box& part, const Figures& figures) {
  double deepest = 0;
  for (const Box& figure : figures) deepest = std::max(deepest, depthBehind(part, figure));
  return 1 - (1 - faint) * std::min(deepest / deep, 1.0);
}

Colour blend(Colour from, Colour to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * share)); };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

void drawFrame(Layer& overlay, const Box& box, double width, double alpha) {
  const double half = width / 2;
  for (const Box& edge :
       {Box{box.left, box.top, box.right, box.top}, Box{box.left, box.bottom, box.right, box.bottom},
        Box{box.left, box.top, box.left, box.bottom}, Box{box.right, box.top, box.right, box.bottom}}) {
    overlay.emplace_back(
        engine::BoxDraw{{edge.left - half, edge.top - half, edge.right + half, edge.bottom + half}, dark, alpha});
  }
}

void drawBar(Layer& overlay, const Box& box, double percent, Colour background, Colour empty, Colour full,
             double alpha) {
  const double share = std::clamp(percent, 0.0, 100.0) / 100;
  const Box filled{box.left, box.top, box.left + box.width() * share, box.bottom};
  overlay.emplace_back(engine::BoxDraw{box, background, alpha});
  drawFrame(overlay, box, 1, alpha);
  overlay.emplace_back(engine::BoxDraw{filled, blend(empty, full, share), alpha});
  drawFrame(overlay, filled, 1, alpha);
}

void drawKi(Layer& overlay, const Panel& panel, const KiPlace& place, double ki, const Figures& figures) {
  // The bar with its trim, and the digit beside it.
  const Box trimmed = grown(place.bar, trimReach);
  constexpr double digitReach = 20;
  const Box covered{std::min(trimmed.left, place.digit.x - digitReach),
                    std::min(trimmed.top, place.digit.y - digitReach), trimmed.right,
                    std::max(trimmed.bottom, place.digit.y + digitReach)};
  const double alpha = givingWay(covered, figures);
  // A hit can push ki past the maximum until the next step clamps it.
  const bool overflowing = engine::greater(ki, maxKi);
  if (!overflowing) {
    const auto isPast = panel.fullBarStaysInItsLevel ? engine::greater : engine::atLeast;
    const int level = isPast(ki, 2 * kiPerLevel) ? 2 : isPast(ki, kiPerLevel) ? 1 : 0;
    drawBar(overlay, place.bar, ki - level * kiPerLevel, kiColours[level], kiColours[level + 1], kiColours[level + 1],
            alpha);
    overlay.emplace_back(
        engine::SpriteDraw{&sKiTrim, place.trimPicture, {place.bar.left, place.bar.top}, {1, 1}, 0, alpha});
  }
  const int fullLevels = std::min(static_cast<int>((ki + engine::tolerance) / kiPerLevel), 3);
  if (fullLevels > 0 && (!overflowing || panel.showsDigitAboveMaximum)) {
    overlay.emplace_back(engine::SpriteDraw{&sprNumber1, fullLevels - 1, place.digit, {0.4, 0.4}, 0, alpha});
  }
}

void drawPanel(Layer& overlay, const Panel& panel, const Fighter& fighter, const Figures& figures) {
  const Box& health = panel.health;
  const double alpha = givingWay(grown(health, trimReach), figures);
  drawBar(overlay, health, fighter.hp, dark, red, green, alpha);
  drawFrame(overlay, health, 3, alpha);
  overlay.emplace_back(engine::SpriteDraw{&sHealthTrim, 0, {health.left, health.top}, {1, 1}, 0, alpha});
  const KiPlace& ki = side1Device(fighter.fight.world.input).isPad() ? panel.withPad : panel.withoutPad;
  drawKi(overlay, panel, ki, fighter.ki, figures);
}

}  // namespace

void drawHud(const Director& director, Layer& overlay) {
  const Fight& fight = director.fight;
  const Figures figures = figuresOnOverlay(fight);
  // A banner says how the round stands: unlike the bars, it never gives way to a figure behind it.
  const auto drawBanner = [&](const engine::Sprite& banner) {
    overlay.emplace_back(engine::SpriteDraw{
        .sprite = &banner, .position = {320, 180}, .angle = 1, .alpha = std::min(director.transparence, 1.0)});
  };
  if (director.player1Won) drawBanner(sWin);
  if (director.player2Won) drawBanner(sLose);
  if (engine::less(director.transparence, 1)) {
    if (fight.globals.round1) drawBanner(sRound1);
    if (fight.globals.round2) drawBanner(sRound2);
    if (fight.globals.round3) drawBanner(sRound3);
  }
  drawPanel(overlay, side1Panel, *fight.player1, figures);
  drawPanel(overlay, side2Panel, *fight.player2, figures);
}

}  // namespace core
