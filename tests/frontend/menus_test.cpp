/*
 * Drives the menus by keys, pads and pointer, and checks the room reached, the sprites drawn and
 * the sounds started. Most tests build a fresh Menus, which begins in the main menu, and walk to
 * the room they need with a string of keys or buttons. Which pads are connected decides which
 * variant of a room appears, so the tests connect them before or during the walk. Sounds pile up
 * until heard() is read, which is why some tests read it once just to drop those of the walk.
 */
#include "menus.h"

namespace {

using support::Menus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Names = Menus::Names;

double alphaOf(Menus& play, const engine::Sprite& caption) {
  for (const engine::SpriteDraw& draw : play.draws()) {
    if (draw.sprite == &caption && draw.picture == 0) return draw.alpha;
  }
  // No drawn sprite is expected to have this alpha, so a caption that is missing fails the
  // comparison instead of passing as invisible.
  return -1;
}

TEST(MainMenu, EntriesAnswerTheCursorEachWithItsOwnSounds) {
  struct Case {
    std::string keys;
    std::string room;
    Names sounds;
  };
  // W at the top entry sounds but does not move: S then reaches the second entry, the tournament.
  // The fourth entry sounds as chosen and yet stays in the room.
  for (const auto& [keys, room, sounds] : std::vector<Case>{
           {"Enter", "Character_Select_SimpleMatch_Mobile", {}},
           {"W S Enter", "Character_Select_Tournament_Mobile", {"soundMove", "soundMove", "soundSelect"}},
           {"S S S Enter", "MainMenu", {"soundMove", "soundMove", "soundMove", "soundSelect"}},
           {"H Esc Down Space", "MainMenu", {}},
       }) {
    Menus play;
    play.type(keys);
    EXPECT_EQ(play.room(), room) << keys;
    EXPECT_EQ(play.heard(), sounds) << keys;
  }

  Menus play;
  // With this pad connected the main menu no longer listens to the keyboard. S and Enter neither
  // sound nor move, so the pad's button still finds the cursor on the first entry.
  play.connect(4);
  play.type("S Enter");
  play.press("bottom", 4);
  EXPECT_EQ(play.room(), "Character_Select_SimpleMatch");
  EXPECT_THAT(play.heard(), ElementsAre("soundSelect"));
}

TEST(MainMenu, SomeEntriesActOnTheHeldPointerAndOptionsOnItsRelease) {
  for (const auto& [entry, whileHeld, afterRelease] : std::vector<std::array<std::string_view, 3>>{
           {"objCredits", "Credits", "Credits"},
           {"objOptions", "MainMenu", "PauseMenu2"},
           {"objLocalVS", "MainMenu", "MainMenu"},
       }) {
    Menus play;
    // The button goes down away from the entry and a frame passes before the pointer moves there.
    // The entry thus meets a button that is already held, not a new press.
    play.script("pointer 900 100 down; run 1");
    play.devices().movePointer(play.onScreen(entry));
    play.settle();
    EXPECT_EQ(play.room(), whileHeld);
    play.devices().setPointerButton(false);
    play.settle();
    EXPECT_EQ(play.room(), afterRelease);
  }
}

TEST(MainMenu, ThePulseTakes51FramesAndWaitsForTheCursorToReturn) {
  Menus play;
  EXPECT_EQ(alphaOf(play, frontend::sSimpleMatch), 1);
  // The key stays down for the whole run. Fifty steps of 0.02 bring the caption from 0 to 1, and
  // the 51st frame starts it again at 0.
  play.script("key S down; run 50");
  EXPECT_NEAR(alphaOf(play, frontend::sTournament), 1, 1e-9) << "0.02 a frame";
  play.run();
  EXPECT_EQ(alphaOf(play, frontend::sTournament), 0);
  // Ten frames take the pulse to 0.2. While the cursor is elsewhere the caption is drawn at 1 and
  // the pulse stands still; had it run on for those 20 frames, the last check would find 0.62.
  play.script("run 10; key S up; key W down; run 20");
  EXPECT_EQ(alphaOf(play, frontend::sTournament), 1);
  play.script("key S down; run 1");
  EXPECT_NEAR(alphaOf(play, frontend::sTournament), 0.22, 1e-9)
      << "where it was left after 10 frames at 0.02, and a step more";
}

TEST(Menus, APressThatLeavesARoomDoesNothingInTheNext) {
  const std::vector<std::string> ways{"",
                                      "Enter",
                                      "S Enter",
                                      "S S S S Enter",
                                      "S S S S Enter S Enter",
                                      "S S S S Enter S Enter Enter",
                                      "S S S S S Enter"};
  int exits = 0;
  for (const std::string& way : ways) {
    // The points are the centres of 40 by 20 pixel cells, 32 across and 36 down, from 20, 10 to
    // 1260, 710. Each one gets a new Menus, since a press may change the room or a setting.
    for (int point = 0; point < 32 * 36; ++point) {
      const int row = point / 32;
      Menus play;
      play.type(way);
      const std::string_view from = play.room();
      play.devices().movePointer({20 + 40.0 * (point % 32), 10 + 20.0 * row});
      play.script("run 1");
      play.devices().setPointerButton(true);
      play.run();
      // Only presses that leave the room at once matter here; the rest could not fall through into
      // another room.
      if (play.room() == from) continue;
      ++exits;
      // Without a pad the pause menu swaps itself for its pointer variant while the rooms settle,
      // so that is where the press should end up.
      const std::string to = play.room() == "PauseMenu" ? "PauseMenu2" : std::string(play.room());
      play.settle();
      play.heard();
      play.devices().setPointerButton(false);
      play.settle();
      ASSERT_EQ(play.room(), to) << from << " at point " << point;
      ASSERT_FALSE(play.world().hasEnded()) << from << " at point " << point;
      // The volume and music switches are in the pause menu, where a press that carried over could
      // flip them without changing the room.
      ASSERT_TRUE(play.globals().volume && play.globals().music) << from << " at point " << point;
    }
  }
  // Guards against a loop that passes because hardly any press left a room.
  EXPECT_GT(exits, 100);
}

TEST(Select, APadComingOrGoingSwapsTheRoomAndStartsTheChoiceOver) {
  Menus play;
  play.type("Enter G");
  play.click("VexaFace");
  // Pads in slots 1 and 5 do not serve side 1, so the pointer room stays, along with the picked
  // fighter and the stage.
  play.connect(1);
  play.connect(5);
  ASSERT_EQ(play.room(), "Character_Select_SimpleMatch_Mobile");
  EXPECT_THAT(play.shown(), IsSupersetOf({"Vexa", "Click or tap your opponent", "sWindmillMeadowPreview"}));

  play.connect(4);
  ASSERT_EQ(play.room(), "Character_Select_SimpleMatch");
  EXPECT_EQ(play.globals().player1Character, nullptr);
  EXPECT_THAT(play.shown(), IsSupersetOf({"Tavlo", "PS4_Cross", "sCloudTerracePreview"}));
  // With both connected, the pad in slot 0 takes side 1 from the one in slot 4, and the hints
  // change to its buttons.
  play.connect(0);
  EXPECT_TRUE(play.shows("XboxOne_A"));
  play.disconnect(0);
  play.disconnect(4);
  EXPECT_EQ(play.room(), "Character_Select_SimpleMatch_Mobile");
}

TEST(Select, TheCursorReachesEveryFaceAndStopsAtTheEdges) {
  Menus play;
  play.connect(0);
  // The first two buttons enter the tournament selection. The other two push against the top left
  // corner, where the cursor must stay on slot 0.
  play.press("ddown bottom dup dleft");
  for (int slot = 0; slot < 9; ++slot) {
    EXPECT_TRUE(play.shows(std::string(frontend::likenesses[slot].portrait.name))) << slot;
    // The second ddown pushes against the lower edge. If the cursor wrapped round, it would be
    // back in the upper row and show the wrong face.
    play.press("ddown ddown");
    EXPECT_TRUE(play.shows(std::string(frontend::likenesses[slot + 9].portrait.name))) << slot;
    play.press("dup dright");
  }
  EXPECT_TRUE(play.shows("UlremPortrait"));
}

TEST(Select, BackUndoesAPickBeforeItLeavesAndSide2NeverLeaves) {
  Menus play;
  play.connect(0);
  // The first bottom enters the room and the second picks Tavlo. Moving on to Dravik shows both
  // portraits, so the pick can be told from the cursor.
  play.press("bottom bottom dright");
  EXPECT_THAT(play.shown(), IsSupersetOf({"TavloPortrait", "DravikPortrait"}));
  play.press("right");
  EXPECT_FALSE(play.shows("TavloPortrait"));
  play.press("right");
  ASSERT_EQ(play.room(), "MainMenu");

  play.press("ddown ddown bottom bottom right");
  play.heard();
  // The pad has side 1, so the keyboard steers side 2. Its back key sounds although there is no
  // pick left to undo, but the room stays.
  play.type("H Esc Enter");
  EXPECT_THAT(play.heard(), ElementsAre("soundBack", "soundSelect"));
  EXPECT_EQ(play.room(), "Character_Select_LocalVS");
}

TEST(Select, APickMashedBetweenTwoFramesCounts) {
  Menus play;
  play.type("S S");
  // Enter is still down when the selection begins, so that press must not pick; a new one has to
  // follow.
  play.script("key Enter down");
  play.settle();
  ASSERT_EQ(play.room(), "Character_Select_LocalVS");
  // No frame runs between these events. The key is up again by the next frame, so looking only at
  // whether it is held would miss the press.
  play.script("key Enter up; key Enter down; key Enter up");
  play.settle();
  EXPECT_NE(play.globals().player1Character, nullptr);
}

TEST(Select, WithoutAPadOnlyAPressOnAFacePicks) {
  Menus play;
  play.type("S Enter Enter");
  play.pointAt({640, 200});
  EXPECT_EQ(play.room(), "Character_Select_Tournament_Mobile");
}

TEST(Select, StageAndMusicStopAtTheirEndsAndOnlyKeysSound) {
  Menus play;
  play.type("Enter");
  play.click("objL1");
  play.click("objL2");
  for (int i = 0; i < 9; ++i) play.click("objR1");
  EXPECT_THAT(play.heard(), IsEmpty());
  // A key sounds even where it changes nothing: G is already at the last stage. Three presses of T
  // go from track 1 to track 4 and the fourth stops there, so R lands on track 3.
  play.type("G T T T T F R");
  EXPECT_EQ(play.heard(), Names(7, "soundSelect"));
  EXPECT_TRUE(play.shows("sAirshipDeckPreview"));
  EXPECT_EQ(play.globals().musicRoom, &core::soundMusic3);

  // The pad swaps the room, which puts the stage back to the first one. A click on the arrow then
  // has no effect, or the second stage would show.
  play.connect(0);
  play.click("objR1");
  EXPECT_TRUE(play.shows("sCloudTerracePreview"));
}

TEST(Select, ThePointerRoomsHintAtEveryKeyThatWorksThere) {
  for (const std::string keys : {"Enter", "S Enter"}) {
    Menus play;
    play.type(keys);
    play.heard();
    ASSERT_THAT(play.room(), testing::EndsWith("_Mobile"));
    EXPECT_THAT(play.shown(), IsSupersetOf({"Keyboard_H", "Keyboard_Esc", "G_F", "Stage", "sKeysRT", "Music"}));
    play.type("G F T R");
    EXPECT_EQ(play.heard(), Names(4, "soundSelect"));
  }
}

TEST(Select, TheDebugKeyPassesOverTheFightRooms) {
  for (const auto& [keys, room] :
       {std::pair{"S S Enter F1", "Character_Select_SimpleMatch_Mobile"}, std::pair{"S Enter F1", "Credits"}}) {
    Menus play;
    play.type(keys);
    EXPECT_EQ(play.room(), room);
  }
}

TEST(Credits, BothCopiesRiseAndWrapTogether) {
  Menus play;
  play.click("objCredits");
  const engine::Instance& text = play.find("objCreditsRoom");
  // From 720 to -901 takes 1621 frames at a pixel each, which lies between the lower bound and the
  // limit of 2000.
  ASSERT_GT(play.runUntil([&] { return text.y == -901; }, 2000), 1600)
      << "up 1 px a frame from 720 until the 25 lines of 36 px are past the top";
  play.run();
  EXPECT_EQ(text.y, 749) << "back down to 750 and up a pixel";
  EXPECT_EQ(play.find("objCreditsRoom2").position(), (engine::Vec2{643, 749})) << "the shadow, 3 px to the right";
}

TEST(Bindings, EachColumnShowsTheDeviceItsSideWouldFightWith) {
  Menus play;
  play.type("S S S S Enter S Enter Enter");
  const auto attackRow = [&] {
    Names glyphs;
    for (const engine::SpriteDraw& draw : play.draws()) {
      // The row is found by its exact height on the screen, so moving it in the layout means
      // changing this number too.
      if (draw.position.y == 118) glyphs.emplace_back(draw.sprite->name);
    }
    return glyphs;
  };
  EXPECT_THAT(attackRow(), ElementsAre("Keyboard_Black_R", "Keyboard_Black_J"));
  // A lone pad goes to side 1, and side 2 then takes over the keys that side 1 had: R in place of
  // J.
  play.connect(4);
  EXPECT_THAT(attackRow(), ElementsAre("PS4_Square", "Keyboard_Black_R"));
  play.connect(0);
  EXPECT_THAT(attackRow(), ElementsAre("XboxOne_X", "PS4_Square"));
  // Side 2 prefers the pad in slot 1 to the one in slot 4.
  play.connect(1);
  EXPECT_THAT(attackRow(), ElementsAre("XboxOne_X", "XboxOne_X"));
}

}  // namespace

