/*
 * Plays presses on a simulated window with simulated pads and compares what is read with a
 * fixture, using sets of names for both. The test first loads the rows into a map by set of pads,
 * then by side, device and press, and stops if any row is wrong. For each set of pads it then
 * builds a PluggedIn, which presses and releases one thing at a time and returns what side 1, side
 * 2 and the debug keys read. The comparison goes both ways: a missing reading fails, and so does
 * one that no row mentions.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <variant>

#include "core/controls.h"
#include "frontend/menu_input.h"
#include "platform/device_tables.h"
#include "platform/events.h"
#include "support/fixture.h"

// Every press that the game reads, from the SDL event through the platform's mapping, the devices and the bindings,
// to the flags of each side in a fight and in the menus, and to the debug keys: with no pads, and with one or two of
// either family plugged in.

namespace {

using core::Controller;
using engine::Key;
using support::Pad;

// A push of one axis, counted as a press of its own, so that the two directions of a stick are two
// presses. It carries the value to return to, because releasing differs by axis: a stick goes back
// to 0, a trigger to the axis minimum.
struct Stick {
  SDL_GameControllerAxis axis;
  Sint16 pushed;
  Sint16 rest;

  // Lets a Press be looked up by value. The variant compares which alternative it holds before the
  // value, so a key and a pad button with the same number stay different presses.
  bool operator==(const Stick&) const = default;
};
using Press = std::variant<SDL_Scancode, SDL_GameControllerButton, Stick>;

/// The presses by the names that the fixture gives them, which are SDL's.
#define PRESS(name) \
  { #name, name }
// The keys are the strings that the fixture must use, and platformPresses searches the values.
// Whatever the platform's tables gain needs an entry here, or the test fails; an entry that the
// platform doesn't read is simply not played.
const std::map<std::string, Press, std::less<>> presses{
    PRESS(SDL_SCANCODE_A),
    PRESS(SDL_SCANCODE_B),
    PRESS(SDL_SCANCODE_C),
    PRESS(SDL_SCANCODE_D),
    PRESS(SDL_SCANCODE_E),
    PRESS(SDL_SCANCODE_F),
    PRESS(SDL_SCANCODE_G),
    PRESS(SDL_SCANCODE_H),
    PRESS(SDL_SCANCODE_I),
    PRESS(SDL_SCANCODE_J),
    PRESS(SDL_SCANCODE_K),
    PRESS(SDL_SCANCODE_L),
    PRESS(SDL_SCANCODE_M),
    PRESS(SDL_SCANCODE_N),
    PRESS(SDL_SCANCODE_O),
    PRESS(SDL_SCANCODE_P),
    PRESS(SDL_SCANCODE_Q),
    PRESS(SDL_SCANCODE_R),
    PRESS(SDL_SCANCODE_S),
    PRESS(SDL_SCANCODE_T),
    PRESS(SDL_SCANCODE_U),
    PRESS(SDL_SCANCODE_V),
    PRESS(SDL_SCANCODE_W),
    PRESS(SDL_SCANCODE_X),
    PRESS(SDL_SCANCODE_Y),
    PRESS(SDL_SCANCODE_Z),
    PRESS(SDL_SCANCODE_UP),
    PRESS(SDL_SCANCODE_DOWN),
    PRESS(SDL_SCANCODE_LEFT),
    PRESS(SDL_SCANCODE_RIGHT),
    PRESS(SDL_SCANCODE_RETURN),
    PRESS(SDL_SCANCODE_KP_ENTER),
    PRESS(SDL_SCANCODE_ESCAPE),
    PRESS(SDL_SCANCODE_SPACE),
    PRESS(SDL_SCANCODE_BACKSPACE),
    PRESS(SDL_SCANCODE_F1),
    PRESS(SDL_SCANCODE_F5),
    PRESS(SDL_CONTROLLER_BUTTON_A),
    PRESS(SDL_CONTROLLER_BUTTON_B),
    PRESS(SDL_CONTROLLER_BUTTON_X),
    PRESS(SDL_CONTROLLER_BUTTON_Y),
    PRESS(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
    PRESS(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
    PRESS(SDL_CONTROLLER_BUTTON_RIGHTSTICK),
    PRESS(SDL_CONTROLLER_BUTTON_START),
    PRESS(SDL_CONTROLLER_BUTTON_DPAD_UP),
    PRESS(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
    PRESS(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
    PRESS(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
    {"SDL_CONTROLLER_AXIS_LEFTX-", Stick{SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, 0}},
    {"SDL_CONTROLLER_AXIS_LEFTX+", Stick{SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX, 0}},
    {"SDL_CONTROLLER_AXIS_LEFTY-", Stick{SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN, 0}},
    {"SDL_CONTROLLER_AXIS_LEFTY+", Stick{SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX, 0}},
    {"SDL_CONTROLLER_AXIS_TRIGGERLEFT",
     Stick{SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX, SDL_JOYSTICK_AXIS_MIN}},
    {"SDL_CONTROLLER_AXIS_TRIGGERRIGHT",
     Stick{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX, SDL_JOYSTICK_AXIS_MIN}},
};
#undef PRESS

/// A press as SDL names it, for one that has no name here.
std::string described(const Press& press) {
  if (const auto* position = std::get_if<SDL_Scancode>(&press)) {
    return "key " + std::to_string(*position) + " (" + SDL_GetScancodeName(*position) + ")";
  }
  if (const auto* button = std::get_if<SDL_GameControllerButton>(&press)) {
    return std::string("pad button ") + SDL_GameControllerGetStringForButton(*button);
  }
  const Stick& stick = std::get<Stick>(press);
  return std::string("pad axis ") + SDL_GameControllerGetStringForAxis(stick.axis) + " at " +
         std::to_string(stick.pushed);
}

using Names = std::set<std::string>;

/// The names of the presses that the platform passes on from the keyboard, or from a pad: its buttons, each axis of
/// the stick pushed both ways, and the triggers.
Names platformPresses(bool keyboard) {
  // Built from the platform's own tables and not from the names above, so that a newly mapped key
  // or button can't go untested unnoticed.
  std::vector<Press> read;
  if (keyboard) {
    for (const auto& key : platform::keyPositions) read.emplace_back(key.first);
  } else {
    for (const auto& button : platform::padButtons) read.emplace_back(button.first);
    for (const SDL_GameControllerAxis axis : platform::stickAxes) {
      read.emplace_back(Stick{axis, SDL_JOYSTICK_AXIS_MIN, 0});
      read.emplace_back(Stick{axis, SDL_JOYSTICK_AXIS_MAX, 0});
    }
    // A trigger is one press, from the axis minimum to the maximum, where each stick axis above
    // gave two, both starting from 0.
    for (const auto& trigger : platform::triggers) {
      read.emplace_back(Stick{trigger.first, SDL_JOYSTICK_AXIS_MAX, SDL_JOYSTICK_AXIS_MIN});
    }
  }
  Names names;
  for (const Press& press : read) {
    // Searches by value through the projection, since the map is ordered by name. A Stick must
    // match in axis, pushed and rest alike.
    const auto named = std::ranges::find(presses, press, &decltype(presses)::value_type::second);
    if (named == presses.end()) {
      // Doesn't end the search, so one run lists every press without a name. The failure still
      // stops the test before anything is played.
      ADD_FAILURE() << "the platform reads " << described(press) << ", which has no name here";
    } else {
      names.insert(named->first);
    }
  }
  return names;
}

// Pairs each flag with the name that the fixture uses after "fight.". Both fightFlags and readable
// go through this table, so a flag added here can be read and written in the fixture at once.
const std::pair<const char*, bool core::InputFlags::*> fightReads[]{
    {"input_left", &core::InputFlags::input_left},
    {"input_right", &core::InputFlags::input_right},
    {"input_up", &core::InputFlags::input_up},
    {"input_down", &core::InputFlags::input_down},
    {"input_jump", &core::InputFlags::input_jump},
    {"input_attack", &core::InputFlags::input_attack},
    {"input_ki", &core::InputFlags::input_ki},
    {"input_block", &core::InputFlags::input_block},
    {"input_charge", &core::InputFlags::input_charge},
    {"input_teleport", &core::InputFlags::input_teleport},
    {"input_transform", &core::InputFlags::input_transform},
    {"input_pause", &core::InputFlags::input_pause},
    {"input_special1", &core::InputFlags::input_special1},
    {"input_special2", &core::InputFlags::input_special2},
    {"input_special3", &core::InputFlags::input_special3},
    {"input_special4", &core::InputFlags::input_special4},
};

Names fightFlags(const engine::Input& input, Controller side) {
  const core::InputFlags flags = core::readInputFlags(input, side);
  Names names;
  for (const auto& [name, flag] : fightReads) {
    if (flags.*flag) names.insert(std::string("fight.") + name);
  }
  return names;
}

/// The menu flags that the side's readers act on, with the device that it reads them from: side 2 reads no stage,
/// music or exit of the select rooms.
std::vector<std::pair<const char*, const core::Binding*>> menuReads(Controller side, core::Device device) {
  std::vector<std::pair<const char*, const core::Binding*>> read{
      {"up", &frontend::input_up},
      {"down", &frontend::input_down},
      {"left", &frontend::input_left},
      {"right", &frontend::input_right},
      {"select", &frontend::input_select},
      {"back", &frontend::input_back},
      {"screenBack", &frontend::input_escape},
  };
  if (side == Controller::side1) {
    // These five names exist for side 1 only, so a fixture row that gives one of them to side 2 is
    // reported as something the side doesn't read.
    read.insert(read.end(), {{"previousStage", &frontend::input_back1},
                             {"nextStage", &frontend::input_back2},
                             {"previousMusic", &frontend::input_music1},
                             {"nextMusic", &frontend::input_music2},
                             {"exit", &frontend::input_exit}});
  } else {
    // The one binding here that depends on the device. Its name stays the same for every device,
    // which is what lets readable list the names without a real one.
    read.emplace_back("pauseBack", &frontend::side2MenuBack(device));
  }
  return read;
}

// The device comes from the MenuInput itself, so the bindings asked about are those for the device
// that this side has in the current frame, which can change with the pads plugged in.
Names menuFlags(const engine::Input& input, Controller side) {
  const frontend::MenuInput menu(input, side);
  Names names;
  for (const auto& [name, binding] : menuReads(side, menu.device())) {
    if (menu.pressed(*binding)) names.insert(std::string("menu.") + name);
  }
  return names;
}

const std::pair<const char*, Key> debugReads[]{
    {"restart", Key::F5}, {"hurtSide1", Key::Q}, {"hurtSide2", Key::E}, {"nextRoom", Key::F1}};

// Asks for the keys directly, with no side and no binding, which is why the fixture lists them
// under "-" and not under 1 or 2.
Names debugKeys(const engine::Input& input) {
  Names names;
  for (const auto& [name, key] : debugReads) {
    if (input.key(key).pressed()) names.insert(std::string("debug.") + name);
  }
  return names;
}

/// What the fixture may write that each side reads: "1" and "2" for the sides, "-" for the debug keys.
std::map<std::string, Names, std::less<>> readable() {
  std::map<std::string, Names, std::less<>> names{{"1", {}}, {"2", {}}, {"-", {}}};
  for (const auto& [side, controller] : {std::pair{"1", Controller::side1}, {"2", Controller::side2}}) {
    for (const auto& fight : fightReads) names[side].insert(std::string("fight.") + fight.first);
    // The pad only fills the parameter: just the names are used here, and they don't depend on the
    // device.
    for (const auto& menu : menuReads(controller, {core::Device::Type::pad})) {
      names[side].insert(std::string("menu.") + menu.first);
    }
  }
  for (const auto& debug : debugReads) names["-"].insert(std::string("debug.") + debug.first);
  return names;
}

/// One set of pads plugged in, as the fixture names it: "letters+shapes".
class PluggedIn {
 public:
  explicit PluggedIn(const std::string& families) {
    // For "letters+shapes", the first round finds the plus at 7, takes "letters" and moves to 8;
    // the second finds none, so the end becomes the length, 14, and "shapes" is taken. Start is
    // then 15 and the loop ends. "none" skips it altogether. A repeated family gives two pads.
    for (std::size_t start = 0; families != "none" && start < families.size();) {
      const std::size_t end = std::min(families.find('+', start), families.size());
      const std::string family = families.substr(start, end - start);
      EXPECT_TRUE(family == "letters" || family == "shapes") << family;
      auto pad = std::make_unique<Pad>(family == "shapes" ? Pad::Family::shapes : Pad::Family::letters);
      // One frame is read after each pad, before the next is plugged in. The slot that is newly
      // connected must therefore belong to this pad, whatever order the slots are given out in.
      const engine::InputSnapshot& after = read();
      for (int slot = 0; slot < engine::padSlots; ++slot) {
        if (after.pads[slot].connected && !pads_.contains(slot)) pads_.emplace(slot, std::move(pad));
      }
      // Moving the pad into the map leaves this pointer null, so one that still holds a pad was
      // given no slot.
      EXPECT_FALSE(pad) << "a " << family << " pad took no slot";
      start = end + 1;
    }
  }
  const std::map<int, std::unique_ptr<Pad>>& pads() const { return pads_; }

  /// What side 1, side 2 and the debug keys read in the frame of the press, from the keyboard or the pad in `slot`.
  std::tuple<Names, Names, Names> readings(const Press& press, int slot) {
    // The press and its release each get a frame of their own. Without the second frame the next
    // press would start from an input that still has this one down, and its readings would be
    // mixed with the old ones.
    change(press, slot, true);
    read();
    std::tuple<Names, Names, Names> names{fightFlags(input_, Controller::side1), fightFlags(input_, Controller::side2),
                                          debugKeys(input_)};
    for (const Controller side : {Controller::side1, Controller::side2}) {
      auto& into = side == Controller::side1 ? std::get<0>(names) : std::get<1>(names);
      // Joins the menu names to the fight names of the same side, both taken from the same frame.
      // The prefixes "fight." and "menu." keep equal names apart.
      into.merge(menuFlags(input_, side));
    }
    change(press, slot, false);
    read();
    return names;
  }

 private:
  const engine::InputSnapshot& read() {
    const engine::InputSnapshot& snapshot = window_.frame();
    input_.beginFrame(snapshot, {}, engine::screenSize);
    return snapshot;
  }

  // The slot counts for pad presses only, so keys may come with -1. For a button or an axis it
  // must be one that the constructor filled, as at() throws otherwise.
  void change(const Press& press, int slot, bool down) {
    if (const auto* position = std::get_if<SDL_Scancode>(&press)) {
      support::Window::key(down ? SDL_KEYDOWN : SDL_KEYUP, *position);
    } else if (const auto* button = std::get_if<SDL_GameControllerButton>(&press)) {
      pads_.at(slot)->set(*button, down);
    } else {
      const Stick& stick = std::get<Stick>(press);
      pads_.at(slot)->set(stick.axis, down ? stick.pushed : stick.rest);
    }
  }

  // Declared before the pads, so it is built first and destroyed after them.
  support::Window window_;
  std::map<int, std::unique_ptr<Pad>> pads_;
  engine::Input input_;
};

// Each name brings its own leading space, so the result can follow a word directly, as in "reads
// fight.input_up menu.up" or "reads nothing".
std::string shown(const Names& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name;
  return names.empty() ? " nothing" : text;
}

TEST(Presses, EveryPressBecomesWhatTheControlsSayForEachSideWithEveryPadPluggedIn) {
  const Names keyPresses = platformPresses(true);
  const Names padPresses = platformPresses(false);
  const auto canRead = readable();

  // (pads, side, device, press) to what the side reads, and the line that says so; a press that the fixture leaves out
  // reads nothing.
  struct Reads {
    Names names;
    std::string where;
  };
  std::map<std::string, std::map<std::tuple<std::string, std::string, std::string>, Reads>> written;
  for (const support::FixtureRow& row : support::readFixture(PRESSES)) {
    // Pads, side, device, press and at least one thing read. A press that does nothing is left out
    // of the fixture, not written with an empty list.
    ASSERT_GE(row.size(), 5U) << row.where();
    const std::string& side = row[1];
    const std::string& device = row[2];
    const std::string& press = row[3];
    const auto families = support::split(row[0], '+');
    if (row[0] != "none" && !std::ranges::all_of(families, [](const std::string& family) {
          return family == "letters" || family == "shapes";
        })) {
      ADD_FAILURE() << row.where() << ": no pads \"" << row[0] << "\", only none or letters and shapes joined by +";
      // A row with unknown pads, side or device is dropped once reported, as the later checks
      // build on these. An unknown press or reading is reported too, but the rest of the row is
      // still checked.
      continue;
    }
    const auto sideReads = canRead.find(side);
    if (sideReads == canRead.end()) {
      ADD_FAILURE() << row.where() << ": no side \"" << side << "\", only 1, 2, or - for the debug keys";
      continue;
    }
    const bool keyboard = device == "keys";
    // Exactly one digit after "slot", below the number of slots. The last loop of the test relies
    // on this when it takes the slot from the fifth character.
    const bool pad =
        device.starts_with("slot") && device.size() == 5 && device[4] >= '0' && device[4] < '0' + engine::padSlots;
    if (!keyboard && !pad) {
      ADD_FAILURE() << row.where() << ": no device \"" << device << "\", only keys or slot0 to slot"
                    << engine::padSlots - 1;
      continue;
    }
    if (!(keyboard ? keyPresses : padPresses).contains(press)) {
      ADD_FAILURE() << row.where() << ": the platform reads no " << press
                    << (keyboard ? " of the keyboard" : " of a pad");
    }
    Names names;
    for (std::size_t field = 4; field < row.size(); ++field) {
      if (!sideReads->second.contains(row[field])) {
        ADD_FAILURE() << row.where() << ": side " << side << " reads no \"" << row[field] << "\"";
      }
      names.insert(row[field]);
    }
    // On a duplicate nothing is replaced and the iterator points to the earlier row, so the
    // message can name both lines.
    const auto [first, added] = written[row[0]].try_emplace({side, device, press}, Reads{names, row.where()});
    if (!added) {
      ADD_FAILURE() << row.where() << ": " << row[0] << " " << side << " " << device << " " << press << " is on "
                    << first->second.where << " already";
    }
  }
  ASSERT_FALSE(testing::Test::HasFailure()) << "the presses are played once the fixture reads cleanly";
  // One for none, two for a single pad and three for the pairs when their order doesn't count. The
  // text itself is the key, so the same pair written in both orders would count as two.
  ASSERT_EQ(written.size(), 6U) << "no pads, and one or two of either family";

  for (const auto& setupAndReads : written) {
    const std::string& families = setupAndReads.first;
    const auto& reads = setupAndReads.second;
    SCOPED_TRACE("pads: " + families);
    // Made anew for each set of pads and gone at the end of the round, so no pad or held key
    // carries over to the next set.
    PluggedIn setup(families);
    const auto expect = [&](const std::string& device, const std::string& press, int slot) {
      const auto [side1, side2, debug] = setup.readings(presses.at(press), slot);
      for (const auto& [side, names] : {std::pair{std::string("1"), side1}, {"2", side2}, {"-", debug}}) {
        const auto found = reads.find({side, device, press});
        // No row means an empty set, so a control that reacts to a press the fixture doesn't
        // mention fails here.
        const Names controls = found == reads.end() ? Names{} : found->second.names;
        EXPECT_TRUE(names == controls) << device << " " << press << ": side " << side << " reads" << shown(names)
                                       << "; the controls say" << shown(controls);
      }
    };
    // Every known press is played, not just those with rows, and each one is compared for all
    // three readers, so a key that also moves the other side is caught.
    for (const std::string& press : keyPresses) expect("keys", press, -1);
    for (const auto& [slot, pad] : setup.pads()) {
      for (const std::string& press : padPresses) expect("slot" + std::to_string(slot), press, slot);
    }
    // Every device that a line names is one that these pads give.
    for (const auto& [where, line] : reads) {
      const std::string& device = std::get<1>(where);
      // Catches rows that the loops above never look up. With only one pad plugged in, for
      // example, a row for a second slot would otherwise pass without being played.
      EXPECT_TRUE(device == "keys" || setup.pads().contains(device[4] - '0'))
          << line.where << ": these pads give no " << device;
    }
  }
}

}  // namespace
