#include "run.h"

#include <pthread.h>

#include <array>
#include <span>
#include <stdexcept>
#include <system_error>

#include "core/director.h"
#include "core/states/shared_states.h"
#include "driver/driver.h"
#include "driver/words.h"
#include "moves/move_states.h"

namespace soak {
namespace {

using Names = std::span<const std::string_view>;

/// One side's keys, in the order of `Press`. Side 2 has no keys of its own for the specials, so its layout stops short
/// of them, and each of its keys is pressed as often as each of side 1's.
using Layout = std::span<const std::string_view>;
enum Press { up, left, down, right, attack, blast, guard, charge, teleport, transform, special2, special3, special4 };

constexpr auto side1Keys =
    std::to_array<std::string_view>({"W", "A", "S", "D", "R", "F", "T", "Y", "G", "H", "Z", "X", "V"});
constexpr auto side2Keys =
    std::to_array<std::string_view>({"Up", "Left", "Down", "Right", "J", "B", "K", "L", "N", "M"});
static_assert(side1Keys.size() == special4 + 1 && side2Keys.size() == special2);

/// Keys pressed evenly at random would hardly ever make a full combo or a charged special, so a player keeps to one
/// mood for a few seconds.
enum class Mood { wild, brawling, charging, flying, idle };

struct Player {
  Layout keys;
  Mood mood = Mood::wild;
  std::vector<long long> moodChanges;  ///< The frames at which the mood changed.
};

constexpr auto menuKeys =
    std::to_array<std::string_view>({"W", "A", "S", "S", "D", "Enter", "Enter", "Space", "H", "Backspace", "Esc"});
constexpr auto debugKeys = std::to_array<std::string_view>({"Q", "E", "E", "E", "F1", "F5"});

/// The round intro, in which nobody can act.
constexpr int introFrames = core::Director::introFrames;
/// Enough for any special, and short of full, where a charge would end at once.
constexpr int spareKi = 200;
/// How long a charge that is played directly is held before it is let go of: a second.
constexpr int chargeHeld = core::fightFrameRate;

class Run {
 public:
  explicit Run(const Plan& plan, Progress* progress = nullptr, long long stopAt = -1)
      : plan_(plan), random_(engine::seedsFrom(~plan.seed)), progress_(progress), stopAt_(stopAt) {}

  Outcome play() {
    Outcome outcome;
    try {
      command("seed " + std::to_string(plan_.seed));
      if (plan_.move != core::noState) {
        playMove();
      } else {
        plan_.side1 ? playMatch(outcome) : wander();
      }
    } catch (const Violation& violation) {
      outcome.failure = violation.what();
      flushFrames();
      outcome.script = script_;
    } catch (const Stopped&) {
      flushFrames();
      outcome.script = script_ + "run 1\n";
    }
    outcome.frames = driver_.frame();
    outcome.statesSeen = watchdog_.statesSeen();
    outcome.overreach = watchdog_.overreach();
    outcome.displacement = watchdog_.displacement();
    return outcome;
  }

  Played played() {
    flushFrames();
    return {script_, {players_[0].moodChanges, players_[1].moodChanges}};
  }

 private:
  /// Something that is down, and the line that will let go of it.
  struct Release {
    long long frame;
    std::string line;
  };

  /// Thrown at the frame at which a replay stops.
  struct Stopped {};

  void playMatch(Outcome& outcome) {
    const bool versus = plan_.side2->controller == core::Controller::side2;
    command(std::string(versus ? "fight versus " : "fight simple ") + std::string(plan_.side1->kind.name) + ' ' +
            std::string(plan_.side2->kind.name));
    long long lastHurt = 0;
    double health = 0;
    while (driver_.director()) {
      if (driver_.frame() == longestRun) {
        outcome.cutOff = whyNotOver(versus, driver_.frame() - lastHurt);
        break;
      }
      act(players_[0]);
      if (versus) act(players_[1]);
      step();
      const core::Director* director = driver_.director();
      if (const double now = director ? director->fight.player1->hp + director->fight.player2->hp : 0; now != health) {
        health = now;
        lastHurt = driver_.frame();
      }
    }
  }

  /// Sets the move's fighter in it, in the move's form and with ki to spare, and waits for it to come to rest.
  void playMove() {
    const moves::MoveState& move = *moves::findMoveState(plan_.move);
    const bool computer = move.routine.controller == core::Controller::computer;
    command(std::string(computer ? "fight simple " : "fight versus ") + std::string(plan_.side1->kind.name) + ' ' +
            std::string(plan_.side2->kind.name));
    for (int frame = 0; frame < introFrames; ++frame) step();
    const std::string self = move.routine.controller == core::Controller::side1 ? "set p1." : "set p2.";
    command(self + "form " + std::to_string(move.cues.front().form));
    command(self + "ki " + std::to_string(spareKi));
    // As when a decision has just picked the move: the next one is not yet due.
    if (computer) {
      for (int slot = 0; slot < engine::Timers::slots; ++slot) command(self + "timer" + std::to_string(slot) + " 0");
    }
    // A human's charge lasts while its button is held: it is held as the charge starts, and let go of to end it.
    if (!computer && (move.routine.move == moves::Move::charge || move.routine.move == moves::Move::aircharge)) {
      const Layout keys = move.routine.controller == core::Controller::side1 ? Layout(side1Keys) : Layout(side2Keys);
      setKey(keys[charge], true);
      releases_.push_back({driver_.frame() + chargeHeld, "key " + std::string(keys[charge]) + " up"});
    }
    command(self + "state " + std::to_string(plan_.move));
    playOut(move.routine, driver_, watchdog_, [this] { step(); });
  }

