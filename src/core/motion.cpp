#include "core/motion.h"

#include <cmath>

#include "core/fighter.h"

namespace core {
namespace {

using engine::Box;
using engine::Vec2;

/// A fighter moving across stops this far short of what is in its way.
constexpr double sideMargin = 5;
constexpr double nearWall = 100;
constexpr double slideStep = 0.5;

/// Steps a pixel at a time until the body, moved by `probe`, is blocked. The bound matters: a body that already
/// overlaps by less than a pixel on the side it is leaving would never find its contact.
template <class Blocks>
void stepUntilBlocked(Fighter& self, Vec2 step, Vec2 probe, double speed, Blocks blocks) {
  for (int steps = static_cast<int>(std::ceil(std::abs(speed))); steps > 0 && !blocks(self.body(probe)); --steps) {
    self.place(self.position() + step);
  }
}

template <class Blocks>
void stopAcross(Fighter& self, Blocks blocks) {
  const double direction = engine::sign(self.xspeed);
  if (!blocks(self.body({self.xspeed + sideMargin * direction, 0}))) return;
  stepUntilBlocked(self, {direction, 0}, {sideMargin * direction, 0}, self.xspeed, blocks);
  self.xspeed = 0;
}

auto blockedByOpponent(const Fighter& self) {
  return [opponent = self.opponent().body()](const Box& box) { return overlaps(box, opponent); };
}

}  // namespace

void applySpeeds(Fighter& self) {
  stopAcross(self, touchesWall);
  stopAcross(self, blockedByOpponent(self));
  self.x += self.xspeed;

  meetOpponentVertically(self);
  if (touchesWall(self.body({0, self.yspeed}))) {
    const Vec2 step{0, static_cast<double>(engine::sign(self.yspeed))};
    stepUntilBlocked(self, step, step, self.yspeed, touchesWall);
    self.yspeed = 0;
  }
  self.y += self.yspeed;
}

void meetOpponentVertically(Fighter& self) {
  const auto blocks = blockedByOpponent(self);
  if (!blocks(self.body({0, self.yspeed}))) return;

  const Vec2 step{0, static_cast<double>(engine::sign(self.yspeed))};
  stepUntilBlocked(self, step, step, self.yspeed, blocks);

  double slide = 0;
  for (const int wall : {right, left}) {
    if (!touchesWall(self.body({slide + wall * nearWall, 0}))) continue;
    while (blocks(self.body({slide, step.y}))) slide -= wall * slideStep;
  }
  self.place({self.x + slide - self.lastSpeed, self.y});
  self.yspeed = 0;
}

void teleportPastOpponent(Fighter& self, int direction, double gap) {
  const double opponentX = self.opponent().x;
  const bool wallBehind = touchesWall(bodyBox.moved({opponentX + direction * nearWall, self.y}));
  self.place({opponentX + (wallBehind ? -direction : direction) * gap, self.y});
}

}  // namespace core
