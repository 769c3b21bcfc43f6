/*
 * Pauses fights and checks what survives: the fighters, the track, the cursor and the pause flag.
 * Most tests begin with a script that puts a fight on directly, then open the pause menu with a
 * key or a pad's start button. From there they resume, leave, or change the connected pads. The
 * final test compares the hints at the foot of the menus with the devices of the sides that may
 * steer.
 */
#include "menus.h"

namespace {

using support::Menus;
using testing::ElementsAre;
using Names = Menus::Names;

TEST(Pause, BackAndSwitchedOffMusicLeaveTheTrackPaused) {
  // Going back with H returns to the fight without restarting the track. The second way switches
  // the music off three entries down, climbs back up and resumes, which leaves the track paused as
  // well.
  for (const char* keys : {"Esc H", "Esc S S S Enter W W W Enter"}) {
    Menus play;
    play.script("fight simple objTavlo1 objIA_Plom; run 5");
    play.type(keys);
    EXPECT_EQ(play.room(), "Fight_SimpleMatch") << keys;
    EXPECT_THAT(play.music(), ElementsAre("soundMusic1 paused")) << keys;
  }
}

TEST(Pause, APadComingOrGoingSwapsTheRoomAndKeepsTheFight) {
  Menus play;
  play.script("fight tournament objTavlo1; run 5; set p1.hp 42");
  // Two steps down put the cursor on the volume. Enter resumes the fight below only because each
  // swap of the room puts the cursor back on the first entry.
  play.type("Esc S S");
  play.connect(4);
  EXPECT_EQ(play.room(), "PauseMenu");
  play.disconnect(4);
  EXPECT_EQ(play.room(), "PauseMenu2");
  play.type("Enter");
  ASSERT_EQ(play.room(), "Fight_Tournament");
  EXPECT_EQ(play.p1().hp, 42);
}

TEST(Pause, Side2SteersInLocalVersusOnlyAndInSilence) {
  Menus play;
  play.script("fight simple objTavlo1 objIA_Plom; run 5");
  // After the first Esc these are side 2's keys, which must do nothing against a computer
  // opponent.
  play.type("Esc Down Space Esc");
  EXPECT_EQ(play.room(), "PauseMenu2");

  play.script("fight versus objTavlo1 objPlom2; run 5");
  play.type("Enter Down Space");
  EXPECT_EQ(play.room(), "PauseControls3");
  // The list goes back to the start of the test, so side 2's keys were silent in the simple match
  // too. Here its step down makes no sound, but its choice does.
  EXPECT_THAT(play.heard(), ElementsAre("soundSelect"));
  play.type("Space Esc Esc");
  EXPECT_THAT(play.heard(), ElementsAre("soundSelect", "soundBack", "soundBack"));
  play.click("objPauseOption_Resume");
  ASSERT_EQ(play.room(), "Fight_LocalVS");

  play.connect(1);
  // On this pad start opens the menu and also closes it, while right does not lead back.
  play.press("start right", 1);
  EXPECT_EQ(play.room(), "PauseMenu2");
  play.press("start", 1);
  EXPECT_EQ(play.room(), "Fight_LocalVS");
}

TEST(Pause, NeitherAnAbandonedMatchNorItsMusicComesBack) {
  Menus play;
  play.script("fight simple objTavlo1 objIA_Plom; run 5");
  play.type("Esc");
  play.click("objPauseOption_Exit");
  ASSERT_EQ(play.room(), "MainMenu");
  // Leaving the options this way clears the flag that would have restarted a kept room.
  play.type("S S S S Enter Enter");
  EXPECT_THAT(play.music(), ElementsAre("soundMusic1 paused"));

  // T chooses the second track, so the music can tell the new fight from the abandoned one; the
  // two clicks pick both fighters.
  play.type("Enter T");
  play.click("VexaFace");
  play.click("VexaFace");
  ASSERT_NE(play.director(), nullptr) << "no fight in " << play.room();
  EXPECT_EQ(play.p1().kind().name, "objVexa1");
  EXPECT_THAT(play.music(), ElementsAre("soundMusic2"));
}

TEST(StartFight, BeginsAfreshEvenFromThePauseMenu) {
  Menus play;
  play.script("fight tournament objTavlo1; run 5");
  play.type("Esc");
  play.script("fight tournament objVexa1");
  // The pointer is taken before the next frame and read after it. If the fight were started again
  // in that frame, the fighter would be replaced and a second opponent used up, leaving 16.
  const core::Fighter* fighter = &play.p1();
  play.run();
  ASSERT_FALSE(play.world().roomIsNew());
  EXPECT_EQ(fighter->kind().name, "objVexa1");
  EXPECT_EQ(play.globals().enemiesSurvival.size(), 17U) << "all 18 but the first opponent";
}

/// The glyphs of the hints along the bottom of a menu, from left to right.
Names footer(Menus& play) {
  std::vector<engine::SpriteDraw> draws = play.draws();
  // The hints are known by their exact height at the foot of the screen; other sprites are dropped
  // before sorting from left to right.
  std::erase_if(draws, [](const engine::SpriteDraw& draw) { return draw.position.y != 696; });
  std::ranges::sort(draws, {}, [](const engine::SpriteDraw& draw) { return draw.position.x; });
  Names glyphs;
  for (const engine::SpriteDraw& draw : draws) glyphs.emplace_back(draw.sprite->name);
  return glyphs;
}

TEST(Pause, TheHintsShowTheKeysOfEverySideThatSteers) {
  struct Case {
    std::vector<int> pads;
    std::string fight;
    std::string keys;  ///< Into the pause menu, and on to the controls menu with S Enter; none for start on pad 0.
    Names glyphs;      ///< Side 1's move, select and back, then side 2's.
  };
  const Names onKeys{"sKeysWS", "Keyboard_Enter", "Keyboard_H"};
  const Names bothOnKeys{"sKeysWS", "Keyboard_Enter", "Keyboard_H", "sKeysUpDown", "Keyboard_Space", "Keyboard_Esc"};
  // A side's back hint depends on its device. Side 2 is shown Esc on the keyboard, start on the
  // pad in slot 1 and the circle on the one in slot 4.
  const std::vector<Case> cases{
      {{}, "fight simple objTavlo1 objIA_Plom", "Esc", onKeys},
      {{}, "fight simple objTavlo1 objIA_Plom", "Esc S Enter", onKeys},
      {{}, "fight versus objTavlo1 objPlom2", "Enter", bothOnKeys},
      {{}, "fight versus objTavlo1 objPlom2", "Esc S Enter", bothOnKeys},
      {{0},
       "fight versus objTavlo1 objPlom2",
       "Esc",
       {"sDirectionPad", "XboxOne_A", "XboxOne_B", "sKeysWS", "Keyboard_Enter", "Keyboard_Esc"}},
      {{0, 1},
       "fight versus objTavlo1 objPlom2",
       "",
       {"sDirectionPad", "XboxOne_A", "XboxOne_B", "sDirectionPad", "XboxOne_A", "sPadStart"}},
      {{0, 4},
       "fight versus objTavlo1 objPlom2",
       "",
       {"sDirectionPad", "XboxOne_A", "XboxOne_B", "sDirectionPad", "PS4_Cross", "PS4_Circle"}},
  };
  for (const Case& each : cases) {
    Menus play;
    for (const int slot : each.pads) play.connect(slot);
    play.script(each.fight + "; run 5");
    each.keys.empty() ? play.press("start") : play.type(each.keys);
    // The shorter prefix fits both variants of the pause menu, since the connected pads decide
    // which one opens.
    EXPECT_THAT(play.room(), testing::StartsWith(each.keys.ends_with("S Enter") ? "PauseControls3" : "PauseMenu"));
    EXPECT_EQ(footer(play), each.glyphs) << each.fight << " with " << each.pads.size() << " pads, " << each.keys;
  }
}

}  // namespace
