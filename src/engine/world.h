#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/room.h"

namespace engine {

/// Receives the debug log, a line at a time.
using Log = std::function<void(std::string_view)>;

/// The rooms, the instances of the running one, and the frame that drives them.
class World {
 public:
  /// An instance made in the last frame, and where.
  struct Creation {
    const Instance* instance;
    Vec2 at;
  };

  explicit World(SeedSource seeds, Log log = {}) : random(std::move(seeds)), log_(std::move(log)) {}

  /// Enters room 0 of the table.
  void start(std::vector<RoomDefinition> rooms);

  /// Runs one frame: timers, input handlers, asynchronous events, steps, motion, contacts, then a room change.
  void tick(const InputSnapshot& snapshot);
  void draw(DrawList& list) const;

  // Rooms. A change takes effect when the frame ends, and the last one asked for holds, but after `restartGame` the
  // change goes to room 0 whatever is asked for. One asked for by a timer handler ends the frame there; one asked for
  // by a room's entry work follows before any frame runs in that room.

  void goTo(RoomId id) { nextRoom_ = id; }
  void goToNextRoom() { goTo((room_->id + 1) % static_cast<RoomId>(rooms_.size())); }
  void restartRoom() { goTo(room_->id); }
  bool isLeavingRoom() const { return nextRoom_.has_value(); }
  /// Goes to room 0 with no room kept and no sound playing.
  void restartGame();
  void endGame() { ended_ = true; }
  /// Carries out a pending room change at once. Only for use between frames.
  void changeRoomNow();

  void dropKeptRoom(RoomId id) { keptRooms_.erase(id); }
  void setBackground(RoomId id, const Sprite& background) { rooms_[id].background = &background; }

  Room& room() { return *room_; }
  const Room& room() const { return *room_; }
  const RoomDefinition& definition(RoomId id) const { return rooms_[id]; }
  bool hasEnded() const { return ended_; }
  /// True until the room just entered has run a frame. There is nothing worth showing yet: it may even leave again.
  bool roomIsNew() const { return roomIsNew_; }

  /// Asks the platform to drop the pictures it holds.
  void flushTextures() { ++textureFlushes_; }
  int textureFlushes() const { return textureFlushes_; }

  // Instances. One made in a phase takes part in the rest of that phase, except that one made by a timer handler
  // waits for the next frame's timers. A reference to one that has left play stays valid until the next frame begins.

  template <class T, class... Args>
  T& create(Args&&... args) {
    return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // What a const world hands out is const, so that whatever only watches the game cannot change it.

  template <class Visit>
  void forEach(const Kind& kind, Visit&& visit) {
    forEach([&](Instance& instance) {
      if (instance.is(kind)) visit(instance);
    });
  }
  template <class Visit>
  void forEach(const Kind& kind, Visit&& visit) const {
    mutableSelf().forEach(kind, [&](const Instance& instance) { visit(instance); });
  }

  /// Visits the instances of a kind that overlap `self`, for as long as `self` stays in play.
  template <class Visit>
  void forEachTouching(const Instance& self, const Kind& kind, Visit&& visit) {
    forEach(kind, [&](Instance& other) {
      if (self.inPlay() && &other != &self && overlaps(self.shape(), other.shape())) visit(other);
    });
  }
  template <class Visit>
  void forEachTouching(const Instance& self, const Kind& kind, Visit&& visit) const {
    mutableSelf().forEachTouching(self, kind, [&](const Instance& other) { visit(other); });
  }

  Instance* first(const Kind& kind);
  const Instance* first(const Kind& kind) const { return mutableSelf().first(kind); }
  /// Of two equally near instances, the older.
  Instance* nearest(const Kind& kind, Vec2 to);
  const Instance* nearest(const Kind& kind, Vec2 to) const { return mutableSelf().nearest(kind, to); }
  bool exists(const Kind& kind) const { return first(kind) != nullptr; }
  bool touches(const Instance& self, const Kind& kind) const;
  void destroyAll(const Kind& kind);
  void deactivateAll(const Kind& kind);
  std::span<const Creation> creations() const { return creations_; }

  /// The pointer in room coordinates.
  Vec2 pointer() const;
  bool pointerIsOver(const Instance& instance) const { return instance.shape().contains(pointer()); }

  /// Delivers the event to every instance in the next frame.
  void post(AsyncEvent event) { events_.push_back(std::move(event)); }
  void log(std::string_view line) const;

  Input input;
  Audio audio;
  Random random;
  int frameRate = 30;
  Vec2 overlaySize{640, 360};

 private:
  /// For the const members above, which hand on only const instances.
  World& mutableSelf() const { return const_cast<World&>(*this); }

  template <class Visit>
  void forEach(Visit&& visit) {
    // By index: a handler may create instances.
    for (std::size_t i = 0; i < room_->instances.size(); ++i) {  // NOLINT(modernize-loop-convert)
      if (Instance& instance = *room_->instances[i]; instance.inPlay()) visit(instance);
    }
  }
  template <class Visit>
  void forEach(Visit&& visit) const {
    mutableSelf().forEach([&](const Instance& instance) { visit(instance); });
  }

  Instance& add(std::unique_ptr<Instance> instance);
  void finishLastFrame();
  void fireTimers();
  void leaveRoom();
  void enterRoom(RoomId id);

  Log log_;
  std::vector<RoomDefinition> rooms_;
  std::unique_ptr<Room> room_;
  std::map<RoomId, std::unique_ptr<Room>> keptRooms_;
  std::optional<RoomId> nextRoom_;
  std::vector<Creation> creations_;
  std::vector<AsyncEvent> events_;
  int textureFlushes_ = 0;
  bool roomIsNew_ = true;
  bool clocksDue_ = false;
  bool restarting_ = false;
  bool ended_ = false;
};

}  // namespace engine
