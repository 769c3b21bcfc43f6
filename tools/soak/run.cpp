#include "run.h"

#include <array>
#include <span>

#include "driver/driver.h"
#include "driver/words.h"

namespace soak {
namespace {

using Names = std::span<const std::string_view>;

/// One side's keys, in the order of `Press`.
using Layout = std::array<std::string_view, 13>;
enum Press { up, left, down, right, attack, blast, guard, charge, teleport, transform, special2, special3, special4 };

constexpr Layout side1Keys{"W", "A", "S", "D", "R", "F", "T", "Y", "G", "H", "Z", "X", "V"};
constexpr Layout side2Keys{"Up", "Left", "Down", "Right", "J", "B", "K", "L", "N", "M", "B", "B", "J"};

/// Keys pressed evenly at random would hardly ever make a full combo or a charged special, so a player keeps to one
/// mood for a few seconds.
enum class Mood { wild, brawling, charging, flying, idle };

struct Player {
  const Layout& keys;
  Mood mood = Mood::wild;
};

constexpr auto menuKeys =
    std::to_array<std::string_view>({"W", "A", "S", "S", "D", "Enter", "Enter", "Space", "H", "Backspace", "Esc"});
constexpr auto debugKeys = std::to_array<std::string_view>({"Q", "E", "E", "E", "F1", "F5"});

constexpr long long longestRun = 40'000;

class Run {
 public:
  explicit Run(const Plan& plan) : plan_(plan), random_(engine::seedsFrom(~plan.seed)) {}

  Outcome play() {
    Outcome outcome;
    try {
      command("seed " + std::to_string(plan_.seed));
      plan_.side1 ? playMatch() : wander();
    } catch (const Violation& violation) {
      outcome.failure = violation.what();
      flushFrames();
      outcome.script = script_;
    }
    outcome.frames = driver_.frame();
    outcome.statesSeen = watchdog_.statesSeen();
    return outcome;
  }

 private:
  /// Something that is down, and the line that will let go of it.
  struct Release {
    long long frame;
    std::string line;
  };

  void playMatch() {
    const bool versus = plan_.side2->controller == core::Controller::side2;
    command(std::string(versus ? "fight versus " : "fight simple ") + std::string(plan_.side1->kind.name) + ' ' +
            std::string(plan_.side2->kind.name));
    while (driver_.director() && driver_.frame() < longestRun) {
      act(players_[0]);
      if (versus) act(players_[1]);
      step();
    }
  }

  void act(Player& player) {
    const auto any = [&](int odds, std::initializer_list<Press> presses) {
      if (oneIn(odds)) press("key ", std::string(player.keys[random_.choose(presses)]));
    };
    if (oneIn(240)) {
      setKey(player.keys[charge], false);
      any(1, {guard, charge});  // A release that a cinematic hid is made up for only by another press.
      player.mood = static_cast<Mood>(random_.integer(0, static_cast<int>(Mood::idle)));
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
      if (oneIn(12))
        press(oneIn(2) ? "pointer" : "touch " + between(0, 2), ' ' + between(0, 1279) + ' ' + between(0, 719));
      usePads(calm);
      step();
    }
  }

  void usePads(int calm) {
    if (oneIn(300)) command(anyPad() + (oneIn(4) ? " connect" : " disconnect"));
    if (oneIn(2 * calm)) press(anyPad(), ' ' + pick(driver::padButtonNames));
    if (oneIn(20)) command(anyPad() + " stick " + between(-1, 1) + ' ' + between(-1, 1));
  }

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
    driver_.run();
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
};

}  // namespace

Outcome run(const Plan& plan) {
  return Run(plan).play();
}

}  // namespace soak
