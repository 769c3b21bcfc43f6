/*
 * Works out one picture of a fighter's sprite as a `Shot`: the body's pose, with the look, phase,
 * swoosh and power that go with it. Poses written for everybody stand in tables; `chosen` picks a
 * row by the fighter's `Manner`, helpers such as `carried` and `flailing` bend it to that fighter,
 * and `along` or `blend` moves between the results. `shotOf` sends each role to `strike`, `cast`,
 * `transform` or `plainPose`, then hangs the legs of a floor pose shown in the air. Nothing is
 * kept between calls, so a picture depends on its arguments alone. In a pose x runs forward and y
 * downward, with the floor at 0.
 */
#include "art/fighters/animation.h"

#include <algorithm>

#include "art/fighters/reach.h"

namespace art::figures {
namespace {

using fighters::FighterSprite;
using fighters::Role;
using moves::Delivery;
using enum Grip;
using enum Mood;

// Designated initialisers have to follow the order in which `Pose` declares its fields, and a
// field left out keeps its default there. A written 0, such as `.wrist = 0` or `.splay = 0` in
// later poses, is therefore a deliberate setting and not the same as leaving the field out.
constexpr Pose dash{.hips = {0, 6},
                    .lean = 40,
                    .nod = 8,
                    .nearHand = {-32, 20},
                    .farHand = {16, 12},
                    .nearFoot = {-42, -18},
                    .farFoot = {6, -10},
                    .lift = 52};
// Serves both ways of going backward: `striding` paces it on the floor with feet of its own, while
// `flying` keeps these feet, which at -12 and -6 already count as off the floor.
constexpr Pose retreat{.hips = {-3, 4},
                       .lean = -12,
                       .nearHand = {18, 8},
                       .farHand = {21, -4},
                       .nearFoot = {-8, -12},
                       .farFoot = {27, -6},
                       .lift = -30};
// The near foot at -3 is just high enough: `onFloor` asks for more than -3, so `carried` neither
// widens this stance nor sinks its hips. At -2 it would do both.
constexpr Pose rise{.hips = {0, -2},
                    .lean = 4,
                    .nod = -12,
                    .nearHand = {-14, 28},
                    .farHand = {18, -20},
                    .nearFoot = {-9, -3},
                    .farFoot = {12, -28},
                    .lift = -16};
constexpr Pose fall{.hips = {0, 0},
                    .lean = 8,
                    .nod = 14,
                    .nearHand = {-38, -10},
                    .farHand = {30, -4},
                    .nearFoot = {-14, -16},
                    .farFoot = {13, -5},
                    .nearGrip = open,
                    .farGrip = open,
                    .lift = 64};
constexpr Pose blast{.hips = {2, 6},
                     .lean = 8,
                     .twist = -0.2,
                     .nearHand = {-8, 16},
                     .farHand = {39, 5},
                     .farGrip = palm,
                     .mood = shout,
                     .lift = 30};
// The first row of `covers`. Both hands are above the shoulder line at -9 and -15; `guardHitOf`
// starts from the same pose, so a change here moves the block and its recoil together.
constexpr Pose guard{
    .hips = {-4, 10}, .lean = 12, .twist = 0.55, .nod = 14, .nearHand = {19, -9}, .farHand = {20, -15}, .wrist = -20};
// Shared by the wind-up of a rush, the wind-up of the fourth special, the transformation before
// and after its flash, the dip before a triumph and one of the arrivals. An edit shows in each of
// them.
constexpr Pose crouch{.hips = {0, 15},
                      .lean = 22,
                      .twist = 0.2,
                      .nod = 20,
                      .nearHand = {13, 21},
                      .farHand = {5, 21},
                      .mood = pain,
                      .splay = 1};
// The first row of `gatherings`, so it is seen while charging, before the flash of a
// transformation and, at a share of 0.4, in the wind-up of aimed specials. It is also the flourish
// of the third arrival.
constexpr Pose strain{.hips = {0, 11},
                      .lean = -2,
                      .nod = -8,
                      .nearHand = {-17, 30},
                      .farHand = {22, 26},
                      .nearFoot = {-24, 0},
                      .farFoot = {24, 0},
                      .mood = shout,
                      .lift = 56,
                      .splay = 1};
// The burst that ends a gathering: the fourth special's release, the pose at the flash, and,
// passed through `aloft`, the moment the new form leaves the floor.
constexpr Pose release{.hips = {0, 3},
                       .lean = -10,
                       .nod = -20,
                       .nearHand = {-33, -21},
                       .farHand = {33, -22},
                       .nearFoot = {-24, 0},
                       .farFoot = {24, 0},
                       .nearGrip = open,
                       .farGrip = open,
                       .mood = shout,
                       .lift = 70,
                       .splay = 1};
constexpr Pose kneel{.hips = {-2, 27},
                     .lean = 32,
                     .nod = 28,
                     .nearHand = {8, 36},
                     .farHand = {12, 18},
                     .nearFoot = {-30, 0},
                     .farFoot = {16, 0},
                     .nearGrip = open,
                     .lift = 10,
                     .splay = 0};
constexpr Pose bow{.hips = {-2, 1},
                   .lean = 24,
                   .twist = 0.4,
                   .nod = 26,
                   .nearHand = {17, 14},
                   .farHand = {12, 14},
                   .nearFoot = {-9, 0},
                   .farFoot = {8, 0},
                   .farGrip = palm};
constexpr Pose beckon{.hips = {-2, 2},
                      .lean = -6,
                      .nod = -6,
                      .nearHand = {-2, 25},
                      .farHand = {36, -6},
                      .nearFoot = {-16, 0},
                      .farGrip = open,
                      .mood = glad,
                      .lift = 26};
// Used in two ways: `rushOf` hands it back as it stands, while as the first row of `rises` it goes
// through `carried` and `flailing`. Feet at -4 and -28 keep both uses off the floor.
constexpr Pose skywardPunch{.hips = {0, -4},
                            .lean = -6,
                            .twist = -0.3,
                            .nod = -26,
                            .nearHand = {-14, 24},
                            .farHand = {23, -38},
                            .nearFoot = {-12, -4},
                            .farFoot = {15, -28},
                            .mood = shout,
                            .lift = -10};
// `rushOf` returns this without `carried`, so no fighter's stride, lean or hunch changes the line
// of the punch.
constexpr Pose climbingPunch{.hips = {-6, 4},
                             .lean = 22,
                             .twist = 1,
                             .nod = -14,
                             .nearHand = {37, -17},
                             .farHand = {-22, 18},
                             .nearFoot = {-36, -4},
                             .farFoot = {2, -20},
                             .mood = shout,
                             .lift = 18,
                             .wrist = 0};

// Only the starting point of a light hit. `plainPose` scales its hips, lean and nod by weight,
// mixes in some of the fighter's own way of being thrown, and then lets it ease toward the stance.
constexpr Pose flinch{.hips = {-11, 8},
                      .lean = -20,
                      .nod = -24,
                      .nearHand = {-16, 20},
                      .farHand = {15, 27},
                      .nearFoot = {-26, 0},
                      .farFoot = {14, 0},
                      .nearGrip = open,
                      .farGrip = open,
                      .mood = pain,
                      .lift = -20};
// Which blow each of these answers differs between the pose tables, so all four show a body thrown through the air.
constexpr Pose folded{.hips = {-14, 0},
                      .lean = 38,
                      .nod = 30,
                      .nearHand = {26, 22},
                      .farHand = {32, 12},
                      .nearFoot = {18, -14},
                      .farFoot = {30, -26},
                      .nearGrip = open,
                      .farGrip = open,
                      .mood = pain,
                      .lift = -30};
// Besides its own damage role, this is the shape of a body knocked out in the air, and it lends
// 0.45 of itself to the first picture of a knockout on the ground.
constexpr Pose flung{.hips = {4, 0},
                     .lean = -26,
                     .nod = -34,
                     .nearHand = {-20, 26},
                     .farHand = {32, -8},
                     .nearFoot = {-6, -8},
                     .farFoot = {20, -14},
                     .nearGrip = open,
                     .farGrip = open,
                     .mood = pain,
                     .lift = -14,
                     .spin = -22};
// The spin is where the turning starts, and `reeling` adds to it picture by picture. A more
// negative spin begins further over backward.
constexpr Pose sprawled{.hips = {0, 0},
                        .lean = -12,
                        .nod = -22,
                        .nearHand = {-28, -14},
                        .farHand = {34, -2},
                        .nearFoot = {4, -6},
                        .farFoot = {28, -22},
                        .nearGrip = open,
                        .farGrip = open,
                        .mood = pain,
                        .spin = -52};
// The body starts well past level. With the first row of `reelings`, which takes nothing of its
// own shape and turns -7 a picture, a fighter of weight 0.5 goes from -104 to -125 by picture 3.
constexpr Pose upended{.hips = {0, 0},
                       .lean = 12,
                       .nod = 8,
                       .nearHand = {28, 14},
                       .farHand = {36, 2},
                       .nearFoot = {14, -10},
                       .farFoot = {30, -26},
                       .nearGrip = open,
                       .farGrip = open,
                       .mood = pain,
                       .lift = -30,
                       .spin = -104};
// The first half of the backward collapse. Its near foot stands on the floor, so `carried` applies
// stride and sink here, at half share.
constexpr Pose toppling{.hips = {0, 26},
                        .lean = -56,
                        .nod = -50,
                        .nearHand = {10, 22},
                        .farHand = {28, -14},
                        .nearFoot = {26, 0},
                        .farFoot = {42, -14},
                        .nearGrip = open,
                        .farGrip = open,
                        .mood = pain,
                        .lift = -20};
// The lying half of the backward collapse. `knockedOut` takes it without `carried`, because
// stride, sink and lean belong to a standing body and would shift one that already lies on the
// floor.
constexpr Pose fallen{.hips = {4, 44},
                      .lean = -84,
                      .nod = -78,
                      .nearHand = {34, 2},
                      .farHand = {26, 3},
                      .nearFoot = {52, 0},
                      .farFoot = {40, 0},
                      .nearGrip = open,
                      .farGrip = open,
                      .mood = out,
                      .lift = -24,
                      .wrist = 0,
                      .splay = 0};

// In the orders of `Triumph`, `Arrival`, `Cover`, `Gathering` and `Flight`.

constexpr Pose salute{.hips = {0, 1},
                      .lean = -4,
                      .nod = -6,
                      .nearHand = {-4, 25},
                      .farHand = {13, -27},
                      .nearFoot = {-6, 0},
                      .farFoot = {6, 0},
                      .farGrip = open,
                      .mood = glad,
                      .lift = 10,
                      .splay = 0};
// Serves as the last row of `triumphs` and as the flourish of the fifth arrival.
constexpr Pose spinOut{.hips = {0, 1},
                       .lean = -6,
                       .twist = -1,
                       .nod = -10,
                       .nearHand = {-36, -16},
                       .farHand = {36, -18},
                       .nearFoot = {-2, 0},
                       .farFoot = {-6, -28},
                       .nearGrip = open,
                       .farGrip = open,
                       .mood = glad,
                       .lift = 40};
// The row number is the value of the fighter's `Triumph`, so rows may not be reordered on their
// own. The size is written out: a new enumerator without a row makes `at` throw in `chosen`, and a
// larger size without a new row leaves a default pose at the end without any error.
constexpr std::array<Pose, 10> triumphs{{
    {.hips = {0, 1},
     .lean = -5,
     .nod = -10,
     .nearHand = {-2, 24},
     .farHand = {17, -36},
     .nearFoot = {-15, 0},
     .farFoot = {15, 0},
     .mood = glad,
     .lift = 28,
     .splay = 0.8},
    {.hips = {-2, 1},
     .lean = 34,
     .twist = 0.4,
     .nod = 30,
     .nearHand = {-34, 6},
     .farHand = {10, 12},
     .nearFoot = {-12, 0},
     .farFoot = {10, 0},
     .nearGrip = open,
     .farGrip = palm,
     .mood = glad,
     .lift = 30},
    {.hips = {0, 5},
     .lean = -6,
     .nod = -14,
     .nearHand = {-24, -28},
     .farHand = {22, -22},
     .nearFoot = {-24, 0},
     .farFoot = {24, 0},
     .mood = glad,
     .lift = 16,
     .splay = 1},
    {.hips = {0, 0},
     .twist = 0.2,
     .nod = 8,
     .nearHand = {19, 12},
     .farHand = {13, 9},
     .nearFoot = {-3, 0},
     .farFoot = {3, -22},
     .nearGrip = palm,
     .farGrip = palm,
     .mood = glad,
     .lift = 18},
    {.hips = {0, 0},
     .lean = -4,
     .nod = -8,
     .nearHand = {-32, 20},
     .farHand = {16, -6},
     .nearFoot = {-2, 0},
     .farFoot = {8, -26},
     .farGrip = palm,
     .mood = glad,
     .lift = 24,
     .wrist = 0},
    {.hips = {0, 0},
     .lean = -8,
     .nod = -12,
     .nearHand = {-36, 17},
     .farHand = {26, -30},
     .nearFoot = {-2, 0},
     .farFoot = {4, -22},
     .nearGrip = open,
     .farGrip = open,
     .mood = glad,
     .lift = 26},
    salute,
    {.hips = {-2, 2},
     .lean = -10,
     .nod = -26,
     .nearHand = {-16, 24},
     .farHand = {22, -37},
     .nearFoot = {-12, 0},
     .farFoot = {14, 0},
     .farGrip = open,
     .mood = glad,
     .lift = 20},
    {.hips = {0, 8},
     .lean = -16,
     .nod = -28,
     .nearHand = {12, 22},
     .farHand = {18, 18},
     .nearFoot = {-22, 0},
     .farFoot = {22, 0},
     .nearGrip = open,
     .farGrip = open,
     .mood = glad,
     .lift = 20,
     .splay = 1},
    spinOut,
}};

constexpr Pose raisedKnee{.hips = {0, 2},
                          .lean = -4,
                          .nearHand = {-12, 22},
                          .farHand = {22, 4},
                          .nearFoot = {-14, 0},
                          .farFoot = {16, -32},
                          .mood = shout};
// An entrance is two poses held in turn; the fighter's stance, which `entrance` adds as the last
// key, is not part of the row.
struct Arrivals {
  Pose first;
  Pose flourish;
};
// Three of the six rows end in the same `beckon`, so a change to that pose reaches all three.
constexpr std::array<Arrivals, 6> arrivals{{
    {kneel, beckon},
    {bow, beckon},
    {raisedKnee, strain},
    {salute, beckon},
    {crouch, spinOut},
    {kneel, release},
}};

// Every row is used for four roles: blocking and being hit while blocking, each on the floor and
// in the air. In the air `aloft` replaces the feet, so only the upper body of the row is seen
// there.
constexpr std::array<Pose, 5> covers{{
    guard,
    {.hips = {-4, 10}, .lean = 8, .twist = 0.2, .nod = 12, .nearHand = {23, -5}, .farHand = {13, -11}, .wrist = -20},
    {.hips = {-6, 9},
     .lean = -2,
     .twist = 1,
     .nod = 8,
     .nearHand = {8, -20},
     .farHand = {26, -8},
     .nearFoot = {-24, 0},
     .farFoot = {16, 0},
     .wrist = -20},
    {.hips = {-2, 15},
     .lean = 24,
     .twist = 0.3,
     .nod = 20,
     .nearHand = {20, 8},
     .farHand = {27, 3},
     .nearFoot = {-24, 0},
     .farFoot = {22, 0},
     .splay = 1},
    {.hips = {-4, 8},
     .lean = -4,
     .twist = 0.4,
     .nod = 4,
     .nearHand = {27, -6},
     .farHand = {35, -2},
     .nearGrip = palm,
     .farGrip = palm,
     .wrist = 0},
}};

// `Manner::gathering` indexes this table and `blasts` alike. A row added or moved here needs the
// same change there, or a fighter's charge and ki blast would no longer belong together.
constexpr std::array<Pose, 4> gatherings{{
    strain,
    {.hips = {0, 13},
     .nod = 10,
     .nearHand = {15, 21},
     .farHand = {9, 19},
     .nearFoot = {-22, 0},
     .farFoot = {22, 0},
     .nearGrip = palm,
     .farGrip = palm,
     .lift = 36,
     .splay = 1},
    {.hips = {0, 6},
     .lean = -14,
     .nod = -30,
     .nearHand = {-26, -26},
     .farHand = {24, -30},
     .nearFoot = {-26, 0},
     .farFoot = {26, 0},
     .mood = shout,
     .lift = 64,
     .splay = 1},
    {.hips = {-4, 18},
     .lean = 30,
     .twist = 0.6,
     .nod = 20,
     .nearHand = {-10, 30},
     .farHand = {10, 34},
     .nearFoot = {-26, 0},
     .farFoot = {22, 0},
     .mood = shout,
     .lift = 50,
     .splay = 1},
}};

/// A blast of ki, from the hand at about the same place, in the order of `Gathering`.
constexpr std::array<Pose, 4> blasts{{
    blast,
    {.hips = {0, 8},
     .lean = 4,
     .twist = 0.5,
     .nearHand = {36, 6},
     .farHand = {39, 0},
     .nearGrip = palm,
     .farGrip = palm,
     .mood = shout,
     .lift = 34,
     .wrist = 0},
    {.hips = {5, 9},
     .lean = 18,
     .nod = 6,
     .nearHand = {-30, -10},
     .farHand = {40, 8},
     .nearFoot = {-26, 0},
     .farFoot = {24, 0},
     .nearGrip = open,
     .farGrip = palm,
     .mood = shout,
     .lift = 44},
    {.hips = {0, 14},
     .lean = 20,
     .twist = -0.4,
     .nearHand = {-14, 30},
     .farHand = {38, 12},
     .nearFoot = {-24, 0},
     .farFoot = {24, 0},
     .farGrip = palm,
     .mood = shout,
     .lift = 30,
     .splay = 1},
}};

// One `Flight` value picks the row here and in `hovers`, `falls` and `rises`, so the four tables
// have to grow and be reordered together. In this table every foot is at -12 or higher up, which
// keeps `carried` from treating a flying body as a standing one.
constexpr std::array<Pose, 6> flights{{
    {.hips = {0, 4},
     .lean = 62,
     .nod = -8,
     .nearHand = {-30, 24},
     .farHand = {40, -14},
     .nearFoot = {-46, -24},
     .farFoot = {-36, -30},
     .lift = 64},
    {.hips = {0, 2},
     .lean = 30,
     .nod = -4,
     .nearHand = {-22, 22},
     .farHand = {14, 14},
     .nearFoot = {-32, -16},
     .farFoot = {-22, -24},
     .lift = 58},
    {.hips = {0, 2},
     .lean = 50,
     .nod = -10,
     .nearHand = {-6, 30},
     .farHand = {32, 8},
     .nearFoot = {-42, -20},
     .farFoot = {-34, -32},
     .nearGrip = open,
     .farGrip = open,
     .lift = 40},
    {.hips = {0, 0},
     .lean = 22,
     .nod = -6,
     .nearHand = {-32, -16},
     .farHand = {30, -22},
     .nearFoot = {-22, -14},
     .farFoot = {-8, -28},
     .nearGrip = open,
     .farGrip = open,
     .lift = 44},
    {.hips = {0, 8},
     .lean = 44,
     .twist = 0.6,
     .nod = 16,
     .nearHand = {-10, 30},
     .farHand = {24, 20},
     .nearFoot = {-30, -12},
     .farFoot = {-8, -18},
     .lift = 50},
    {.hips = {0, 6},
     .lean = 36,
     .nod = 6,
     .nearHand = {-30, 16},
     .farHand = {26, 8},
     .nearFoot = {-38, -22},
     .farFoot = {8, -26},
     .lift = 52},
}};

/// Hanging in the air, in the order of `Flight`.
constexpr std::array<Pose, 6> hovers{{
    {.hips = {0, 0},
     .lean = 4,
     .nearHand = {6, 20},
     .farHand = {20, 6},
     .nearFoot = {-6, -6},
     .farFoot = {2, -12},
     .lift = 14},
    {.hips = {0, 0},
     .lean = 2,
     .nod = -4,
     .nearHand = {-22, 18},
     .farHand = {24, 16},
     .nearFoot = {-4, -4},
     .farFoot = {6, -10},
     .nearGrip = open,
     .farGrip = open,
     .lift = 20},
    {.hips = {0, 4},
     .lean = 10,
     .nearHand = {-14, 28},
     .farHand = {26, 24},
     .nearFoot = {-18, -8},
     .farFoot = {14, -16},
     .nearGrip = open,
     .farGrip = open,
     .lift = 24},
    {.hips = {0, -2},
     .lean = 8,
     .nod = -6,
     .nearHand = {-30, -10},
     .farHand = {28, -16},
     .nearFoot = {-16, -10},
     .farFoot = {-4, -26},
     .nearGrip = open,
     .farGrip = open,
     .lift = 30},
    {.hips = {0, 6},
     .lean = 14,
     .nod = 10,
     .nearHand = {10, 28},
     .farHand = {20, 26},
     .nearFoot = {-12, -18},
     .farFoot = {14, -24},
     .lift = 12},
    {.hips = {0, 2},
     .lean = 16,
     .nearHand = {-16, 18},
     .farHand = {22, 8},
     .nearFoot = {-22, -6},
     .farFoot = {14, -26},
     .lift = 22},
}};

/// Coming down, in the order of `Flight`.
constexpr std::array<Pose, 6> falls{{
    fall,
    {.hips = {0, 0},
     .lean = 12,
     .nod = 6,
     .nearHand = {-32, -4},
     .farHand = {32, -8},
     .nearFoot = {-6, -8},
     .farFoot = {6, -14},
     .nearGrip = open,
     .farGrip = open,
     .lift = 56},
    {.hips = {0, 2},
     .lean = 6,
     .nod = 4,
     .nearHand = {-18, 24},
     .farHand = {22, 20},
     .nearFoot = {-16, -12},
     .farFoot = {12, -4},
     .nearGrip = open,
     .farGrip = open,
     .lift = 50},
    {.hips = {0, -2},
     .lean = 4,
     .nod = 8,
     .nearHand = {-28, -28},
     .farHand = {26, -30},
     .nearFoot = {-12, -20},
     .farFoot = {4, -8},
     .nearGrip = open,
     .farGrip = open,
     .lift = 70},
    {.hips = {0, 6},
     .lean = 6,
     .nod = 12,
     .nearHand = {-12, -18},
     .farHand = {16, -24},
     .nearFoot = {-18, -4},
     .farFoot = {16, -4},
     .mood = shout,
     .lift = 60,
     .splay = 1},
    {.hips = {0, 2},
     .lean = 16,
     .nod = 10,
     .nearHand = {-24, 10},
     .farHand = {24, -4},
     .nearFoot = {-22, -20},
     .farFoot = {14, -4},
     .lift = 58},
}};

/// Going down for good, in the order of `Collapse`: falling, then lying.
constexpr std::array<std::array<Pose, 2>, 2> collapses{{
    {toppling, fallen},
    {{{.hips = {6, 26},
       .lean = 56,
       .nod = 50,
       .nearHand = {30, 22},
       .farHand = {34, 10},
       .nearFoot = {-26, 0},
       .farFoot = {-40, -14},
       .nearGrip = open,
       .farGrip = open,
       .mood = pain,
       .lift = 20},
      {.hips = {-4, 44},
       .lean = 84,
       .nod = 80,
       .nearHand = {22, 6},
       .farHand = {30, 4},
       .nearFoot = {-52, 0},
       .farFoot = {-42, 0},
       .nearGrip = open,
       .farGrip = open,
       .mood = out,
       .lift = 24,
       .wrist = 0,
       .splay = 0}}},
}};

/// The guard's give under a blow, at the middle weight.
struct Jolt {
  // A row of `reelings` that names only some of these keeps the defaults for the rest. That is why
  // a guard that should not rock has to say `.rock = 0`: leaving it out would give 17.
  double slide = 8;  ///< Back along the floor.
  // `guardHitOf` subtracts this from the lean. At weight 0.5 the give is 0.9, so the default 17
  // leans the body back by 15.3 degrees.
  double rock = 17;  ///< Of the body, backward; below 0 it leans into the blow.
  double sink = 0;   ///< Of the hips.
  double hop = 0;    ///< The leading foot leaves the floor.
  double twist = 0;  ///< The shoulders turn away.
  double lift = 34;  ///< Of the cloth.
};

/// A way of being thrown by a heavy blow and going down. The motion is counted in pictures of the four-picture loop.
struct Reeling {
  // Left out in the first row, where `own` is 0 and the shared shape is kept.
  Pose thrown;            ///< The body's own shape under the blow, mixed into each of the four ways of being thrown.
  // At 0 the blow's shared shape stands alone; at 1, as in the third row, the fighter's own shape
  // replaces it and the four ways of being thrown differ no more.
  double own = 0.7;       ///< How much of that shape each takes.
  // Grows with the picture number. At -7 and weight 0.5 the added spin runs 0, -7, -14, -21 over
  // the loop.
  double turn = 0;        ///< Degrees of spin a picture: below 0 it goes over backward. Light bodies turn faster.
  bool whole = false;     ///< The turn is the same at every weight, so that the loop comes round whole.
  // Follows a sine over four pictures, so it adds nothing at pictures 0 and 2, this much at 1 and
  // the opposite at 3.
  double rock = 0;        ///< Degrees of spin to and fro.
  double bob = 0;         ///< The hips jolt up every other picture.
  double flap = 0;        ///< The hands beat up and down.
  double whirl = 0;       ///< The body turns about its upright, the arms swinging across.
  // The far hand turns by the full angle one way and the near hand by three quarters of it the
  // other way.
  double wheel = 0;       ///< Degrees the hands turn about their shoulders a picture.
  double kick = 0;        ///< The leading foot rises a picture.
  // Multiplied by 1.4 less the weight. The default gives 0.135 at weight 0.5, which is the share
  // of the toppling pose that comes back for one picture.
  double rebound = 0.15;  ///< How far a knocked-out body comes back up off the floor; a light one further.
  // Draws the far foot in by this share and the near foot by half of it, so that the legs do not
  // close up as one.
  double curl = 0;        ///< Lying, the knees are drawn up.
  double sprawl = 0;      ///< Lying, the arms are flung out past the head.
  Jolt jolt{};
};

/// In the order of `Reel`.
constexpr std::array<Reeling, 12> reelings{{
    {.own = 0, .turn = -7, .wheel = 12, .kick = 3},
    {.thrown = {.hips = {-2, -5},
                .lean = -4,
                .nod = -6,
                .nearHand = {-4, 38},
                .farHand = {4, 38},
                .nearFoot = {-3, -4},
                .farFoot = {4, -5},
                .mood = pain,
                .lift = -10,
                .spin = -38,
                .wrist = 0},
     .own = 0.85,
     .turn = -12,
     .rebound = 0.3,
     .jolt = {.slide = 12, .rock = 0, .lift = 10}},
    {.thrown = {.hips = {-6, -8},
                .lean = 58,
                .nod = 50,
                .nearHand = {14, 26},
                .farHand = {18, 20},
                .nearFoot = {4, -32},
                .farFoot = {10, -36},
                .mood = pain,
                .lift = -10,
                .spin = -30,
                .splay = 0},
     .own = 1,
     .turn = -34,
     .rebound = 0.05,
     .curl = 0.7,
     .jolt = {.slide = 3, .rock = -6, .sink = 6, .lift = 8}},
    {.thrown = {.hips = {-16, -2},
                .lean = 62,
                .nod = 52,
                .nearHand = {20, 32},
                .farHand = {28, 26},
                .nearFoot = {6, -8},
                .farFoot = {18, -14},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = -34},
     .own = 0.75,
     .turn = -2,
     .rock = 7,
     .bob = 3,
     .curl = 0.45,
     .jolt = {.slide = 7, .rock = -14, .sink = 5, .lift = 20}},
    {.thrown = {.hips = {0, -10},
                .lean = 34,
                .nod = 30,
                .nearHand = {10, 26},
                .farHand = {20, 20},
                .nearFoot = {-2, -28},
                .farFoot = {8, -32},
                .mood = pain,
                .lift = 20,
                .splay = 0},
     .own = 0.85,
     .turn = -90,
     .whole = true,
     .curl = 0.3,
     .jolt = {.slide = 12, .rock = 8, .hop = 16, .lift = 40}},
    {.thrown = {.hips = {6, -2},
                .lean = -34,
                .nod = -40,
                .nearHand = {-36, -16},
                .farHand = {30, -28},
                .nearFoot = {-22, -12},
                .farFoot = {-6, -26},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = 90,
                .spin = -12},
     .own = 0.8,
     .turn = -4,
     .rock = 7,
     .flap = 4,
     .sprawl = 1,
     .jolt = {.slide = 9, .rock = 22, .lift = 70}},
    {.thrown = {.hips = {0, -12},
                .lean = 72,
                .nod = 46,
                .nearHand = {-28, -22},
                .farHand = {36, -12},
                .nearFoot = {-40, -28},
                .farFoot = {-24, -40},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = 30},
     .own = 0.85,
     .rock = 6,
     .bob = 9,
     .flap = 6,
     .rebound = 0.5,
     .sprawl = 0.9,
     .jolt = {.slide = 5, .rock = -8, .sink = -7, .lift = 24}},
    {.thrown = {.hips = {-4, -6},
                .lean = -12,
                .nod = -20,
                .nearHand = {-34, -18},
                .farHand = {32, -24},
                .nearFoot = {-10, -14},
                .farFoot = {4, -26},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = 40},
     .own = 0.8,
     .rock = 9,
     .bob = 4,
     .flap = 14,
     .sprawl = 0.8,
     .jolt = {.slide = 10, .rock = 12, .hop = 10, .lift = 50}},
    {.thrown = {.hips = {-4, -4},
                .lean = -6,
                .nod = -12,
                .nearHand = {-36, -10},
                .farHand = {34, -18},
                .nearFoot = {-2, -6},
                .farFoot = {-8, -30},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = 30},
     .own = 0.8,
     .turn = -3,
     .whirl = 0.9,
     .curl = 0.35,
     .sprawl = 0.5,
     .jolt = {.slide = 6, .rock = 8, .twist = -0.8, .lift = 40}},
    {.thrown = {.hips = {-10, -4},
                .lean = -22,
                .nod = -26,
                .nearHand = {-30, -6},
                .farHand = {26, -28},
                .nearFoot = {-16, -4},
                .farFoot = {22, -26},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = 24},
     .own = 0.8,
     .bob = 5,
     .wheel = 40,
     .curl = 0.2,
     .sprawl = 0.3,
     .jolt = {.slide = 13, .rock = 20, .hop = 14, .lift = 30}},
    {.thrown = {.hips = {-6, -2},
                .lean = -10,
                .nod = -14,
                .nearHand = {-22, -26},
                .farHand = {24, -30},
                .nearFoot = {-6, -6},
                .farFoot = {8, -8},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = 50},
     .own = 0.8,
     .turn = -2,
     .rock = 3,
     .bob = 2,
     .flap = 6,
     .rebound = 0.05,
     .sprawl = 0.6,
     .jolt = {.slide = 5, .rock = 10, .lift = 20}},
    {.thrown = {.hips = {8, 14},
                .lean = -30,
                .nod = 16,
                .nearHand = {-6, 38},
                .farHand = {6, 38},
                .nearFoot = {36, -20},
                .farFoot = {44, -26},
                .nearGrip = open,
                .farGrip = open,
                .mood = pain,
                .lift = -20,
                .spin = -8},
     .own = 0.85,
     .turn = -3,
     .bob = 4,
     .rebound = 0.08,
     .curl = 0.55,
     .jolt = {.slide = 6, .rock = 6, .sink = 9, .lift = 14}},
}};

/// Going up, in the order of `Flight`.
constexpr std::array<Pose, 6> rises{{
    skywardPunch,
    {.hips = {0, -2},
     .lean = 2,
     .nod = -16,
     .nearHand = {-26, -22},
     .farHand = {24, -26},
     .nearFoot = {-4, -3},
     .farFoot = {4, -8},
     .nearGrip = open,
     .farGrip = open,
     .lift = -20},
    {.hips = {0, -2},
     .lean = 0,
     .nod = -14,
     .nearHand = {-12, 30},
     .farHand = {10, 32},
     .nearFoot = {-12, -3},
     .farFoot = {10, -14},
     .nearGrip = open,
     .farGrip = open,
     .lift = -24},
    {.hips = {0, -4},
     .lean = -6,
     .nod = -20,
     .nearHand = {-30, -26},
     .farHand = {26, -30},
     .nearFoot = {-14, -20},
     .farFoot = {8, -28},
     .nearGrip = open,
     .farGrip = open,
     .lift = -30},
    {.hips = {0, 4},
     .lean = 12,
     .nod = -4,
     .nearHand = {0, 26},
     .farHand = {22, 18},
     .nearFoot = {-10, -22},
     .farFoot = {14, -30},
     .lift = -10},
    rise,
}};

// Looks up a row by the number behind an enumerator. The order of the table has to match the order
// of the enum, which the compiler cannot check. The result refers into the table passed in, and
// those here are constants that outlast every call.
template <class Choice, class Row, std::size_t count>
const Row& chosen(const std::array<Row, count>& poses, Choice choice) {
  // `at` rather than `[]`, so that an enumerator past the end of the table throws instead of
  // reading beyond it.
  return poses.at(static_cast<std::size_t>(choice));
}

// A moment in a movement. The unit is the caller's choice, a share of the whole or a picture
// number, as long as it matches the time given to `along`.
struct Key {
  double at;
  Pose pose;
};

/// Eases from key to key. Of keys at the same time, the last one holds.
Pose along(std::initializer_list<Key> keys, double time) {
  // Finds the first key that is strictly later than the time. Keys have to be in rising order, and
  // there has to be at least one. Because equal times are skipped, the key before the found one is
  // the last of its moment and the gap divided by below is never 0.
  const Key* next = std::ranges::find_if(keys, [&](const Key& key) { return key.at > time; });
  // Before the first key its pose simply holds, as the last pose does after the last key.
  if (next == keys.begin()) return next->pose;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.pose;
  // The curve starts and ends each stretch at rest: a quarter of the way through, t is 0.25 and
  // the share is 0.0625 * 2.5, about 0.16; halfway it is exactly 0.5. Two keys with the same pose
  // make a pause.
  const double t = (time - previous.at) / (next->at - previous.at);
  return blend(previous.pose, next->pose, t * t * (3 - 2 * t));
}

// Height is negative, so a foot at 0 or -2 stands and one at -3 or -10 does not. The table poses
// rely on this limit to say whether they belong to the floor.
bool onFloor(Vec2 foot) {
  return foot.y > -3;
}

/// A pose written for everybody, as this fighter holds itself. `share` tones the stance down where a blow's line
/// must stay.
Pose carried(Pose pose, const Manner& manner, double share = 1) {
  // Only standing feet are spread or drawn together by the stride. A lifted foot keeps its place,
  // since its position is part of the drawn movement.
  for (Vec2* foot : {&pose.nearFoot, &pose.farFoot}) {
    if (onFloor(*foot)) foot->x *= mix(1.0, manner.stride, share);
  }
  // One standing foot is enough to sink the hips. With both in the air the pose is left at its
  // height, because there is no floor to bend the knees against.
  if (onFloor(pose.nearFoot) || onFloor(pose.farFoot)) pose.hips.y += manner.sink * share;
  pose.lean += manner.lean * share;
  pose.nod += manner.hunch * share;
  pose.twist += manner.sideOn * share;
  // The cloth takes the full flutter whatever the share, as it does not affect where a blow lands.
  // The hands are not touched at all, which is left to `freeHands` and `flailing`.
  pose.lift *= manner.flutter;
  return pose;
}

/// The hands that nothing is using: how high they are kept, and whether one rests behind the back.
Pose freeHands(Pose pose, const Manner& manner) {
  // y runs downward, so a negative guard lifts both hands and a positive one lowers them.
  pose.nearHand.y += manner.guard;
  pose.farHand.y += manner.guard;
  // Comes after the guard height and replaces the near hand outright, so the hand behind the back
  // rests at the same place for every fighter. Callers that pass a `Manner` with just `handBehind`
  // copied over want this step without the fighter's guard height.
  if (manner.handBehind) {
    pose.nearHand = {-9, 27};
    pose.nearGrip = Grip::fist;
  }
  return pose;
}

/// Arms thrown out in a fall or under a blow, wide or close.
Pose flailing(Pose pose, const Manner& manner) {
  // Scales both the reach and the height of the hand, so a spread of 1 changes nothing and a
  // smaller one pulls the arms in along the same direction.
  pose.nearHand = pose.nearHand * manner.spread;
  pose.farHand = pose.farHand * manner.spread;
  return pose;
}

/// A loop's phase as this fighter's rhythm plays it: several beats, perhaps held still between ticks.
double rhythm(double phase, const Manner& manner) {
  // The result counts beats and runs past 1. Callers feed it to sines and turns, where a whole
  // beat is a full circle, so a loop closes when it holds a whole number of beats.
  const double beats = phase * manner.beats;
  // Ticks are steps within one beat. With 2 beats and 4 ticks, phase 0.3 is beat 0.6, which is
  // held at 0.5 until beat 0.75. With no ticks the motion is smooth, and the test also avoids
  // dividing by 0.
  return manner.ticks > 0 ? std::floor(beats * manner.ticks) / manner.ticks : beats;
}

/// The hands follow the body a little late.
Pose breathing(Pose pose, double phase, double depth = 1) {
  // A full sine for each unit of phase. At phase 0.25 and depth 1 the hips are 1.4 lower while the
  // late value is only 0.59, so the far hand has gone down about 1.06. The feet are never moved,
  // so a standing body keeps its footing.
  const double now = depth * std::sin(2 * pi * phase);
  const double late = depth * std::sin(2 * pi * (phase - 0.15));
  pose.hips.y += 1.4 * now;
  pose.lean += 1.2 * late;
  pose.nearHand.y += 1.4 * late;
  pose.farHand.y += 1.8 * late;
  return pose;
}

/// A bounce on the balls of the feet: the body springs while the feet stay put.
Pose bouncing(Pose pose, double phase, const Manner& manner) {
  // The beat is worked out here, so this takes the plain phase of the loop. `breathing` called
  // directly has to be given a phase that has already been through `rhythm`.
  const double beat = rhythm(phase, manner);
  return breathing(pose, beat, manner.bounce);
}

/// Legs that pace the floor, with arms that swing against them. `ahead` is 1 walking forward and -1 backing off.
Pose striding(Pose pose, double phase, const Manner& manner, int ahead) {
  // Quick fighters take two steps in a loop where the others take one.
  const double turn = 2 * pi * rhythm(phase, {.beats = manner.beats > 2 ? 2 : 1, .ticks = manner.ticks});
  // Takes the place of `carried` for a walking body: stride, sink, lean, hunch, side turn and
  // flutter are all applied in this method. Passing the result through `carried` as well would
  // count them twice.
  const double step = 17 * manner.stride;
  // A light body lifts its feet high and a heavy one shuffles: 15 at weight 0, 9 at 0.5 and 3 at
  // 1.
  const double high = 12 * (1.25 - manner.weight);
  // Its sign decides the direction. The near foot is lifted while the sine is above 0, and in that
  // half loop the cosine goes from 1 to -1, carrying the lifted foot forward; with `ahead` at -1
  // the same lifted foot travels backward.
  const double swing = std::cos(turn) * ahead;
  // Assigned, not added, so the feet of the pose passed in do not matter. Clamping the sine at 0
  // keeps this foot on the floor for half the loop while the other is up. The small offsets of -3
  // and 4 keep the feet apart as they pass.
  pose.nearFoot = {-step * swing - 3, -high * std::max(std::sin(turn), 0.0)};
  pose.farFoot = {step * swing + 4, -high * std::max(-std::sin(turn), 0.0)};
  // A heavy body rolls from side to side and sinks between steps; a light one springs.
  pose.hips.y += (2 + 4 * manner.weight) * (1 - std::abs(std::sin(turn))) + manner.sink;
  // The roll runs at twice the speed of the legs, once for each step.
  pose.lean += manner.lean + 3 * manner.weight * std::sin(2 * turn);
  pose.nod += manner.hunch;
  pose.twist += manner.sideOn;
  // When the near foot is behind, `swing` is positive and the near hand goes forward, so arm and
  // leg on one side are opposed. Lighter bodies swing wider: 10.8 at weight 0 against 1.8 at
  // weight 1.
  pose.nearHand.x += 9 * swing * (1.2 - manner.weight);
  pose.farHand.x -= 9 * swing * (1.2 - manner.weight);
  pose.lift *= manner.flutter;
  return pose;
}

/// The legs paddle and the arms swing against them.
Pose gliding(Pose pose, double phase) {
  // The feet go round a flattened circle, 5 to either side and 2.5 up and down, half a turn apart.
  // The far hand moves with the near foot, and so against the far one. The phase should already
  // have been through the fighter's rhythm.
  const Vec2 stride = turned({5, 0}, 360 * phase);
  pose.nearFoot = pose.nearFoot + Vec2{stride.x, stride.y * 0.5};
  pose.farFoot = pose.farFoot - Vec2{stride.x, stride.y * 0.5};
  pose.farHand.x += stride.x * 0.5;
  return breathing(pose, phase);
}

// Lifts a floor pose and gives it hanging legs placed under the hips. Both feet end well above the
// floor limit, so a later `dangling` leaves the pose alone and the lift is not applied twice.
Pose aloft(Pose pose) {
  pose.hips.y -= 7;
  pose.nearFoot = {pose.hips.x - 10, -10};
  pose.farFoot = {pose.hips.x + 12, -22};
  return pose;
}

/// What stands on the floor, taken in the air: the legs hang and the cloth lifts, and the rest stays where it was.
Pose dangling(Pose pose, const Manner& manner) {
  // A pose with both feet up was drawn for the air and is kept as it is. If even one foot stands,
  // both are replaced, so that the legs hang as a pair.
  if (!onFloor(pose.nearFoot) && !onFloor(pose.farFoot)) return pose;
  // Hanging legs with pointed toes; a heavy body draws its knees up.
  const double tuck = 8 + 12 * manner.weight;
  pose.nearFoot = {pose.hips.x - 8 * manner.stride, -tuck};
  pose.farFoot = {pose.hips.x + 8 * manner.stride, -tuck - 7};
  pose.lift += 12;
  return pose;
}

/// Thrown by a blow in the fighter's own way, `picture` pictures in. Clockwork holds every other picture and jerks on.
Pose reeling(Pose pose, int picture, const Manner& manner) {
  const Reeling& way = chosen(reelings, manner.reel);
  // Pictures 0 and 1 both count as 0, and 2 and 3 as 2. For such a fighter the even count leaves
  // out the rock and the bob, and the turn advances in jumps of two pictures.
  const int at = manner.ticks > 0 ? picture - picture % 2 : picture;
  // A weight of 0.5 turns at exactly the written rate, 0 at 1.3 times and 1 at 0.7 times. A way
  // that goes fully round must ignore this: four pictures of -90 make -360 and meet the first
  // picture again, while at 1.3 they would make -468 and the loop would jump.
  const double rate = way.whole ? 1 : 1.3 - 0.6 * manner.weight;
  const double wave = std::sin(at * pi / 2);
  const double up = at % 2 == 0 ? 0 : 1;
  pose.spin += way.turn * at * rate + way.rock * wave;
  pose.hips.y -= way.bob * up;
  // The turning has to come before the flap and the whirl are added, or the straight up-and-down
  // beat of the hands would be turned along with the arms.
  pose.farHand = turned(pose.farHand, -way.wheel * at * rate);
  pose.nearHand = turned(pose.nearHand, 0.75 * way.wheel * at * rate);
  // Down on even pictures and up on odd ones, the reverse beat of the hips' jolt, which comes on
  // the odd ones.
  pose.nearHand.y += way.flap * (1 - 2 * up);
  pose.farHand.y += way.flap * (1 - 2 * up);
  // Goes 1, 0, -1, 0 over the loop, so a whirling body's hands cross from one side to the other,
  // as arms do when a body is seen turning about its upright. Without whirl the hands stay where
  // they are.
  const double across = std::cos(at * pi / 2);
  pose.twist += way.whirl * wave;
  pose.nearHand.x *= mix(1.0, across, way.whirl);
  pose.farHand.x *= mix(1.0, across, way.whirl);
  pose.farFoot.y -= way.kick * at;
  return pose;
}

/// One of the four ways of being thrown, mixed with the fighter's own.
Pose thrown(const Pose& shared, int picture, const Manner& manner) {
  const Reeling& way = chosen(reelings, manner.reel);
  // Both shapes are carried at half share before they are mixed, so the fighter's lean and hunch
  // count the same whatever `own` is. Only the shared shape is spread by `flailing`; the fighter's
  // own was written for its arms.
  const Pose pose = blend(flailing(carried(shared, manner, 0.5), manner), carried(way.thrown, manner, 0.5), way.own);
  return reeling(pose, picture, manner);
}

int offset(Role role, Role first) {
  // Relies on the roles being declared one after another. Inserting a role between a group's first
  // member and its last shifts every index worked out from here.
  return static_cast<int>(role) - static_cast<int>(first);
}

// Reads the costume's strikes by the distance of the role from the first combo attack, so the
// costume has to list them in the order of the roles.
const Strike& blowOf(const Costume& costume, Role role) {
  return strikeOf(costume.strikes.at(offset(role, Role::Combo1Attack1)));
}

/// A blow as this fighter throws it, drawn in to the reach of the move.
Pose contactOf(const Strike& move, const Costume& costume) {
  // A lower share than the wind-up's 0.7, as the struck limb has to stay on the blow's line while
  // the wind-up is free to show more of the fighter.
  Pose pose = carried(move.contact, costume.manner, 0.4);
  // The near hand may go behind the back only when it is not the one that strikes. Only
  // `handBehind` is passed on, so the fighter's guard height does not move the hands off the blow.
  if (move.swoosh.limb != &Skeleton::nearArm) pose = freeHands(pose, {.handBehind = costume.manner.handBehind});
  // Comes last, because every step above can move the striking limb and the reach has to be fitted
  // to the final pose.
  return withinReach(pose, costume);
}

Pose windUpOf(const Strike& move, const Costume& costume) {
  // Follows the same rule for the near hand as `contactOf`, so that the hand does not leap from
  // the back to the front between winding up and striking. The reach is not fitted here, since
  // nothing is hit yet.
  Pose pose = carried(move.windUp, costume.manner, 0.7);
  if (move.swoosh.limb != &Skeleton::nearArm) pose = freeHands(pose, {.handBehind = costume.manner.handBehind});
  return pose;
}

Pose stanceOf(const Costume& costume) {
  // The pose that most movements start from and return to. It is built the same way each time, so
  // separate sprites of one fighter meet without a jump.
  return freeHands(carried(costume.stance, costume.manner), costume.manner);
}

/// The fist goes where this fighter's rush has its effect.
Pose rushOf(const Costume& costume) {
  switch (costume.manner.rush) {
    case Rush::skyward: return skywardPunch;
    case Rush::climbing: return climbingPunch;
    // Leaves the switch and uses the fighter's own combo blow, which unlike the two fixed punches
    // is carried and fitted to the reach.
    case Rush::ownBlow: break;
  }
  return contactOf(blowOf(costume, Role::Combo3Attack2), costume);
}

/// Of a special numbered from 0: down, level or up.
double aimOf(int special) {
  // Gives 40, 0 and -40 degrees for specials 0, 1 and 2. Positive points down, since y runs
  // downward.
  return 40 - 40 * special;
}

/// The wind-up and the release of a special, numbered from 0.
Strike castOf(int special, Delivery delivery, core::Look look) {
  const Costume& costume = costumeOf(look);
  const Manner& manner = costume.manner;
  // The order of these early returns matters: how a special is delivered decides before its number
  // does. A rush or a slash therefore keeps its own poses even as the fourth special, and only the
  // other deliveries reach the aimed poses below.
  if (delivery == Delivery::rush) return {carried(crouch, manner), rushOf(costume), {}};
  if (delivery == Delivery::slash) {
    // Borrows a combo blow for each special. Numbers 1 and 3 share the same one, so four entries
    // are needed to keep the index within the array.
    const Strike& blow = blowOf(costume, std::array{Role::Combo1Attack2, Role::Combo1Attack5, Role::Combo1Attack4,
                                                    Role::Combo1Attack5}[special]);
    return {windUpOf(blow, costume), contactOf(blow, costume), blow.swoosh};
  }
  if (special == 3) return {carried(crouch, manner), carried(release, manner), {}};

  const double aim = aimOf(special);
  // A point 40 out along the aim, from which both the hands' place in the shot and the aiming
  // hand's place in the wind-up are taken, so the two poses point the same way.
  const Vec2 ahead = turned({40, 0}, aim);
  // Body and head follow the aim: pointing down at 40 gives a lean of 22 and a nod of 20, pointing
  // up at -40 gives -6 and -20.
  Pose shot{.hips = {0, 10},
            .lean = 8 + aim * 0.35,
            .twist = 0.7,
            .nod = aim * 0.5,
            .nearHand = ahead + across(ahead) * 0.06,
            .farHand = ahead - across(ahead) * 0.16,
            .nearFoot = {-28, 0},
            .farFoot = {21, 0},
            .nearGrip = palm,
            .farGrip = palm,
            .mood = shout,
            .lift = 50,
            .wrist = 0};
  Pose gather{.hips = {-7, 9},
              .lean = -10,
              .twist = -0.3,
              .nod = aim * 0.3,
              .nearHand = {-24, -24},
              .farHand = ahead * 0.8,
              .nearGrip = open,
              .farGrip = open,
              .lift = 20};
  // The throw ends with the near hand forward and the far hand pulled back, the reverse of its
  // wind-up, where the far hand aims and the near one is behind the head.
  if (delivery == Delivery::thrown) {
    shot.twist = 1;
    shot.nearGrip = open;
    shot.farHand = {-24, 14};
  } else {
    // A beam is drawn back like a bowstring.
    gather.nearHand = {-6, 17};
    gather.farGrip = palm;
  }
  // A beam's line is fitted to the hands afterwards, and a bent body would throw it off.
  shot = carried(shot, manner, delivery == Delivery::beam ? 0.25 : 0.6);
  // The wind-up leans toward the fighter's own way of gathering power; the aiming hand stays where it points.
  Pose own = chosen(gatherings, manner.gathering);
  // Giving both poses the same far hand, grip and nod before the blend means that mixing them
  // cannot move these. The hand keeps pointing along the aim while the rest of the body takes on
  // 0.4 of the fighter's own gathering.
  own.farHand = gather.farHand;
  own.farGrip = gather.farGrip;
  own.nod = gather.nod;
  gather = carried(blend(gather, own, 0.4), manner, 0.8);
  // The special aimed downward is drawn off the floor in both poses, which gives it something to
  // aim down at.
  if (special == 0) return {aloft(gather), aloft(shot), {}};
  return {gather, shot, {}};
}

/// Light fighters snap into a blow and spring back; heavy ones heave it round and let it settle.
void strike(Shot& shot, const FighterSprite& sprite, int picture) {
  // Three stretches: up to `firstKey` the body winds up, from there to `lastKey` it holds the
  // blow, and afterwards it eases back. The pictures are worked out one by one, so these limits
  // have to agree with the sprite's own keys.
  const Costume& costume = costumeOf(sprite.look);
  const Manner& manner = costume.manner;
  const Strike& move = strikeOf(sprite);
  // Roles up to the fifth attack of the first combo start and end in the stance; those after it
  // are fought in the air and use the hover. This depends on the order in which the roles are
  // declared.
  const Pose rest =
      sprite.role <= Role::Combo1Attack5 ? stanceOf(costume) : carried(chosen(hovers, manner.flight), manner);
  if (picture < sprite.firstKey) {
    // With `firstKey` at 3 the shares are 0.5, 0.83 and 1.17. Raised to 0.6 at weight 0 the first
    // becomes 0.66, to 1.6 at weight 1 only 0.33, so a heavy body starts late. The cap of 1.1
    // allows a slight overshoot of the wind-up. A `firstKey` of 0 never gets here, so the division
    // is sound.
    const double share = (picture + 1.5) / sprite.firstKey;
    shot.pose = blend(rest, windUpOf(move, costume), std::min(std::pow(share, 0.6 + manner.weight), 1.1));
    return;
  }
  const int since = std::max(picture - sprite.lastKey, 0);
  // The divisor is at least 2, which avoids dividing by 0 when the blow is the last picture and
  // keeps a single closing picture from springing all the way back. With 8 pictures and `lastKey`
  // at 4, the three left over give a third, two thirds and 1.
  const double recovery = static_cast<double>(since) / std::max(sprite.pictures - sprite.lastKey - 1, 2);
  // At most 0.85 of the way back, so the last picture still shows something of the blow. Heavier
  // bodies use a higher power and stay in the blow longer.
  shot.pose = blend(contactOf(move, costume), rest, std::pow(recovery, 1.4 + 1.6 * manner.weight) * 0.85);
  shot.swoosh = move.swoosh;
  // Full while the blow is held, faint for one picture after it, then gone.
  shot.trail = since == 0 ? 1 : since == 1 ? 0.4 : 0;
}

void cast(Shot& shot, const FighterSprite& sprite, int picture) {
  const Costume& costume = costumeOf(sprite.look);
  // The four specials are followed by their four held versions in the same order, so the remainder
  // gives the same number for both: the first hold is 4 along and comes out as 0.
  const int special = offset(sprite.role, Role::Special1) % 4;
  const Strike move = castOf(special, sprite.delivery, sprite.look);
  // A held special has no wind-up, so all its pictures show the release, whatever `firstKey` says.
  if (sprite.role >= Role::Special1Hold || picture >= sprite.firstKey) {
    const bool beam = sprite.delivery == Delivery::beam;
    // A beam has a fixed muzzle in the sprite, so the body is fitted behind it along the aim.
    // Other deliveries keep the pose as written.
    const Pose held = beam ? bracedBehind(move.contact, costume.build, sprite.muzzle, aimOf(special)) : move.contact;
    shot.pose = breathing(held, rhythm(shot.phase, costume.manner), 0.4);
    return;
  }
  // Adding 1 makes the last wind-up picture reach exactly 1: with `firstKey` at 4 the values are
  // 0.25, 0.5, 0.75 and 1. The same number drives the growing power, which is thus full just
  // before the release.
  const double progress = (picture + 1.0) / sprite.firstKey;
  const Pose stance = stanceOf(costume);
  // The last key goes 0.15 beyond the wind-up, a further pull back just before the shot.
  shot.pose = along({{0, stance}, {0.5, move.windUp}, {1, blend(stance, move.windUp, 1.15)}}, progress);
  shot.power = progress;
}

/// After the flash the new power lifts the fighter off the floor and sets them down again.
Pose surging(const Costume& costume, double progress) {
  const Manner& manner = costume.manner;
  Pose lifted = aloft(carried(release, manner));
  // Together with the 7 from `aloft` the hips are 12 above the carried pose. The pose is used for
  // two keys, 0.3 and 0.4, so the body hangs for a moment before it lands in a crouch.
  lifted.hips.y -= 5;
  const Pose proud = carried(chosen(triumphs, manner.triumph), manner, 0.5);
  return along({{0, carried(release, manner)},
                {0.3, lifted},
                {0.4, lifted},
                {0.6, carried(crouch, manner)},
                {0.8, proud},
                {1, stanceOf(costume)}},
               progress);
}

/// Two blows at the air, to try the new form out.
Pose shadowBoxing(const Costume& costume, double progress) {
  const Strike& first = blowOf(costume, Role::Combo1Attack2);
  const Strike& second = blowOf(costume, Role::Combo1Attack4);
  const Pose firstBlow = contactOf(first, costume);
  const Pose secondBlow = contactOf(second, costume);
  const Pose stance = stanceOf(costume);
  // Each blow stands at two keys, which holds it still: the first from 0.22 to 0.36, the second
  // from 0.6 to 0.76. It begins and ends in the stance, so it can follow the surge without a jump.
  return along({{0, stance},
                {0.14, windUpOf(first, costume)},
                {0.22, firstBlow},
                {0.36, firstBlow},
                {0.52, windUpOf(second, costume)},
                {0.6, secondBlow},
                {0.76, secondBlow},
                {1, stance}},
               progress);
}

/// From the flash on, the next form's costume.
void transform(Shot& shot, const FighterSprite& sprite, int picture) {
  constexpr double longestSurge = 18;
  const double flash = sprite.firstKey;
  // One cycle every five pictures, in place of the share of the whole sprite that `shotOf` had
  // set, so the breathing keeps its pace however long the transformation is.
  shot.phase = picture / 5.0;
  const Costume& before = costumeOf(sprite.look);
  if (picture < flash) {
    const Manner& manner = before.manner;
    // Times are picture numbers here. With the flash at 20 the keys stand at 0, 7, 12, 18 and 20.
    // They stay in rising order, which `along` needs, as long as the flash comes at picture 5 or
    // later.
    shot.pose = along({{0, stanceOf(before)},
                       {flash * 0.35, carried(crouch, manner)},
                       {flash * 0.6, carried(crouch, manner)},
                       {flash - 2, carried(chosen(gatherings, manner.gathering), manner)},
                       {flash, carried(release, manner)}},
                      picture);
    // The body shakes from side to side every other picture, by 0.8 at weight 0.5 and by 1.2 at
    // weight 0. It is added after the easing, which would otherwise smooth it away.
    shot.pose.hips.x += picture % 2 == 0 ? 0.8 * (1.5 - manner.weight) : -0.8 * (1.5 - manner.weight);
    return;
  }
  const core::LookInfo& from = core::infoOf(sprite.look);
  // Stops at the character's last form. The new look is also stored in the shot, so `shotOf` takes
  // the next form's manner if it hangs the legs afterwards.
  shot.look = core::lookOf(from.character, std::min(from.form + 1, core::formMaxOf(from.character)));
  const Costume& costume = costumeOf(shot.look);
  const double since = picture - flash;
  // Ends before the sprite does, so the last picture has a progress just past 1 and `along` holds
  // the stance there. It divides below and so has to be above 0.
  const double span = sprite.pictures - 2 - flash;
  // A long sprite is split in two. With 62 pictures and the flash at 20 the span is 40: the surge
  // takes 20 pictures, and 30 after the flash the shadow boxing is halfway. At a span of 18 or
  // less the surge fills all of it and there is no boxing.
  const double surge = span > longestSurge ? span / 2 : span;
  const bool tryingOut = since > surge && surge < span;
  shot.pose = breathing(tryingOut ? shadowBoxing(costume, since / surge - 1) : surging(costume, since / surge),
                        shot.phase, 0.5);
}

Pose entrance(const Costume& costume, double progress) {
  const Manner& manner = costume.manner;
  const Arrivals& arrival = chosen(arrivals, manner.arrival);
  const Pose first = carried(arrival.first, manner);
  const Pose flourish = carried(arrival.flourish, manner);
  // The stance is reached at 0.92 and not at 1, because the phase that drives this stays below 1.
  // With 20 pictures the last stands at 0.95 and so shows the stance in full.
  return along({{0, first}, {0.2, first}, {0.45, flourish}, {0.68, flourish}, {0.92, stanceOf(costume)}}, progress);
}

Pose guardOf(const Manner& manner) {
  // `guardHitOf` starts from this pose and eases back to it, so both have to share the same 0.6.
  return carried(chosen(covers, manner.cover), manner, 0.6);
}

/// The guard knocked back: the body gives, by less the heavier it is.
Pose guardHitOf(const Manner& manner) {
  Pose pose = guardOf(manner);
  const Jolt& jolt = chosen(reelings, manner.reel).jolt;
  // For weights 0, 0.5 and 1 the give is 1.2, 0.9 and 0.6. It scales every part of the jolt except
  // the small fixed nod.
  const double give = 1.2 - 0.6 * manner.weight;
  pose.hips.x -= jolt.slide * give;
  pose.hips.y += jolt.sink * give;
  pose.lean -= jolt.rock * give;
  pose.twist += jolt.twist * give;
  pose.nod += 2;
  // The rear foot slides less than the hips: with a slide of 8 at weight 0.5 the hips go back 7.2
  // and the foot 4.5, so the body tips over its heel and does not just shift.
  pose.nearFoot.x -= 0.625 * jolt.slide * give;
  pose.farFoot.y -= jolt.hop * give;
  pose.mood = pain;
  pose.lift += jolt.lift * give;
  return pose;
}

/// Flying sideways: forward in the fighter's own way, backward drifting off with the guard up.
Pose flying(const FighterSprite& sprite, Role forward, double phase, const Manner& manner) {
  // Backing off looks the same in all ways of flying; only the rhythm and the bounce tell fighters
  // apart. The chosen `Flight` matters in the forward direction alone.
  if (sprite.role != forward) return carried(breathing(retreat, rhythm(phase, manner), manner.bounce), manner);
  Pose pose = carried(chosen(flights, manner.flight), manner, 0.5);
  const double turn = 2 * pi * rhythm(phase, manner);
  switch (manner.flight) {
    case Flight::swim:
      // The hands circle opposite to each other, 9 out from where they were, once in each loop
      // whatever the fighter's beats.
      pose.nearHand = pose.nearHand + turned({9, 0}, 360 * phase);
      pose.farHand = pose.farHand - turned({9, 0}, 360 * phase);
      break;
    case Flight::flutter:
      // Two wingbeats for each beat, with the far hand slightly behind the near one.
      pose.nearHand.y += 9 * std::sin(2 * turn);
      pose.farHand.y += 9 * std::sin(2 * turn + 0.6);
      break;
    default: break;
  }
  return gliding(pose, rhythm(phase, manner));
}

/// Out cold: in the air the body goes on being thrown, limp; on the ground it keeps its feet a moment in the
/// fighter's own way, goes down and bounces as its way and weight make it.
Pose knockedOut(int picture, const Manner& manner, bool airborne) {
  const Reeling& way = chosen(reelings, manner.reel);
  if (airborne) {
    // The remainder keeps repeating the four-picture loop however long the sprite is, so the turn
    // does not build up past the loop's end.
    Pose limp = thrown(flung, picture % 4, manner);
    // Set after the mixing, since the shapes that went into it bring their own grips and a pained
    // face, and an unconscious body must show neither.
    limp.nearGrip = limp.farGrip = open;
    limp.mood = out;
    return limp;
  }
  const auto& [toppled, lying] = chosen(collapses, manner.collapse);
  Pose down = flailing(lying, manner);
  // The head lies behind a body that fell backward and ahead of one that fell forward.
  const double overhead = manner.collapse == Collapse::backward ? -1 : 1;
  // With a curl of 0.7 the backward fall's feet move from 52 to 33.8 and from 40 to 12. Only x
  // shrinks, so they stay on the floor.
  down.nearFoot.x *= 1 - 0.5 * way.curl;
  down.farFoot.x *= 1 - way.curl;
  down.nearHand = mix(down.nearHand, {38 * overhead, 2}, way.sprawl);
  down.farHand = mix(down.farHand, {30 * overhead, -8}, way.sprawl);
  const Pose going = flailing(carried(toppled, manner, 0.5), manner);
  // The blow's shape on the body, with its feet still where they were.
  Pose struck = blend(going, thrown(flung, 0, manner), 0.45);
  // The throw would pull the feet off the floor and turn the whole body, so the feet are taken
  // from the toppling pose and the spin is halved. The fighter still looks hit but has not yet
  // left the ground.
  struck.nearFoot = going.nearFoot;
  struck.farFoot = going.farFoot;
  struck.spin *= 0.5;
  const double rebound = way.rebound * (1.4 - manner.weight);
  // Times are picture numbers: struck at 0, toppling at 1, down at 2, a bounce back toward the
  // toppling pose at 3, and lying from 4 on for as long as the sprite lasts.
  return along({{0, struck}, {1, going}, {2, down}, {3, blend(down, going, rebound)}, {4, down}}, picture);
}

/// The sprites that no move waits for.
Pose plainPose(const FighterSprite& sprite, int picture, double phase, bool airborne) {
  const Costume& costume = costumeOf(sprite.look);
  const Manner& manner = costume.manner;
  // Characters are drawn facing one way, so which of the two sideways roles goes forward depends
  // on the drawing. The other one is backing off.
  const Role forward = core::isDrawnFacingRight(core::infoOf(sprite.look).character) ? Role::Right : Role::Left;
  const Pose stance = stanceOf(costume);
  switch (sprite.role) {
    case Role::Entrance: return entrance(costume, phase);
    case Role::Fly:
      return freeHands(
          carried(breathing(chosen(hovers, manner.flight), rhythm(phase, manner), 1.3 * manner.bounce), manner),
          {.guard = manner.guard, .handBehind = manner.handBehind});
    case Role::Left:
    case Role::Right:
      if (airborne) return flying(sprite, forward, phase, manner);
      // `striding` has applied the manner already, so this does not go through `carried`. Only the
      // hand behind the back is passed on, as a guard height would disturb the swinging arms.
      return freeHands(sprite.role == forward ? striding(dash, phase, manner, 1) : striding(retreat, phase, manner, -1),
                       {.handBehind = manner.handBehind});
    case Role::Up:
      return flailing(carried(breathing(chosen(rises, manner.flight), rhythm(phase, manner), 0.5), manner), manner);
    case Role::Down:
      return flailing(carried(breathing(chosen(falls, manner.flight), rhythm(phase, manner), 0.5), manner), manner);
    // Eases back less than 0.4 of the way, so the hand still points ahead at the end of the
    // sprite. The row comes from `gathering`, which `blasts` shares with the charge.
    case Role::Ki: return blend(carried(chosen(blasts, manner.gathering), manner), stance, phase * 0.4);
    case Role::Block: return breathing(guardOf(manner), rhythm(phase, manner), 0.4);
    // The air versions are made from the floor versions by `aloft` as the last step, so that the
    // recoil's shift of the feet is dropped in favour of hanging legs.
    case Role::AirBlock: return aloft(breathing(guardOf(manner), rhythm(phase, manner), 0.4));
    case Role::BlockDamage: return blend(guardHitOf(manner), guardOf(manner), phase * 0.65);
    case Role::AirBlockDamage: return aloft(blend(guardHitOf(manner), guardOf(manner), phase * 0.65));
    case Role::Charge:
      return breathing(carried(chosen(gatherings, manner.gathering), manner), rhythm(phase, manner),
                       0.6 * manner.bounce);
    case Role::Damage1: {
      // A light body is thrown back by the blow, a heavy one barely rocks.
      const double give = 1.35 - 0.8 * manner.weight;
      Pose hit = flailing(carried(flinch, manner, 0.5), manner);
      hit.hips.x *= give;
      // Scaled from the fighter's own lean and not from 0, so a body that always stands bent is
      // not straightened by a small give.
      hit.lean = mix(manner.lean, hit.lean, give);
      hit.nod *= give;
      // A touch of the shape that a heavy blow throws this fighter into, on feet that stay where they were.
      Pose own = blend(hit, carried(chosen(reelings, manner.reel).thrown, manner, 0.5), 0.3);
      own.nearFoot = hit.nearFoot;
      own.farFoot = hit.farFoot;
      hit = own;
      // A light body is on its way back by up to 0.4 at the end and a heavy one by up to 0.8, in
      // line with how far each was moved.
      return blend(hit, stance, phase * (0.4 + 0.4 * manner.weight));
    }
    case Role::Damage2: return thrown(folded, picture, manner);
    case Role::Damage3: return thrown(flung, picture, manner);
    case Role::Damage4: return thrown(sprawled, picture, manner);
    case Role::Damage5: return thrown(upended, picture, manner);
    case Role::Dead: return knockedOut(picture, manner, airborne);
    case Role::Win:
      // Times are picture numbers: a dip toward the crouch at 3, the triumph at 7, then held. The
      // breathing runs on its own cycle of 12 pictures, so the held pose stays alive however long
      // the sprite is.
      return breathing(along({{0, stance},
                              {3, blend(stance, carried(crouch, manner), 0.45)},
                              {7, carried(chosen(triumphs, manner.triumph), manner, 0.5)}},
                             picture),
                       rhythm(picture / 12.0, manner), 0.5 * manner.bounce);
    // Any role without a case of its own gets the bouncing stance.
    default: return bouncing(stance, phase, manner);
  }
}

/// Roles that some fighter shows both on its feet and in the air.
bool standsOnFloor(Role role) {
  // Blocking has separate roles for the air, so its floor sprite is never turned into a hanging
  // one.
  const bool hasAirSprite = role == Role::Block || role == Role::BlockDamage;
  // Melee, entrances and wins keep the feet they were given. `Left`, `Right` and `Dead` do differ
  // in the air, but `plainPose` draws those itself, so hanging their legs here would spoil a
  // finished pose.
  return !fighters::isMelee(role) && !hasAirSprite && role != Role::Entrance && role != Role::Win &&
         role != Role::Dead && role != Role::Left && role != Role::Right;
}

}  // namespace

// The one place where a role is matched to its method. Each of them fills in the pose and may
// change other parts of the shot, so steps that read the shot have to come after the call.
Shot shotOf(const FighterSprite& sprite, int picture, bool airborne) {
  const Role role = sprite.role;
  // Runs from 0 to just below 1, so a loop's first picture follows its last without showing the
  // same moment twice. The sprite needs at least one picture.
  Shot shot{.look = sprite.look, .phase = static_cast<double>(picture) / sprite.pictures};
  if (fighters::isMelee(role)) {
    strike(shot, sprite, picture);
  } else if (role >= Role::Special1 && role <= Role::Special4Hold) {
    cast(shot, sprite, picture);
  } else if (role == Role::Transform) {
    transform(shot, sprite, picture);
  } else {
    shot.pose = plainPose(sprite, picture, shot.phase, airborne);
    // Changed only after the pose is done, since `plainPose` needs the share of the whole sprite
    // for its entrance. From here on the phase is one cycle every ten pictures.
    if (role == Role::Win || role == Role::Entrance) shot.phase = picture / 10.0;
    if (role == Role::Dead) shot.phase = 0;
  }
  // Comes last, on the finished pose, and with the look stored in the shot, which after a
  // transformation's flash is the next form's and not the sprite's.
  if (airborne && standsOnFloor(role)) shot.pose = dangling(shot.pose, costumeOf(shot.look).manner);
  return shot;
}

// Has to agree with what `shotOf` does with `airborne`: the roles whose legs it hangs, plus the
// three that `plainPose` draws differently in the air. A role that gains its own airborne drawing
// has to be added here too.
bool hasAirborneVariant(const FighterSprite& sprite) {
  return standsOnFloor(sprite.role) || sprite.role == Role::Left || sprite.role == Role::Right ||
         sprite.role == Role::Dead;
}

}  // namespace art::figures
