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

constexpr Pose hover{.hips = {0, 0},
                     .lean = 6,
                     .nearHand = {4, 24},
                     .farHand = {22, 10},
                     .nearFoot = {-12, -4},
                     .farFoot = {4, -17},
                     .lift = 14};
constexpr Pose dash{.hips = {0, 6},
                    .lean = 40,
                    .nod = 8,
                    .nearHand = {-32, 20},
                    .farHand = {16, 12},
                    .nearFoot = {-42, -18},
                    .farFoot = {6, -10},
                    .lift = 52};
constexpr Pose retreat{.hips = {-3, 4},
                       .lean = -12,
                       .nearHand = {18, 8},
                       .farHand = {21, -4},
                       .nearFoot = {-8, -12},
                       .farFoot = {27, -6},
                       .lift = -30};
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
constexpr Pose guard{
    .hips = {-4, 10}, .lean = 12, .twist = 0.55, .nod = 14, .nearHand = {19, -9}, .farHand = {20, -15}, .wrist = -20};
constexpr Pose guardHit{.hips = {-11, 11},
                        .lean = -5,
                        .twist = 0.55,
                        .nod = 16,
                        .nearHand = {16, -11},
                        .farHand = {17, -17},
                        .nearFoot = {-26, 0},
                        .mood = pain,
                        .lift = 34,
                        .wrist = -20};
constexpr Pose crouch{.hips = {0, 15},
                      .lean = 22,
                      .twist = 0.2,
                      .nod = 20,
                      .nearHand = {13, 21},
                      .farHand = {5, 21},
                      .mood = pain,
                      .splay = 1};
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

/// In the order of `School`.
constexpr std::array<Pose, 5> victories{{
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
}};

struct Key {
  double at;
  Pose pose;
};

/// Eases from key to key. Of keys at the same time, the last one holds.
Pose along(std::initializer_list<Key> keys, double time) {
  const Key* next = std::ranges::find_if(keys, [&](const Key& key) { return key.at > time; });
  if (next == keys.begin()) return next->pose;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.pose;
  const double t = (time - previous.at) / (next->at - previous.at);
  return blend(previous.pose, next->pose, t * t * (3 - 2 * t));
}

/// The hands follow the body a little late.
Pose breathing(Pose pose, double phase, double depth = 1) {
  const double now = depth * std::sin(2 * pi * phase);
  const double late = depth * std::sin(2 * pi * (phase - 0.15));
  pose.hips.y += 1.4 * now;
  pose.lean += 1.2 * late;
  pose.nearHand.y += 1.4 * late;
  pose.farHand.y += 1.8 * late;
  return pose;
}

/// The legs paddle and the arms swing against them.
Pose gliding(Pose pose, double phase) {
  const Vec2 stride = turned({5, 0}, 360 * phase);
  pose.nearFoot = pose.nearFoot + Vec2{stride.x, stride.y * 0.5};
  pose.farFoot = pose.farFoot - Vec2{stride.x, stride.y * 0.5};
  pose.farHand.x += stride.x * 0.5;
  return breathing(pose, phase);
}

Pose aloft(Pose pose) {
  pose.hips.y -= 7;
  pose.nearFoot = {pose.hips.x - 10, -10};
  pose.farFoot = {pose.hips.x + 12, -22};
  return pose;
}

Pose tumbling(Pose pose, int picture) {
  pose.spin -= 7 * picture;
  pose.farHand = turned(pose.farHand, -12 * picture);
  pose.nearHand = turned(pose.nearHand, 9 * picture);
  pose.farFoot.y -= 3 * picture;
  return pose;
}

int offset(Role role, Role first) {
  return static_cast<int>(role) - static_cast<int>(first);
}

/// The fist goes where this fighter's rush has its effect.
Pose rushOf(core::Look look) {
  const Costume& costume = costumeOf(look);
  switch (core::infoOf(look).character) {
    case core::Character::TavloTKV: return skywardPunch;
    case core::Character::Pemric:
    case core::Character::Pemricteen: return climbingPunch;
    default: return withinReach(strikeOf(costume.school, Role::Combo3Attack2).contact, costume);
  }
}

