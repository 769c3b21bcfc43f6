/*
 * Draws a masked smith with a hammer on his back and returns the costume from faldor(), which
 * ignores its form argument. paintFace isn't used: head() builds head, beard and mask itself, and
 * the mood shows only in the glowing slit. The body is layered from bare skin outward, so that
 * later pieces hide the ends of earlier ones.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The furnace smith.

constexpr Colour skin = rgb(0xc9784e);
constexpr Colour iron = rgb(0x565b70);
constexpr Colour apron = rgb(0x6e3d26);
constexpr Colour heat = rgb(0xff8a2b);

void back(const Figure& f) {
  const Pen hammer = f.trunk.at({-14, -44}, -26);
  hammer.band({{0, 0}, {0, 44}}, rgb(0xb98a55), 1.4, 1.4, 1.6);
  hammer.shape({{-9, -7, sharp}, {7, -6, sharp}, {7, 4, sharp}, {-9, 5, sharp}}, iron);
  hammer.line({{-7.4, -6}, {-7.4, 4}}, heat, 2);
  f.loose(f.trunk, {-10, -8}).band({{0, 0}, {-6, 6}, {-8, 16}}, apron, 1, 1.6, 1.2);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, skin);
  // The straps start at y = -26, below the bib's upper edge at -28, so the bib painted later
  // covers their ends.
  f.trunk.strap({{-2, -26}, {-6, -36}}, apron, 1.3);
  f.trunk.strap({{11, -26}, {8, -36}}, apron, 1.3);
  // The skirt starts at y = -8 of the trunk and spans x from -9 to 11 there, the same as the lower
  // edge of the bib, so the two meet; change one with the other. A give of 0.25 keeps the leather
  // stiff.
  const Pen skirt = f.loose(f.trunk, {2, -8}, 0.25);
  skirt.shape({{-11, 0, sharp}, {9, 0, sharp}, {13, 28, sharp}, {2, 31}, {-10, 29, sharp}}, apron);
  skirt.trim({{-3, 9, sharp}, {7, 9, sharp}, {7, 17}, {-3, 17}}, highlightOf(apron));
  f.trunk.shape({{-4, -28, sharp}, {13, -28, sharp}, {11, -8, sharp}, {-9, -8, sharp}}, apron);
  paintFlame(f.trunk.at({5, -13}, 0, 0.55));
  paintBelt(f, rgb(0x33283a), rgb(0xbfc7d6));
}

void head(const Figure& f) {
  f.head.ball({-2, 0}, 10, 11, skin);
  f.loose(f.head, {-10, -5}).band({{0, 0}, {-7, 1}, {-13, 7}}, rgb(0xc8401f), 1.2, 2.6, 0.4);
  f.head.shape({{-12, -3, sharp}, {-9, -11}, {2, -13}, {2, -4, sharp}}, rgb(0xc8401f));
  f.head.shape({{-3, 6, sharp}, {12, 6, sharp}, {12, 16}, {7, 22, sharp}, {4, 18, sharp}, {0, 20, sharp}},
               rgb(0x33283a));
  f.head.shape(
      {{-4, -14, sharp}, {6, -15.5}, {13, -12, sharp}, {15, -1}, {13.5, 10, sharp}, {6, 12.5, sharp}, {-3, 8, sharp}},
      iron);
  // The slit widens to 2.6 in a shout and narrows to 0.7 in pain, with 1.6 for the rest. When the
  // mood is out it is painted in ink and the bright line is left off, so the glow is gone.
  const double gap = f.mood == Mood::shout ? 2.6 : f.mood == Mood::pain ? 0.7 : 1.6;
  f.head.strap({{-1, -3.4}, {7, -1.4}, {14.4, -3}}, f.mood == Mood::out ? ink : heat, gap);
  if (f.mood != Mood::out) f.head.line({{0, -3.2}, {7, -1.4}, {14, -3}}, lamplight, gap);
  for (const double x : {4.0, 7.0, 10.0}) f.head.line({{x, 4}, {x, 9}}, ink, 1.3);
  f.head.stud({-4, -4}, 2.4, gold);
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  limb.upper.line({{5, -6}, {7.5, -1}, {6, 4}}, shadowOf(shadowOf(skin)), 1);
  // The cuff starts at 0.3 of the 20-long bone, at x = 6, so this glowing ring at about x = 8 lies
  // on the gauntlet just past its rim.
  limb.lower.line({{8, -7}, {8.8, 0}, {8, 7}}, heat, 1.8);
}

// The smith: a worker's hunch, both fists coming over like a hammer on the anvil.
constexpr Manner manner{.sink = 4,
                        .stride = 1.15,
                        .lean = 18,
                        .hunch = 10,
                        .guard = 6,
                        .beats = 1,
                        .bounce = 0.9,
                        .weight = 0.85,
                        .flutter = 0.6,
                        .spread = 0.9,
                        .flight = Flight::charge,
                        .cover = Cover::crossed,
                        .gathering = Gathering::coil,
                        .triumph = Triumph::fistUp,
                        .arrival = Arrival::stamp,
                        .collapse = Collapse::forward,
                        .reel = Reel::slump};
constexpr StrikeSet strikes{Blow::overhand,   Blow::hammer,      Blow::forearmBash, Blow::barge,
                            Blow::groundSlam, Blow::hammerDrop,  Blow::airKnee,     Blow::divingPunch,
                            Blow::plunge,     Blow::flyingBarge, Blow::reelingHook, Blow::flyingPunch};

}  // namespace

Costume faldor(int /*form*/) {
  return {
      .build = {.legs = 0.92,
                .arms = 1.12,
                .trunk = 1.2,
                .breadth = 1.42,
                .head = 1.02,
                .hands = 1.5,
                .feet = 1.2,
                .neck = {4, -8}},
      .school = School::heavy,
      .stance =
          {.lean = 7, .nearHand = {9, 24}, .farHand = {20, 10}, .nearFoot = {-23, 0}, .farFoot = {20, 0}, .splay = 0.8},
      .manner = manner,
      .strikes = strikes,
      .accent = rgb(0xff7a45),
      .arms = {skin, {8.4, 5.6, 6.6, 5}, {rgb(0xb98a55), 0.3, 8, 5.6}, rgb(0xb98a55), arm},
      .legs = {rgb(0x3e3d56), {9, 7, 7, 5}, {iron, 0.45, 7.4, 5.6}, iron},
      .back = back,
      .body = body,
      .head = head};
}

}  // namespace art::figures
