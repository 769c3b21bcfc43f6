#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "art/figures/animation.h"
#include "art/figures/key_poses.h"
#include "art/image.h"
#include "moves/casting.h"
#include "support/artwork.h"
#include "support/play.h"

namespace {

using kinds::FighterSprite;
using kinds::Role;

art::Image pictureOf(const FighterSprite& sprite, int picture, bool airborne = false) {
  art::Artwork artwork = art::findArtwork(sprite).value_or(art::Artwork{});
  if (airborne) artwork.paint = artwork.paintAirborne;
  return art::render(artwork, picture);
}

/// What a picture covers, with x ahead.
engine::Box extentOf(const FighterSprite& sprite, int picture, bool airborne = false) {
  const art::Image image = pictureOf(sprite, picture, airborne);
  const double left = image.left / image.density;
  const double right = (image.left + image.width) / image.density;
  const bool facesRight = core::isDrawnFacingRight(core::infoOf(sprite.look).character);
  return {facesRight ? left : -right, image.top / image.density, facesRight ? right : -left,
          (image.top + image.height) / image.density};
}

TEST(FighterArt, NoKeyPictureIsCutOffByItsBounds) {
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    const engine::Box bounds = art::findArtwork(*sprite).value_or(art::Artwork{}).bounds;
    const bool win = sprite->role == Role::Win;
    for (const bool airborne : {false, win}) {
      const engine::Box box = extentOf(*sprite, win ? sprite->pictures - 1 : sprite->firstKey, airborne);
      EXPECT_TRUE(box.left > bounds.left && box.right < bounds.right && box.top > bounds.top &&
                  box.bottom < bounds.bottom)
          << sprite->name << (airborne ? " in the air" : "") << " covers " << box.left << ", " << box.top << " to "
          << box.right << ", " << box.bottom;
    }
  }
}

TEST(FighterArt, NoThrownOrKnockedOutBodyIsCutOffByItsBounds) {
  // Bodies that spin and roll reach furthest from their middle at pictures after the first, and off the ground.
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    const bool thrown = sprite->role >= Role::Damage2 && sprite->role <= Role::Damage5;
    if (!thrown && sprite->role != Role::Dead && sprite->role != Role::BlockDamage) continue;
    const engine::Box bounds = art::findArtwork(*sprite).value_or(art::Artwork{}).bounds;
    for (int picture = 0; picture < std::min(sprite->pictures, 5); ++picture) {
      for (const bool airborne : {false, art::figures::hasAirborneVariant(*sprite)}) {
        const engine::Box box = extentOf(*sprite, picture, airborne);
        EXPECT_TRUE(box.left > bounds.left && box.right < bounds.right && box.top > bounds.top &&
                    box.bottom < bounds.bottom)
            << sprite->name << " picture " << picture << (airborne ? " in the air" : "") << " covers " << box.left
            << ", " << box.top << " to " << box.right << ", " << box.bottom;
      }
    }
  }
}

TEST(FighterArt, StandingAndFallenFightersRestOnTheFloor) {
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->role != Role::Idle && sprite->role != Role::Dead && sprite->role != Role::Win) continue;
    EXPECT_NEAR(extentOf(*sprite, sprite->pictures - 1).bottom, 67, 2.5) << sprite->name;
  }
}

TEST(FighterArt, AStrikeReachesAsFarAsItsBoxOnEveryPictureThatMakesIt) {
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (!kinds::isMelee(sprite->role)) continue;
    for (int picture = sprite->firstKey; picture <= sprite->lastKey; ++picture) {
      // With its swoosh, no blow goes past the middle of the furthest opponent that the box hits.
      const double reach = extentOf(*sprite, picture).right;
      EXPECT_TRUE(reach >= 55 && reach <= 93) << sprite->name << " picture " << picture << " reaches " << reach;
    }
  }
}

