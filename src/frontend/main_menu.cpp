/*
 * Entering the main menu builds a cursor with its entries, a row of social buttons, the hints and
 * the advert banner. An entry carries an action for the cursor and, in most cases, another for the
 * pointer, and the two may lead to different rooms. The actions that change room take the banner
 * down first, because it would otherwise outlast the menu.
 */
#include <array>

#include "frontend/advertising.h"
#include "frontend/hints.h"
#include "frontend/menu.h"
#include "frontend/rooms.h"
#include "frontend/settings.h"

namespace frontend {
namespace {

constexpr engine::Kind objMainMenu{"objMainMenu"};
// Parent of the seven entry kinds below, and the kind that the cursor's rules are given in
// placeEntries.
constexpr engine::Kind objMainMenu_Parent{"objMainMenu_Parent"};
constexpr engine::Kind objSimpleMatch{"objSimpleMatch", &objMainMenu_Parent};
constexpr engine::Kind objTournament{"objTournament", &objMainMenu_Parent};
constexpr engine::Kind objLocalVS{"objLocalVS", &objMainMenu_Parent};
constexpr engine::Kind objOnlineVS{"objOnlineVS", &objMainMenu_Parent};
constexpr engine::Kind objOptions{"objOptions", &objMainMenu_Parent};
constexpr engine::Kind objCredits{"objCredits", &objMainMenu_Parent};
constexpr engine::Kind objExit2{"objExit2", &objMainMenu_Parent};

struct SocialButton {
  engine::Kind kind;
  const engine::Sprite& sprite;
  std::string_view address;
};

constexpr std::array<SocialButton, 4> socialButtons{{
    {{"objTwitter"}, sTwitter, settings::twitterPage},
    {{"objInstagram"}, sInstagram, settings::instagramPage},
    {{"objTwitch"}, sTwitch, settings::twitchPage},
    {{"objBlog"}, sBlog, settings::blogPage},
}};

/// Without a pad it is chosen in silence and does not pulse.
class SimpleMatchEntry : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;

  void onStep() override {
    // Without a pad, selected is refreshed after this test, so the choice goes by where the cursor
    // stood at the end of the last step.
    if (selected && cursor.chooses()) choose();
    if (side1HasPad()) {
      MenuEntry::onStep();
    } else {
      selected = isUnderCursor();
      // Written on each step without a pad, so that a value left over from the pad branch does not
      // linger.
      transparent = 1;
    }
  }
};

/// It leads nowhere, and has a highlight of its own in place of the pulse.
class OnlineEntry : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;

  void draw(engine::Layer& layer) const override {
    // The highlight takes the place of the plain plate, so one of the two is drawn in either
    // state, along with the entry's own sprite.
    layer.emplace_back(engine::SpriteDraw{selected ? &sOnlineHighlight : &sEntryPlate, 0, position()});
    layer.emplace_back(engine::SpriteDraw{sprite, 0, position()});
  }
};

void placeEntries(const core::Context& context) {
  using namespace core::room;
  using enum PointerEvent;
  engine::World& world = context.world;

  const auto leaveFor = [&world](engine::RoomId room) -> Action {
    // The room is captured by value because the action runs long after leaveFor has returned.
    return [&world, room] {
      world.destroyAll(obj_banner);
      world.goTo(room);
    };
  };
  const auto aloudFor = [&](engine::RoomId room) { return withSelectSound(context, leaveFor(room)); };
  const Action endGame = [&world] { world.endGame(); };

  auto& menu =
      world.create<MenuCursor>(context, objMainMenu, MenuCursor::Rules{objMainMenu_Parent, layout::mainMenu, 80});
  // The cursor's action and the pointer's go to different selection rooms here, and the pointer's
  // is wrapped to play the select sound. The tournament entry follows the same pattern.
  menu.add<SimpleMatchEntry>({objSimpleMatch,
                              sSimpleMatch,
                              leaveFor(Character_Select_SimpleMatch),
                              {held, aloudFor(Character_Select_SimpleMatch_Mobile)}});
  menu.add({objTournament,
            sTournament,
            leaveFor(Character_Select_Tournament),
            {held, aloudFor(Character_Select_Tournament_Mobile)}});
  menu.add({objLocalVS, sLocalVS, leaveFor(Character_Select_LocalVS)});
  menu.add<OnlineEntry>({objOnlineVS, sOnlineVS, [] {}});
  // This acts on release, while the other pointer entries act while held, so the press is over
  // before the pause menu opens.
  menu.add({objOptions, sStore, leaveFor(PauseMenu), {released, aloudFor(PauseMenu)}});
  menu.add({objCredits, sCredits, leaveFor(Credits), {held, aloudFor(Credits)}});
  menu.add({objExit2, sExit2, endGame, {held, endGame}});
}

void placeSocialButtons(const core::Context& context, const OpenPage& openPage) {
  int place = 0;
  for (const SocialButton& button : socialButtons) {
    // The action refers to openPage and to the table entry instead of copying them. The table is
    // static, but openPage must outlive the button. When openPage is empty, a press does nothing.
    const Action open = [&openPage, &button] {
      if (openPage) openPage(button.address);
    };
    context.world.create<Button>(context, button.kind, layout::socialButtons[place++], &button.sprite,
                                 PointerAction{PointerEvent::pressed, open});
  }
}

}  // namespace

void enterMainMenu(const core::Context& context, const OpenPage& openPage) {
  // With this value, placeMenuHints shows side 1's hints alone, until beginMode records a fight
  // room in its place.
  context.globals.room_behind_pause = core::room::MainMenu;
  context.world.frameRate = menuFrameRate;
  placeEntries(context);
  placeSocialButtons(context, openPage);
  placeHints(context, {&moveHint, &selectHint});
  context.world.create<Banner>(context);
}

}  // namespace frontend
