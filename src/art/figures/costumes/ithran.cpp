/*
 * Supplies a costume whose looks come from small painting callbacks and whose bearing comes from
 * constant tables, all gathered into one returned Costume. The head callback uses a shared antler
 * routine twice, once behind the face and once in front, changing only the pen it passes. Cloth
 * that should trail is drawn through loose pens taken from the trunk or head, while bark, straps
 * and beads use the body's pens directly. No callback changes the figure.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The antlered monk in bark armour.

constexpr Colour skin = rgb(0xd0a070);
constexpr Colour bark = rgb(0x6e4a30);
constexpr Colour robe = rgb(0x5d9444);
constexpr Colour bone = rgb(0xeee0bd);
constexpr Colour autumn = rgb(0xe8862c);

void back(const Figure& f) {
  // Derived from the robe colour, so recolouring the robe carries the tails along.
  paintCoatTails(f, shadowOf(robe), 34);
}

void body(const Figure& f) {
  paintTrunk(f, Physique::athletic, robe);
  f.trunk.shape({{-12, -31, sharp},
                 {3, -28, sharp},
                 {14, -31, sharp},
                 {14, -21},
                 {10, -11, sharp},
                 {6, -14, sharp},
                 {2, -9, sharp},
                 {-3, -14, sharp},
                 {-9, -11, sharp}},
                bark);
  // Each groove bows 1.4 to one side at mid-height and returns to its starting x, as from 8 to 9.4
  // and back to 8.
  for (const double x : {-5.0, 1.0, 8.0}) f.trunk.line({{x, -27}, {x + 1.4, -21}, {x, -15}}, ink, 0.8);
  const Pen flap = f.loose(f.trunk, {4, -6}, 0.5);
  flap.shape({{-5, 0, sharp}, {5, 0, sharp}, {7, 27, sharp}, {1, 32, sharp}, {-6, 27, sharp}}, autumn);
  flap.line({{0.5, 8}, {0.7, 26}}, bone, 1.6);
  // The belt has to follow the flap, since it crosses the flap's top edge around y -6.
  f.trunk.strap({{-10.5, -7}, {2, -5}, {11, -7}}, bone, 1.9);
  // Seven beads hang on a parabola. The middle one sits at {3, -26.5}, and the outer two, at x
  // -6.9 and 12.9, rise to y -35.05 because 9 * 0.95 is taken off.
  for (int bead = -3; bead <= 3; ++bead) f.trunk.stud({3 + bead * 3.3, -26.5 - bead * bead * 0.95}, 2.1, rgb(0xc23b2e));
}

// The two side tines come first so that the main beam, painted last, covers their thick ends. They
// start on or beside the beam's points {-5, -7} and {-12, -12}, so bending the beam means moving
// them too.
void antler(const Pen& pen) {
  pen.band({{-5, -7}, {-2, -13}, {-3, -19}}, bone, 1.4, 1.2, 0.3);
  pen.band({{-11, -11}, {-18, -10}, {-23, -13}}, bone, 1.4, 1.2, 0.3);
  pen.band({{0, 0}, {-5, -7}, {-12, -12}, {-14, -23}}, bone, 2.2, 1.8, 0.3);
}

void head(const Figure& f) {
  // The far antler is painted before the face, which can then overlap its base. The negative x
  // factor mirrors it: the tip at {-14, -23} becomes {10.5, -21.85} from its root, leaning the
  // opposite way to the near one.
  antler(f.head.at({7, -10}).stretched(-0.75, 0.95).dimmed());
  paintFace(f, {.skin = skin, .iris = rgb(0x7fd04a), .brows = bark, .browWeight = 2.2});
  f.head.trim({{-6, 0, sharp}, {-12, -5}, {-19, -4, sharp}, {-13, 2}, {-6, 4, sharp}}, skin);
  f.loose(f.head, {5.5, 11}, 0.5).shape({{-4, 0, sharp}, {3.6, -0.5, sharp}, {3, 6}, {0, 12, sharp}}, bone);
  f.head.patch({{5.6, -11, sharp}, {7.2, -8.4, sharp}, {5.6, -5.6, sharp}, {4, -8.4, sharp}}, rgb(0xb5f06a));
  f.head.line({{-2.4, 4}, {2, 4.4}}, bone, 1.2);
  // The near antler comes last, unmirrored and undimmed, so it stands in front of the face.
  antler(f.head.at({-3, -10}));
}

void arm(const Figure& /*f*/, const LimbPens& limb) {
  limb.lower.line({{7, -1}, {12, 1}, {19, 0}}, ink, 0.8);
  // The bark plate painted next covers the feather's root at {-2, 3}.
  paintFeather(limb.upper.at({-2, 3}, 130, 0.7), autumn);
  // The sharp points jump between x 6 and x 8 to 11, which gives the plate its splintered edge.
  limb.upper.shape(
      {{-6, 0}, {-3, -7}, {9, -7, sharp}, {6, -3, sharp}, {11, 1, sharp}, {6, 3, sharp}, {8, 8, sharp}, {-3, 7}}, bark);
}

// The monk: calm and low, open palms, the antlers lowered to butt.
constexpr Manner manner{.sink = 8,
                        .stride = 1.4,
                        .lean = 2,
                        .hunch = 2,
                        .guard = 2,
                        .beats = 1,
                        .bounce = 0.5,
                        .weight = 0.6,
                        .flutter = 0.8,
                        .spread = 0.9,
                        .flight = Flight::glide,
                        .cover = Cover::palms,
                        .gathering = Gathering::meditate,
                        .triumph = Triumph::prayer,
                        .arrival = Arrival::bow,
                        .reel = Reel::boulder};
// The order carries meaning, as the entries have no names: insert or swap with care.
constexpr StrikeSet strikes{Blow::palmThrust, Blow::antlerButt, Blow::sweep,        Blow::lunge,
                            Blow::palmStrike, Blow::airPalm,    Blow::spinningHeel, Blow::jumpKick,
                            Blow::stompDown,  Blow::flyingPalm, Blow::flyingButt,   Blow::dropKick};

}  // namespace

Costume ithran(int /*form*/) {
  // The .legs list ends one entry earlier than .arms, which closes with a painter, so the legs'
  // painter keeps its default.
  return {.build = {.legs = 1.02, .arms = 1.05, .breadth = 1.05, .head = 1},
          .school = School::mystic,
          .stance = {.hips = {-3, 10},
                     .lean = 2,
                     .nearHand = {9, 21},
                     .farHand = {29, 1},
                     .nearFoot = {-23, 0},
                     .farFoot = {23, 0},
                     .farGrip = Grip::palm,
                     .splay = 1},
          .manner = manner,
          .strikes = strikes,
          .accent = rgb(0xa6e86a),
          .arms = {skin, {5.6, 4, 4.8, 3.3}, {bark, 0.25, 5.8, 4.2}, skin, arm},
          .legs = {robe, {8, 7.4, 8, 4}, {bark, 0.5, 5.4, 4}, skin},
          .back = back,
          .body = body,
          .head = head};
}

}  // namespace art::figures
