#include "framing.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <sstream>

#include "art/artwork.h"
#include "art/image.h"
#include "core/fighter.h"
#include "fighters/sprites.h"
#include "render/placement.h"
#include "watchdog.h"

namespace soak {
namespace {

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

/// By how much the box leaves the view on its worst side, or 0.
double outside(const engine::Box& box, const engine::Box& view) {
  return std::max({view.left - box.left, box.right - view.right, view.top - box.top, box.bottom - view.bottom, 0.0});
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

engine::Box FramingMeter::coverOf(const engine::SpriteDraw& draw) {
  const Shown shown{draw.sprite, draw.picture, draw.airborne};
  auto found = covers_.find(shown);
  if (found == covers_.end()) found = covers_.emplace(shown, sharedCovers().find(shown, draw)).first;
  const engine::Box& cover = found->second;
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
    const fighters::FighterSprite* sprite = fighters::asFighterSprite(*draw.sprite);
    if (!sprite || draw.alpha <= 0) continue;
    const double by = outside(coverOf(draw), seen);
    const std::string picture =
        std::string(fighter->kind().name) + ", " + std::string(sprite->name) + ", " + std::to_string(draw.picture);
    frameWorst = std::max(frameWorst, by);
    if (by > overreach_.worst) {
      overreach_.worst = by;
      overreach_.worstPicture =
          std::string(fighter->kind().name) + ", " + std::string(sprite->name) + ", " + std::to_string(draw.picture);
    }
  }
  ++overreach_.frames;
  if (frameWorst > Overreach::allowance) ++overreach_.framesOver;
}

}  // namespace soak