/// Of a special numbered from 0: down, level or up.
double aimOf(int special) {
  return 40 - 40 * special;
}

/// The wind-up and the release of a special, numbered from 0.
Strike castOf(int special, Delivery delivery, core::Look look) {
  const School school = costumeOf(look).school;
  if (delivery == Delivery::rush) return {crouch, rushOf(look), {}};
  if (delivery == Delivery::slash)
    return strikeOf(school, std::array{Role::Combo1Attack2, Role::Combo1Attack5, Role::Combo1Attack4,
                                       Role::Combo1Attack5}[special]);
  if (special == 3) return {crouch, release, {}};

  const double aim = aimOf(special);
  const Vec2 ahead = turned({40, 0}, aim);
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
  if (delivery == Delivery::thrown) {
    shot.twist = 1;
    shot.nearGrip = open;
    shot.farHand = {-24, 14};
  } else {
    // A beam is drawn back like a bowstring.
    gather.nearHand = {-6, 17};
    gather.farGrip = palm;
  }
  if (special == 0) return {aloft(gather), aloft(shot), {}};
  return {gather, shot, {}};
}

void strike(Shot& shot, const FighterSprite& sprite, int picture) {
  const Costume& costume = costumeOf(sprite.look);
  const Strike& move = strikeOf(sprite);
  const Pose& rest = sprite.role <= Role::Combo1Attack5 ? costume.stance : hover;
  if (picture < sprite.firstKey) {
    shot.pose = blend(rest, move.windUp, std::min((picture + 1.5) / sprite.firstKey, 1.1));
    return;
  }
  const int since = std::max(picture - sprite.lastKey, 0);
  const double recovery = static_cast<double>(since) / std::max(sprite.pictures - sprite.lastKey - 1, 2);
  shot.pose = blend(withinReach(move.contact, costume), rest, recovery * recovery * 0.85);
  shot.swoosh = move.swoosh;
  shot.trail = since == 0 ? 1 : since == 1 ? 0.4 : 0;
}

void cast(Shot& shot, const FighterSprite& sprite, int picture) {
  const Costume& costume = costumeOf(sprite.look);
  const int special = offset(sprite.role, Role::Special1) % 4;
  const Strike move = castOf(special, sprite.delivery, sprite.look);
  if (sprite.role >= Role::Special1Hold || picture >= sprite.firstKey) {
    const bool beam = sprite.delivery == Delivery::beam;
    const Pose held = beam ? bracedBehind(move.contact, costume.build, sprite.muzzle, aimOf(special)) : move.contact;
    shot.pose = breathing(held, shot.phase, 0.4);
    return;
  }
  const double progress = (picture + 1.0) / sprite.firstKey;
  shot.pose = along({{0, costume.stance}, {0.5, move.windUp}, {1, blend(costume.stance, move.windUp, 1.15)}}, progress);
  shot.power = progress;
}

/// After the flash the new power lifts the fighter off the floor and sets them down again.
Pose surging(const Costume& costume, double progress) {
  Pose lifted = aloft(release);
  lifted.hips.y -= 5;
  const Pose& proud = victories[static_cast<int>(costume.school)];
  return along({{0, release}, {0.3, lifted}, {0.4, lifted}, {0.6, crouch}, {0.8, proud}, {1, costume.stance}},
               progress);
}

/// Two blows at the air, to try the new form out.
Pose shadowBoxing(const Costume& costume, double progress) {
  const Strike& first = strikeOf(costume.school, Role::Combo1Attack2);
  const Strike& second = strikeOf(costume.school, Role::Combo1Attack4);
  const Pose firstBlow = withinReach(first.contact, costume);
  const Pose secondBlow = withinReach(second.contact, costume);
  return along({{0, costume.stance},
                {0.14, first.windUp},
                {0.22, firstBlow},
                {0.36, firstBlow},
                {0.52, second.windUp},
                {0.6, secondBlow},
                {0.76, secondBlow},
                {1, costume.stance}},
               progress);
}

