#pragma once

#include "core/context.h"
#include "core/sides.h"

namespace core {

class Fighter;

/// Marks a special's cinematic. It does nothing and shows nothing.
inline constexpr engine::Kind objSpecialWall{"objSpecialWall"};

/// What everything in a fight room shares. The match director owns it, so it lasts one round.
struct Fight : Context {
  engine::Instance& director;
  Fighter* player1 = nullptr;
  Fighter* player2 = nullptr;
  CameraMode special = CameraMode::roundIntro;

  /// Most states act only while no cinematic or round intro holds the camera.
  bool isLive() const { return special == CameraMode::fight; }

  /// Gives the camera back to the fight and removes every cinematic marker.
  void endCinematic() {
    special = CameraMode::fight;
    world.destroyAll(objSpecialWall);
  }

  /// The top left corner of the camera's view.
  engine::Vec2 viewCorner() const { return world.room().views[0].position; }

  /// The round ends five seconds after the last call.
  void armRoundEnd();
};

}  // namespace core