TEST(FighterArt, TheCostumeChangesUnderTheFlash) {
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->role != Role::Transform) continue;
    const auto formAt = [&](int picture) { return core::infoOf(art::figures::shotOf(*sprite, picture).look).form; };
    EXPECT_EQ(formAt(sprite->firstKey), formAt(sprite->firstKey - 1) + 1) << sprite->name;
  }
}

TEST(FighterArt, WhatStandsOnTheFloorIsDrawnOffItInTheAir) {
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->role != Role::Ki && sprite->role != Role::Charge && sprite->role != Role::Damage1 &&
        sprite->role != Role::Dead) {
      continue;
    }
    ASSERT_TRUE(art::figures::hasAirborneVariant(*sprite)) << sprite->name;
    const art::figures::Build& build = art::figures::costumeOf(sprite->look).build;
    for (const bool airborne : {false, true}) {
      const art::figures::Shot shot = art::figures::shotOf(*sprite, 0, airborne);
      EXPECT_EQ(art::figures::fit(shot.pose, build).airborne, airborne) << sprite->name;
    }
  }
}

TEST(FighterArt, AWinnerOffTheGroundStrikesItsOwnPoseInTheAir) {
  for (const FighterSprite* sprite : kinds::allFighterSprites()) {
    if (sprite->role != Role::Win) continue;
    ASSERT_TRUE(art::figures::hasAirborneVariant(*sprite)) << sprite->name;
    const art::figures::Build& build = art::figures::costumeOf(sprite->look).build;
    for (int picture = 0; picture < sprite->pictures; picture += 3) {
      EXPECT_TRUE(art::figures::fit(art::figures::shotOf(*sprite, picture, true).pose, build).airborne)
          << sprite->name << " picture " << picture;
    }
    // On the way into the pose the body may turn over, which reaches furthest from its middle.
    const engine::Box bounds = art::findArtwork(*sprite).value_or(art::Artwork{}).bounds;
    for (int picture = 0; picture < 8; ++picture) {
      const engine::Box box = extentOf(*sprite, picture, true);
      EXPECT_TRUE(box.left > bounds.left && box.right < bounds.right && box.top > bounds.top &&
                  box.bottom < bounds.bottom)
          << sprite->name << " picture " << picture << " covers " << box.left << ", " << box.top << " to " << box.right
          << ", " << box.bottom;
    }
    // Once struck, the arms and the head are the fighter's way of winning, as on the ground.
    const int last = sprite->pictures - 1;
    const art::figures::Pose standing = art::figures::shotOf(*sprite, last).pose;
    const art::figures::Pose aloft = art::figures::shotOf(*sprite, last, true).pose;
    EXPECT_LT(art::figures::length(aloft.nearHand - standing.nearHand), 6) << sprite->name;
    EXPECT_LT(art::figures::length(aloft.farHand - standing.farHand), 6) << sprite->name;
    EXPECT_NEAR(aloft.nod, standing.nod, 4) << sprite->name;
    // The legs are drawn up, so the body reaches no nearer the ceiling than it does standing.
    EXPECT_GE(extentOf(*sprite, last, true).top, extentOf(*sprite, last).top - 1) << sprite->name;
  }
}

TEST(FighterArt, AFighterIsDrawnAirborneWhenItsStepFindsNoGround) {
  support::Casting play(core::Controller::side1, core::Look::Vexa);
  for (const double y : {support::Casting::floorY, 500.0}) {
    play.arrange({800, y}, {1100, support::Casting::floorY});
    engine::Layer layer;
    play.self().draw(layer);
    EXPECT_EQ(std::get<engine::SpriteDraw>(layer.at(0)).airborne, y < support::Casting::floorY) << y;
  }
}

