/*
 * Matches the first word of a line to a private method through a table, and that method reads its
 * arguments from the same Words. The input commands key, pad, pointer and touch only change
 * devices_, and the game gets that input when run ticks it, so a script has to put its input
 * before the run that should see it. The commands seed, set and shot work on the world as it
 * stands between two ticks. Bad input leaves as a BadLine, to which executeAll adds the line's
 * number.
 */
#include "driver/driver.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <limits>
#include <utility>

#include "core/states/shared_states.h"
#include "driver/trace.h"
#include "driver/words.h"
#include "kinds/frame_step.h"
#include "moves/move_states.h"

namespace driver {
namespace {

using core::Controller;
using namespace std::string_view_literals;

// Frame counts are read as long long and then cast to int, so this bound keeps the cast from
// changing them.
constexpr long long mostFrames = std::numeric_limits<int>::max();

// The answer is the word's place in the list, so the order matters: up is 0 and down is 1.
bool readDown(Words& words) {
  return words.oneOf("down or up", std::array{"up"sv, "down"sv}) == 1;
}

// readGesture casts a place in its word list to this type, so both must keep the same order.
enum class Gesture { down, up, move };

/// The end of a `pointer` or `touch` line.
std::pair<engine::Vec2, Gesture> readGesture(Words& words) {
  // Braces fix the order of evaluation from left to right, so x is read before y. Arguments in a
  // plain function call would not promise that.
  const engine::Vec2 at{words.number("x"), words.number("y")};
  const int gesture = words.oneOf("down, up or move", std::array{"down"sv, "up"sv, "move"sv});
  return {at, static_cast<Gesture>(gesture)};
}

// The controller's value picks the description, so the array must follow the order of the enum. A
// fighter that exists but has another controller is refused just like an unknown name.
const core::FighterKind& readKind(Words& words, Controller controller) {
  constexpr std::array descriptions{"a side-1 fighter", "a side-2 fighter", "a computer fighter"};
  const std::string what = descriptions[static_cast<int>(controller)];
  const std::string_view name = words.word(what);
  const core::FighterKind* kind = core::findFighterKind(name);
  if (!kind || kind->controller != controller) throw BadLine("expected " + what + ", not '" + std::string(name) + "'");
  return *kind;
}

/// A state by its number or by its routine's name, such as `PlayerState_TavloAttack`.
core::StateIndex readState(Words& words) {
  const std::string_view word = words.word("a state number or name");
  core::StateIndex state = core::noState;
  // The whole word has to be a number: 12 is taken as one, while 12a goes on to the names, where
  // state is assigned afresh. Whether a state with that number exists is not checked here;
  // setField asks canRun.
  if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), state);
      error == std::errc{} && end == word.data() + word.size()) {
    return state;
  }
  state = core::findSharedStateNamed(word);
  if (state != core::noState) return state;
  const auto moves = moves::allMoveStates();
  // Shared states are looked up first, so a shared name wins over a move's routine of the same
  // name.
  const auto move = std::ranges::find(moves, word, [](const moves::MoveState& each) { return each.routine.name; });
  if (move == moves.end()) throw BadLine("no state named '" + std::string(word) + "'");
  return move->routine.index;
}

