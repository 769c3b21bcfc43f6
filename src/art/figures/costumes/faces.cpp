/*
 * Paints the features that costumes share, and lets a single Mood shape them. paintFace lays down
 * skin, ear and nose, then calls paintEyes and paintMouth; paintSlitEyes and paintRoundEye serve
 * masks and beasts. The paired eyes use pens mirrored so that x runs toward the nose, which lets
 * one set of points serve both. paintShutEye draws the closed eye for all three kinds.
 */
#include "art/figures/costumes/wardrobe.h"

namespace art::figures {
namespace {

/// The two eyes of a head in three-quarter view. In each pen, x runs toward the nose.
std::array<Pen, 2> eyePens(const Pen& head) {
  return {head.at({1.4, 0}), head.at({9, 0}).stretched(-0.62, 1)};
}

/// Returns false if the mood leaves the eye open.
bool paintShutEye(const Pen& eye, Mood mood, Colour colour) {
  if (mood == Mood::pain) eye.line({{-3, -1.8}, {2.6, 0.6, sharp}, {-3, 1.8}}, colour, 1.5);
  if (mood == Mood::out) eye.line({{-3, 0}, {0, 1.5}, {3, 0.2}}, colour, 1.4);
  return mood == Mood::pain || mood == Mood::out;
}

}  // namespace

void paintEyes(const Figure& figure, const Face& face) {
  const Mood mood = figure.mood;
  // Lowers the inner end of the brow and raises the outer: 1.9 puts them at y = -1.72 and -5.33,
  // an angry slant, while -1, for pain and out, gives -5.2 and -3.3, a worried one.
  const double frown = mood == Mood::shout ? 1.9 : mood == Mood::calm ? 1 : mood == Mood::glad ? 0.1 : -1;
  const auto pens = eyePens(figure.head);
  // By reference, because the near eye is told by its address below; a copy would never match.
  for (const Pen& eye : pens) {
    if (!paintShutEye(eye, mood, ink)) {
      eye.patch({{-3.3, -1.9, sharp}, {0, -2}, {3, -1.4 + frown * 0.6, sharp}, {2.4, 2.1}, {-1.8, 2.2}}, white);
      // The far pen is mirrored, so its -0.6 looks the same way as the near eye's 1: both toward
      // the side the face is turned to.
      const Vec2 pupil{&eye == pens.data() ? 1 : -0.6, 0.2};
      eye.spot(pupil, 1.7, 2.1, face.iris);
      eye.spot(pupil, 0.9, 1.3, ink);
      eye.line({{-3.9, -1.7}, {0, -2}, {3.3, -1.3 + frown * 0.6}}, ink, 1.3);
    }
    eye.line({{-4, -4 - frown * 0.7}, {-0.4, -4.4}, {3.6, -4 + frown * 1.2}}, face.brows, face.browWeight);
  }
}

void paintMouth(const Pen& pen, Mood mood) {
  constexpr Colour throat = rgb(0x7c1f35);
  // There is no default: a mood without a case would paint no mouth.
  switch (mood) {
    case Mood::calm: pen.line({{-3, -0.2}, {0, 0.3}, {2.6, 0}}, ink, 1); break;
    case Mood::shout:
      pen.trim({{-3, -1.2, sharp}, {2.8, -1.2, sharp}, {1.8, 2.8}, {-2, 2.8}}, throat);
      pen.line({{-2.6, -0.6}, {2.5, -0.6}}, white, 1.3);
      break;
    case Mood::pain: pen.trim({{-3.6, -0.6}, {2.6, -0.8, sharp}, {2.2, 1.2, sharp}, {-3.6, 1.9}}, white); break;
    case Mood::glad: pen.trim({{-3.8, -1.2, sharp}, {2.8, -0.6, sharp}, {0, 1.9}}, white); break;
    case Mood::out: pen.spot({0, 0.6}, 1.6, 1.3, throat); break;
  }
}

void paintFace(const Figure& figure, const Face& face) {
  const Pen& pen = figure.head;
  pen.shape(
      {{-10, -3}, {-7, -11}, {2, -13}, {10, -9}, {11.8, -2}, {11.8, 3.5}, {9.5, 10}, {5.5, 12.8}, {-2, 10.5}, {-8, 5}},
      face.skin);
  pen.trim({{-5.5, 0}, {-8.5, -1.6}, {-10, 1.5}, {-7.5, 5}, {-5.4, 4.4}}, mix(face.skin, shadowOf(face.skin), 0.4));
  pen.line({{6.6, 1}, {8.6, 4, sharp}, {6.2, 4.9}}, shadowOf(shadowOf(face.skin)), 1);
  paintEyes(figure, face);
  paintMouth(pen.at({5.4, 7.8}), figure.mood);
}

void paintSlitEyes(const Pen& pen, Mood mood, Colour colour) {
  for (const Pen& eye : eyePens(pen)) {
    const Pen slit = eye.stretched(1, mood == Mood::shout ? 1.35 : 1);
    // A quarter of ink dulls the glow once the eye is shut.
    if (paintShutEye(slit, mood, mix(colour, ink, 0.25))) continue;
    slit.trim({{-3.6, -2, sharp}, {0, -1.2}, {3, 1, sharp}, {-1.2, 1.5}}, colour);
  }
}

void paintRoundEye(const Pen& pen, Mood mood, Colour colour, Colour lid) {
  if (mood == Mood::pain || mood == Mood::out) {
    // A disc of lid as large as the open eye, so the shut eye fills the same socket.
    pen.stud({}, 5, lid);
    paintShutEye(pen.at({}, 0, 1.4), mood, ink);
    return;
  }
  pen.stud({}, 5, colour);
  const double pupil = mood == Mood::shout ? 1.4 : 2.4;
  pen.spot({0.8, 0.3}, pupil, pupil, ink);
  pen.spot({-1.4, 1.8}, 1, 1, white);
  // Without the lid a glad eye stays fully round.
  if (mood != Mood::glad) pen.trim({{-4, -3, sharp}, {0, -5}, {3.4, -3.7}, {4.9, -0.8, sharp}}, lid);
}

}  // namespace art::figures