/// The fighters against the walls and under the ceiling, with the view as wide or as tall as it goes: what they show
/// keeps inside it. A thrown or lying body and a victory pose are whole, no figure loses its top, and none leaves the
/// view by more than a little.
TEST(FighterArt, AtTheEdgesOfTheViewFiguresKeepInside) {
  struct Case {
    std::string name;
    std::string setUp;
    std::vector<engine::Key> held;
  };
  using enum engine::Key;
  const std::vector<Case> cases{
      {"knocked back at the left wall", "set p1.x 680; set p2.x 1220; set p1.state PlayerState_Hurt2", {}},
      {"knocked back at the right wall", "set p1.x 1210; set p2.x 668; set p1.state PlayerState_Hurt2", {}},
      {"knocked out at the left wall", "set p1.x 668; set p2.x 1220; key Q down; run 1; key Q up", {}},
      {"knocked out at the right wall", "set p1.x 1220; set p2.x 668; key Q down; run 1; key Q up", {}},
      {"flying at the top left corner",
       "set p1.x 668; set p2.x 1220; set p1.y 480; set p1.state PlayerState_Fly",
       {W, A}},
      {"flying at the top right corner",
       "set p1.x 1220; set p2.x 668; set p1.y 480; set p1.state PlayerState_Fly",
       {W, D}},
      {"winning under the ceiling",
       "set p1.x 700; set p2.x 1220; set p1.y 476; set p1.state PlayerState_Fly; key E down; run 1; key E up",
       {}},
  };
  std::map<std::tuple<const engine::Sprite*, int, bool, engine::Clearance>, engine::Box> covers;
  const auto coverOf = [&](const engine::SpriteDraw& draw) {
    const auto key = std::tuple(draw.sprite, draw.picture, draw.airborne, draw.clearance);
    if (!covers.contains(key)) {
      const art::Image image = art::render(art::asDrawn(support::artworkOf(*draw.sprite), draw), draw.picture);
      // Without the clear pixel that the crop keeps all round.
      const double pixel = 1 / image.density;
      covers[key] = {(image.left + 1) * pixel, (image.top + 1) * pixel, (image.left + image.width - 1) * pixel,
                     (image.top + image.height - 1) * pixel};
    }
    const engine::Box& cover = covers[key];
    const double mirror = draw.scale.x;
    return engine::Box{std::min(cover.left * mirror, cover.right * mirror), cover.top,
                       std::max(cover.left * mirror, cover.right * mirror), cover.bottom}
        .moved(draw.position);
  };

  for (const auto& [left, right] : {std::pair{core::Character::Tescan, core::Character::Gorvath},
                                    {core::Character::Vexa, core::Character::Pemric}}) {
    for (const Case& each : cases) {
      support::Play play;
      play.begin(left, right);
      play.script(each.setUp);
      for (const engine::Key key : each.held) play.hold(key);
      for (int frame = 0; frame < 180 && play.director(); ++frame, play.run()) {
        const engine::View& view = play.world().room().views[0];
        const engine::Box seen = engine::Box{0, 0, view.size.x, view.size.y}.moved(view.position);
        for (const core::Fighter* fighter : {&play.p1(), &play.p2()}) {
          engine::Layer layer;
          fighter->draw(layer);
          const auto& draw = std::get<engine::SpriteDraw>(layer.at(0));
          ASSERT_NE(draw.sprite, nullptr) << each.name << ", frame " << frame;
          const FighterSprite* drawn = kinds::asFighterSprite(*draw.sprite);
          ASSERT_NE(drawn, nullptr) << each.name << ", frame " << frame << ": " << draw.sprite->name;
          const FighterSprite& sprite = *drawn;
          const engine::Box shown = coverOf(draw);
          const double top = seen.top - shown.top;
          const double out =
              std::max({seen.left - shown.left, shown.right - seen.right, top, shown.bottom - seen.bottom});
          const bool whole = (sprite.role >= Role::Damage2 && sprite.role <= Role::Dead) || sprite.role == Role::Win;
          const std::string where = each.name + ", frame " + std::to_string(frame) + ": " + std::string(sprite.name) +
                                    " picture " + std::to_string(draw.picture);
          ASSERT_LE(out, whole ? 0.5 : 24) << where;
          ASSERT_LE(top, 0.5) << where;
        }
      }
    }
  }
}