void setField(core::Fighter& fighter, std::string_view field, Words& words) {
  using core::Fighter;
  // Fields that are plain reals need only a row here. Those that need a range, a cast or a call
  // have a branch of their own below.
  constexpr std::array<std::pair<std::string_view, double Fighter::*>, 4> reals{
      {{"xspeed", &Fighter::xspeed}, {"yspeed", &Fighter::yspeed}, {"hp", &Fighter::hp}, {"ki", &Fighter::ki}}};
  const auto integer = [&](long long high) { return static_cast<int>(words.integer("a whole number", 0, high)); };

  for (const auto& [name, member] : reals) {
    if (field != name) continue;
    fighter.*member = words.number("a number");
    return;
  }
  if (field == "x") {
    // place takes both coordinates, so the one that is not being set is passed back unchanged.
    fighter.place({words.number("a number"), fighter.y});
  } else if (field == "y") {
    fighter.place({fighter.x, words.number("a number")});
  } else if (field == "form") {
    fighter.form = integer(fighter.formMax);
  } else if (field == "state") {
    const core::StateIndex state = readState(words);
    // Checked before the assignment, so a refused state leaves the fighter as it was.
    if (!kinds::canRun(fighter, state)) throw BadLine("this fighter has no state " + std::to_string(state));
    fighter.state = state;
  } else if (field == "action") {
    fighter.action = static_cast<core::Pose>(integer(core::poseCount - 1));
  } else if (field == "combo") {
    fighter.combo = integer(2);
  } else if (field == "canAttack") {
    // Six characters leave room for exactly one digit: timer3 arms timer 3, while timer10 has
    // seven characters and ends as an unknown field.
    fighter.canAttack = integer(1) == 1;
  } else if (field.size() == 6 && field.starts_with("timer") && field[5] >= '0' && field[5] <= '9') {
    fighter.timers.arm(field[5] - '0', static_cast<int>(words.integer("frames", -1, mostFrames)));
  } else {
    throw BadLine("no field '" + std::string(field) + "'");
  }
}

}  // namespace

// Members are initialised in the order of their declaration, and game_ is built from options_ and
// offlineAdverts_, so both must stay declared before it. An empty openPage is replaced by a
// function that does nothing.
Driver::Driver(Options options)
    : options_(std::move(options)),
      game_({engine::seedsFrom(0), options_.adverts ? *options_.adverts : offlineAdverts_,
             options_.openPage ? options_.openPage : [](std::string_view) {}, options_.log}) {}

void Driver::execute(std::string_view line) {
  using Command = std::pair<std::string_view, void (Driver::*)(Words&)>;
  static constexpr auto commands = std::to_array<Command>({{"seed", &Driver::seed},
                                                           {"fight", &Driver::fight},
                                                           {"run", &Driver::runFrames},
                                                           {"key", &Driver::key},
                                                           {"pad", &Driver::pad},
                                                           {"pointer", &Driver::pointer},
                                                           {"touch", &Driver::touch},
                                                           {"set", &Driver::set},
                                                           {"trace", &Driver::trace},
                                                           {"shot", &Driver::shot}});
  // A blank line, or one with only a comment, is no error and does nothing.
  Words words(line);
  if (words.atEnd()) return;
  for (const auto& [name, carryOut] : commands) {
    // accept takes the word only when it matches, so each name is tried against the same first
    // word.
    if (!words.accept(name)) continue;
    (this->*carryOut)(words);
    words.expectEnd();
    return;
  }
  throw BadLine("no command '" + std::string(words.word("a command")) + "'");
}

void Driver::executeAll(std::istream& script) {
  int number = 1;
  // The count goes up for blank and comment lines too, so it agrees with what an editor shows.
  for (std::string line; std::getline(script, line); ++number) {
    try {
      execute(line);
    } catch (const std::runtime_error& error) {
      // The catch is wider than BadLine, so any other runtime_error from a command also gets the
      // line's number and comes out as a BadLine. The lines before it have already been carried
      // out.
      throw BadLine("line " + std::to_string(number) + ": " + error.what());
    }
  }
}

void Driver::run(int frames) {
  // The end of the game is tested before each tick, so a long run may stop early, and frame_
  // counts only the ticks that took place.
  for (; frames > 0 && !world().hasEnded(); --frames) {
    game_.tick(devices_.take());
    ++frame_;
    // Written after the tick and the count, so the first frame in a trace is at least 1. Without a
    // stream in the options, turning the trace on is accepted but writes nothing.
    if (tracing_ && options_.trace) writeTrace(*options_.trace, frame_, world());
  }
}

void Driver::seed(Words& words) {
  world().random.useSeeds(engine::seedsFrom(words.integer("a seed", 0, std::numeric_limits<long long>::max())));
}

