#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace engine {

/// What an instance is. A query for a parent kind finds its children too. Kinds are constants, referred to by address.
struct Kind {
  std::string_view name;
  const Kind* parent = nullptr;
};

/// Countdowns in frames: a slot armed with N fires N frames later, before that frame's steps.
class Timers {
 public:
  static constexpr int slots = 10;

  /// Replaces a pending count. A count of 0 or less stops the slot.
  void arm(int slot, int frames) {
    counts_[slot] = frames > 0 ? frames : 0;
    everArmed_ = true;
  }
  void stop(int slot) { counts_[slot] = 0; }
  bool isRunning(int slot) const { return counts_[slot] > 0; }
  int framesLeft(int slot) const { return counts_[slot]; }

 private:
  friend class World;
  bool countDown(int slot) { return counts_[slot] > 0 && --counts_[slot] == 0; }

  std::array<int, slots> counts_{};
  bool everArmed_ = false;
};

/// The result of a request to a service outside the frame loop.
struct AsyncEvent {
  std::string type;
  bool loaded = false;
};

/// Something that lives in a room. The handlers are declared in the order of the frame's phases; within a phase,
/// instances run in the order of their creation.
class Instance {
 public:
  explicit Instance(const Kind& kind, Vec2 at = {}, const Sprite* initialSprite = nullptr)
      : x(at.x), y(at.y), sprite(initialSprite), kind_(&kind) {}
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  virtual void onTimer(int /*slot*/) {}
  /// Key and pointer handlers.
  virtual void onInput() {}
  virtual void onAsync(const AsyncEvent& /*event*/) {}
  virtual void onStep() {}
  /// Runs after `velocity` has moved every instance: the place to act on overlaps.
  virtual void onContacts() {}
  virtual void onAnimationEnd() {}
  /// Runs when the instance is destroyed, but not when it ends with its room.
  virtual void onDestroy() {}

  /// Draws the current picture, if there is a sprite.
  virtual void draw(Layer& layer) const;
  virtual void drawOverlay(Layer& /*overlay*/) const {}

  const Kind& kind() const { return *kind_; }
  bool is(const Kind& wanted) const {
    for (const Kind* kind = kind_; kind; kind = kind->parent) {
      if (kind == &wanted) return true;
    }
    return false;
  }

  /// False once destroyed or deactivated: no handler runs and no query finds it.
  bool inPlay() const { return inPlay_; }
  void destroy();
  /// Takes the instance out of play for the rest of the room's life, without its destroy handler.
  void deactivate() { inPlay_ = false; }

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 to) {
    x = to.x;
    y = to.y;
  }

  /// The collision shape: `mask` if there is one, else the sprite's, under mirror and angle.
  Shape shape() const;

  double x;
  double y;
  Vec2 velocity;  ///< Pixels a frame, applied by the engine after the steps.

  const Sprite* sprite;
  const Box* mask = nullptr;
  AnimationClock clock;
  int mirror = 1;    ///< -1 mirrors picture and shape left to right.
  double angle = 0;  ///< Degrees counterclockwise.
  double alpha = 1;
  int depth = 0;  ///< Lower is nearer.
  bool visible = true;

  Timers timers;

 private:
  const Kind* kind_;
  bool inPlay_ = true;
};

}  // namespace engine
