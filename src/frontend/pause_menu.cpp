/*
 * Builds two menus from the cursor and entries of menu.cpp. Entering the pause menu sets the pause
 * flag, pauses the music and creates the heading, then the cursor, then its entries. An entry
 * holds one action for the cursor and one for the pointer. Resume, controls and exit change the
 * room, while the two switches flip a global in place. room_behind_pause is only read here, so a
 * detour through the controls menu still leads back to the same room.
 */
#include <utility>

#include "frontend/advertising.h"
#include "frontend/hints.h"
#include "frontend/menu.h"
#include "frontend/rooms.h"

// The pause menu, which is also the main menu's options screen, and the controls menu below it.

namespace frontend {
namespace {

using namespace core::room;
using enum PointerEvent;

constexpr engine::Kind objPauseHeading{"objPauseHeading"};
constexpr engine::Kind objPauseSelect{"objPauseSelect"};
constexpr engine::Kind objMenuControls{"objMenuControls"};
// The cursors of both menus look for entries by this kind, so an entry needs it as its parent to
// be reached.
constexpr engine::Kind objPauseOption_Parent{"objPauseOption_Parent"};
constexpr engine::Kind objPauseOption_Resume{"objPauseOption_Resume", &objPauseOption_Parent};
constexpr engine::Kind objPauseOption_Controls{"objPauseOption_Controls", &objPauseOption_Parent};
constexpr engine::Kind objPauseOption_Volume{"objPauseOption_Volume", &objPauseOption_Parent};
constexpr engine::Kind objPauseOption_Music{"objPauseOption_Music", &objPauseOption_Parent};
constexpr engine::Kind objPauseOption_Exit{"objPauseOption_Exit", &objPauseOption_Parent};
constexpr engine::Kind objControlsOption_Controls{"objControlsOption_Controls", &objPauseOption_Parent};
constexpr engine::Kind objControlsOption_Specials{"objControlsOption_Specials", &objPauseOption_Parent};
constexpr engine::Kind objControlsOption_Back{"objControlsOption_Back", &objPauseOption_Parent};

/// It also swaps the pad room and its pointer twin.
class ResumeEntry : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;

  void onStep() override {
    const bool inPointerRoom = world.room().id == PauseMenu2;
    followDevice(inPointerRoom, inPointerRoom ? PauseMenu : PauseMenu2);
    MenuEntry::onStep();
  }
};

/// Shows its own sprite while the switch is on.
class SwitchEntry : public MenuEntry {
 public:
  // The definition's sprite is the picture for on: the base class has already stored it in sprite
  // when on_ is read from there. isOn_ refers to the caller's flag, which must outlive the entry.
  SwitchEntry(const core::Context& inContext, const MenuCursor& menuCursor, engine::Vec2 at, EntryDefinition entry,
              const bool& isOn, const engine::Sprite& off)
      : MenuEntry(inContext, menuCursor, at, std::move(entry)), isOn_(isOn), on_(*sprite), off_(off) {}

  void onStep() override {
    // The base step may run the action that flips the switch, so the sprite is picked after it and
    // matches in the same frame.
    MenuEntry::onStep();
    sprite = isOn_ ? &on_ : &off_;
  }

 private:
  const bool& isOn_;
  const engine::Sprite& on_;
  const engine::Sprite& off_;
};

class Heading : public Widget {
 public:
  explicit Heading(const core::Context& inContext) : Widget(inContext, objPauseHeading, layout::pauseHeading) {}

