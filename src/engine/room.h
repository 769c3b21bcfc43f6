#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/instance.h"

namespace engine {

/// A room's place in the room table.
using RoomId = int;

struct RoomDefinition {
  std::string_view name;
  Vec2 size;
  const Sprite* background = nullptr;  ///< Drawn at the room's origin.
  /// Places the instances and runs the entry work, each time the room starts afresh.
  std::function<void()> enter;
};

struct View {
  bool visible = false;
  Vec2 position;  ///< Top left corner, in the room.
  Vec2 size;
  const Instance* target = nullptr;  ///< The view is placed around it at the end of each frame.
  Vec2 targetPlace;                  ///< Where the target then stands, from the view's centre.
  bool keptInsideRoom = false;
  Vec2 shake;  ///< Added to the position when the view is drawn.
  double angle = 0;
};

/// A running or kept room.
struct Room {
  static constexpr int viewCount = 8;

  RoomId id = 0;
  Vec2 size;
  std::vector<std::unique_ptr<Instance>> instances;

  /// With views off, the whole room is seen.
  bool viewsEnabled = false;
  std::array<View, viewCount> views;
  /// Runs at the end of each frame, when everything has moved, just before the views follow their targets.
  std::function<void()> aimViews;

  std::vector<TouchRegion> touchRegions;

  /// A persistent room is kept when it is left, and goes on as it was when it is entered again.
  bool persistent = false;
  std::vector<Audio::Voice> loopsToResume;

  /// The part of the room that is on the screen, without shake.
  Box seen() const;
  /// The first visible view, or null when the whole room is seen.
  const View* shownView() const;
  void followTargets();
};

}  // namespace engine