void transform(Shot& shot, const FighterSprite& sprite, int picture) {
  constexpr double longestSurge = 18;
  const double flash = sprite.firstKey;
  shot.phase = picture / 5.0;
  if (picture < flash) {
    const Pose& stance = costumeOf(sprite.look).stance;
    shot.pose = along(
        {{0, stance}, {flash * 0.35, crouch}, {flash * 0.6, crouch}, {flash - 2, strain}, {flash, release}}, picture);
    shot.pose.hips.x += picture % 2 == 0 ? 0.8 : -0.8;
    return;
  }
  const core::LookInfo& from = core::infoOf(sprite.look);
  shot.look = core::lookOf(from.character, std::min(from.form + 1, core::formMaxOf(from.character)));
  const Costume& costume = costumeOf(shot.look);
  const double since = picture - flash;
  const double span = sprite.pictures - 2 - flash;
  const double surge = span > longestSurge ? span / 2 : span;
  const bool tryingOut = since > surge && surge < span;
  shot.pose = breathing(tryingOut ? shadowBoxing(costume, since / surge - 1) : surging(costume, since / surge),
                        shot.phase, 0.5);
}

Pose entrance(const Costume& costume, double progress) {
  const bool courteous = costume.school == School::mystic || costume.school == School::blade;
  const Pose& first = courteous ? bow : kneel;
  const Pose& flourish = costume.school == School::heavy ? strain : beckon;
  return along({{0, first}, {0.2, first}, {0.45, flourish}, {0.68, flourish}, {0.92, costume.stance}}, progress);
}

/// The sprites that no move waits for.
Pose plainPose(const FighterSprite& sprite, int picture, double phase) {
  const Costume& costume = costumeOf(sprite.look);
  const Role forward = core::isDrawnFacingRight(core::infoOf(sprite.look).character) ? Role::Right : Role::Left;
  switch (sprite.role) {
    case Role::Entrance: return entrance(costume, phase);
    case Role::Fly: return breathing(hover, phase, 1.3);
    case Role::Left:
    case Role::Right: return gliding(sprite.role == forward ? dash : retreat, phase);
    case Role::Up: return breathing(rise, phase, 0.5);
    case Role::Down: return breathing(fall, phase, 0.5);
    case Role::Ki: return blend(blast, costume.stance, phase * 0.4);
    case Role::Block: return breathing(guard, phase, 0.4);
    case Role::AirBlock: return aloft(breathing(guard, phase, 0.4));
    case Role::BlockDamage: return blend(guardHit, guard, phase * 0.65);
    case Role::AirBlockDamage: return aloft(blend(guardHit, guard, phase * 0.65));
    case Role::Charge: return breathing(strain, phase, 0.6);
    case Role::Damage1: return blend(flinch, costume.stance, phase * 0.6);
    case Role::Damage2: return tumbling(folded, picture);
    case Role::Damage3: return tumbling(flung, picture);
    case Role::Damage4: return tumbling(sprawled, picture);
    case Role::Damage5: return tumbling(upended, picture);
    case Role::Dead:
      return along({{0, toppling}, {2, fallen}, {3, blend(fallen, toppling, 0.15)}, {4, fallen}}, picture);
    case Role::Win:
      return breathing(along({{0, costume.stance},
                              {3, blend(costume.stance, crouch, 0.45)},
                              {7, victories[static_cast<int>(costume.school)]}},
                             picture),
                       picture / 12.0, 0.5);
    default: return breathing(costume.stance, phase, 1.25);
  }
}

}  // namespace

Shot shotOf(const FighterSprite& sprite, int picture) {
  const Role role = sprite.role;
  Shot shot{.look = sprite.look, .phase = static_cast<double>(picture) / sprite.pictures};
  if (role >= Role::Combo1Attack1 && role <= Role::Combo3Attack3) {
    strike(shot, sprite, picture);
  } else if (role >= Role::Special1 && role <= Role::Special4Hold) {
    cast(shot, sprite, picture);
  } else if (role == Role::Transform) {
    transform(shot, sprite, picture);
  } else {
    shot.pose = plainPose(sprite, picture, shot.phase);
    if (role == Role::Win || role == Role::Entrance) shot.phase = picture / 10.0;
    if (role == Role::Dead) shot.phase = 0;
  }
  return shot;
}

}  // namespace art::figures