  void draw(engine::Layer& layer) const override {
    // Picture 0 heads the menu over a fight, picture 1 the options screen.
    layer.emplace_back(engine::SpriteDraw{&sPauseHeading, isFight(globals.room_behind_pause) ? 0 : 1, position()});
  }
};

/// The back button, which leaves the music paused.
void goBack(const core::Context& context) {
  context.globals.pause = false;
  context.world.goTo(context.globals.room_behind_pause);
}

void resume(const core::Context& context) {
  const core::Globals& globals = context.globals;
  // The music resumes only over a fight and with the switch on; otherwise it stays paused, as with
  // goBack.
  if (isFight(globals.room_behind_pause) && globals.music) context.world.audio.resume(*globals.musicRoom);
  goBack(context);
}

void switchVolume(const core::Context& context) {
  context.globals.volume = !context.globals.volume;
  context.world.audio.setMasterGain(context.globals.volume ? 1 : 0);
}

void switchMusic(const core::Context& context) {
  // Only the flag changes: the music is paused while this menu is open, and resume reads the flag
  // on the way out.
  context.globals.music = !context.globals.music;
}

// The cursor's exit leads to the select room that belongs to the room behind the pause, the
// pointer's to the main menu.
void exitByCursor(const core::Context& context) {
  context.world.create<InterstitialLoader>(context);
  context.world.goTo(selectRoomOf(context.globals.room_behind_pause));
}

void exitByPointer(const core::Context& context) {
  context.adverts.showInterstitial();
  context.world.goTo(MainMenu);
}

Action goingTo(engine::World& world, engine::RoomId room) {
  return [&world, room] { world.goTo(room); };
}

void placePauseEntries(const core::Context& context) {
  engine::World& world = context.world;
  const auto doing = [&context](auto act) -> Action { return [&context, act] { act(context); }; };
  // MenuEntry plays the select sound for the cursor only, so the pointer's action brings its own.
  // The actions hold context by reference, so it must outlive the menu.
  const auto onRelease = [&](auto act) { return PointerAction{released, withSelectSound(context, doing(act))}; };
  const Action openControls = goingTo(world, PauseControls3);

  const MenuCursor::Rules rules{objPauseOption_Parent, layout::pauseMenu, 80, doing(goBack)};
  auto& menu = world.create<MenuCursor>(context, objPauseSelect, rules);
  menu.add<ResumeEntry>({objPauseOption_Resume, sResume, doing(resume), onRelease(resume)});
  menu.add({objPauseOption_Controls, sControls, openControls, {held, withSelectSound(context, openControls)}});
  menu.add<SwitchEntry>({objPauseOption_Volume, sVolumeOn, doing(switchVolume), onRelease(switchVolume)},
                        context.globals.volume, sVolumeOff);
  menu.add<SwitchEntry>({objPauseOption_Music, sMusicOn, doing(switchMusic), onRelease(switchMusic)},
                        context.globals.music, sMusicOff);
  menu.add({objPauseOption_Exit, sPauseExit, doing(exitByCursor), onRelease(exitByPointer)});
}

}  // namespace

// Runs again when the controls menu leads back to the pause menu, so the flag and the paused music
// are set anew each time.
void enterPauseMenu(const core::Context& context) {
  context.globals.pause = true;
  context.world.frameRate = menuFrameRate;
  if (context.globals.musicRoom) context.world.audio.pause(*context.globals.musicRoom);
  context.world.create<Heading>(context);
  placePauseEntries(context);
  placeMenuHints(context);
}

void enterControlsMenu(const core::Context& context) {
  engine::World& world = context.world;
  // Back leads to the pause menu, not to the room behind it, so the pause flag stays set.
  const MenuCursor::Rules rules{objPauseOption_Parent, layout::controlsMenu, 100, goingTo(world, PauseMenu)};
  auto& menu = world.create<MenuCursor>(context, objMenuControls, rules);
  const auto add = [&](const engine::Kind& kind, const engine::Sprite& sprite, engine::RoomId to) {
    // Cursor and pointer get the same room change, but the pointer's has no select sound.
    menu.add({kind, sprite, goingTo(world, to), {held, goingTo(world, to)}});
  };
  add(objControlsOption_Controls, sControls2, PauseControls);
  add(objControlsOption_Specials, sSpecials, PauseControls2);
  add(objControlsOption_Back, sBack2, PauseMenu);
  placeMenuHints(context);
}

}  // namespace frontend
