#pragma once

#include <array>

#include "core/fighter.h"

namespace core::human {

/// What a press can start in flight. Of two presses in one frame, the one that its side tests first wins.
enum class FlightChoice { attack, transform, kiBlast, charge, special, guard, teleport };

/// The rules of the two human sides' shared states. The fields that have a default are the same on both sides.
struct Rules {
  bool risingAttackNeedsCanAttack;
  int groundBlastWait;  ///< Frames for which a ki press on the ground closes `canShoot`.
  bool flightTeleportWaits;
  bool flightShowsRiseAtOnce;
  std::array<FlightChoice, 7> flightOrder;

  double blastReach;  ///< Toward the opponent.
  bool fallsWhenOutOfKi;
  int teleportTie;  ///< The way to go from the opponent's own x.
  bool hold2StopsAcross;
  bool groundChargeFalls;    ///< Else both charges hang still.
  bool chargeEndsByFooting;  ///< Else by the kind of charge: flight after the air charge.

  bool flinchDriftsInCinematic;
  bool spikeDustWaitsForLast;
  bool roundEndStopsChargeSounds;  ///< Where they loop, nothing else would.

  int volleyFirstShotWait = 5;
  int volleyShotWait = 15;
  /// A jump starts upward at its square root, which lifts the fighter about half as high again as `jump_height`.
  double jumpSpeedSquared = 3 * Fighter::grav * Fighter::jump_height;
};

inline constexpr Rules side1Rules{
    .risingAttackNeedsCanAttack = true,
    .groundBlastWait = 30,
    .flightTeleportWaits = false,
    .flightShowsRiseAtOnce = true,
    .flightOrder = {FlightChoice::attack, FlightChoice::transform, FlightChoice::kiBlast, FlightChoice::charge,
                    FlightChoice::special, FlightChoice::guard, FlightChoice::teleport},
    .blastReach = -15,
    .fallsWhenOutOfKi = false,
    .teleportTie = left,
    .hold2StopsAcross = true,
    .groundChargeFalls = true,
    .chargeEndsByFooting = false,
    .flinchDriftsInCinematic = true,
    .spikeDustWaitsForLast = true,
    .roundEndStopsChargeSounds = false,
};

inline constexpr Rules side2Rules{
    .risingAttackNeedsCanAttack = false,
    .groundBlastWait = 0,
    .flightTeleportWaits = true,
    .flightShowsRiseAtOnce = false,
    .flightOrder = {FlightChoice::kiBlast, FlightChoice::charge, FlightChoice::attack, FlightChoice::teleport,
                    FlightChoice::transform, FlightChoice::guard, FlightChoice::special},
    .blastReach = 15,
    .fallsWhenOutOfKi = true,
    .teleportTie = right,
    .hold2StopsAcross = false,
    .groundChargeFalls = false,
    .chargeEndsByFooting = true,
    .flinchDriftsInCinematic = false,
    .spikeDustWaitsForLast = false,
    .roundEndStopsChargeSounds = true,
};

inline const Rules& rulesOf(const Fighter& self) {
  return self.controller == Controller::side1 ? side1Rules : side2Rules;
}

}  // namespace core::human
