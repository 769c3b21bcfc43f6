#include "framing.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <utility>

#include "art/artwork.h"
#include "art/image.h"
#include "art/paint.h"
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
engine::Box paintedCover(const art::Artwork& artwork, int picture) {
  const art::Image image = art::render(artwork, picture);
  if (image.pixels.empty()) return {};
  const double unit = 1 / image.density;
  return {image.left * unit, image.top * unit, (image.left + image.width) * unit, (image.top + image.height) * unit};
}

/// What a painting covers about its sprite's origin, exactly and unbounded.
engine::Box inkOf(const art::Artwork& artwork, int picture) {
  const art::Surface record(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  {
    const art::Canvas canvas(cairo_create(record.get()));
    art::paintPicture(canvas.get(), artwork, picture);
  }
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  cairo_recording_surface_ink_extents(record.get(), &left, &top, &width, &height);
  return {left, top, left + width, top + height};
}

/// How far the picture kept inside the view lies from the plain one. A beam caster's hands stay behind, or are drawn in
/// where its arms cannot reach them, so on each axis the edge that has moved the furthest tells.
engine::Vec2 movedOf(const art::Artwork& artwork, const engine::SpriteDraw& draw) {
  engine::SpriteDraw plain = draw;
  plain.clearance = {};
  const engine::Box from = inkOf(art::asDrawn(artwork, plain), draw.picture);
  const engine::Box to = inkOf(art::asDrawn(artwork, draw), draw.picture);
  const auto furthest = [](double one, double other) { return std::abs(one) >= std::abs(other) ? one : other; };
  return {furthest(to.left - from.left, to.right - from.right), furthest(to.top - from.top, to.bottom - from.bottom)};
}

using Shown = FramingMeter::Shown;
using Painted = FramingMeter::Painted;

Painted painted(const engine::SpriteDraw& draw) {
  const std::optional<art::Artwork> artwork = art::findArtwork(*draw.sprite);
  if (!artwork) return {};
  return {paintedCover(art::asDrawn(*artwork, draw), draw.picture),
          draw.clearance.limited() ? movedOf(*artwork, draw) : engine::Vec2{}};
}

/// The covers that every run has found so far, shared by the soak's threads.
class SharedCovers {
 public:
  Painted find(const Shown& shown, const engine::SpriteDraw& draw) {
    {
      const std::scoped_lock lock(mutex_);
      if (const auto found = covers_.find(shown); found != covers_.end()) return found->second;
    }
    const Painted cover = painted(draw);
    const std::scoped_lock lock(mutex_);
    return covers_.emplace(shown, cover).first->second;
  }

 private:
  std::mutex mutex_;
  std::map<Shown, Painted> covers_;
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

bool isHurt(Role role) {
  return role >= Role::Damage1 && role <= Role::Dead;
}

/// A move in the artwork's units as the draw places it in the room.
engine::Vec2 inRoom(engine::Vec2 move, const engine::SpriteDraw& draw) {
  const render::Transform toRoom = render::artworkToLayer(draw);
  return toRoom(move) - toRoom({0, 0});
}

std::string percent(long long part, long long whole) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << (whole > 0 ? 100.0 * static_cast<double>(part) / whole : 0.0) << '%';
  return out.str();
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

void Displacement::Shares::count(double distance) {
  ++frames;
  if (!engine::greater(distance, 0)) return;
  ++moved;
  for (std::size_t mark = 0; mark < marks.size(); ++mark) {
    if (engine::greater(distance, marks[mark])) ++over[mark];
  }
}

void Displacement::Shares::add(const Shares& other) {
  frames += other.frames;
  moved += other.moved;
  for (std::size_t mark = 0; mark < marks.size(); ++mark) over[mark] += other.over[mark];
}

std::string Displacement::Shares::line(std::string_view what) const {
  std::string out = percent(moved, frames) + " of " + std::to_string(frames) + ' ' + std::string(what);
  for (std::size_t mark = 0; mark < marks.size(); ++mark) {
    out += ", " + percent(over[mark], frames) + " over " + std::to_string(std::lround(marks[mark])) + " px";
  }
  return out;
}

void Displacement::Worst::take(double move, const std::string& shown) {
  if (move <= by) return;
  by = move;
  picture = shown;
}

void Displacement::count(engine::Vec2 by, bool hurting, const std::string& picture) {
  const double distance = std::hypot(by.x, by.y);
  all.count(distance);
  if (hurting) hurt.count(distance);
  sideways.take(std::abs(by.x), picture);
  down.take(by.y, picture);
  up.take(-by.y, picture);
}

void Displacement::add(const Displacement& other) {
  all.add(other.all);
  hurt.add(other.hurt);
  for (auto [worst, theirs] : {std::pair(&sideways, &other.sideways), {&down, &other.down}, {&up, &other.up}}) {
    worst->take(theirs->by, theirs->picture);
  }
}

std::string Displacement::line() const {
  std::string out =
      "# pictures moved off their bodies: " + all.line("fighter frames") + "; " + hurt.line("hurt ones") + "; worst";
  const char* separator = " ";
  for (const auto& [worst, way] : {std::pair(&sideways, "sideways"), {&down, "down"}, {&up, "up"}}) {
    out += std::exchange(separator, ", ") + std::to_string(std::lround(std::ceil(worst->by))) + " px " + way + " (" +
           (worst->picture.empty() ? "none" : worst->picture) + ')';
  }
  return out;
}

const Painted& FramingMeter::paintedOf(const engine::SpriteDraw& draw) {
  const Shown shown{draw.sprite, draw.picture, draw.airborne, draw.clearance};
  auto found = covers_.find(shown);
  if (found == covers_.end()) found = covers_.emplace(shown, sharedCovers().find(shown, draw)).first;
  return found->second;
}

const Painted& FramingMeter::shownOf(const engine::SpriteDraw& draw) {
  // As the renderer picks: a picture that keeps inside the view by itself is the plain one.
  engine::SpriteDraw plain = draw;
  plain.clearance = {};
  const Painted& painted = paintedOf(plain);
  return draw.clearance.admits(painted.cover) ? painted : paintedOf(draw);
}

void FramingMeter::measure(const core::Director& director) {
  const core::Fight& fight = director.fight;
  if (fight.special != core::CameraMode::fight && fight.special != core::CameraMode::roundIntro) return;
  // On the stack: this runs in every frame of the soak.
  std::array<Picture, 2> pictures;
  std::size_t counted = 0;
  for (const core::Fighter* fighter : {fight.player1, fight.player2}) {
    engine::Layer layer;
    fighter->draw(layer);
    if (layer.empty()) continue;
    const auto& draw = std::get<engine::SpriteDraw>(layer.front());
    const kinds::FighterSprite* sprite = kinds::asFighterSprite(*draw.sprite);
    if (!sprite || draw.alpha <= 0) continue;
    const Painted& shown = shownOf(draw);
    const engine::Box& cover = shown.cover;
    pictures[counted++] = {
        .name =
            std::string(fighter->kind().name) + ", " + std::string(sprite->name) + ", " + std::to_string(draw.picture),
        .role = sprite->role,
        .castsBeam = castsBeam(*sprite),
        .cover = inRoom({cover.left + pixel, cover.top + pixel, cover.right - pixel, cover.bottom - pixel}, draw),
        .moved = inRoom(shown.moved, draw)};
  }
  measure(std::span(pictures).first(counted), seenBy(fight.world.room().views[0]));
}

void FramingMeter::measure(std::span<const Picture> pictures, const engine::Box& seen) {
  // Every picture is checked before any is counted, so that a refused frame leaves the counts as they were.
  for (const Picture& picture : pictures) {
    const Outside by = outside(picture.cover, seen);
    if (by.side > mostOutside) throw Violation(picture.name + " leaves the view by " + std::to_string(by.side) + " px");
    if (mustBeWhole(picture.role) && by.side > pixel) throw Violation(picture.name + " is not whole in view");
    if (!picture.castsBeam && by.top > pixel) throw Violation(picture.name + " has its top cut off by the view");
  }
  double frameWorst = 0;
  for (const Picture& picture : pictures) {
    const double by = outside(picture.cover, seen).side;
    displacement_.count(picture.moved, isHurt(picture.role), picture.name);
    frameWorst = std::max(frameWorst, by);
    if (by > overreach_.worst) {
      overreach_.worst = by;
      overreach_.worstPicture = picture.name;
    }
  }
  ++overreach_.frames;
  if (frameWorst > Overreach::allowance) ++overreach_.framesOver;
}

}  // namespace soak
