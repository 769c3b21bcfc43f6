#include "framing.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <sstream>

#include "art/artwork.h"
#include "art/image.h"
#include "core/fighter.h"
#include "kinds/sprites.h"
#include "render/placement.h"
#include "watchdog.h"

namespace soak {
namespace {

using kinds::Role;

/// No figure leaves the view by more than this.
constexpr double mostOutside = 24;
/// A picture's edge is found to the pixel, half a unit.
constexpr double pixel = 0.5;

bool inside(const engine::Box& inner, const engine::Box& outer) {
  return engine::atLeast(inner.left, outer.left) && engine::atMost(inner.right, outer.right) &&
         engine::atLeast(inner.top, outer.top) && engine::atMost(inner.bottom, outer.bottom);
}

/// Where the view is placed; the screen shake only trembles about it.
engine::Box seenBy(const engine::View& view) {
  return engine::Box{0, 0, view.size.x, view.size.y}.moved(view.position);
}

/// What a picture covers about its sprite's origin, as the renderer paints it: cropped to what is not transparent,
/// with one clear pixel all round.
engine::Box paintedCover(const engine::SpriteDraw& draw) {
  std::optional<art::Artwork> artwork = art::findArtwork(*draw.sprite);
  if (!artwork) return {};
  const art::Image image = art::render(art::asDrawn(*std::move(artwork), draw), draw.picture);
  if (image.pixels.empty()) return {};
  const double unit = 1 / image.density;
  return {image.left * unit, image.top * unit, (image.left + image.width) * unit, (image.top + image.height) * unit};
}

using Shown = FramingMeter::Shown;

/// The covers that every run has found so far, shared by the soak's threads.
class SharedCovers {
 public:
  engine::Box find(const Shown& shown, const engine::SpriteDraw& draw) {
    {
      const std::scoped_lock lock(mutex_);
      if (const auto found = covers_.find(shown); found != covers_.end()) return found->second;
    }
    const engine::Box cover = paintedCover(draw);
    const std::scoped_lock lock(mutex_);
    return covers_.emplace(shown, cover).first->second;
  }

 private:
  std::mutex mutex_;
  std::map<Shown, engine::Box> covers_;
};

SharedCovers& sharedCovers() {
  static SharedCovers covers;
  return covers;
}

struct Outside {
  double side = 0;  ///< The most on any side.
  double top = 0;
};

Outside outside(const engine::Box& box, const engine::Box& view) {
  const double top = std::max(view.top - box.top, 0.0);
  return {std::max({view.left - box.left, box.right - view.right, top, box.bottom - view.bottom, 0.0}), top};
}

engine::Box inRoom(const engine::Box& cover, const engine::SpriteDraw& draw) {
  const render::Transform toRoom = render::artworkToLayer(draw);
  const engine::Vec2 first = toRoom({cover.left, cover.top});
  engine::Box room{first.x, first.y, first.x, first.y};
  for (const engine::Vec2 corner : {engine::Vec2{cover.right, cover.top}, engine::Vec2{cover.left, cover.bottom},
                                    engine::Vec2{cover.right, cover.bottom}}) {
    const engine::Vec2 at = toRoom(corner);
    room = {std::min(room.left, at.x), std::min(room.top, at.y), std::max(room.right, at.x),
            std::max(room.bottom, at.y)};
  }
  return room;
}

bool mustBeWhole(Role role) {
  return (role >= Role::Damage2 && role <= Role::Dead) || role == Role::Win;
}

/// A beam caster's hands stay where the game makes the beam, and what they hold may be cut off with it. The rest of the
/// figure, the head with it, moves as far as a picture that did not keep its hands would.
bool castsBeam(const kinds::FighterSprite& sprite) {
  return sprite.delivery == moves::Delivery::beam;
}

}  // namespace

void checkFraming(const core::Director& director) {
  const core::Fight& fight = director.fight;
  if (fight.special != core::CameraMode::fight && fight.special != core::CameraMode::roundIntro) return;

  const engine::View& view = fight.world.room().views[0];
  if (view.size != core::fightViewSize) throw Violation("the fight is seen through a cinematic view");
  const engine::Box seen = seenBy(view);
  for (const core::Fighter* fighter : {fight.player1, fight.player2}) {
    if (!inside(fighter->body(), seen)) throw Violation(std::string(fighter->kind().name) + " is not whole in view");
  }
}

void Overreach::add(const Overreach& other) {
  frames += other.frames;
  framesOver += other.framesOver;
  if (other.worst > worst) {
    worst = other.worst;
    worstPicture = other.worstPicture;
  }
}

std::string Overreach::line() const {
  std::ostringstream out;
  out << "# figures outside view 0: " << framesOver << " of " << frames << " frames over " << allowance << " px, worst "
      << std::lround(std::ceil(worst)) << " px (" << (worstPicture.empty() ? "none" : worstPicture) << ')';
  return out.str();
}

const engine::Box& FramingMeter::paintedOf(const engine::SpriteDraw& draw) {
  const Shown shown{draw.sprite, draw.picture, draw.airborne, draw.clearance};
  auto found = covers_.find(shown);
  if (found == covers_.end()) found = covers_.emplace(shown, sharedCovers().find(shown, draw)).first;
  return found->second;
}

engine::Box FramingMeter::coverOf(const engine::SpriteDraw& draw) {
  // As the renderer picks: a picture that keeps inside the view by itself is the plain one.
  engine::SpriteDraw plain = draw;
  plain.clearance = {};
  engine::Box cover = paintedOf(plain);
  if (!draw.clearance.admits(cover)) cover = paintedOf(draw);
  return inRoom({cover.left + pixel, cover.top + pixel, cover.right - pixel, cover.bottom - pixel}, draw);
}

void FramingMeter::measure(const core::Director& director) {
  const core::Fight& fight = director.fight;
  if (fight.special != core::CameraMode::fight && fight.special != core::CameraMode::roundIntro) return;
  const engine::Box seen = seenBy(fight.world.room().views[0]);
  double frameWorst = 0;
  for (const core::Fighter* fighter : {fight.player1, fight.player2}) {
    engine::Layer layer;
    fighter->draw(layer);
    if (layer.empty()) continue;
    const auto& draw = std::get<engine::SpriteDraw>(layer.front());
    const kinds::FighterSprite* sprite = kinds::asFighterSprite(*draw.sprite);
    if (!sprite || draw.alpha <= 0) continue;
    const Outside by = outside(coverOf(draw), seen);
    const std::string picture =
        std::string(fighter->kind().name) + ", " + std::string(sprite->name) + ", " + std::to_string(draw.picture);
    if (by.side > mostOutside) throw Violation(picture + " leaves the view by " + std::to_string(by.side) + " px");
    if (mustBeWhole(sprite->role) && by.side > pixel) throw Violation(picture + " is not whole in view");
    if (!castsBeam(*sprite) && by.top > pixel) throw Violation(picture + " has its top cut off by the view");
    frameWorst = std::max(frameWorst, by.side);
    if (by.side > overreach_.worst) {
      overreach_.worst = by.side;
      overreach_.worstPicture = picture;
    }
  }
  ++overreach_.frames;
  if (frameWorst > Overreach::allowance) ++overreach_.framesOver;
}

}  // namespace soak
