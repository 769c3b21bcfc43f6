/*
 * Holds the poses of the fighters' blows and picks the one that a sprite needs. Each constant
 * pairs a drawn-back pose with a reaching one and adds a swoosh, which paintSwoosh draws behind
 * the tip of the striking limb. A sprite's look gives its school, and the distance of its role
 * from Combo1Attack1 then picks an entry from the school's row or from the shared air strikes. For
 * the fourth and fifth ground strikes, the character's own finisher row may replace that entry.
 * The tables are constant and results are references into them, so there is no state to set up and
 * nothing to free.
 */
#include "art/fighters/strikes.h"

#include "moves/human_melee.h"

namespace art::figures {
namespace {

using enum Grip;
using enum Mood;

// These four are pointers to members of Skeleton, so a constant strike can name its limb before
// any figure exists. paintSwoosh applies the pointer to the skeleton fitted to the costume's
// build, which makes the trail start from where that fighter's limb really ends.
constexpr auto nearArm = &Skeleton::nearArm;
constexpr auto farArm = &Skeleton::farArm;
constexpr auto nearLeg = &Skeleton::nearLeg;
constexpr auto farLeg = &Skeleton::farLeg;

// On the ground.

constexpr Strike jab{{.hips = {-3, 7}, .lean = 2, .twist = 0.2, .farHand = {13, 4}},
                     {.hips = {6, 7},
                      .lean = 14,
                      .twist = -0.15,
                      .nearHand = {11, 9},
                      .farHand = {42, -2},
                      .farFoot = {25, 0},
                      .lift = 22},
                     {farArm, {-38, 3}, {-18, 0}}};
// The near hand travels from -12 to 42 while the far hand pulls back, so the swoosh must name
// nearArm. Its offsets count from a tip ten units beyond the limb's end, not from the body: the
// chord's middle is (-29, 7), and halfway from there to (-26, 12) the patch bends at (-27.5, 9.5).
// Four schools share this constant, three as their second strike and one as its fifth, so a change
// shows in all of them.
constexpr Strike straight{{.hips = {-4, 8}, .lean = -2, .twist = -0.3, .nearHand = {-12, 12}, .farHand = {28, 0}},
                          {.hips = {10, 9},
                           .lean = 22,
                           .twist = 1,
                           .nearHand = {42, -1},
                           .farHand = {-12, 16},
                           .nearFoot = {-24, 0},
                           .farFoot = {26, 0},
                           .mood = shout,
                           .lift = 32,
                           .wrist = 0},
                          {nearArm, {-58, 14}, {-26, 12}}};
// The near foot stays at height 0 and carries the figure while the far foot goes out to (62, -58).
// Heights grow downwards, so a negative y is up. The lean of -30 tips the body away from the kick.
constexpr Strike sideKick{{.hips = {-3, 3}, .lean = -8, .nearFoot = {-9, 0}, .farFoot = {10, -27}},
                          {.hips = {8, 1},
                           .lean = -30,
                           .nod = -6,
                           .nearHand = {-22, 18},
                           .farHand = {18, 8},
                           .nearFoot = {-3, 0},
                           .farFoot = {62, -58},
                           .mood = shout,
                           .lift = 24},
                          {farLeg, {-34, 48}, {2, 36}}};
// The hips start low at 19 and end at 0, so the whole body rises with the far hand, which goes
// from 26 to -32. The swoosh therefore begins 78 below the tip.
constexpr Strike uppercut{
    {.hips = {0, 19}, .lean = 28, .twist = 0.4, .nearHand = {14, 6}, .farHand = {4, 26}, .farFoot = {23, 0}},
    {.hips = {16, 0},
     .lean = 4,
     .twist = -0.2,
     .nod = -16,
     .nearHand = {-12, 20},
     .farHand = {25, -32},
     .nearFoot = {-12, -3},
     .farFoot = {23, 0},
     .mood = shout,
     .lift = -8},
    {farArm, {-22, 78}, {34, 52}}};
// Both hands push forward together, but a swoosh follows a single limb, here the near arm. Four of
// the five schools end their row with this strike.
constexpr Strike lunge{{.hips = {-10, 11},
                        .lean = -12,
                        .twist = -0.3,
                        .nearHand = {-14, 16},
                        .farHand = {-4, 20},
                        .nearGrip = open,
                        .farGrip = open},
                       {.hips = {13, 15},
                        .lean = 26,
                        .twist = 0.6,
                        .nearHand = {41, 9},
                        .farHand = {40, -8},
                        .nearFoot = {-32, 0},
                        .farFoot = {31, 0},
                        .nearGrip = palm,
                        .farGrip = palm,
                        .mood = shout,
                        .lift = 50,
                        .wrist = -12},
                       {nearArm, {-72, 4}, {-30, 2}}};
// The near foot swings from behind the body, at -30, to 56 in front. The swoosh bends at (0, 45.5)
// from the tip, straight below it, so its last stretch points straight up along the rising foot.
constexpr Strike roundhouse{
    {.hips = {-2, 9}, .lean = 14, .twist = -0.3, .nearHand = {-20, 10}, .nearFoot = {-30, -8}, .farFoot = {8, 0}},
    {.hips = {13, 0},
     .lean = -36,
     .twist = 0.6,
     .nod = -12,
     .nearHand = {-24, 26},
     .farHand = {20, -6},
     .nearFoot = {56, -74},
     .farFoot = {6, 0},
     .mood = shout,
     .lift = 36},
    {nearLeg, {-48, 66}, {24, 58}}};
// The hips sink to 24, the lowest of the ground strikes, and the kicking foot reaches only 20 up
// where sideKick reaches 58. The reaching pose sets no mood, so it keeps the default of Pose, as
// in jab, palmThrust and backfist.
constexpr Strike sweep{{.hips = {-4, 14}, .lean = 16, .farFoot = {6, -6}},
                       {.hips = {8, 24},
                        .lean = -18,
                        .nearHand = {-16, 34},
                        .farHand = {20, -2},
                        .nearFoot = {-6, 0},
                        .farFoot = {62, -20},
                        .nearGrip = open,
                        .lift = 30},
                       {farLeg, {-62, 12}, {-16, 22}}};
// The hands stay within a few units of each other in both poses, so that they read as one joined
// blow. Move them together; the swoosh follows the near arm alone.
constexpr Strike hammer{{.hips = {-5, 2}, .lean = -14, .nod = -10, .nearHand = {-6, -34}, .farHand = {-4, -36}},
                        {.hips = {9, 14},
                         .lean = 32,
                         .twist = 0.7,
                         .nod = 10,
                         .nearHand = {35, 14},
                         .farHand = {36, 10},
                         .nearFoot = {-26, 0},
                         .farFoot = {27, 0},
                         .mood = shout,
                         .lift = 30},
                        {nearArm, {-40, -66}, {18, -54}}};
// The far hand leads here, as in jab, whose place this takes as the first strike of two schools.
constexpr Strike palmThrust{
    {.hips = {-6, 10}, .lean = -4, .twist = 0.3, .farHand = {10, 10}, .nearGrip = palm, .farGrip = palm},
    {.hips = {8, 12},
     .lean = 10,
     .twist = -0.2,
     .nearHand = {-30, -6},
     .farHand = {42, 0},
     .nearFoot = {-28, 0},
     .farFoot = {28, 0},
     .nearGrip = open,
     .farGrip = palm,
     .lift = 24},
    {farArm, {-40, 10}, {-18, 8}}};
// The near hand falls from -32 to 20, and the swoosh starts 76 above the tip. Its bend lies at
// (27, -41), ahead of the tip, so the trail bows out in front of the fighter before it comes back
// to the hand.
constexpr Strike downwardCut{{.hips = {-4, 4}, .lean = -8, .twist = -0.2, .nearHand = {-4, -32}, .farGrip = open},
                             {.hips = {5, 12},
                              .lean = 18,
                              .twist = 0.8,
                              .nearHand = {28, 20},
                              .farHand = {-28, 2},
                              .farFoot = {27, 0},
                              .farGrip = open,
                              .mood = shout,
                              .lift = 28,
                              .wrist = 0},
                             {nearArm, {-16, -76}, {62, -44}}};
// The mirror of downwardCut in height: the hand climbs from 22 to -18 and the swoosh starts 76
// below the tip. The wrist turns from 30 to -10 on the way.
constexpr Strike risingCut{{.hips = {-2, 16}, .lean = 22, .nearHand = {-22, 22}, .farGrip = open, .wrist = 30},
                           {.hips = {10, 2},
                            .lean = 2,
                            .twist = 0.9,
                            .nod = -10,
                            .nearHand = {33, -18},
                            .farHand = {-26, 16},
                            .farFoot = {22, 0},
                            .farGrip = open,
                            .mood = shout,
                            .lift = 10,
                            .wrist = -10},
                           {nearArm, {-20, 76}, {56, 50}}};

// Finishers that stand in for a school's own.

constexpr Strike barge{{.hips = {-9, 12}, .lean = 4, .twist = 0.6, .farHand = {4, 10}},
                       {.hips = {17, 14},
                        .lean = 30,
                        .twist = -0.3,
                        .nod = 12,
                        .nearHand = {-22, 22},
                        .farHand = {37, 14},
                        .nearFoot = {-28, 0},
                        .farFoot = {34, 0},
                        .mood = shout,
                        .lift = 48},
                       {farArm, {-66, 22}, {-20, 26}}};
// Replaces a school's fourth strike when the character's finisher spikes. The hand comes down from
// -32 to 23, against the upward motion of the usual fourth strike.
constexpr Strike overhand{{.hips = {-5, 2}, .lean = -16, .twist = -0.3, .nearHand = {-18, -32}, .farHand = {28, 4}},
                          {.hips = {12, 13},
                           .lean = 38,
                           .twist = 1,
                           .nod = 16,
                           .nearHand = {33, 23},
                           .farHand = {-28, -8},
                           .nearFoot = {-28, -6},
                           .farFoot = {27, 0},
                           .mood = shout,
                           .lift = 40,
                           .wrist = 0},
                          {nearArm, {-44, -78}, {26, -62}}};
// Replaces a fifth strike that launches. Both feet end above height 0, at -12 and -84, although
// the strike belongs to a ground role.
constexpr Strike flipKick{{.hips = {-2, 16}, .lean = 24, .nearHand = {-24, 22}},
                          {.hips = {12, -4},
                           .lean = -40,
                           .nod = -24,
                           .nearHand = {-24, 28},
                           .farHand = {-8, 30},
                           .nearFoot = {2, -12},
                           .farFoot = {54, -84},
                           .mood = shout,
                           .lift = 10},
                          {farLeg, {-30, 84}, {40, 56}}};
// Replaces a fifth strike that spikes. Both feet are off height 0 in both poses, so the figure is
// shown in a leap, with the two hands coming down side by side.
constexpr Strike smash{{.hips = {-2, -2},
                        .lean = -22,
                        .nod = -10,
                        .nearHand = {-12, -33},
                        .farHand = {-10, -35},
                        .nearFoot = {-24, -16},
                        .farFoot = {-6, -12}},
                       {.hips = {8, 0},
                        .lean = 40,
                        .twist = 0.7,
                        .nod = 20,
                        .nearHand = {33, 24},
                        .farHand = {34, 21},
                        .nearFoot = {-16, -10},
                        .farFoot = {18, -18},
                        .mood = shout,
                        .lift = 56,
                        .wrist = 0},
                       {nearArm, {-36, -74}, {30, -58}}};

// In a jump.

constexpr Pose tuck{
    .lean = 8, .twist = -0.2, .nearHand = {-10, 12}, .farHand = {16, 4}, .nearFoot = {-14, -18}, .farFoot = {10, -24}};
// Starts from tuck, which jumpKick and flyingPunch share, so a change to tuck alters the start of
// all three.
constexpr Strike divingPunch{tuck,
                             {.hips = {6, 2},
                              .lean = 30,
                              .nod = 12,
                              .nearHand = {-14, 8},
                              .farHand = {40, 12},
                              .nearFoot = {-32, -16},
                              .farFoot = {10, -20},
                              .mood = shout,
                              .lift = 40},
                             {farArm, {-38, -26}, {-12, -18}}};
// Reaches farther forward than any other strike here, with the far foot at 64. The swoosh comes
// from behind and slightly above, as its start lies at (-58, -6) from the tip.
constexpr Strike jumpKick{tuck,
                          {.hips = {8, 0},
                           .lean = -24,
                           .nearHand = {-28, 4},
                           .farHand = {22, 6},
                           .nearFoot = {2, -26},
                           .farFoot = {64, -34},
                           .mood = shout,
                           .lift = 44},
                          {farLeg, {-58, -6}, {-26, -4}}};
// The foot is already raised to -88 in the first pose and drops to -30 in the second. That is why
// the swoosh starts 70 above the tip, unlike the kicks that rise.
constexpr Strike axeKick{
    {.hips = {0, 0}, .lean = -24, .nearHand = {-24, 10}, .nearFoot = {22, -88}, .farFoot = {0, -10}},
    {.hips = {10, 0},
     .lean = 12,
     .twist = 0.5,
     .nod = 12,
     .nearHand = {-30, -4},
     .farHand = {20, -14},
     .nearFoot = {58, -30},
     .farFoot = {-10, -16},
     .mood = shout,
     .lift = 56},
    {nearLeg, {-30, -70}, {22, -52}}};
// Both hands pass from above the head to below, from about -35 to about 34, while the body leans
// 52 forward. The swoosh starts 86 above the tip to match that fall.
constexpr Strike plunge{{.hips = {0, -2},
                         .lean = -18,
                         .nearHand = {-4, -34},
                         .farHand = {-2, -36},
                         .nearFoot = {-22, -20},
                         .farFoot = {-8, -22}},
                        {.hips = {4, -2},
                         .lean = 52,
                         .twist = 0.6,
                         .nod = 30,
                         .nearHand = {22, 35},
                         .farHand = {24, 33},
                         .nearFoot = {-26, -20},
                         .farFoot = {2, -18},
                         .mood = shout,
                         .lift = 66,
                         .wrist = 0},
                        {nearArm, {-8, -86}, {42, -46}}};

// In flight.

constexpr Strike backfist{{.lean = 12, .twist = 0.6, .farHand = {2, -12}, .nearFoot = {-16, -5}, .farFoot = {4, -16}},
                          {.hips = {9, 0},
                           .lean = 10,
                           .twist = -0.3,
                           .nearHand = {-24, 14},
                           .farHand = {41, -8},
                           .nearFoot = {-18, -5},
                           .farFoot = {12, -16},
                           .lift = 30},
                          {farArm, {-42, -22}, {-10, -26}}};
// The near arm strikes where divingPunch uses the far one, and the legs trail behind at -42 and
// -16, so the body reads as stretched out along its flight.
constexpr Strike flyingPunch{tuck,
                             {.hips = {6, -2},
                              .lean = 48,
                              .twist = 1,
                              .nod = 6,
                              .nearHand = {43, -2},
                              .farHand = {-24, 12},
                              .nearFoot = {-42, -30},
                              .farFoot = {-16, -22},
                              .mood = shout,
                              .lift = 48,
                              .wrist = 0},
                             {nearArm, {-70, 10}, {-30, 8}}};
// Both feet strike together, at 57 and 63. The swoosh follows the near leg, although the far foot
// reaches a little farther.
constexpr Strike dropKick{{.lean = 18, .nearFoot = {4, -26}, .farFoot = {14, -30}},
                          {.hips = {8, 0},
                           .lean = -54,
                           .nod = -20,
                           .nearHand = {-20, 24},
                           .farHand = {22, -6},
                           .nearFoot = {57, -42},
                           .farFoot = {63, -58},
                           .mood = shout,
                           .lift = 40},
                          {nearLeg, {-70, 14}, {-28, 12}}};

/// In the order of `School`.
constexpr std::array<std::array<const Strike*, 5>, 5> groundStrikes{{
    {&jab, &straight, &sideKick, &uppercut, &lunge},
    {&jab, &sweep, &sideKick, &roundhouse, &lunge},
    {&jab, &straight, &hammer, &uppercut, &lunge},
    {&palmThrust, &straight, &sweep, &uppercut, &lunge},
    {&palmThrust, &downwardCut, &sideKick, &risingCut, &straight},
}};
// These belong to every school. Their order must match the seven roles that follow the five ground
// attacks, since the lookup counts on from the last ground strike. A strike put in the middle
// would shift all those after it.
constexpr std::array airStrikes{&divingPunch, &jumpKick, &axeKick, &plunge, &backfist, &flyingPunch, &dropKick};

}  // namespace

// Finds the usual strike by position alone, without looking at the character. The role must lie
// from Combo1Attack1 to eleven places after it, five on the ground and seven in the air, because
// neither array checks its index. The reference stays valid for the whole run of the program.
const Strike& strikeOf(School school, fighters::Role role) {
  // The value of the school is the row number, so a new School needs its own row at the same
  // position.
  const auto& onGround = groundStrikes[static_cast<int>(school)];
  const std::size_t index = static_cast<int>(role) - static_cast<int>(fighters::Role::Combo1Attack1);
  // An offset of 3 gives the school's fourth ground strike. An offset of 6 is past the five ground
  // strikes, so 6 - 5 = 1 gives jumpKick whatever the school.
  return *(index < onGround.size() ? onGround[index] : airStrikes[index - onGround.size()]);
}

// Starts from the school's strike and then lets the way the character's finisher throws its victim
// change the picture, so that the blow points where the victim goes. Only Combo1Attack4 and
// Combo1Attack5 can change; other roles return before the finisher rows are read.
const Strike& strikeOf(const fighters::FighterSprite& sprite) {
  const bool fourth = sprite.role == fighters::Role::Combo1Attack4;
  const Strike& usual = strikeOf(costumeOf(sprite.look).school, sprite.role);
  if (!fourth && sprite.role != fighters::Role::Combo1Attack5) return usual;
  // The first row that passes both tests decides, because the body ends in a return. Later rows
  // for the same character and strike have no effect.
  for (const moves::HumanMeleeRow& row : moves::side1Finishers()) {
    if (row.routine.character != core::infoOf(sprite.look).character) continue;
    // For the fourth strike this keeps only attack4 rows; for the fifth it keeps rows with any
    // other move. The two sides differ exactly when the row belongs to the other finisher.
    if ((row.routine.move == moves::Move::attack4) != fourth) continue;
    // Every school's fourth strike rises, and its fifth drives straight ahead.
    if (row.box.reaction == core::Reaction::spike) return fourth ? overhand : smash;
    // A launch suits the rising fourth strike as it is, while the fifth, which is lunge or
    // straight, gives way to flipKick.
    if (row.box.reaction == core::Reaction::launch) return fourth ? usual : flipKick;
    // Any other reaction is treated as a push forwards. Here it is the fourth strike that changes,
    // to barge, and the fifth that stays.
    return fourth ? barge : usual;
  }
  // Reached when the character has no finisher row for this strike, so the school's own picture
  // stands.
  return usual;
}

}  // namespace art::figures
