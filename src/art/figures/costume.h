#pragma once

#include "art/figures/manner.h"
#include "art/figures/pen.h"
#include "art/figures/skeleton.h"
#include "art/figures/strikes.h"
#include "core/roster.h"

namespace art::figures {

/// What a costume draws with.
struct Figure {
  Pen trunk;  ///< The pelvis is at the origin, the waist at y = -9, the neck at -36; the chest is 28 wide.
  Pen head;   ///< About its middle, 24 across. The eyes are at (2, 0) and (9, 0).
  Mood mood;
  int form;
  Flow flow;

  /// A pen for cloth or hair fastened at a point. `give` is 1 for the lightest.
  Pen loose(const Pen& pen, Vec2 at, double give = 1, double lag = 0) const {
    return pen.at(at).flowing({flow.lift * give, flow.flutter * give, flow.phase + lag});
  }
};

/// Pens along the bones of an arm or leg. x runs along the bone, which is 20 long; y < 0 is the top or front.
struct LimbPens {
  Pen upper;
  Pen lower;
  Pen held;     ///< For an arm: about the middle of the fist, with x along what it holds.
  Pen hanging;  ///< About the same point, upright.
  bool near;
};

/// A glove's gauntlet, a wide sleeve or the leg of a boot.
struct Cuff {
  Colour colour{};
  double from = 1;  ///< The share of the lower bone that it leaves bare.
  double top = 0;   ///< Half-widths.
  double bottom = 0;
};

struct LimbDress {
  Colour colour{};
  std::array<double, 4> girth{};  ///< Half-widths: upper bone, joint, lower bone, end.
  Cuff cuff{};
  Colour end{};  ///< Of the hand or shoe.
  void (*ornament)(const Figure&, const LimbPens&) = nullptr;
};

/// What the hands hold, and how much room the head has in a portrait.
enum class School { boxer, kicker, heavy, mystic, blade };

struct Costume {
  Build build{};
  School school = School::boxer;
  Pose stance{};
  Manner manner{};
  StrikeSet strikes{};
  Colour accent{};  ///< Of swooshes, gathered power and the backdrop of the face.
  LimbDress arms{};
  LimbDress legs{};
  void (*back)(const Figure&) = nullptr;  ///< Behind everything.
  void (*body)(const Figure&) = nullptr;  ///< Over the legs.
  /// Over the body, and under the near arm unless that is raised or the head sits low.
  void (*head)(const Figure&) = nullptr;
  int form = 0;
};

const Costume& costumeOf(core::Look look);

}  // namespace art::figures