  /// The mode, the round, and whether the fighters were still hurting each other.
  std::string whyNotOver(bool versus, long long framesUnhurt) {
    const core::Globals& globals = driver_.game().globals();
    const int round = globals.round3 ? 3 : globals.round2 ? 2 : 1;
    return std::string(versus ? "versus" : "against the computer") + " in round " + std::to_string(round) +
           (framesUnhurt > 20 * core::fightFrameRate ? " with nobody hurt for 20 s" : " still trading blows");
  }

  /// A player's frame, by its mood. What it puts down it lets go of again: whatever `press` puts down is let go of at
  /// most 70 frames later, and the charge key is also let go of at every change of mood, so that no charge outlasts
  /// the mood in which it began (240 frames on average). The attack key of a brawl is held and let go of at random, and
  /// may stay down until something else lets go of it.
  void act(Player& player) {
    const auto any = [&](int odds, std::initializer_list<Press> presses) {
      if (oneIn(odds)) press("key ", std::string(player.keys[random_.choose(presses)]));
    };
    if (oneIn(240)) {
      setKey(player.keys[charge], false);
      any(1, {guard, charge});  // A release that a cinematic hid is made up for only by another press.
      player.mood = static_cast<Mood>(random_.integer(0, static_cast<int>(Mood::idle)));
      player.moodChanges.push_back(driver_.frame());
    }
    switch (player.mood) {
      case Mood::wild:
        if (oneIn(5)) pressKey(player.keys);
        break;
      case Mood::brawling:
        if (oneIn(3)) setKey(player.keys[attack], oneIn(2));
        any(40, {left, right, teleport});
        break;
      case Mood::charging:
        if (oneIn(8)) setKey(player.keys[charge], !oneIn(15));
        any(50, {up, down, blast, attack, transform});
        break;
      case Mood::flying: any(12, {up, up, left, right, transform}); break;
      case Mood::idle: break;
    }
  }

  void wander() {
    while (!driver_.world().hasEnded() && driver_.frame() < longestRun) {
      // Menus are hurried through and fights are lingered in.
      const int calm = driver_.director() ? 12 : 1;
      if (oneIn(6 * calm)) pressKey(menuKeys);
      for (Player& player : players_) act(player);
      if (oneIn(400)) pressKey(debugKeys);
      if (oneIn(12)) {
        const std::string y = ' ' + between(0, 719);
        const std::string x = ' ' + between(0, 1279);
        const std::string device = oneIn(2) ? "pointer" : "touch " + between(0, 2);
        press(device, x + y);
      }
      usePads(calm);
      step();
    }
  }

  void usePads(int calm) {
    if (oneIn(300)) {
      const char* change = oneIn(4) ? " connect" : " disconnect";
      command(anyPad() + change);
    }
    if (oneIn(2 * calm)) {
      const std::string button = pick(driver::padButtonNames);
      press(anyPad(), ' ' + button);
    }
    if (oneIn(20)) {
      const std::string y = between(-1, 1);
      const std::string x = between(-1, 1);
      command(anyPad() + " stick " + x + ' ' + y);
    }
  }

  // Each of these draws from the one series: one draw among the arguments of a call at most, since compilers work
  // those out in orders of their own.
  bool oneIn(int odds) { return random_.integer(1, odds) == 1; }
  std::string between(int low, int high) { return std::to_string(random_.integer(low, high)); }
  std::string pick(Names names) { return std::string(names[random_.integer(0, static_cast<int>(names.size()) - 1)]); }
  std::string anyPad() { return "pad " + std::to_string(random_.choose({0, 1, 4, 5})); }

  void setKey(std::string_view key, bool isDown) { command("key " + std::string(key) + (isDown ? " down" : " up")); }
  void pressKey(Names keys) { press("key", ' ' + pick(keys)); }

  void press(const std::string& device, const std::string& what) {
    command(device + what + " down");
    releases_.push_back({driver_.frame() + random_.choose({0, 1, 2, 3, 5, 10, 25, 70}), device + what + " up"});
  }

