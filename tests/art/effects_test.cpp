/*
 * Renders effect artwork picture by picture to measure its bounds and its opacity, then plays beam
 * specials in a simulated fight to see whether the ray holds together. For a beam, a casting is
 * run to the release, the world is drawn through a compositor that knows only effects, and pixels
 * are sampled from the hands toward the head. The same casting is advanced between samples, so
 * later checks depend on the frames already run. The picture checks need no fight and work from
 * the sprite tables alone.
 */
#include "art/effects/effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/figures/animation.h"
#include "art/image.h"
#include "core/sprites.h"
#include "moves/casting.h"
#include "moves/special.h"
#include "support/artwork.h"
#include "support/picture.h"

namespace {

using engine::Sprite;
using engine::Vec2;

std::vector<const Sprite*> allEffects() {
  std::vector<const Sprite*> sprites(core::fightSprites.begin(), core::fightSprites.end());
  sprites.insert(sprites.end(), moves::specialSprites.begin(), moves::specialSprites.end());
  return sprites;
}

engine::Box extent(const art::Image& image) {
  // Image edges are in pixels, and dividing by the density turns them into the units of the
  // artwork's bounds: a left edge of -20 at density 2 lies at -10.
  const Vec2 corner = Vec2{1.0 * image.left, 1.0 * image.top} * (1 / image.density);
  return engine::Box{0, 0, image.width / image.density, image.height / image.density}.moved(corner);
}

TEST(Effects, EveryPictureIsPaintedAndNoneIsCutOffByItsBounds) {
  for (const Sprite* sprite : allEffects()) {
    const art::Artwork artwork = support::artworkOf(*sprite);
    const bool runsOnIntoItsNeighbours = sprite->name.starts_with("sTrail");
    // Sprites of this name get no extra room sideways, so for them only overflow at the top and
    // bottom can show up.
    const double across = runsOnIntoItsNeighbours ? 0 : 40;
    const engine::Box& bounds = artwork.bounds;
    art::Artwork roomy = artwork;
    // The margin gives stray paint somewhere to land. Rendered within the bounds under test,
    // overflow would be cut away and could not be measured.
    roomy.bounds = {bounds.left - across, bounds.top - 40, bounds.right + across, bounds.bottom + 40};
    for (int picture = 0; picture < sprite->pictures; ++picture) {
      const art::Image image = art::render(roomy, picture);
      const engine::Box painted = extent(image);
      EXPECT_FALSE(image.pixels.empty()) << sprite->name << " " << picture;
      // The largest overhang of the four sides decides. It may be one pixel, which is 0.5 units at
      // density 2.
      EXPECT_LE(std::max({bounds.left - painted.left, bounds.top - painted.top, painted.right - bounds.right,
                          painted.bottom - bounds.bottom}),
                1 / image.density)  // The clear pixel that is kept around a picture.
          << sprite->name << " " << picture << " covers " << painted.left << ", " << painted.top << " to "
          << painted.right << ", " << painted.bottom;
    }
  }
}

TEST(Effects, AurasAndFlashesLeaveTheFightersVisible) {
  for (const Sprite* sprite : allEffects()) {
    const bool flash = sprite == &core::sFlash || sprite == &core::sFlash2;
    // Picks the two flashes, which are recognised by address, and sprites with "Charge" in their
    // name except the spark.
    if (!flash && (sprite->name.find("Charge") == std::string_view::npos || sprite == &moves::sChargeSpark)) continue;
    art::Artwork artwork = support::artworkOf(*sprite);
    // Auras are judged only over this box of 56 by 116 units, so clear space further out cannot
    // thin the average. Flashes keep their own bounds.
    if (!flash) artwork.bounds = {-28, -50, 28, 66};
    for (int picture = 0; picture < sprite->pictures; ++picture) {
      const art::Image image = art::render(artwork, picture);
      double opacity = 0;
      // Alpha is the top byte, so a solid pixel adds 1 and a clear one 0. An image with 30 of 100
      // pixels solid averages 0.30 and passes.
      for (const std::uint32_t pixel : image.pixels) opacity += (pixel >> 24) / 255.0;
      EXPECT_LT(opacity / static_cast<double>(image.pixels.size()), 0.35) << sprite->name << " " << picture;
    }
  }
}

const engine::Instance& beamOriginOf(support::Casting& play) {
  const engine::Instance* origin = play.world().first(play.self().side.beamOrigin);
  if (origin == nullptr) throw std::runtime_error("the caster has no beam origin");
  return *origin;
}

/// How far from the hands the beam first fails to shine, if it does so short of its head and of the picture's edge.
std::optional<int> findGap(support::Casting& play, render::Compositor& compositor, const engine::Instance& head) {
  constexpr int radius = 300;
  const Vec2 hands = beamOriginOf(play).position();
  engine::DrawList list;
  play.world().draw(list);
  // One unit becomes one pixel, with the hands at the middle of the 600 by 600 picture, at (300,
  // 300).
  list.view = engine::Box{-radius, -radius, radius, radius}.moved(hands);
  list.viewAngle = 0;
  list.overlay.clear();
  support::Picture picture({2 * radius, 2 * radius});
  compositor.draw(list, picture.frame());

  // The unit vector of flight. The head must be moving, since a zero velocity has no direction to
  // divide out.
  const Vec2 forward = head.velocity * (1 / std::hypot(head.velocity.x, head.velocity.y));
  const double length = std::hypot(head.x - hands.x, head.y - hands.y);
  // Stopping at 290 keeps the samples within the picture when the head is further away than its
  // edge.
  for (int out = 0; out < std::min<double>(length, radius - 10); ++out) {
    // Measured back from the head along its flight: at out = 0 the point lies the full length
    // behind the head, which is the picture's middle if the beam flies straight from the hands.
    const Vec2 at = head.position() - forward * (length - out) - hands + Vec2{radius, radius};
    const render::Pixel pixel = picture.pixels[std::lround(at.y) * 2 * radius + std::lround(at.x)];
    // Red, green and blue together must reach 360, an average of 120 each. A pixel of 200, 100 and
    // 50 sums to 350 and counts as a gap.
    if ((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff) < 360) return out;
  }
  return std::nullopt;
}

/// From the caster's wrists, as they are painted, to where the beam's flare is drawn.
double flareDistance(support::Casting& play, int direction) {
  const kinds::FighterSprite* sprite = kinds::asFighterSprite(*play.self().sprite);
  if (sprite == nullptr) throw std::runtime_error("the caster is not shown");
  const art::figures::Shot shot = art::figures::shotOf(*sprite, 0);
  const art::figures::Skeleton body = fit(shot.pose, art::figures::costumeOf(shot.look).build);
  const Vec2 wrists = art::mix(body.nearArm.end, body.farArm.end, 0.5);
  engine::Layer layer;
  beamOriginOf(play).draw(layer);
  // Taken relative to the caster, because the fitted skeleton is laid out around the figure's own
  // origin.
  const Vec2 flare = std::get<engine::SpriteDraw>(layer.at(0)).position - play.self().position();
  // The skeleton has x ahead, so it is mirrored to match the world: with a direction of -1, wrists
  // at 30 are compared at -30.
  return std::hypot(flare.x - wrists.x * direction, flare.y - wrists.y);
}

void expectUnbrokenBeam(const moves::SpecialRow& row, int direction, render::Compositor& compositor) {
  SCOPED_TRACE(testing::Message() << row.routine.name << " toward " << direction);
  support::Casting play(row.routine);
  play.arrange({944, 560}, {944.0 + 200 * direction, 704});
  play.enter(row.routine.index);
  ASSERT_GE(play.runOutState(), 0);
  // Specials are counted from 1 and the projectiles from 0, so special 2 looks in entry 1. The
  // head exists only after the casting has run to its release.
  const engine::Instance* head =
      play.world().first(play.self().side.projectiles[row.routine.special() - 1].flying(direction));
  ASSERT_NE(head, nullptr);
  // At the release, in flight, and with the head far outside the room.
  for (const int frames : {0, 13, 150}) {
    // The runs add up: the beam is examined 0, 13 and 163 frames after the release.
    play.run(frames);
    EXPECT_EQ(findGap(play, compositor, *head), std::nullopt) << frames << " frames on";
  }
  EXPECT_LT(flareDistance(play, direction), 30) << "the fingers do not reach the flare";
}

TEST(Effects, EveryBeamIsOneUnbrokenRayFromTheHands) {
  const art::Artwork nothing{.bounds = {0, 0, 1, 1}, .paint = [](cairo_t*, int) {}};
  render::Compositor effectsAlone([&](const Sprite& sprite) {
    // Sprites without width, or unknown to the effects, paint nothing. Fighters and scenery
    // therefore cannot brighten a gap in the beam.
    return std::optional(sprite.shape.width() > 0 ? art::effects::findArtwork(sprite).value_or(nothing) : nothing);
  });
  for (const auto table : {moves::side1Specials(), moves::side2Specials(), moves::computerSpecials()}) {
    for (const moves::SpecialRow& row : table) {
      if (row.delivery != moves::Delivery::beam) continue;
      for (const int direction : {core::left, core::right}) expectUnbrokenBeam(row, direction, effectsAlone);
    }
  }
}

}  // namespace