/// The costume in which the fighter is drawn, frame by frame.
int drawnForm(core::Fighter& fighter) {
  engine::Layer layer;
  fighter.draw(layer);
  if (layer.empty()) return -1;
  const auto& draw = std::get<engine::SpriteDraw>(layer.front());
  if (draw.sprite == nullptr) return -1;
  const FighterSprite* sprite = kinds::asFighterSprite(*draw.sprite);
  return sprite ? core::infoOf(art::figures::shotOf(*sprite, draw.picture).look).form : -1;
}

TEST(FighterArt, ATransformationChangesTheCostumeOnceAndForAll) {
  support::forEveryLook(support::allControllers, [](core::Controller controller, const core::LookInfo& look) {
    if (look.form == core::formMaxOf(look.character)) return;
    support::Casting play(controller, look.look);
    core::Fighter& caster = play.self();
    play.enter(caster.moves.transform);
    std::vector<int> forms;
    for (int frame = 0; frame < 400 && caster.form == look.form; ++frame, play.run())
      forms.push_back(drawnForm(caster));
    ASSERT_EQ(caster.form, look.form + 1);
    // The frame in which the form grows, and the next one, which shows the new form's own pose.
    forms.push_back(drawnForm(caster));
    play.run();
    forms.push_back(drawnForm(caster));
    std::erase(forms, -1);
    std::vector<int> changes;
    std::ranges::unique_copy(forms, std::back_inserter(changes));
    EXPECT_EQ(changes, (std::vector{look.form, look.form + 1})) << caster.kind().name;
  });
}

/// Where a picture is solid, with x ahead, at one pixel to the unit.
std::set<std::pair<int, int>> silhouetteOf(const FighterSprite& sprite, int picture) {
  const art::Image image = pictureOf(sprite, picture);
  const int ahead = core::isDrawnFacingRight(core::infoOf(sprite.look).character) ? 1 : -1;
  std::set<std::pair<int, int>> solid;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[y * image.width + x] >> 24 < 128) continue;
      solid.emplace(static_cast<int>(std::floor((image.left + x) / image.density)) * ahead,
                    static_cast<int>(std::floor((image.top + y) / image.density)));
    }
  }
  return solid;
}

/// The share of either outline that the other does not cover.
double unlikeness(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
  std::vector<std::pair<int, int>> shared;
  std::ranges::set_intersection(a, b, std::back_inserter(shared));
  return 1 - static_cast<double>(shared.size()) / static_cast<double>(a.size() + b.size() - shared.size());
}

TEST(FighterArt, NoTwoFightersMoveAlikeEvenInSilhouette) {
  // Each pose at a moment after it has begun: a stance, a walk, a flight, a guard, a hit, a blow, a win; the body
  // thrown by a heavy blow, the guard knocked back, and the first moment of a knock-out, before all lie alike.
  for (const Role role : {Role::Idle, Role::Fly, Role::Up, Role::Block, Role::Charge, Role::Damage1, Role::Ki,
                          Role::Combo1Attack1, Role::Combo2Attack1, Role::Combo3Attack1, Role::Win, Role::Damage2,
                          Role::Damage3, Role::Damage4, Role::Damage5, Role::BlockDamage, Role::Dead}) {
    const bool hurt = (role >= Role::Damage2 && role <= Role::Dead) || role == Role::BlockDamage;
    std::vector<std::pair<const FighterSprite*, std::set<std::pair<int, int>>>> shown;
    for (const FighterSprite* sprite : kinds::allFighterSprites()) {
      if (sprite->role != role || core::infoOf(sprite->look).form != 0) continue;
      const bool strike = kinds::isMelee(role);
      shown.emplace_back(sprite, silhouetteOf(*sprite, role == Role::Win    ? sprite->pictures - 1
                                                       : role == Role::Dead ? 0
                                                       : strike             ? sprite->firstKey
                                                                            : sprite->pictures / 3));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const double apart = unlikeness(shown[i].second, shown[j].second);
        // One set of keyframes under eighteen costumes gave pairs as close as 0.15, and a fifth of them under 0.3.
        // Under heavy blows, when everybody was thrown alike, pairs came as close as 0.18.
        EXPECT_GT(apart, hurt ? 0.28 : 0.22) << shown[i].first->name << " and " << shown[j].first->name;
      }
    }
  }
}

