/*
 * Puts one posed fighter on a cairo context as a stack of painted layers, the farthest first.
 * Painter fits the pose to the costume's build once, and the pens and the cloth's flow that the
 * later steps share all come from that skeleton. Limbs, hands, feet and cuffs are shaped here from
 * the costume's measures, while its back, body, head and ornaments are painted by its own
 * functions, which receive the figure.
 */
#include "art/figures/figure.h"

#include <algorithm>
#include <limits>

namespace art::figures {
namespace {

/// One contour round both bones, so that the joint shows as a crease and not as a seam.
void paintLimb(const Pen& pen, const Limb& limb, const LimbDress& dress) {
  const auto [upper, joint, lower, end] = dress.girth;
  const Vec2 down = unit(limb.joint - limb.root);
  const Vec2 on = unit(limb.end - limb.joint);
  // The sign follows the turn from the first bone to the second, so that one list of knots serves
  // limbs that bend either way.
  const double side = cross(down, on) > 0 ? -1 : 1;
  const Vec2 outUpper = across(down) * side;
  const Vec2 outLower = across(on) * side;
  const Vec2 out = unit(outUpper + outLower);
  const Vec2 swell = mix(limb.root, limb.joint, 0.38);
  const Vec2 calf = mix(limb.joint, limb.end, 0.38);
  // The inner corner lies deeper the sharper the bend: a half width of 5 gives 5 on a straight
  // limb and about 7.1 at a right angle. The 0.1 keeps the division finite, and the cap keeps the
  // crook within 0.6 of the upper bone's length.
  const double crookDepth = std::min(joint / std::max(dot(out, outUpper), 0.1), length(limb.joint - limb.root) * 0.6);
  const Vec2 crook = limb.joint - out * crookDepth;
  const bool folded = dot(down, on) < 0.1;

  std::vector<Knot> edge{limb.root - outUpper * (upper * 0.9), limb.root - down * (upper * 0.85),
                         limb.root + outUpper * (upper * 0.9), swell + outUpper * upper};
  // From a bend of about 84 degrees on, a knot on either side of the joint keeps its outside broad
  // and round.
  if (folded) edge.emplace_back(limb.joint + outUpper * joint - down);
  edge.emplace_back(limb.joint + out * (joint * 1.08));
  if (folded) edge.emplace_back(limb.joint + outLower * joint + on);
  edge.insert(edge.end(),
              {calf + outLower * lower, {limb.end + outLower * end, sharp}, {limb.end - outLower * end, sharp}});
  // A folded limb goes without its inner bulges, which would crowd into each other at the crook.
  if (!folded) edge.emplace_back(calf - outLower * lower);
  edge.emplace_back(crook, sharp);
  if (!folded) edge.emplace_back(swell - outUpper * upper);
  pen.shape(edge, dress.colour);
  pen.line({crook, mix(crook, limb.joint, 0.6) - down}, ink, 0.9);
}

void paintCuff(const Pen& bone, const Cuff& cuff) {
  if (cuff.from >= 1) return;
  // The pen's 20 units span the whole bone, so a cuff from 0.5 starts at 10 and has its middle at
  // 15.
  const double x = cuff.from * 20;
  const double middle = (x + 20) / 2;
  const double waist = cuff.top * 0.55 + cuff.bottom * 0.45;
  bone.shape({{x - 1, -cuff.top, sharp},
              {middle, -waist},
              {20.5, -cuff.bottom, sharp},
              {21.3, 0},
              {20.5, cuff.bottom, sharp},
              {middle, waist},
              {x, cuff.top, sharp},
              {x + 0.6, 0}},
             cuff.colour);
}

void paintHand(const Pen& pen, Grip grip, Colour colour) {
  if (grip == Grip::fist) {
    pen.shape({{-1, -3}, {3, -4.8}, {8, -4.8}, {10, -2.5}, {10, 3}, {7.5, 5}, {3, 4.6}, {-1, 3}}, colour);
    for (const double y : {0.0, 2.4}) pen.line({{6, y}, {9.8, y}}, ink, 0.7);
    pen.line({{2.5, -1.4}, {6.4, -1.8}, {7.4, -4.4}}, ink, 0.9);
    return;
  }
  const Pen hand = pen.at({}, grip == Grip::palm ? -58 : -8);
  hand.shape({{-1.5, -2.6},
              {1.5, -4.4},
              {4.5, -8},
              {6.2, -7},
              {5.2, -3.6, sharp},
              {13, -4.6},
              {14, -3},
              {9.5, -1.6, sharp},
              {15, -1},
              {15, 1},
              {9.5, 1.4, sharp},
              {13.4, 3.2},
              {12.4, 4.8},
              {6, 4.2},
              {1.5, 4.2},
              {-1.5, 2.6}},
             colour);
  for (const double y : {-1.6, 1.4}) hand.line({{7, y}, {11, y}}, ink, 0.7);
}

void paintFoot(const Pen& pen, Colour colour) {
  pen.shape({{-4.2, -2, sharp}, {4, -2, sharp}, {6.5, 1}, {12, 2.6}, {14, 6.4, sharp}, {-5.4, 6.4, sharp}, {-5.4, 2.5}},
            colour);
  pen.line({{-5.2, 5.7}, {13.8, 5.7}}, mix(colour, ink, 0.7), 1.8);
}

// Fits 20 units of x to the bone and leaves y alone: on a bone of 30, x is stretched 1.5 times
// while a cuff keeps its thickness.
Pen alongBone(const Pen& pen, Vec2 from, Vec2 to) {
  return pen.at(from, headingOf(to - from)).stretched(length(to - from) / 20, 1);
}

class Painter {
 public:
  // Members are initialised in the order of their declaration, which has to stay: the pen reads
  // the skeleton, and the figure reads both. In the air the floor is put out of reach, so that
  // nothing is squashed against it. A lift of 34 gives a flutter of 5 + 6.8 = 11.8, and from 35 on
  // it stays at 12.
  Painter(cairo_t* cr, const Costume& costume, const Pose& pose, double phase)
      : costume_(costume),
        pose_(pose),
        skeleton_(fit(pose, costume.build)),
        pen_(cr, skeleton_.airborne ? std::numeric_limits<double>::max() : floorLevel),
        figure_{pen_.at(skeleton_.pelvis, skeleton_.trunkAngle)
                    .stretched(costume.build.breadth * (1 - 0.1 * std::abs(pose.twist)), costume.build.trunk),
                pen_.at(skeleton_.head, skeleton_.headAngle, costume.build.head),
                pose.mood,
                costume.form,
                {pose.lift - std::max(pose.lean, -20.0) * 0.6, 5 + std::min(std::abs(pose.lift) * 0.2, 7.0), phase}} {}

