/*
 * Measures rendered fighter pictures against the geometry of the game: their bounds, the floor,
 * and the reach of a blow. The tests walk the list of fighter sprites, filter it by role, and
 * share one helper that turns a picture into a box with x pointing ahead. The costume test instead
 * asks the animation which look it shows.
 */
#include <gtest/gtest.h>

#include "art/fighters/animation.h"
#include "art/image.h"

namespace {

using fighters::FighterSprite;
using fighters::Role;

/// What a picture covers, with x ahead.
engine::Box extentOf(const FighterSprite& sprite, int picture) {
  const art::Image image = art::render(art::findArtwork(sprite).value_or(art::Artwork{}), picture);
  const double left = image.left / image.density;
  const double right = (image.left + image.width) / image.density;
  const bool facesRight = core::isDrawnFacingRight(core::infoOf(sprite.look).character);
  // For a figure drawn facing left the edges swap and change sign: a picture from -40 to 20
  // becomes -20 to 40, so right is the reach ahead either way.
  return {facesRight ? left : -right, image.top / image.density, facesRight ? right : -left,
          (image.top + image.height) / image.density};
}

TEST(FighterArt, NoKeyPictureIsCutOffByItsBounds) {
  for (const FighterSprite* sprite : fighters::allFighterSprites()) {
    const engine::Box bounds = art::findArtwork(*sprite).value_or(art::Artwork{}).bounds;
    // A win is judged by its last picture, where the pose is complete, other roles by their first
    // key picture.
    const engine::Box box = extentOf(*sprite, sprite->role == Role::Win ? sprite->pictures - 1 : sprite->firstKey);
    EXPECT_TRUE(box.left > bounds.left && box.right < bounds.right && box.top > bounds.top &&
                box.bottom < bounds.bottom)
        << sprite->name << " covers " << box.left << ", " << box.top << " to " << box.right << ", " << box.bottom;
  }
}

TEST(FighterArt, StandingAndFallenFightersRestOnTheFloor) {
  for (const FighterSprite* sprite : fighters::allFighterSprites()) {
    if (sprite->role != Role::Idle && sprite->role != Role::Dead && sprite->role != Role::Win) continue;
    // The lowest edge must lie between 64.5 and 69.5 units below the sprite's origin.
    EXPECT_NEAR(extentOf(*sprite, sprite->pictures - 1).bottom, 67, 2.5) << sprite->name;
  }
}

TEST(FighterArt, AStrikeReachesAsFarAsItsBoxOnEveryPictureThatMakesIt) {
  for (const FighterSprite* sprite : fighters::allFighterSprites()) {
    // Relies on the order of the roles: the combo attacks must stay contiguous between these two.
    if (sprite->role < Role::Combo1Attack1 || sprite->role > Role::Combo3Attack3) continue;
    for (int picture = sprite->firstKey; picture <= sprite->lastKey; ++picture) {
      // With its swoosh, no blow goes past the middle of the furthest opponent that the box hits.
      const double reach = extentOf(*sprite, picture).right;
      EXPECT_TRUE(reach >= 55 && reach <= 93) << sprite->name << " picture " << picture << " reaches " << reach;
    }
  }
}

TEST(FighterArt, TheCostumeChangesUnderTheFlash) {
  for (const FighterSprite* sprite : fighters::allFighterSprites()) {
    if (sprite->role != Role::Transform) continue;
    const auto formAt = [&](int picture) { return core::infoOf(art::figures::shotOf(*sprite, picture).look).form; };
    // The first key picture must already show the next form, and the one before it the old form,
    // so at least one picture has to precede it.
    EXPECT_EQ(formAt(sprite->firstKey), formAt(sprite->firstKey - 1) + 1) << sprite->name;
  }
}

}  // namespace