/// A beam caster moved to keep inside the view, away from a wall behind it, leaves its hands where the beam starts: the
/// arms bend, and the fists still lead the picture as far as before, facing either way.
TEST(FighterArt, ABeamCasterKeptInsideTheViewKeepsItsHandsWhereTheBeamStarts) {
  for (const core::Look look : {core::Look::Tavlo, core::Look::Vexa}) {
    const auto sprites = kinds::allFighterSprites();
    const auto found = std::ranges::find_if(
        sprites, [&](const FighterSprite* each) { return each->look == look && each->role == Role::Special2; });
    ASSERT_TRUE(found != sprites.end() && (*found)->delivery == moves::Delivery::beam) << static_cast<int>(look);
    const FighterSprite& sprite = **found;
    const int picture = sprite.firstKey + 1;
    const art::Artwork artwork = support::artworkOf(sprite);
    const art::Image plain = art::render(artwork, picture);
    const bool facesRight = core::isDrawnFacingRight(core::infoOf(look).character);
    const auto reach = [&](const art::Image& image) {
      return (facesRight ? image.left + image.width : -image.left) / image.density;
    };
    // The wall two steps nearer the sprite's origin than the back of the picture reaches.
    const int back = static_cast<int>((facesRight ? -plain.left : plain.left + plain.width) / plain.density /
                                      engine::Clearance::step) -
                     2;
    const engine::Clearance clearance = facesRight ? engine::Clearance{.left = back} : engine::Clearance{.right = back};
    const art::Image kept =
        art::render(art::asDrawn(artwork, {.sprite = &sprite, .picture = picture, .clearance = clearance}), picture);
    // How far the back of the picture is moved off the wall.
    const double moved =
        (facesRight ? kept.left - plain.left : plain.left + plain.width - kept.left - kept.width) / plain.density;
    EXPECT_GT(moved, 8) << sprite.name << ": the body is not moved off the wall";
    EXPECT_NEAR(reach(kept), reach(plain), 4) << sprite.name << ": the hands are not where the beam starts";
  }
}

TEST(FighterArt, EveryFighterThrowsTwelveDifferentBlows) {
  for (const core::LookInfo& look : core::looks) {
    const art::figures::StrikeSet& blows = art::figures::costumeOf(look.look).strikes;
    EXPECT_EQ(std::set(blows.begin(), blows.end()).size(), blows.size()) << look.spritePrefix;
  }
}

TEST(FighterArt, EveryWayOfReelingBobsAndWhirlsAtEveryTempo) {
  using art::figures::Reel;
  const auto range = [](const std::vector<double>& values) {
    return std::ranges::max(values) - std::ranges::min(values);
  };
  for (int reel = 0; reel <= static_cast<int>(Reel::last); ++reel) {
    const art::figures::keys::Reeling& way = art::figures::keys::reelings[static_cast<Reel>(reel)];
    for (const int ticks : {0, 4}) {
      const art::figures::Manner manner{.ticks = ticks, .reel = static_cast<Reel>(reel)};
      std::vector<double> heights;
      std::vector<double> twists;
      for (int picture = 0; picture < 4; ++picture) {
        const art::figures::Pose pose = art::figures::reeling({}, picture, manner);
        heights.push_back(pose.hips.y);
        twists.push_back(pose.twist);
      }
      EXPECT_EQ(range(heights) > 1, way.bob != 0) << "reel " << reel << " at " << ticks << " ticks";
      EXPECT_EQ(range(twists) > 0.1, way.whirl != 0) << "reel " << reel << " at " << ticks << " ticks";
    }
  }
}

}  // namespace
