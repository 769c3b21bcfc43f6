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
using Entry = MenuEntry::Definition;

constexpr engine::Kind objPauseHeading{"objPauseHeading"};
constexpr engine::Kind objPauseSelect{"objPauseSelect"};
constexpr engine::Kind objMenuControls{"objMenuControls"};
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
  SwitchEntry(const core::Context& inContext, const MenuCursor& menuCursor, Entry entry, const bool& isOn,
              const engine::Sprite& off)
      : MenuEntry(inContext, menuCursor, std::move(entry)), isOn_(isOn), on_(*sprite), off_(off) {}

  void onStep() override {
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
  if (isFight(globals.room_behind_pause) && globals.music) context.world.audio.resume(*globals.musicRoom);
  goBack(context);
}

void switchVolume(const core::Context& context) {
  context.globals.volume = !context.globals.volume;
  context.world.audio.setMasterGain(context.globals.volume ? 1 : 0);
}

void switchMusic(const core::Context& context) {
  context.globals.music = !context.globals.music;
}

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
  const layout::Line& at = layout::pauseMenu;
  const auto doing = [&context](auto act) -> Action { return [&context, act] { act(context); }; };
  const auto onRelease = [&](auto act) { return PointerAction{released, withSelectSound(context, doing(act))}; };
  const Action openControls = goingTo(world, PauseControls3);

  const auto& cursor = world.create<MenuCursor>(context, objPauseSelect, at[0],
                                                MenuCursor::Rules{objPauseOption_Parent, 80, doing(goBack)});
  world.create<ResumeEntry>(context, cursor,
                            Entry{objPauseOption_Resume, sResume, at[0], doing(resume), onRelease(resume)});
  world.create<MenuEntry>(
      context, cursor,
      Entry{objPauseOption_Controls, sControls, at[1], openControls, {held, withSelectSound(context, openControls)}});
  world.create<SwitchEntry>(
      context, cursor, Entry{objPauseOption_Volume, sVolumeOn, at[2], doing(switchVolume), onRelease(switchVolume)},
      context.globals.volume, sVolumeOff);
  world.create<SwitchEntry>(context, cursor,
                            Entry{objPauseOption_Music, sMusicOn, at[3], doing(switchMusic), onRelease(switchMusic)},
                            context.globals.music, sMusicOff);
  world.create<MenuEntry>(context, cursor,
                          Entry{objPauseOption_Exit, sPauseExit, at[4], doing(exitByCursor), onRelease(exitByPointer)});
}

}  // namespace

void enterPauseMenu(const core::Context& context) {
  context.globals.pause = true;
  context.world.frameRate = menuFrameRate;
  if (context.globals.musicRoom) context.world.audio.pause(*context.globals.musicRoom);
  context.world.create<Heading>(context);
  placePauseEntries(context);
  placeHints(context, {&moveHint, &selectHint, &backHint});
}

void enterControlsMenu(const core::Context& context) {
  engine::World& world = context.world;
  const layout::Line& at = layout::controlsMenu;
  const auto& cursor = world.create<MenuCursor>(
      context, objMenuControls, at[0], MenuCursor::Rules{objPauseOption_Parent, 100, goingTo(world, PauseMenu)});
  const auto add = [&](const engine::Kind& kind, const engine::Sprite& sprite, engine::Vec2 place, engine::RoomId to) {
    world.create<MenuEntry>(context, cursor,
                            Entry{kind, sprite, place, goingTo(world, to), {held, goingTo(world, to)}});
  };
  add(objControlsOption_Controls, sControls2, at[0], PauseControls);
  add(objControlsOption_Specials, sSpecials, at[1], PauseControls2);
  add(objControlsOption_Back, sBack2, at[2], PauseMenu);
  placeHints(context, {&moveHint, &selectHint, &backHint});
}

}  // namespace frontend
