/*
 * Shakes the room's views through an instance that lives as long as its shake does. shakeScreen
 * finds the instance for the requested view or creates one, and hands it the request. From then on
 * each step first offsets the views by the present strength, then moves that strength on: it
 * swells to the magnitude, holds until the timer fires, dies away, and the instance destroys
 * itself.
 */
#include "core/screen_shake.h"

#include <algorithm>

namespace core {
namespace {

class ScreenShake : public engine::Instance {
 public:
  explicit ScreenShake(engine::World& world) : Instance(obj_ScreenShake), world_(world) {
    world_.log("Screenshake started!");
  }

  int view() const { return request_.view; }

  void take(const ShakeRequest& request) {
    request_ = request;
    // A speed of 0 becomes the whole magnitude, so the strength gets there in a single step.
    if (request_.speedIn == 0) request_.speedIn = request_.magnitude;
    if (request_.speedOut == 0) request_.speedOut = request_.magnitude;

    const bool startsAtFull = request_.fade == ss_fade_out;
    if (startsAtFull) ss_shake = request_.magnitude;
    // A fade-out begins at full strength and skips the swelling; with no hold it starts to die
    // away on the next step.
    ss_go = !startsAtFull || request_.hold > 0;
    timers.arm(holdTimer, startsAtFull ? request_.hold : 0);
  }

  void onTimer(int /*slot*/) override {
    ss_go = false;
    world_.log("Delay ended!");
  }

  void onStep() override {
    trembleViews();
    if (!ss_go) {
      dieAway();
    } else if (engine::less(ss_shake, request_.magnitude)) {
      ss_shake += request_.speedIn;
    } else if (!timers.isRunning(holdTimer)) {
      // At least 1, because the swelling shake leaves this phase only when the timer fires and
      // clears ss_go.
      timers.arm(holdTimer, std::max(request_.hold, 1));
    }
  }

  void onDestroy() override { world_.log("Screenshake destroyed!"); }

 private:
  static constexpr int holdTimer = 0;

  void dieAway() {
    if (request_.fade != ss_fade_in && engine::greater(ss_shake, 0)) {
      ss_shake -= request_.speedOut;
    } else {
      destroy();
    }
  }

  void trembleViews() {
    engine::Room& room = world_.room();
    if (request_.view == ss_view_all) {
      for (engine::View& view : room.views) {
        if (view.visible) tremble(view);
      }
      return;
    }
    if (request_.view == ss_view_room && !(room.viewsEnabled && room.views[0].visible)) {
      world_.log("View Enabled!");
      room.viewsEnabled = true;
      // Replaces the whole view, so its remaining fields return to their defaults.
      room.views[0] = {.visible = true, .size = room.size};
    }
    // Turns ss_view_room, which is -2, into view 0; real view numbers pass unchanged.
    tremble(room.views[std::max(request_.view, 0)]);
  }

  void tremble(engine::View& view) {
    // Evenly spread around zero: strength 2 gives 2 minus 0 to 4, so -2 to 2. Each call draws
    // anew.
    const auto offset = [this] { return ss_shake - world_.random.real(0, 2 * ss_shake); };
    const ShakeType type = request_.type;
    if (type != ss_type_radial && type != ss_type_vertical) view.shake.x = offset();
    if (type != ss_type_radial && type != ss_type_horizontal) view.shake.y = offset();
    if (type == ss_type_radial || type == ss_type_all) view.angle = offset();
  }

  engine::World& world_;
  ShakeRequest request_;
  double ss_shake = 0;  ///< The present strength.
  bool ss_go = true;    ///< Swelling or holding.
};

}  // namespace

void shakeScreen(engine::World& world, const ShakeRequest& request) {
  ScreenShake* shake = nullptr;
  // Compares the codes as requested, so ss_view_room and view 0 have separate shakes.
  world.forEach(obj_ScreenShake, [&](engine::Instance& instance) {
    auto& running = static_cast<ScreenShake&>(instance);
    if (running.view() == request.view) shake = &running;
  });
  if (!shake) shake = &world.create<ScreenShake>(world);
  shake->take(request);
}

}  // namespace core