namespace {

TEST(Select, LocalVersusShowsEachSideTheKeysThatMoveItsCursor) {
  // The glyphs of each side's column of hints, from the top, by the device that the side picks with.
  const auto columns = [](Menus& play) {
    std::vector<engine::SpriteDraw> draws = play.draws();
    // The two columns are known by their exact x, 27 for side 1 and 566 for side 2. Sorting by x
    // and then y lists side 1 from the top, then side 2.
    std::erase_if(draws,
                  [](const engine::SpriteDraw& draw) { return draw.position.x != 27 && draw.position.x != 566; });
    std::ranges::sort(draws, {}, [](const engine::SpriteDraw& draw) {
      return std::pair{draw.position.x, draw.position.y};
    });
    Names glyphs;
    for (const engine::SpriteDraw& draw : draws) glyphs.emplace_back(draw.sprite->name);
    return glyphs;
  };
  Menus play;
  play.type("S S Enter");
  ASSERT_EQ(play.room(), "Character_Select_LocalVS");
  play.heard();
  // Side 1 has one glyph more than side 2, because only side 1 can leave the room.
  EXPECT_EQ(columns(play), (Names{"sKeysWASD", "Keyboard_Enter", "Keyboard_H", "Keyboard_Esc", "sArrowKeys",
                                  "Keyboard_Space", "Keyboard_Backspace"}));
  play.type("Left Down");
  EXPECT_THAT(play.heard(), ElementsAre("soundMove", "soundMove")) << "the arrows move side 2's cursor";
  play.connect(0);
  EXPECT_EQ(columns(play), (Names{"sDirectionPad", "XboxOne_A", "XboxOne_B", "XboxOne_Y", "sKeysWASD", "Keyboard_Enter",
                                  "Keyboard_H"}));
}

}  // namespace
