/*
 * Runs the game a frame at a time over one current room. A tick first finishes the frame before
 * it, then fires timers, passes the instances through input, events, steps, motion and contacts,
 * and ends with any pending room change. goTo only records its wish in nextRoom_, so the room
 * stays alive while its instances are being visited. start must come before tick and draw, since
 * both need a current room.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void World::start(std::vector<RoomDefinition> rooms) {
  rooms_ = std::move(rooms);
  enterRoom(0);
  changeRoomNow();
}

void World::tick(const InputSnapshot& snapshot) {
  finishLastFrame();
  audio.beginFrame(frameRate);
  input.beginFrame(snapshot, room_->touchRegions, overlaySize);
  roomIsNew_ = false;

  fireTimers();
  // Only a change that is pending by now skips the phases; one asked for in a later phase lets the
  // frame run to its end. Events posted so far stay queued when the phases are skipped.
  if (!nextRoom_) {
    forEach([](Instance& instance) { instance.onInput(); });
    // The queue is emptied before delivery, so an event posted by a handler waits for the next
    // frame.
    for (const AsyncEvent& event : std::exchange(events_, {})) {
      forEach([&](Instance& instance) { instance.onAsync(event); });
    }
    forEach([](Instance& instance) { instance.onStep(); });
    forEach([](Instance& instance) { instance.moveTo(instance.position() + instance.velocity); });
    forEach([](Instance& instance) { instance.onContacts(); });
    room_->followTargets();
    clocksDue_ = true;
  }
  changeRoomNow();
}

/// The clocks advance as late as possible, so that a frame is drawn with the pictures that its steps worked with.
void World::finishLastFrame() {
  // leaveRoom also calls this method, and the next tick calls it again; taking the flag keeps the
  // clocks from advancing twice for one frame.
  if (std::exchange(clocksDue_, false)) {
    forEach([](Instance& instance) {
      if (instance.sprite && instance.clock.advance(*instance.sprite)) instance.onAnimationEnd();
    });
  }
  creations_.clear();
  // The views hold plain pointers, so they must let go before the erase below frees the instances.
  for (View& view : room_->views) {
    if (view.target && !view.target->inPlay()) view.target = nullptr;
  }
  std::erase_if(room_->instances, [](const auto& instance) { return !instance->inPlay(); });
}

void World::fireTimers() {
  // An instance made by a timer handler starts counting in the next frame, like one made in any other phase.
  const std::size_t count = room_->instances.size();
  for (std::size_t i = 0; i < count; ++i) {
    Instance& instance = *room_->instances[i];
    if (!instance.timers.everArmed_) continue;

    // All slots count down before any fires, so a slot armed with N by a handler also waits N whole frames.
    unsigned due = 0;
    for (int slot = 0; slot < Timers::slots; ++slot) due |= instance.timers.countDown(slot) ? 1U << slot : 0U;
    for (int slot = 0; due != 0; ++slot, due >>= 1) {
      // A slot that an earlier handler has armed again is running, so it does not fire now.
      if ((due & 1U) == 0 || !instance.inPlay() || instance.timers.isRunning(slot)) continue;
      instance.onTimer(slot);
      if (nextRoom_) return;
    }
  }
}

void World::draw(DrawList& list) const {
  const View* view = room_->shownView();
  list.view = room_->seen().moved(view ? view->shake : Vec2{});
  list.viewAngle = view ? view->angle : 0;
  list.overlaySize = overlaySize;
  list.room.clear();
  list.overlay.clear();

  std::vector<const Instance*> farToNear;
  forEach([&](const Instance& instance) {
    if (instance.visible) farToNear.push_back(&instance);
  });
  // The greatest depth is drawn first. Instances of equal depth keep their order in the room, so
  // the newer one is painted over the older.
  std::ranges::stable_sort(farToNear, std::greater{}, &Instance::depth);

  if (const Sprite* background = rooms_[room_->id].background) list.room.emplace_back(SpriteDraw{background});
  for (const Instance* instance : farToNear) {
    instance->draw(list.room);
    instance->drawOverlay(list.overlay);
  }
}

void World::restartGame() {
  restarting_ = true;
  goTo(0);
}

void World::changeRoomNow() {
  while (nextRoom_) {
    const RoomId next = restarting_ ? 0 : *nextRoom_;
    // Cleared before the leaving and entry work, so that a change asked for during either survives
    // and makes the loop run again.
    nextRoom_.reset();
    leaveRoom();
    enterRoom(next);
  }
}

void World::leaveRoom() {
  finishLastFrame();
  room_->loopsToResume = audio.stopLoopedEffects();
  if (std::exchange(restarting_, false)) {
    keptRooms_.clear();
    audio.stopAll();
  } else if (room_->persistent) {
    // The id is read first because the move leaves room_ null until enterRoom fills it.
    const RoomId id = room_->id;
    keptRooms_[id] = std::move(room_);
  }
}

void World::enterRoom(RoomId id) {
  roomIsNew_ = true;
  // A kept room is taken out of the map and its entry work does not run again.
  if (auto kept = keptRooms_.extract(id)) {
    room_ = std::move(kept.mapped());
    for (const Audio::Voice& loop : room_->loopsToResume) audio.play(*loop.sound, loop.priority, loop.playback);
    return;
  }
  // The new room must be in place before its entry work, because add puts instances into room_.
  room_ = std::make_unique<Room>();
  room_->id = id;
  room_->size = rooms_[id].size;
  if (rooms_[id].enter) rooms_[id].enter();
  room_->followTargets();
}

Instance& World::add(std::unique_ptr<Instance> instance) {
  // Noted before the move below empties the pointer.
  creations_.push_back({instance.get(), instance->position()});
  return *room_->instances.emplace_back(std::move(instance));
}

Instance* World::first(const Kind& kind) {
  for (const auto& instance : room_->instances) {
    if (instance->inPlay() && instance->is(kind)) return instance.get();
  }
  return nullptr;
}

Instance* World::nearest(const Kind& kind, Vec2 to) {
  Instance* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  forEach(kind, [&](Instance& instance) {
    if (const double gap = std::hypot(instance.x - to.x, instance.y - to.y); gap < bestDistance) {
      best = &instance;
      bestDistance = gap;
    }
  });
  return best;
}

bool World::touches(const Instance& self, const Kind& kind) const {
  bool found = false;
  forEachTouching(self, kind, [&](const Instance&) { found = true; });
  return found;
}

void World::destroyAll(const Kind& kind) {
  forEach(kind, [](Instance& instance) { instance.destroy(); });
}

void World::deactivateAll(const Kind& kind) {
  forEach(kind, [](Instance& instance) { instance.deactivate(); });
}

Vec2 World::pointer() const {
  const Box seen = room_->seen();
  const Vec2 onScreen = input.pointerOnScreen();
  // With a view 320 wide at x 100, a pointer halfway across the screen gives 100 + 160 = 260.
  return {seen.left + onScreen.x * seen.width() / screenSize.x, seen.top + onScreen.y * seen.height() / screenSize.y};
}

void World::log(std::string_view line) const {
  if (log_) log_(line);
}

}  // namespace engine