void Driver::fight(Words& words) {
  // The values index both the rooms and the word list below: versus is 1, which picks
  // Fight_LocalVS. All three must keep one order.
  enum Mode { simple, versus, tournament };
  constexpr std::array rooms{core::room::Fight_SimpleMatch, core::room::Fight_LocalVS, core::room::Fight_Tournament};
  const int mode = words.oneOf("simple, versus or tournament", std::array{"simple"sv, "versus"sv, "tournament"sv});
  const core::FighterKind& side1 = readKind(words, Controller::side1);
  const Controller opposing = mode == versus ? Controller::side2 : Controller::computer;
  // A tournament gets null for the opponent and reads no second name. In the other modes the
  // second name is read here, after side1 has taken the first.
  game_.startFight(rooms[mode], side1, mode == tournament ? nullptr : &readKind(words, opposing));
}

void Driver::runFrames(Words& words) {
  const auto frames = static_cast<int>(words.integer("frames", 0, mostFrames));
  // execute checks for the end only after a command returns, which would be too late here: the
  // frames would already have been run.
  words.expectEnd();
  run(frames);
}

void Driver::key(Words& words) {
  // Read in a statement of its own, because the order in which arguments are evaluated is not
  // fixed and the key's name comes before down or up.
  const auto which = static_cast<engine::Key>(words.oneOf("a key", keyNames));
  devices_.setKey(which, readDown(words));
}

void Driver::pad(Words& words) {
  const auto slot = static_cast<int>(words.integer("a pad slot", 0, engine::padSlots - 1));
  // These three words are tried before the buttons. No button has one of them as its name, so none
  // is hidden.
  if (words.accept("connect")) {
    devices_.connectPad(slot);
  } else if (words.accept("disconnect")) {
    devices_.disconnectPad(slot);
  } else if (words.accept("stick")) {
    devices_.setPadStick(slot, {words.number("x", -1, 1), words.number("y", -1, 1)});
  } else {
    const auto button = static_cast<engine::PadButton>(words.oneOf("a pad button", padButtonNames));
    devices_.setPadButton(slot, button, readDown(words));
  }
}

void Driver::pointer(Words& words) {
  const auto [at, gesture] = readGesture(words);
  // Moved first, so that a press or release happens at the new place.
  devices_.movePointer(at);
  if (gesture != Gesture::move) devices_.setPointerButton(gesture == Gesture::down);
}

void Driver::touch(Words& words) {
  const long long finger = words.integer("a finger", 0, 99);
  const auto [at, gesture] = readGesture(words);
  if (gesture == Gesture::down) devices_.fingerDown(finger, at);
  // A finger that is about to lift is first moved to the place given, so its touch ends there. One
  // that moves without having gone down is passed on as it is.
  devices_.fingerMove(finger, at);
  if (gesture == Gesture::up) devices_.fingerUp(finger);
}

void Driver::set(Words& words) {
  const std::string_view target = words.word("p1.FIELD or p2.FIELD");
  const bool first = target.starts_with("p1.");
  if (!first && !target.starts_with("p2.")) {
    throw BadLine("expected p1.FIELD or p2.FIELD, not '" + std::string(target) + "'");
  }
  // The fighters are reached through the director, which is null outside a fight, so this must
  // come before the next line.
  if (!director()) throw BadLine("no fight is running");
  // Both prefixes are three characters long, so p1.xspeed leaves xspeed.
  setField(first ? *director()->fight.player1 : *director()->fight.player2, target.substr(3), words);
}

void Driver::trace(Words& words) {
  tracing_ = words.oneOf("on or off", std::array{"off"sv, "on"sv}) == 1;
}

void Driver::shot(Words& words) {
  const std::string path(words.word("a file name"));
  // Both checks come before any drawing, so a bad line saves no picture. No tick is run either:
  // the picture shows the world as the last command left it.
  words.expectEnd();
  if (!options_.shoot) throw BadLine("this driver cannot draw");
  engine::DrawList list;
  world().draw(list);
  options_.shoot(list, path);
}

}  // namespace driver
