#pragma once

#include <array>

#include "art/figures/manner.h"
#include "art/figures/pose.h"
#include "engine/keyed.h"
#include "moves/move_states.h"

// The key poses that the motion in animation.cpp eases between, written once for everybody in key_poses.cpp and then
// carried in each fighter's own manner. Each table has a row for each way of the manner that picks it.

namespace art::figures::keys {

using engine::ByKey;

extern const Pose dash;
extern const Pose retreat;
extern const Pose crouch;
extern const Pose release;
/// The fist of a rush that goes where its effect rises (`Rush`).
extern const Pose skywardPunch;
extern const Pose climbingPunch;
/// A light blow.
extern const Pose flinch;
/// The four ways of being thrown by a heavy blow, each picked by a role.
extern const Pose folded;
extern const Pose flung;
extern const Pose sprawled;
extern const Pose upended;

/// Aiming a special's shot, `aim` degrees clockwise from ahead: the wind-up that gathers it and the release.
Pose castWindUp(double aim, moves::Delivery delivery);
Pose castRelease(double aim, moves::Delivery delivery);

extern const ByKey<Triumph, Pose> triumphs;
/// A win off the ground: how the legs hang under the fighter's own pose, and how far the body turns over on the way.
struct AirborneWin {
  Vec2 nearFoot;
  Vec2 farFoot;
  double splay = 0.3;
  double lift = 12;  ///< Added to the cloth's.
  double turn = 0;   ///< Degrees of spin on the way into the pose: below 0 a back somersault.
};
extern const ByKey<Triumph, AirborneWin> airborneWins;

/// A way of coming on: the first pose, then the flourish.
struct Arrivals {
  Pose first;
  Pose flourish;
};
extern const ByKey<Arrival, Arrivals> arrivals;

extern const ByKey<Cover, Pose> covers;
extern const ByKey<Gathering, Pose> gatherings;
/// A blast of ki, from the hand at about the same place, for each way of gathering power.
extern const ByKey<Gathering, Pose> blasts;
/// Flying sideways, for each way of flying.
extern const ByKey<Flight, Pose> flights;
/// Hanging in the air, for each way of flying.
extern const ByKey<Flight, Pose> hovers;
/// Coming down, for each way of flying.
extern const ByKey<Flight, Pose> falls;
/// Going up, for each way of flying.
extern const ByKey<Flight, Pose> rises;
/// Going down for good, for each way of collapsing: falling, then lying.
extern const ByKey<Collapse, std::array<Pose, 2>> collapses;

/// The guard's give under a blow, at the middle weight.
struct Jolt {
  double slide = 8;  ///< Back along the floor.
  double rock = 17;  ///< Of the body, backward; below 0 it leans into the blow.
  double sink = 0;   ///< Of the hips.
  double hop = 0;    ///< The leading foot leaves the floor.
  double twist = 0;  ///< The shoulders turn away.
  double lift = 34;  ///< Of the cloth.
};

/// A way of being thrown by a heavy blow and going down. The motion is counted in pictures of the four-picture loop.
struct Reeling {
  Pose thrown;            ///< The body's own shape under the blow, mixed into each of the four ways of being thrown.
  double own = 0.7;       ///< How much of that shape each takes.
  double turn = 0;        ///< Degrees of spin a picture: below 0 it goes over backward. Light bodies turn faster.
  bool whole = false;     ///< The turn is the same at every weight, so that the loop comes round whole.
  double rock = 0;        ///< Degrees of spin to and fro.
  double bob = 0;         ///< The hips jolt up every other picture.
  double flap = 0;        ///< The hands beat up and down.
  double whirl = 0;       ///< The body turns about its upright, the arms swinging across.
  double wheel = 0;       ///< Degrees the hands turn about their shoulders a picture.
  double kick = 0;        ///< The leading foot rises a picture.
  double rebound = 0.15;  ///< How far a knocked-out body comes back up off the floor; a light one further.
  double curl = 0;        ///< Lying, the knees are drawn up.
  double sprawl = 0;      ///< Lying, the arms are flung out past the head.
  Jolt jolt{};
};
/// For each way of reeling.
extern const ByKey<Reel, Reeling> reelings;

}  // namespace art::figures::keys