  void step() {
    std::erase_if(releases_, [this](const Release& release) {
      const bool due = release.frame <= driver_.frame();
      if (due) command(release.line);
      return due;
    });
    if (driver_.frame() == stopAt_) throw Stopped{};
    driver_.run();
    if (progress_) progress_->ended(driver_.frame());
    ++unwrittenFrames_;
    watchdog_.check(driver_.world());
  }

  void command(const std::string& line) {
    flushFrames();
    script_ += line + '\n';
    driver_.execute(line);
  }

  void flushFrames() {
    if (unwrittenFrames_ > 0) script_ += "run " + std::to_string(std::exchange(unwrittenFrames_, 0)) + '\n';
  }

  Plan plan_;
  engine::Random random_;
  driver::Driver driver_;
  Watchdog watchdog_;
  std::array<Player, 2> players_{{{side1Keys}, {side2Keys}}};
  std::vector<Release> releases_;
  std::string script_;
  int unwrittenFrames_ = 0;
  Progress* progress_;
  long long stopAt_;
};

/// In a shared state other than a hold: the move is over, or a blow has cut it short.
bool isAtRest(const core::Fighter& fighter) {
  return core::findSharedState(fighter.state) && !fighter.states.isHold(fighter.state);
}

}  // namespace

void playOut(const moves::Routine& move, driver::Driver& driver, const Watchdog& watchdog,
             const std::function<void()>& step) {
  // Looked up in every frame: a knock-out ends the fight, and the fighters with it.
  const auto fighter = [&]() -> const core::Fighter* {
    const core::Director* director = driver.director();
    if (!director) return nullptr;
    return move.controller == core::Controller::side1 ? director->fight.player1 : director->fight.player2;
  };
  step();
  if (!watchdog.statesSeen()[move.index]) throw Violation(std::string(move.name) + " does not start");
  for (long long frame = 0; fighter() && !isAtRest(*fighter()); ++frame) {
    if (frame == 30 * core::fightFrameRate) {
      throw Violation(std::string(move.name) + " does not end: after 30 s " + std::string(fighter()->kind().name) +
                      " is in state " + std::to_string(fighter()->state));
    }
    step();
  }
}

namespace {

/// Reads a clock in nanoseconds, or gives nothing when it cannot be read: that of a thread that has ended.
std::optional<std::int64_t> nanoseconds(clockid_t clock) {
  timespec now{};
  if (clock_gettime(clock, &now) != 0) return std::nullopt;
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

void Progress::begin() {
  clockid_t own{};
  if (const int error = lookup_(pthread_self(), &own); error != 0) {
    throw std::runtime_error("the processor time of a run's thread cannot be read (" +
                             std::generic_category().message(error) + "), so its frames cannot be timed");
  }
  processorClock_ = own;
  ended(0);
}

void Progress::ended(long long frame) {
  lastEndedWall_ = Clock::now().time_since_epoch().count();
  lastEndedProcessor_ = nanoseconds(CLOCK_THREAD_CPUTIME_ID).value_or(0);
  frames_ = frame;
}

std::optional<Progress::Overdue> Progress::overdue(const Deadline& deadline) const {
  const long long frames = frames_;
  const std::int64_t processor = lastEndedProcessor_;
  const Clock::duration wall{lastEndedWall_};
  const std::optional<std::int64_t> processorNow = nanoseconds(processorClock_);
  const Clock::duration wallNow = Clock::now().time_since_epoch();
  // A frame that has ended meanwhile is not overdue, and its times may be mixed with the next one's.
  if (!processorNow || frames_ != frames) return std::nullopt;
  const std::chrono::nanoseconds usedProcessor(*processorNow - processor);
  const std::chrono::nanoseconds usedWall = wallNow - wall;
  const bool spent = usedProcessor > deadline.processor;
  if (!spent && usedWall <= deadline.wall) return std::nullopt;
  return Overdue{.frames = frames, .processor = usedProcessor, .wall = usedWall, .waiting = !spent};
}

Plan directedPlan(core::StateIndex move) {
  const moves::Routine& routine = moves::findMoveState(move)->routine;
  const core::FighterKind& own = core::kindOf(routine.character, routine.controller);
  // Any opponent will do: it never moves.
  const bool side1 = routine.controller == core::Controller::side1;
  const core::FighterKind& opponent =
      core::kindOf(core::Character::Tavlo, side1 ? core::Controller::side2 : core::Controller::side1);
  return {.seed = static_cast<std::uint64_t>(move),
          .side1 = side1 ? &own : &opponent,
          .side2 = side1 ? &opponent : &own,
          .move = move};
}

Outcome run(const Plan& plan, Progress* progress) {
  return Run(plan, progress).play();
}

std::string scriptUpTo(const Plan& plan, long long frame) {
  return Run(plan, nullptr, frame).play().script;
}

Played playUpTo(const Plan& plan, long long frame) {
  Run run(plan, nullptr, frame);
  const Outcome outcome = run.play();
  Played played = run.played();
  played.failure = outcome.failure;
  return played;
}

}  // namespace soak