  void paint() const {
    if (costume_.back != nullptr) costume_.back(figure_);
    arm(skeleton_.farArm, pose_.farGrip, false);
    leg(skeleton_.farLeg, false);
    leg(skeleton_.nearLeg, true);
    costume_.body(figure_);
    // The face is left clear of a raised arm, and of shoulders that stand higher than it.
    const bool headInFront = pose_.nearHand.y < -22 || costume_.build.neck.y > -5;
    if (!headInFront) costume_.head(figure_);
    arm(skeleton_.nearArm, pose_.nearGrip, true);
    if (headInFront) costume_.head(figure_);
  }

 private:
  // The third pen sits 5 hand units beyond the limb's end and turns with the wrist. The fourth
  // shares that point but turns only by half the cloth's lift.
  LimbPens pensOf(const Pen& pen, const Limb& limb, bool near) const {
    const Vec2 fist = limb.end + turned({5 * costume_.build.hands, 0}, limb.endAngle);
    return {alongBone(pen, limb.root, limb.joint), alongBone(pen, limb.joint, limb.end),
            pen.at(fist, limb.endAngle + pose_.wrist), pen_.at(fist, figure_.flow.lift * 0.5), near};
  }

  void arm(const Limb& limb, Grip grip, bool near) const {
    const Pen pen = near ? pen_ : pen_.dimmed();
    const LimbPens pens = pensOf(pen, limb, near);
    const LimbDress& dress = costume_.arms;
    paintLimb(pen, limb, dress);
    paintCuff(pens.lower, dress.cuff);
    if (dress.ornament != nullptr) dress.ornament(figure_, pens);
    // The near hand of a blade fighter stays closed whatever grip the pose asks for. It is painted
    // after the ornament, so the fingers lie over it.
    const bool armed = near && costume_.school == School::blade;
    paintHand(pen_.at(limb.end, limb.endAngle, costume_.build.hands), armed ? Grip::fist : grip, dress.end);
  }

  void leg(const Limb& limb, bool near) const {
    const Pen pen = near ? pen_ : pen_.dimmed();
    const LimbPens pens = pensOf(pen, limb, near);
    const LimbDress& dress = costume_.legs;
    paintLimb(pen, limb, dress);
    const bool turnedOut = near && pose_.splay > 0.5;
    // The negative stretch mirrors the foot and shortens it a little. The cuff has to come after
    // it, to cover the ankle.
    paintFoot(pen.at(limb.end, limb.endAngle, costume_.build.feet).stretched(turnedOut ? -0.85 : 1, 1), dress.end);
    paintCuff(pens.lower, dress.cuff);
    if (dress.ornament != nullptr) dress.ornament(figure_, pens);
  }

  const Costume& costume_;
  const Pose& pose_;
  Skeleton skeleton_;
  Pen pen_;
  Figure figure_;
};

}  // namespace

void paintFigure(cairo_t* cr, const Costume& costume, const Pose& pose, double phase) {
  Painter(cr, costume, pose, phase).paint();
}

}  // namespace art::figures
