#pragma once

#include "art/figures/pose.h"

namespace art::figures {

// Each way that picks a row of a table names its last value `last`: its table (`engine::ByKey`) does not compile while
// a way up to `last` or one added after it has no row of its own, or while a row stands out of its place.

/// How a fighter flies: sideways, and how it hangs in the air.
enum class Flight {
  dart,     ///< Flat out, one fist ahead.
  glide,    ///< Upright, leaning into it, the cloth streaming.
  swim,     ///< Arms sweeping as if through water.
  flutter,  ///< Light and tilted, feet trailing, arms spread like wings.
  charge,   ///< Shoulder first, fists low, a heavy body thrown along.
  sprint,   ///< Still running, as if the air were ground.
  last = sprint,
};

/// A guard.
enum class Cover {
  high,     ///< Both fists before the face.
  crossed,  ///< Forearms crossed before the chest.
  sideOn,   ///< The body turned away, the leading forearm up.
  low,      ///< Forearms low and wide before the belly.
  palms,    ///< Open hands out, to turn the blow aside.
  last = palms,
};

/// A way of gathering power.
enum class Gathering { strain, meditate, roar, coil, last = coil };

/// Which way a knocked-out body goes down.
enum class Collapse { backward, forward, last = forward };

/// How a fighter takes a heavy blow, is thrown and goes down.
enum class Reel {
  tumble,     ///< Head over heels, the limbs everywhere.
  rigid,      ///< Stiff as a board, toppling whole; by jerks if the fighter moves like clockwork.
  boulder,    ///< Curled into a ball that rolls over heavily.
  jackknife,  ///< Doubled up round the blow and driven back.
  flip,       ///< Tucked into a back somersault that comes round onto the feet.
  billow,     ///< Arched back, arms flung wide, the coat or cape spread like a sail.
  flop,       ///< Spread flat and face down, the belly bouncing.
  hover,      ///< Held up by the wings, which beat while the body rocks.
  pirouette,  ///< Spun round upright, the arms arcing, one knee drawn up.
  stagger,    ///< Hopping back on one foot with the arms wheeling, upright as long as it can.
  wade,       ///< Drifting back slowly as if through deep water, arms floating, feet hanging heavy.
  slump,      ///< Knocked sitting like a dropped sack, the knees up and the arms hanging.
  last = slump,
};

/// Where the fist of a rush goes: ahead as in the fighter's second flying blow, or where the rush's effect rises.
enum class Rush { ownBlow, skyward, climbing };

/// A way of winning.
enum class Triumph { fistUp, bow, flex, prayer, flourish, flip, salute, pointUp, laugh, spinOut, last = spinOut };

/// A way of coming on: the first pose, then the flourish.
enum class Arrival { kneel, bow, stamp, salute, unfold, stretch, last = stretch };

/// How a fighter carries itself, beside its costume: every pose that the rig draws passes through it.
struct Manner {
  double sink = 0;          ///< Of the hips when standing: more crouches, less rises onto the toes.
  double stride = 1;        ///< How far apart the feet are.
  double lean = 0;          ///< Added to every upright pose.
  double hunch = 0;         ///< The head drops forward.
  double guard = 0;         ///< The free hands rise (less) or hang (more) in a stance.
  double sideOn = 0;        ///< Added to the twist: a fencer's turned shoulders, or squared ones below 0.
  int beats = 1;            ///< Bounces or breaths in one loop of a stance or a hover.
  double bounce = 1;        ///< How deep they go.
  int ticks = 0;            ///< If not 0, motion holds still between this many ticks a beat, like clockwork.
  double weight = 0.5;      ///< 0 for the lightest, 1 for the heaviest: how the body settles, sinks and recovers.
  double flutter = 1;       ///< Of cloth, wings, tails and hair.
  double spread = 1;        ///< Of the arms in open poses: reaching, falling, being hit.
  bool handBehind = false;  ///< The near hand rests at the small of the back when it is free.
  Flight flight = Flight::glide;
  Cover cover = Cover::high;
  Gathering gathering = Gathering::strain;
  Triumph triumph = Triumph::fistUp;
  Arrival arrival = Arrival::kneel;
  Collapse collapse = Collapse::backward;
  Rush rush = Rush::ownBlow;
  Reel reel = Reel::tumble;
};

/// A later form: the same way of moving, quicker, lower and wilder.
constexpr Manner fiercer(Manner manner, int form) {
  manner.sink += 1.5 * form;
  manner.lean += 2.5 * form;
  manner.bounce *= 1 + 0.25 * form;
  manner.flutter *= 1 + 0.3 * form;
  manner.weight *= 1 - 0.12 * form;
  manner.beats += form / 2;
  return manner;
}

}  // namespace art::figures
