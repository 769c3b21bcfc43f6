/*
 * Plays whole matches and tournaments from the main menu through the fights and back. The Modes
 * tests run three times, with a pad, with keys and mouse, and by touch; act() takes the same
 * choice in all three forms and performs the one that fits. The remaining tests seat two players
 * at various devices, or check that a tournament that is lost or abandoned starts again with a
 * full list of opponents. Each step relies on where the cursor was left or on which room was
 * entered, so the order of the gestures matters.
 */
#include <set>

#include "menus.h"

namespace {

using engine::Key;
using support::Menus;
using testing::ElementsAre;
using testing::IsEmpty;

// The devices that one player may use; they decide both how act() performs a choice and which
// variant of a room variant() expects.
enum class Hands { pad, keysAndMouse, touch };

/// One player who makes the same choices with whatever is at hand.
class Modes : public testing::TestWithParam<Hands> {
 protected:
  Modes() {
    play.byTouch = GetParam() == Hands::touch;
    // The pad is connected before the first gesture, because its presence selects the room
    // variants that follow.
    if (GetParam() == Hands::pad) play.connect(0);
  }

  /// Without keys for it the keyboard player takes the mouse.
  void act(const std::string& buttons, const std::string& keys, std::initializer_list<std::string_view> targets) {
    // A form left empty does nothing for its device, except that empty keys send the keyboard
    // player on to the targets.
    if (GetParam() == Hands::pad) return play.press(buttons);
    if (GetParam() == Hands::keysAndMouse && !keys.empty()) return play.type(keys);
    for (const std::string_view target : targets) play.click(target);
  }
  // Touch has a region of its own for pausing during a fight, so it needs no named target.
  void pause() { GetParam() == Hands::touch ? play.pointAt(support::pauseRegion) : act("start", "Esc", {}); }
  std::string variant(const std::string& padRoom, const std::string& suffix = "_Mobile") {
    return GetParam() == Hands::pad ? padRoom : padRoom + suffix;
  }

