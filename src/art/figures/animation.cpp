#include "art/figures/animation.h"

#include <algorithm>

#include "art/figures/key_poses.h"
#include "art/figures/reach.h"

namespace art::figures {
namespace {

using kinds::FighterSprite;
using kinds::Role;
using moves::Delivery;
using enum Grip;
using enum Mood;

using namespace keys;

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

bool onFloor(Vec2 foot) {
  return foot.y > -3;
}

/// Whether carrying a pose spreads the feet on the floor to the fighter's stride, or finds them placed already.
enum class Feet { spread, placed };

/// A pose written for everybody, as this fighter holds itself. `share` tones the stance down where a blow's line
/// must stay.
Pose carried(Pose pose, const Manner& manner, double share = 1, Feet feet = Feet::spread) {
  for (Vec2* foot : {&pose.nearFoot, &pose.farFoot}) {
    if (feet == Feet::spread && onFloor(*foot)) foot->x *= mix(1.0, manner.stride, share);
  }
  if (onFloor(pose.nearFoot) || onFloor(pose.farFoot)) pose.hips.y += manner.sink * share;
  pose.lean += manner.lean * share;
  pose.nod += manner.hunch * share;
  pose.twist += manner.sideOn * share;
  pose.lift *= manner.flutter;
  return pose;
}

/// The near hand, if nothing is using it, rests at the small of the back of a fighter who keeps it there.
Pose restingHand(Pose pose, const Manner& manner) {
  if (manner.handBehind) {
    pose.nearHand = {-9, 27};
    pose.nearGrip = Grip::fist;
  }
  return pose;
}

/// The hands that nothing is using in a stance: kept as high as the fighter's guard, the near one perhaps resting.
Pose freeHands(Pose pose, const Manner& manner) {
  pose.nearHand.y += manner.guard;
  pose.farHand.y += manner.guard;
  return restingHand(pose, manner);
}

/// Arms thrown out in a fall or under a blow, wide or close.
Pose flailing(Pose pose, const Manner& manner) {
  pose.nearHand = pose.nearHand * manner.spread;
  pose.farHand = pose.farHand * manner.spread;
  return pose;
}

/// A loop's phase played in `beats` beats, held still between ticks if the fighter moves like clockwork.
double rhythm(double phase, int beats, const Manner& manner) {
  const double played = phase * beats;
  return manner.ticks > 0 ? std::floor(played * manner.ticks) / manner.ticks : played;
}

/// A loop's phase as this fighter's rhythm plays it, in the beats of its stance.
double rhythm(double phase, const Manner& manner) {
  return rhythm(phase, manner.beats, manner);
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

/// A bounce on the balls of the feet: the body springs while the feet stay put.
Pose bouncing(Pose pose, double phase, const Manner& manner) {
  const double beat = rhythm(phase, manner);
  return breathing(pose, beat, manner.bounce);
}

/// Legs that pace the floor, with arms that swing against them. `ahead` is 1 walking forward and -1 backing off.
Pose striding(Pose pose, double phase, const Manner& manner, int ahead) {
  // Quick fighters take two steps in a loop where the others take one.
  const double turn = 2 * pi * rhythm(phase, manner.beats > 2 ? 2 : 1, manner);
  const double step = 17 * manner.stride;
  const double high = 12 * (1.25 - manner.weight);
  const double swing = std::cos(turn) * ahead;
  pose.nearFoot = {-step * swing - 3, -high * std::max(std::sin(turn), 0.0)};
  pose.farFoot = {step * swing + 4, -high * std::max(-std::sin(turn), 0.0)};
  // A heavy body rolls from side to side and sinks between steps; a light one springs.
  pose.hips.y += (2 + 4 * manner.weight) * (1 - std::abs(std::sin(turn)));
  pose.lean += 3 * manner.weight * std::sin(2 * turn);
  pose.nearHand.x += 9 * swing * (1.2 - manner.weight);
  pose.farHand.x -= 9 * swing * (1.2 - manner.weight);
  // The steps are as long as the fighter's stride already.
  return carried(pose, manner, 1, Feet::placed);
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

/// What stands on the floor, taken in the air: the legs hang and the cloth lifts, and the rest stays where it was.
Pose dangling(Pose pose, const Manner& manner) {
  if (!onFloor(pose.nearFoot) && !onFloor(pose.farFoot)) return pose;
  // Hanging legs with pointed toes; a heavy body draws its knees up.
  const double tuck = 8 + 12 * manner.weight;
  pose.nearFoot = {pose.hips.x - 8 * manner.stride, -tuck};
  pose.farFoot = {pose.hips.x + 8 * manner.stride, -tuck - 7};
  pose.lift += 12;
  return pose;
}

/// One of the four ways of being thrown, mixed with the fighter's own.
Pose thrown(const Pose& shared, int picture, const Manner& manner) {
  const Reeling& way = reelings[manner.reel];
  const Pose pose = blend(flailing(carried(shared, manner, 0.5), manner), carried(way.thrown, manner, 0.5), way.own);
  return reeling(pose, picture, manner);
}

int offset(Role role, Role first) {
  return static_cast<int>(role) - static_cast<int>(first);
}

const Strike& blowOf(const Costume& costume, Role role) {
  return strikeOf(costume.strikes.at(offset(role, Role::Combo1Attack1)));
}

/// A blow as this fighter throws it, drawn in to the reach of the move.
Pose contactOf(const Strike& move, const Costume& costume) {
  Pose pose = carried(move.contact, costume.manner, 0.4);
  if (move.swoosh.limb != &Skeleton::nearArm) pose = restingHand(pose, costume.manner);
  return withinReach(pose, costume);
}

Pose windUpOf(const Strike& move, const Costume& costume) {
  Pose pose = carried(move.windUp, costume.manner, 0.7);
  if (move.swoosh.limb != &Skeleton::nearArm) pose = restingHand(pose, costume.manner);
  return pose;
}

Pose stanceOf(const Costume& costume) {
  return freeHands(carried(costume.stance, costume.manner), costume.manner);
}

/// The fist goes where this fighter's rush has its effect, thrown as the fighter throws a blow.
Pose rushOf(const Costume& costume) {
  switch (costume.manner.rush) {
    case Rush::skyward: return contactOf({.contact = skywardPunch, .swoosh = {.limb = &Skeleton::farArm}}, costume);
    case Rush::climbing: return contactOf({.contact = climbingPunch, .swoosh = {.limb = &Skeleton::nearArm}}, costume);
    case Rush::ownBlow: break;
  }
  return contactOf(blowOf(costume, Role::Combo3Attack2), costume);
}

/// Of a special numbered from 0: down, level or up.
double aimOf(int special) {
  return 40 - 40 * special;
}

/// The wind-up and the release of a special, numbered from 0.
Strike castOf(int special, Delivery delivery, core::Look look) {
  const Costume& costume = costumeOf(look);
  const Manner& manner = costume.manner;
  if (delivery == Delivery::rush) return {carried(crouch, manner), rushOf(costume), {}};
  if (delivery == Delivery::slash) {
    const Strike& blow = blowOf(costume, std::array{Role::Combo1Attack2, Role::Combo1Attack5, Role::Combo1Attack4,
                                                    Role::Combo1Attack5}[special]);
    return {windUpOf(blow, costume), contactOf(blow, costume), blow.swoosh};
  }
  if (special == 3) return {carried(crouch, manner), carried(release, manner), {}};

  const double aim = aimOf(special);
  // A beam's line is fitted to the hands afterwards, and a bent body would throw it off.
  const Pose shot = carried(castRelease(aim, delivery), manner, delivery == Delivery::beam ? 0.25 : 0.6);
  // The wind-up leans toward the fighter's own way of gathering power; the aiming hand stays where it points.
  const Pose aimed = castWindUp(aim, delivery);
  Pose own = gatherings[manner.gathering];
  own.farHand = aimed.farHand;
  own.farGrip = aimed.farGrip;
  own.nod = aimed.nod;
  const Pose gather = carried(blend(aimed, own, 0.4), manner, 0.8);
  if (special == 0) return {aloft(gather), aloft(shot), {}};
  return {gather, shot, {}};
}

/// Light fighters snap into a blow and spring back; heavy ones heave it round and let it settle.
void strike(Shot& shot, const FighterSprite& sprite, int picture) {
  const Costume& costume = costumeOf(sprite.look);
  const Manner& manner = costume.manner;
  const Strike& move = strikeOf(sprite);
  const Pose rest = sprite.role <= Role::Combo1Attack5 ? stanceOf(costume) : carried(hovers[manner.flight], manner);
  if (picture < sprite.firstKey) {
    const double share = (picture + 1.5) / sprite.firstKey;
    shot.pose = blend(rest, windUpOf(move, costume), std::min(std::pow(share, 0.6 + manner.weight), 1.1));
    return;
  }
  const int since = std::max(picture - sprite.lastKey, 0);
  const double recovery = static_cast<double>(since) / std::max(sprite.pictures - sprite.lastKey - 1, 2);
  shot.pose = blend(contactOf(move, costume), rest, std::pow(recovery, 1.4 + 1.6 * manner.weight) * 0.85);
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
    shot.pose = breathing(held, rhythm(shot.phase, costume.manner), 0.4);
    return;
  }
  const double progress = (picture + 1.0) / sprite.firstKey;
  const Pose stance = stanceOf(costume);
  shot.pose = along({{0, stance}, {0.5, move.windUp}, {1, blend(stance, move.windUp, 1.15)}}, progress);
  shot.power = progress;
}

/// After the flash the new power lifts the fighter off the floor and sets them down again.
Pose surging(const Costume& costume, double progress) {
  const Manner& manner = costume.manner;
  Pose lifted = aloft(carried(release, manner));
  lifted.hips.y -= 5;
  const Pose proud = carried(triumphs[manner.triumph], manner, 0.5);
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
  shot.phase = picture / 5.0;
  const Costume& before = costumeOf(sprite.look);
  if (picture < flash) {
    const Manner& manner = before.manner;
    shot.pose = along({{0, stanceOf(before)},
                       {flash * 0.35, carried(crouch, manner)},
                       {flash * 0.6, carried(crouch, manner)},
                       {flash - 2, carried(gatherings[manner.gathering], manner)},
                       {flash, carried(release, manner)}},
                      picture);
    shot.pose.hips.x += picture % 2 == 0 ? 0.8 * (1.5 - manner.weight) : -0.8 * (1.5 - manner.weight);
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
  const Manner& manner = costume.manner;
  const Arrivals& arrival = arrivals[manner.arrival];
  const Pose first = carried(arrival.first, manner);
  const Pose flourish = carried(arrival.flourish, manner);
  return along({{0, first}, {0.2, first}, {0.45, flourish}, {0.68, flourish}, {0.92, stanceOf(costume)}}, progress);
}

Pose guardOf(const Manner& manner) {
  return carried(covers[manner.cover], manner, 0.6);
}

/// The guard knocked back: the body gives, by less the heavier it is.
Pose guardHitOf(const Manner& manner) {
  Pose pose = guardOf(manner);
  const Jolt& jolt = reelings[manner.reel].jolt;
  const double give = 1.2 - 0.6 * manner.weight;
  pose.hips.x -= jolt.slide * give;
  pose.hips.y += jolt.sink * give;
  pose.lean -= jolt.rock * give;
  pose.twist += jolt.twist * give;
  pose.nod += 2;
  pose.nearFoot.x -= 0.625 * jolt.slide * give;
  pose.farFoot.y -= jolt.hop * give;
  pose.mood = pain;
  pose.lift += jolt.lift * give;
  return pose;
}

/// Flying sideways: forward in the fighter's own way, backward drifting off with the guard up.
Pose flying(const FighterSprite& sprite, Role forward, double phase, const Manner& manner) {
  if (sprite.role != forward) return carried(breathing(retreat, rhythm(phase, manner), manner.bounce), manner);
  Pose pose = carried(flights[manner.flight], manner, 0.5);
  const double turn = 2 * pi * rhythm(phase, manner);
  switch (manner.flight) {
    case Flight::swim:
      pose.nearHand = pose.nearHand + turned({9, 0}, 360 * phase);
      pose.farHand = pose.farHand - turned({9, 0}, 360 * phase);
      break;
    case Flight::flutter:
      pose.nearHand.y += 9 * std::sin(2 * turn);
      pose.farHand.y += 9 * std::sin(2 * turn + 0.6);
      break;
    default: break;
  }
  return gliding(pose, rhythm(phase, manner));
}

/// Hanging in the air in the fighter's own way, rising and sinking with its beats.
Pose hovering(const Manner& manner, double phase) {
  return freeHands(carried(breathing(hovers[manner.flight], rhythm(phase, manner), 1.3 * manner.bounce), manner),
                   manner);
}

/// The winner gathers itself and strikes the fighter's own pose, then breathes.
Pose winning(const Manner& manner, const Pose& stance, int picture) {
  return breathing(along({{0, stance},
                          {3, blend(stance, carried(crouch, manner), 0.45)},
                          {7, carried(triumphs[manner.triumph], manner, 0.5)}},
                         picture),
                   rhythm(picture / 12.0, manner), 0.5 * manner.bounce);
}

/// A winner off the ground strikes the same pose from the hover, on legs that hang in the way of its win, turning over
/// on the way if that way does, and then floats on its beats.
Pose winningAloft(const Manner& manner, int picture) {
  const AirborneWin& way = airborneWins[manner.triumph];
  Pose own = triumphs[manner.triumph];
  own.nearFoot = way.nearFoot;
  own.farFoot = way.farFoot;
  own.splay = way.splay;
  own.lift += way.lift;
  // With the legs drawn up the body hangs lower than it stands, and so keeps below the ceiling.
  own.hips.y += 6;
  const Pose proud = carried(own, manner, 0.5);
  const Pose hover = hovering(manner, 0);
  // The knees come up on the way, the more for a heavy body.
  Pose gathered = blend(hover, proud, 0.45);
  const double tuck = 8 + 8 * manner.weight;
  gathered.nearFoot.y -= tuck;
  gathered.farFoot.y -= tuck;
  Pose struck = proud;
  struck.spin = way.turn;
  const double floating = rhythm(picture / 12.0, manner);
  if (way.turn == 0) {
    return breathing(along({{0, hover}, {3, gathered}, {7, struck}}, picture), floating, 0.5 * manner.bounce);
  }
  // Turning over, the body tucks tight round its middle first and opens out at the end.
  gathered.hips.y += 10;
  gathered.nod += 24;
  gathered.nearHand = {12, 30};
  gathered.farHand = {18, 28};
  Pose over = gathered;
  gathered.spin = way.turn * 0.3;
  over.spin = way.turn * 0.75;
  return breathing(along({{0, hover}, {2, gathered}, {4, over}, {7, struck}}, picture), floating, 0.5 * manner.bounce);
}

/// Out cold: in the air the body goes on being thrown, limp; on the ground it keeps its feet a moment in the
/// fighter's own way, goes down and bounces as its way and weight make it.
Pose knockedOut(int picture, const Manner& manner, bool airborne) {
  const Reeling& way = reelings[manner.reel];
  if (airborne) {
    Pose limp = thrown(flung, picture % 4, manner);
    limp.nearGrip = limp.farGrip = open;
    limp.mood = out;
    return limp;
  }
  const auto& [toppled, lying] = collapses[manner.collapse];
  Pose down = flailing(lying, manner);
  // The head lies behind a body that fell backward and ahead of one that fell forward.
  const double overhead = manner.collapse == Collapse::backward ? -1 : 1;
  down.nearFoot.x *= 1 - 0.5 * way.curl;
  down.farFoot.x *= 1 - way.curl;
  down.nearHand = mix(down.nearHand, {38 * overhead, 2}, way.sprawl);
  down.farHand = mix(down.farHand, {30 * overhead, -8}, way.sprawl);
  const Pose going = flailing(carried(toppled, manner, 0.5), manner);
  // The blow's shape on the body, with its feet still where they were.
  Pose struck = blend(going, thrown(flung, 0, manner), 0.45);
  struck.nearFoot = going.nearFoot;
  struck.farFoot = going.farFoot;
  struck.spin *= 0.5;
  const double rebound = way.rebound * (1.4 - manner.weight);
  return along({{0, struck}, {1, going}, {2, down}, {3, blend(down, going, rebound)}, {4, down}}, picture);
}

/// The sprites that no move waits for. `airborne` picks the pictures of their own that some show off the ground.
Pose plainPose(const FighterSprite& sprite, int picture, double phase, bool airborne) {
  const Costume& costume = costumeOf(sprite.look);
  const Manner& manner = costume.manner;
  const Role forward = core::isDrawnFacingRight(core::infoOf(sprite.look).character) ? Role::Right : Role::Left;
  const Pose stance = stanceOf(costume);
  switch (sprite.role) {
    case Role::Entrance: return entrance(costume, phase);
    case Role::Fly: return hovering(manner, phase);
    case Role::Left:
    case Role::Right:
      if (airborne) return flying(sprite, forward, phase, manner);
      return restingHand(
          sprite.role == forward ? striding(dash, phase, manner, 1) : striding(retreat, phase, manner, -1), manner);
    case Role::Up:
      return flailing(carried(breathing(rises[manner.flight], rhythm(phase, manner), 0.5), manner), manner);
    case Role::Down:
      return flailing(carried(breathing(falls[manner.flight], rhythm(phase, manner), 0.5), manner), manner);
    case Role::Ki: return blend(carried(blasts[manner.gathering], manner), stance, phase * 0.4);
    case Role::Block: return breathing(guardOf(manner), rhythm(phase, manner), 0.4);
    case Role::AirBlock: return aloft(breathing(guardOf(manner), rhythm(phase, manner), 0.4));
    case Role::BlockDamage: return blend(guardHitOf(manner), guardOf(manner), phase * 0.65);
    case Role::AirBlockDamage: return aloft(blend(guardHitOf(manner), guardOf(manner), phase * 0.65));
    case Role::Charge:
      return breathing(carried(gatherings[manner.gathering], manner), rhythm(phase, manner), 0.6 * manner.bounce);
    case Role::Damage1: {
      // A light body is thrown back by the blow, a heavy one barely rocks.
      const double give = 1.35 - 0.8 * manner.weight;
      Pose hit = flailing(carried(flinch, manner, 0.5), manner);
      hit.hips.x *= give;
      hit.lean = mix(manner.lean, hit.lean, give);
      hit.nod *= give;
      // A touch of the shape that a heavy blow throws this fighter into, on feet that stay where they were.
      Pose own = blend(hit, carried(reelings[manner.reel].thrown, manner, 0.5), 0.3);
      own.nearFoot = hit.nearFoot;
      own.farFoot = hit.farFoot;
      hit = own;
      return blend(hit, stance, phase * (0.4 + 0.4 * manner.weight));
    }
    case Role::Damage2: return thrown(folded, picture, manner);
    case Role::Damage3: return thrown(flung, picture, manner);
    case Role::Damage4: return thrown(sprawled, picture, manner);
    case Role::Damage5: return thrown(upended, picture, manner);
    case Role::Dead: return knockedOut(picture, manner, airborne);
    case Role::Win: return airborne ? winningAloft(manner, picture) : winning(manner, stance, picture);
    default: return bouncing(stance, phase, manner);
  }
}

/// How a role looks while its fighter's step finds no ground.
enum class Aloft {
  unchanged,  ///< It is never shown off the ground, or has a sprite of its own there.
  dangling,   ///< What stands on the floor hangs its legs.
  own,        ///< A picture of its own: flying instead of walking, thrown on instead of lying down, a win in the air.
};

Aloft aloftOf(Role role) {
  if (kinds::isMelee(role)) return Aloft::unchanged;
  switch (role) {
    case Role::Entrance:
    case Role::Block:
    case Role::BlockDamage: return Aloft::unchanged;
    case Role::Left:
    case Role::Right:
    case Role::Dead:
    case Role::Win: return Aloft::own;
    default: return Aloft::dangling;
  }
}

}  // namespace

// The body turns on with the pictures and rocks, bobs, flaps and whirls to and fro with the beats. Clockwork holds
// every other picture and jerks on, so its beats come half as often.
Pose reeling(Pose pose, int picture, const Manner& manner) {
  const Reeling& way = reelings[manner.reel];
  const int hold = manner.ticks > 0 ? 2 : 1;
  const int beat = picture / hold;
  const int at = beat * hold;
  const double rate = way.whole ? 1 : 1.3 - 0.6 * manner.weight;
  const double wave = std::sin(beat * pi / 2);
  const double up = beat % 2 == 0 ? 0 : 1;
  pose.spin += way.turn * at * rate + way.rock * wave;
  pose.hips.y -= way.bob * up;
  pose.farHand = turned(pose.farHand, -way.wheel * at * rate);
  pose.nearHand = turned(pose.nearHand, 0.75 * way.wheel * at * rate);
  pose.nearHand.y += way.flap * (1 - 2 * up);
  pose.farHand.y += way.flap * (1 - 2 * up);
  const double across = std::cos(beat * pi / 2);
  pose.twist += way.whirl * wave;
  pose.nearHand.x *= mix(1.0, across, way.whirl);
  pose.farHand.x *= mix(1.0, across, way.whirl);
  pose.farFoot.y -= way.kick * at;
  return pose;
}

Shot shotOf(const FighterSprite& sprite, int picture, bool airborne) {
  const Role role = sprite.role;
  const Aloft aloft = airborne ? aloftOf(role) : Aloft::unchanged;
  Shot shot{.look = sprite.look, .phase = static_cast<double>(picture) / sprite.pictures};
  if (kinds::isMelee(role)) {
    strike(shot, sprite, picture);
  } else if (role >= Role::Special1 && role <= Role::Special4Hold) {
    cast(shot, sprite, picture);
  } else if (role == Role::Transform) {
    transform(shot, sprite, picture);
  } else {
    shot.pose = plainPose(sprite, picture, shot.phase, aloft == Aloft::own);
    if (role == Role::Win || role == Role::Entrance) shot.phase = picture / 10.0;
    if (role == Role::Dead) shot.phase = 0;
  }
  if (aloft == Aloft::dangling) shot.pose = dangling(shot.pose, costumeOf(shot.look).manner);
  return shot;
}

bool hasAirborneVariant(const FighterSprite& sprite) {
  return aloftOf(sprite.role) != Aloft::unchanged;
}

}  // namespace art::figures
