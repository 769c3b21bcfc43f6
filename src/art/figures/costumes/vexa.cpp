#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

// The moth-winged acrobat.

constexpr Colour lilac = rgb(0xb08ae6);
constexpr Colour violet = rgb(0x6544a8);
constexpr Colour cream = rgb(0xfff1d4);
constexpr Colour skin = rgb(0xf0c9b8);

void wing(const Pen& pen) {
  pen.shape({{0, 2, sharp}, {-18, 4}, {-29, 15}, {-26, 26}, {-29, 39, sharp}, {-17, 28}, {-6, 20}}, cream);
  pen.stud({-19, 16}, 3.6, lilac);
  pen.shape({{0, 0, sharp}, {-10, -19}, {-28, -31}, {-45, -32, sharp}, {-43, -17}, {-35, -2}, {-18, 5}}, lilac);
  pen.line({{-42, -29}, {-40, -17}, {-33, -4}, {-20, 2}}, cream, 3.6);
  pen.line({{-2, -1}, {-14, -17}, {-33, -28}}, violet, 1);
  pen.stud({-26, -14}, 6, cream);
  pen.spot({-26, -14}, 3.6, 3.6, violet);
}

void back(const Figure& f) {
  const double beat = std::sin(2 * pi * f.flow.phase);
  wing(f.trunk.at({3, -27}, 8).stretched(-0.66 - 0.1 * beat, 0.92).dimmed());
  wing(f.trunk.at({-4, -26}, beat * 5).stretched(1.05 + 0.13 * beat, 1));
}

void body(const Figure& f) {
  paintTrunk(f, Physique::slender, violet);
  for (const double y : {-21.0, -16.5, -12.0})
    f.trunk.line({{-3, y - 1}, {3, y + 1.4}, {2 - y * 0.42, y - 1}}, cream, 1.7);
  for (const double angle : {140.0, 40.0, 108.0, 72.0})
    paintFeather(f.trunk.at({0, -8}, angle).stretched(1.05, 1.4), lilac);
  f.trunk.shape({{-10, -39},
                 {-15, -34, sharp},
                 {-11, -32, sharp},
                 {-10, -27, sharp},
                 {-4, -29, sharp},
                 {2, -24, sharp},
                 {6, -28, sharp},
                 {13, -27, sharp},
                 {12, -31, sharp},
                 {16, -34, sharp},
                 {10, -39}},
                cream);
}

void head(const Figure& f) {
  f.head.shape({{8, -10}, {-3, -15}, {-13, -8}, {-15, 4}, {-12, 12, sharp}, {0, 9}, {14, 10, sharp}, {14.5, -2}},
               cream);
  paintFace(f, {.skin = skin, .iris = rgb(0xb03ac8), .brows = violet, .browWeight = 1});
  f.head.spot({0, 4.6}, 2.2, 1.1, rgb(0xf08fa0));
  f.head.shape({{-3, 9, sharp},
                {-11, 4},
                {-11, -9},
                {0, -15.5},
                {11, -11},
                {13.5, -3, sharp},
                {7, -7.5, sharp},
                {3, -5},
                {-3.6, -3, sharp}},
               cream);
  for (const auto& [x, angle] : {std::pair(7.0, -62.0), std::pair(0.0, -112.0)}) {
    const Pen feeler = f.head.at({x, -13}, angle - f.flow.lift * 0.3);
    feeler.line({{0, 0}, {8, 0}}, ink, 1.8);
    paintFeather(feeler.at({5, 0}, 0, 0.75), violet);
  }
}

// The moth: on tiptoe, wings fluttering, always ready to cartwheel or flip.
constexpr Manner manner{.sink = -3,
                        .stride = 0.75,
                        .lean = 4,
                        .hunch = -4,
                        .beats = 3,
                        .bounce = 1.4,
                        .weight = 0.05,
                        .flutter = 1.6,
                        .spread = 1.3,
                        .flight = Flight::flutter,
                        .cover = Cover::crossed,
                        .gathering = Gathering::coil,
                        .triumph = Triumph::spinOut,
                        .arrival = Arrival::unfold,
                        .reel = Reel::hover};
constexpr StrikeSet strikes{Blow::scissorKick, Blow::sideKick,    Blow::arabesque,  Blow::flipKick,
                            Blow::roundhouse,  Blow::airScissors, Blow::somersault, Blow::axeKick,
                            Blow::plunge,      Blow::dropKick,    Blow::flyingKnee, Blow::tailWhip};

}  // namespace

Costume vexa(int /*form*/) {
  return {
      .build = {.legs = 1.04, .arms = 0.95, .trunk = 0.9, .breadth = 0.82, .head = 1.05, .hands = 0.85, .feet = 0.8},
      .school = School::kicker,
      .stance = {.hips = {-2, 2},
                 .lean = 5,
                 .nearHand = {-23, 31},
                 .farHand = {32, 14},
                 .nearFoot = {-5, 0},
                 .farFoot = {9, -17},
                 .nearGrip = Grip::open,
                 .farGrip = Grip::open},
      .manner = manner,
      .strikes = strikes,
      .accent = rgb(0xd9b3ff),
      .arms = {skin, {3.5, 2.8, 3.1, 2.3}, {violet, 0.2, 4, 2.6}, violet},
      .legs = {cream, {6.4, 3.8, 4.4, 2.6}, {violet, 0.15, 5, 2.9}, violet},
      .back = back,
      .body = body,
      .head = head};
}

}  // namespace art::figures