  Menus play;
};

INSTANTIATE_TEST_SUITE_P(Devices, Modes, testing::Values(Hands::pad, Hands::keysAndMouse, Hands::touch));

TEST_P(Modes, ASingleMatchRunsFromStartUpToItsEnd) {
  act("bottom", "Enter", {"objSimpleMatch"});
  // Two steps along the stages and one along the tracks; the fight below must show the third stage
  // and play the second track.
  act("rshoulder rshoulder rtrigger", "G G T", {"objR1", "objR1", "objR2"});
  act("dright bottom", "", {"DravikFace"});
  // The first pick is side 1's own fighter. The room must stay for the second, which names the
  // opponent.
  ASSERT_EQ(play.room(), variant("Character_Select_SimpleMatch"));
  act("ddown bottom", "", {"SelmicFace"});

  ASSERT_EQ(play.room(), "Fight_SimpleMatch");
  EXPECT_EQ(play.p1().kind().name, "objDravik1");
  EXPECT_EQ(play.p2().kind().name, "objIA_Selmic");
  EXPECT_TRUE(play.shows("bgLighthouseRock"));
  play.winRound();
  // Q fells side 1, so the rounds stand at one each and the match needs a third. The music must
  // still be on by then.
  play.winRound(Key::Q);
  EXPECT_THAT(play.music(), ElementsAre("soundMusic2"));
  play.winRound();
  EXPECT_EQ(play.room(), variant("Character_Select_SimpleMatch"));
  EXPECT_EQ(play.world().frameRate, 30) << "menus run at 30 frames a second";
  EXPECT_THAT(play.music(), IsEmpty());

  act("top", "Esc", {"objExit"});
  // Six steps reach the last entry, which quits. Moving there is kept apart from choosing it, to
  // show that the cursor alone ends nothing; touch has nothing to do here.
  act("ddown ddown ddown ddown ddown ddown", "S S S S S S", {});
  ASSERT_FALSE(play.world().hasEnded());
  act("bottom", "Enter", {"objExit2"});
  EXPECT_TRUE(play.world().hasEnded());
}

TEST_P(Modes, ATournamentMeetsEveryFighterOnceAndEndsInSilence) {
  act("ddown bottom", "S Enter", {"objTournament"});
  act("bottom", "", {"TavloFace"});
  std::set<std::string_view> met;
  for (int bout = 0; bout < 18; ++bout) {
    ASSERT_EQ(play.room(), "Fight_Tournament") << bout;
    EXPECT_TRUE(play.p2().isIA());
    met.insert(play.p2().kind().name);
    // A bout is over after one round, so each win brings the next opponent, and the eighteenth the
    // final screen.
    play.winRound();
  }
  // The set drops repeated names, so 18 names from 18 bouts mean that nobody came twice.
  EXPECT_EQ(met.size(), 18U) << "the whole roster";
  ASSERT_EQ(play.room(), "Congrats");
  EXPECT_EQ(play.world().frameRate, 30) << "the screen after a won tournament runs at the menus' rate, not the fight's";
  EXPECT_THAT(play.music(), ElementsAre("soundMusic1"));
  EXPECT_EQ(play.shows("XboxOne_B"), GetParam() == Hands::pad);

  act("right", "Esc", {"objCongrats_exit"});
  EXPECT_EQ(play.room(), "MainMenu");
  EXPECT_THAT(play.music(), IsEmpty());
}

TEST_P(Modes, AFightWaitsUnchangedWhileTheControlsAreRead) {
  play.script("fight simple objTavlo1 objIA_Plom; run 150; set p1.hp 42");
  // The pointer is read again while other rooms are open, so the fight must be kept in memory and
  // not rebuilt on return.
  const core::Fighter* fighter = &play.p1();
  pause();
  ASSERT_EQ(play.room(), variant("PauseMenu", "2"));
  EXPECT_THAT(play.music(), ElementsAre("soundMusic1 paused"));
  // Read after the pause has begun, as the fight still ran for some frames after the script set
  // 42.
  const double hp = fighter->hp;

  act("ddown bottom", "S Enter", {"objPauseOption_Controls"});
  ASSERT_EQ(play.room(), "PauseControls3");
  act("bottom", "Enter", {"objControlsOption_Controls"});
  ASSERT_EQ(play.room(), "PauseControls");
  act("right", "Esc", {"objExit"});
  // The controls menu starts with its cursor on the first entry again, so one step down is enough
  // for the second.
  act("ddown bottom", "S Enter", {"objControlsOption_Specials"});
  ASSERT_EQ(play.room(), "PauseControls2");
  act("right", "Esc", {"objExit"});
  act("ddown ddown bottom", "S S Enter", {"objControlsOption_Back"});
  play.run(600);
  EXPECT_EQ(fighter->hp, hp);

  act("bottom", "Enter", {"objPauseOption_Resume"});
  ASSERT_EQ(play.room(), "Fight_SimpleMatch");
  // The fight runs on for a few frames after it resumes, so a hit may already have landed; more
  // than 42 would mean a new round.
  EXPECT_LE(play.p1().hp, 42);
  EXPECT_EQ(play.world().frameRate, 60) << "fights at 60";
  EXPECT_THAT(play.music(), ElementsAre("soundMusic1"));
}

TEST_P(Modes, OptionsAndCreditsLeadBackToTheMainMenu) {
  act("ddown ddown ddown ddown bottom", "S S S S Enter", {"objOptions"});
  // From the first entry two steps reach the volume and one more the music; each choice switches
  // its setting off.
  act("ddown ddown bottom ddown bottom", "S S Enter S Enter", {"objPauseOption_Volume", "objPauseOption_Music"});
  EXPECT_TRUE(play.shows("sVolumeOff") && play.shows("sMusicOff"));
  EXPECT_EQ(play.world().audio.masterGain(), 0);
  play.heard();
  act("right", "H", {"objPauseOption_Resume"});
  EXPECT_FALSE(play.globals().pause);

  act("ddown ddown ddown ddown ddown bottom", "S S S S S Enter", {"objCredits"});
  ASSERT_EQ(play.room(), "Credits");
  act("right", "Esc", {"objExit"});
  EXPECT_EQ(play.room(), "MainMenu");
  // With the volume off, the way through the menus starts no sounds, even with keys that would
  // otherwise be heard.
  EXPECT_THAT(play.heard(), IsEmpty());

  // The music setting also holds for a fight that begins later. F5 then puts both settings back
  // on.
  play.script("fight simple objTavlo1 objIA_Plom; run 1");
  EXPECT_THAT(play.music(), IsEmpty());
  play.type("F5");
  EXPECT_TRUE(play.globals().volume && play.globals().music);
  EXPECT_EQ(play.world().audio.masterGain(), 1);
}

TEST(LocalVersus, EachSidePicksWithItsOwnDevice) {
  struct Seating {
    std::vector<int> pads;
    int side1;  ///< A pad slot, or -1 for the keyboard.
    int side2;
    std::string side2Keys = {};
  };
  // Side 1 takes slot 0, or else slot 4. Side 2 takes slot 1, slot 4 beside 0, or slot 5 beside 4.
  // Slot 5 beside 0 seats nobody, so side 2 gets the keys.
  for (const Seating& seating : {Seating{{}, -1, -1, "Down Space"}, Seating{{0, 1}, 0, 1}, Seating{{0, 4}, 0, 4},
                                 Seating{{4, 5}, 4, 5}, Seating{{0, 5}, 0, -1, "S Enter"}, Seating{{1}, -1, 1}}) {
    SCOPED_TRACE(testing::PrintToString(seating.pads));
    Menus play;
    for (const int slot : seating.pads) play.connect(slot);
    // The last step to the right comes after the pick and must not change it: side 1 still fights
    // as Dravik.
    seating.side1 < 0 ? play.type("S S Enter D Enter D")
                      : play.press("ddown ddown bottom dright bottom dright", seating.side1);
    ASSERT_EQ(play.room(), "Character_Select_LocalVS");
    EXPECT_EQ(play.world().frameRate, 30) << "the menus' rate";
    seating.side2 < 0 ? play.type(seating.side2Keys) : play.press("ddown bottom", seating.side2);

    ASSERT_EQ(play.room(), "Fight_LocalVS");
    EXPECT_EQ(play.p1().kind().name, "objDravik1");
    EXPECT_EQ(play.p2().kind().name, "objQuorin2");
    play.winRound();
    play.winRound();
    EXPECT_EQ(play.room(), "Character_Select_LocalVS");
    EXPECT_EQ(play.world().frameRate, 60) << "coming back from a fight, it keeps the fight's rate";
  }
}

TEST(Tournament, ALossEndsItAndTheNextOneIsWholeAndInAnotherOrder) {
  Menus play;
  play.connect(0);
  play.press("ddown bottom bottom");
  // This is a copy, taken once the first opponent has left the list. The second tournament is
  // compared at the same stage, 17 names against 17.
  const auto firstOrder = play.globals().enemiesSurvival;
  play.winRound();
  play.winRound(Key::Q);
  ASSERT_EQ(play.room(), "Character_Select_Tournament");
  play.press("bottom");
  EXPECT_EQ(play.globals().enemiesSurvival.size(), 17U) << "all 18 but the first opponent";
  EXPECT_NE(play.globals().enemiesSurvival, firstOrder);
}

TEST(Tournament, TheRestartAfterAnAbandonedPauseUsesUpNoOpponent) {
  Menus play;
  play.connect(0);
  // Starts a tournament, pauses it and leaves by the fifth entry of the pause menu, which goes
  // back to the selection with the pause flag still set.
  play.press("ddown bottom bottom start ddown ddown ddown ddown bottom");
  ASSERT_EQ(play.room(), "Character_Select_Tournament");
  ASSERT_TRUE(play.globals().pause);
  play.press("bottom");
  EXPECT_FALSE(play.globals().pause);
  // Starting the fight room twice would take a second opponent and leave 16.
  EXPECT_EQ(play.globals().enemiesSurvival.size(), 17U) << "all 18 but the first opponent";
}

TEST(Tournament, APausePressDoesNotCancelTheRestartAfterAnAbandonedPause) {
  Menus play;
  play.connect(0);
  play.press("ddown bottom bottom start ddown ddown ddown ddown bottom");
  // The press lasts a single frame, where press() would let five go by. The start button below
  // therefore comes as early in the new fight as possible.
  play.script("pad 0 bottom down; run 1; pad 0 bottom up");
  ASSERT_EQ(play.room(), "Fight_Tournament");
  play.press("start");
  EXPECT_EQ(play.globals().enemiesSurvival.size(), 17U) << "all 18 but the first opponent";
  // A second track here would mean that the restart had begun the music again on top of the first.
  EXPECT_EQ(play.music().size(), 1U);
}

}  // namespace
