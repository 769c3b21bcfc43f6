/*
 * Draws the admiral's costume in two forms: 0 wears a hat, 1 a crown of bolts. The form is used
 * directly as an index into coats and braids, so it must be 0 or 1, and a third form would need a
 * third entry in both. head() paints face and whiskers for either form, then hands over to crown()
 * or goes on to the hat.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The duellist as storm admiral. His tricorn gives way to a crown of lightning, and his coat turns silver.

constexpr Colour skin = rgb(0xe8c4ae);
constexpr Colour hair = rgb(0x3b3358);
constexpr Colour spark = rgb(0x8fefff);
constexpr Colour boots = rgb(0x2b2840);
constexpr std::array coats{rgb(0x33344c), rgb(0xcdd6e6)};
constexpr std::array braids{gold, rgb(0x49b8f5)};

void back(const Figure& f) {
  paintCoatTails(f, f.form == 0 ? rgb(0x93327f) : rgb(0x3757c4), 44);
  f.loose(f.head, {-6, -4}, 0.8)
      .shape({{2, -7}, {-8, -4}, {-13, 6}, {-22, 13, sharp}, {-14, 15, sharp}, {-17, 23, sharp}, {-4, 18}, {3, 8}},
             f.form == 0 ? hair : white);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, coats[f.form]);
  paintCoatSkirts(f, coats[f.form], braids[f.form], 42);
  f.trunk.trim({{0, -35, sharp}, {11, -35, sharp}, {12, -22}, {9, -7, sharp}, {2, -7, sharp}}, rgb(0xf1ebe4));
  f.trunk.line({{-1, -35}, {-3, -26, sharp}, {1, -8}}, braids[f.form], 2.6);
  f.trunk.strap({{12, -32}, {3, -19}, {-9, -10}}, rgb(0xa8388f), 2.4);
  f.trunk.sparkle({6, -23}, 5, braids[f.form]);
  // Painted after the coat front, whose lower edge at y = -7 lies just below the waist at -9, so
  // the belt crosses it. The collar comes last, to lie over the top of the braid.
  paintBelt(f, boots, braids[f.form]);
  f.trunk.shape({{-11, -45, sharp}, {2, -39}, {13, -43, sharp}, {10, -34}, {4, -32, sharp}, {-8, -34}}, coats[f.form]);
}

void crown(const Figure& f) {
  f.head.halo({0, -17}, 18, spark);
  for (int bolt = -2; bolt <= 2; ++bolt) {
    // Height falls by 0.14 for each step from the middle and flickers by 0.14: the middle bolt
    // runs from 0.96 to 1.24, the outer ones from 0.68 to 0.96. The factor 2 is whole, so the
    // flicker joins up over one unit of phase, and bolt * 0.4 keeps neighbours out of step.
    const double height = 1.1 - 0.14 * std::abs(bolt) + 0.14 * std::sin(2 * pi * (2 * f.flow.phase + bolt * 0.4));
    f.head.at({bolt * 4.6, -11}, bolt * 17)
        .stretched(1, height)
        .trim({{-2.4, 0, sharp},
               {0, -7, sharp},
               {-3, -8, sharp},
               {2, -20, sharp},
               {1, -11, sharp},
               {4, -10, sharp},
               {2, 0, sharp}},
              bolt % 2 == 0 ? rgb(0xf2ffff) : spark);
  }
  // Uses braids[1] outright, as only form 1 wears the crown.
  f.head.strap({{-11, -8}, {1, -10.5}, {11.5, -9.5}}, braids[1], 1.5);
}

void head(const Figure& f) {
  paintFace(f, {.skin = skin, .iris = f.form == 0 ? rgb(0xa03ac0) : spark, .browWeight = 2.1});
  // Form 1 whitens the side hair and the beard; the moustache keeps `hair` in both forms.
  const Colour whiskers = f.form == 0 ? hair : white;
  f.head.shape({{-5, 6, sharp}, {-6.5, -1, sharp}, {-11, -2}, {-9, -11}, {2, -14.5}, {11, -9, sharp}, {-3, -7}},
               whiskers);
  f.head.trim({{3, 11, sharp}, {8.6, 10.6, sharp}, {7.4, 18, sharp}}, whiskers);
  f.head.line({{-1, 4.6}, {2, 6.6}, {7, 5.6, sharp}, {11, 6.4}, {14.5, 4}}, hair, 1.9);
  // Leaves early, because the rest is the hat. Only form 0 gets that far, hence the fixed coats[0]
  // below.
  if (f.form == 1) {
    crown(f);
    return;
  }
  // Painted before the hat, so that the hat covers its root at (-7, -18).
  paintFeather(f.loose(f.head, {-7, -18}, 0.6).stretched(-1.1, 1.3), white);
  f.head.shape({{-11, -12}, {-7, -22}, {5, -23}, {12, -13}}, coats[0]);
  f.head.shape({{-22, -13, sharp},
                {-10, -19},
                {0, -16},
                {10, -7, sharp},
                {16, -17},
                {23, -15, sharp},
                {15, -6},
                {10, -5, sharp},
                {-7, -6}},
               coats[0]);
  f.head.line({{-21, -13}, {-10, -17.8}, {0, -14.8}, {10, -6.4, sharp}, {16, -15.6}, {22, -14.6}}, gold, 2);
  f.head.stud({-7, -12}, 2.2, rgb(0xa8388f));
}

void arm(const Figure& f, const LimbPens& limb) {
  paintEpaulette(limb.upper, braids[f.form]);
}

// The admiral: planted wide, chest out, giving orders with a pointed hand.
constexpr Manner manner{.sink = 3,
                        .stride = 1.45,
                        .lean = -8,
                        .hunch = -8,
                        .sideOn = -0.2,
                        .beats = 1,
                        .bounce = 0.7,
                        .weight = 0.65,
                        .flutter = 1.1,
                        .spread = 1.2,
                        .flight = Flight::glide,
                        .cover = Cover::crossed,
                        .gathering = Gathering::roar,
                        .triumph = Triumph::pointUp,
                        .arrival = Arrival::stamp,
                        .reel = Reel::stagger};
constexpr StrikeSet strikes{Blow::backhandChop, Blow::stamp,       Blow::elbow,    Blow::uppercut,
                            Blow::skywardPalm,  Blow::hammerDrop,  Blow::airPalm,  Blow::jumpKick,
                            Blow::stompDown,    Blow::flyingStamp, Blow::backfist, Blow::flyingPalm};

}  // namespace

// No school is named, so Costume's default, School::boxer, holds. `lift` is 6 in form 0 and 18 in
// form 1. The argument must match the form in the Figure, since coats and braids are picked here
// for the limbs and again while painting.
Costume dravikTKV(int form) {
  return {.build = {.legs = 1.06, .trunk = 1.04, .breadth = 1.05, .head = 1.02},
          .stance = {.hips = {0, 2},
                     .lean = -4,
                     .nearHand = {-1, 24},
                     .farHand = {20, -3},
                     .nearFoot = {-17, 0},
                     .farFoot = {16, 0},
                     .lift = 6.0 + 12 * form},
          .manner = fiercer(manner, form),
          .strikes = strikes,
          .accent = form == 0 ? rgb(0x9d8cff) : spark,
          .arms = {coats[form], {5.4, 4.5, 4.8, 3.8}, {braids[form], 0.6, 6.4, 4.4}, rgb(0xf1ebe4), arm},
          .legs = {form == 0 ? rgb(0xd9d2cc) : rgb(0x3a4270), {7, 5, 5.2, 3.6}, {boots, 0.05, 6.8, 4}, boots},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
