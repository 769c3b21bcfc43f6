/*
 * Builds a figure out of one repeated element, the shard, placed at chosen angles and sizes to
 * make hair, skirt, limb spikes and back ornaments. The callbacks paint from the current flow and
 * mood and hold nothing between calls. The factory binds them to fixed proportions, stance and
 * blows. Lift turns the shards on the trunk by a quarter of its value, so skirt and back move
 * together, while those on head and limbs keep a fixed angle to their pens.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The dancer of ice crystal.

constexpr Colour ice = rgb(0xa5e2f7);
constexpr Colour deep = rgb(0x5aa5e6);
constexpr Colour frost = rgb(0xe6f9ff);

void back(const Figure& f) {
  // The length test uses the base angle, before lift is added, so a shard never changes length as
  // it swings: 158 and 135 get 2.1, and 28 gets 1.6.
  for (const double angle : {158.0, 28.0, 135.0})
    paintShard(f.trunk.at({0, -9}, angle + f.flow.lift * 0.25).stretched(angle > 90 ? 2.1 : 1.6, 1.6), deep);
  for (int mote = 0; mote < 3; ++mote) {
    // Dividing by 3.0 keeps the fraction. With an integer 3 the offset would be 0 for all three
    // motes and they would twinkle in step.
    const double twinkle = std::sin(2 * pi * (f.flow.phase + mote / 3.0));
    // The motes sit at x -34, -36 and -24, rising by 15 each time. Their size runs from 1.4 to 4.6
    // and so stays above zero.
    f.trunk.sparkle({-34 + 7.0 * mote * mote - 9 * mote, -14.0 - 15 * mote + 2 * twinkle}, 3 + 1.6 * twinkle, white);
  }
}

void body(const Figure& f) {
  // The neck goes on before the trunk, which then covers its lower end.
  f.trunk.band({{1, -33}, {2, -44}}, ice, 3.4, 2.8, 2.8);
  paintTrunk(f, Physique::slender, deep);
  f.trunk.patch({{-10, -30, sharp}, {3, -25, sharp}, {1, -11, sharp}}, ice);
  // Shares the points {3, -25} and {1, -11} with the facet before it. Move them in both or a gap
  // opens along the edge.
  f.trunk.patch({{11, -31, sharp}, {13, -23, sharp}, {1, -11, sharp}, {3, -25, sharp}}, frost);
  // The middle angle, 84, is last in the list so that its shard overlaps the two outer ones.
  for (const double angle : {50.0, 118.0, 84.0})
    paintShard(f.trunk.at({0, -11}, angle + f.flow.lift * 0.25).stretched(1.6, 1.7), ice);
  paintShard(f.trunk.at({3, -33}, 90, 0.5), rgb(0xf0b8ff));
}

void head(const Figure& f) {
  // The first entry spells out std::pair because the list's element type is deduced from it; the
  // bare braces after it only convert to that type. The angles fan from 150 round to 298 (written
  // as -62), leaving the face side clear.
  for (const auto& [angle, size] :
       {std::pair(150.0, 1.3), {182.0, 1.6}, {-62.0, 1.15}, {212.0, 1.75}, {-90.0, 1.45}, {241.0, 1.6}}) {
    paintShard(f.head.at({0, -2}, angle, size), deep);
  }
  // Covers the point {0, -2} where the hair shards meet, so it must follow them.
  f.head.shape({{-9, -5, sharp},
                {-3, -12, sharp},
                {8, -11, sharp},
                {11.8, -3, sharp},
                {11, 5, sharp},
                {5.5, 13, sharp},
                {-5, 7, sharp}},
               frost);
  paintEyes(f, {.iris = rgb(0x2f6fe0), .brows = deep, .browWeight = 1.2});
  paintMouth(f.head.at({5.4, 7.4}, 0, 0.75), f.mood);
  // Two shards part from the same point on the brow, one to each side, and lie over the face.
  paintShard(f.head.at({5, -12}, 150, 0.95), ice);
  paintShard(f.head.at({5, -12}, 42, 0.6), ice);
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  paintShard(limb.upper.at({4, 0}, 160, 0.85), ice);
  // An angle near 180 points the shard back against the pen's x axis, with a slight tilt.
  paintShard(limb.lower.at({17, 0}, 172, 1.2), ice);
}

void leg(const Figure& /*f*/, const LimbPens& limb) {
  paintShard(limb.lower.at({19, 0}, 186, 1.3), ice);
}

// The ice dancer: a ballet of turns, long lines of the legs and arcs of the arms.
constexpr Manner manner{.sink = -3,
                        .stride = 0.65,
                        .lean = -8,
                        .hunch = -10,
                        .beats = 1,
                        .bounce = 0.9,
                        .weight = 0.1,
                        .flutter = 1.2,
                        .spread = 1.4,
                        .flight = Flight::glide,
                        .cover = Cover::palms,
                        .gathering = Gathering::meditate,
                        .triumph = Triumph::spinOut,
                        .arrival = Arrival::unfold,
                        .reel = Reel::pirouette};
// Twelve blows, matched to their slots by order alone.
constexpr StrikeSet strikes{Blow::pirouette, Blow::arabesque,    Blow::roundhouse,  Blow::risingCut,
                            Blow::sideKick,  Blow::spinningHeel, Blow::airScissors, Blow::axeKick,
                            Blow::plunge,    Blow::corkscrew,    Blow::flyingPalm,  Blow::dropKick};

}  // namespace

Costume olvane(int /*form*/) {
  // The empty braces in .arms and .legs leave that entry at its defaults, where a colour and three
  // numbers could stand.
  return {
      .build =
          {.legs = 1.14, .trunk = 0.9, .breadth = 0.8, .head = 0.98, .hands = 0.85, .feet = 0.75, .neck = {1.5, -13}},
      .school = School::kicker,
      .stance = {.hips = {0, 1},
                 .lean = -5,
                 .nearHand = {-31, 24},
                 .farHand = {31, -24},
                 .nearFoot = {-4, 0},
                 .farFoot = {20, -4},
                 .nearGrip = Grip::open,
                 .farGrip = Grip::open},
      .manner = manner,
      .strikes = strikes,
      .accent = rgb(0xa5ecff),
      .arms = {ice, {3.5, 2.7, 3, 2.2}, {}, frost, arm},
      .legs = {ice, {6, 3.6, 4.2, 2.4}, {}, deep, leg},
      .back = back,
      .body = body,
      .head = head};
}

}  // namespace art::figures
