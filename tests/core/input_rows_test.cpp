#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/controls.h"
#include "engine/devices.h"
#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

// The input bindings of the two human sides against the written tables: every control of every device that a side
// can read is worked in a still fight, and the flags that the fighter then holds are compared with the fixture.

namespace core {
namespace {

using engine::Key;
using engine::PadButton;
using Flag = bool InputFlags::*;

const std::map<std::string, Flag> flags{
    {"input_left", &InputFlags::input_left},
    {"input_right", &InputFlags::input_right},
    {"input_up", &InputFlags::input_up},
    {"input_down", &InputFlags::input_down},
    {"input_jump", &InputFlags::input_jump},
    {"input_attack", &InputFlags::input_attack},
    {"input_ki", &InputFlags::input_ki},
    {"input_block", &InputFlags::input_block},
    {"input_charge", &InputFlags::input_charge},
    {"input_teleport", &InputFlags::input_teleport},
    {"input_transform", &InputFlags::input_transform},
    {"input_pause", &InputFlags::input_pause},
    {"input_special1", &InputFlags::input_special1},
    {"input_special2", &InputFlags::input_special2},
    {"input_special3", &InputFlags::input_special3},
    {"input_special4", &InputFlags::input_special4},
};

const std::map<std::string, Key> keys{
    {"A", Key::A},         {"D", Key::D},         {"W", Key::W},   {"S", Key::S},       {"R", Key::R},
    {"F", Key::F},         {"T", Key::T},         {"Y", Key::Y},   {"G", Key::G},       {"H", Key::H},
    {"C", Key::C},         {"Z", Key::Z},         {"X", Key::X},   {"V", Key::V},       {"Esc", Key::Esc},
    {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"J", Key::J},
    {"B", Key::B},         {"K", Key::K},         {"L", Key::L},   {"N", Key::N},       {"M", Key::M},
    {"Enter", Key::Enter},
};

const std::map<std::string, PadButton> buttons{
    {"bottom", PadButton::bottom}, {"left", PadButton::left},           {"top", PadButton::top},
    {"right", PadButton::right},   {"rshoulder", PadButton::rshoulder}, {"lshoulder", PadButton::lshoulder},
    {"rstick", PadButton::rstick}, {"start", PadButton::start},
};

/// A device that a side reads, and what has to be connected for it to read it.
struct Device {
  std::string name;
  int column;     ///< Of the fixture: 3 the pad, 4 the left-hand keys, 5 the right-hand keys.
  int pad;        ///< The slot that the side reads, or -1.
  int connected;  ///< A slot to connect, or -1.
};

class InputRows : public testing::Test, public support::Play {};

TEST_F(InputRows, EveryControlSetsTheFlagsOfItsRow) {
  const auto rows = support::readFixture(CORE_FIXTURES "/input_flags.txt");
  ASSERT_EQ(rows.size(), 28u) << "sixteen flags of side 1, twelve of side 2";
  for (const support::FixtureRow& row : rows) {
    const bool one = row[0] == "side1";
    std::vector<Device> readable{{"pad", 3, one ? 0 : 1, one ? 0 : 1}, {"left-hand keys", 4, -1, one ? -1 : 0}};
    if (!one) readable.push_back({"right-hand keys", 5, -1, -1});
    for (const Device& device : readable) {
      const std::string& control = row[device.column];
      const std::string where = "line " + std::to_string(row.line) + " " + row[0] + " " + row[1] + " on the " +
                                device.name + " (" + control + "): ";
      if (control == "none") continue;  // looked at below, by the key that the other device has
      begin(Character::Plom, Character::Ulrem);
      if (device.connected >= 0) devices().connectPad(device.connected);
      run();
      const Fighter& self = one ? p1() : p2();

      // Every flag that this one control stands for on this device, by the side's rows.
      std::map<std::string, bool> written;
      for (const support::FixtureRow& other : rows) {
        if (other[0] == row[0]) written[other[1]] = other[device.column] == control;
      }
      const auto work = [&](double amount) {
        if (control.starts_with("stick:")) {
          const double threshold = support::real(control.substr(8), row);
          engine::Vec2 stick{0, 0};
          (control[6] == 'x' ? stick.x : stick.y) = threshold * amount;
          devices().setPadStick(device.pad, stick);
        } else if (device.pad >= 0) {
          devices().setPadButton(device.pad, support::lookUp(buttons, control, "pad button", row.where()), amount > 0);
        } else {
          devices().setKey(support::lookUp(keys, control, "key", row.where()), amount > 0);
        }
      };
      if (control.starts_with("stick:")) {
        work(0.98);
        run();
        EXPECT_FALSE(self.*support::lookUp(flags, row[1], "flag", row.where()))
            << where << "just short of the threshold";
      }
      work(1);
      run();
      for (const auto& [name, expected] : written) {
        EXPECT_EQ(self.*support::lookUp(flags, name, "flag", row.where()), expected) << where << name;
      }
      // Unless the fight has gone behind the pause menu.
      if (row[1] != "input_pause") {
        run();
        EXPECT_EQ(self.*support::lookUp(flags, row[1], "flag", row.where()), row[2] == "held")
            << where << "a frame later, still down";
      }
      work(0);
      if (device.connected >= 0) devices().disconnectPad(device.connected);
    }

    // A flag that a pad does not give is not given by the keyboard while the side reads the pad.
    if (row[3] == "none") {
      begin(Character::Plom, Character::Ulrem);
      devices().connectPad(one ? 0 : 1);
      hold(support::lookUp(keys, row[4], "key", row.where()));
      run();
      EXPECT_FALSE((one ? p1() : p2()).*support::lookUp(flags, row[1], "flag", row.where()))
          << "line " << row.line << " " << row[1] << " on the pad";
      release(support::lookUp(keys, row[4], "key", row.where()));
      devices().disconnectPad(one ? 0 : 1);
    }
  }
}

// A touch region holds its key down for the game, but of the directions only side 1's follow it: side 2 reads the
// keyboard's own keys, here the left-hand layout while pad 0 is plugged in.
TEST(TouchRegions, SteerSide1AndNeverSide2) {
  const std::array<engine::TouchRegion, 1> regions{{{{0, 0, 50, 50}, Key::A}}};
  struct Case {
    Controller side;
    bool touched;  ///< Else the key itself is down.
    bool steered;
  };
  for (const Case& test : {Case{Controller::side1, true, true}, Case{Controller::side1, false, true},
                           Case{Controller::side2, true, false}, Case{Controller::side2, false, true}}) {
    engine::Devices devices;
    if (test.side == Controller::side2) devices.connectPad(0);
    if (test.touched) {
      devices.fingerDown(1, {20, 20});
    } else {
      devices.setKey(Key::A, true);
    }
    engine::Input input;
    input.beginFrame(devices.take(), regions, {640, 360});
    EXPECT_EQ(readInputFlags(input, test.side).input_left, test.steered)
        << (test.side == Controller::side1 ? "side 1" : "side 2") << (test.touched ? " touching A" : " holding A");
  }
}

}  // namespace
}  // namespace core
