/*
 * Plays whole fights through simulated fingers, pointer, keys and pads, and checks the touch
 * icons: where they stand, which keys their places hold, when they appear and how strongly they
 * are drawn. The helpers act on the devices, run frames and read back either the held keys or the
 * opacities in the draw list. Devices keep their state between calls, so each helper lets go of
 * what it pressed before it returns.
 */
#include <map>
#include <set>

#include "frontend/touch_pad.h"
#include "menus.h"

namespace {

using engine::Key;
using support::Menus;

// Puts a finger down for one frame, notes the held letters and lifts it again. Screen points are
// twice the overlay's, so {30, 240} is touched at {60, 480}.
std::string keysHeldAt(Menus& play, engine::Vec2 onOverlay) {
  play.devices().fingerDown(1, onOverlay * 2);
  play.run();
  std::string held;
  // Relies on the letter keys being numbered from A = 0 without gaps. The letters come out in
  // alphabetical order, whatever the order of pressing: "CV", not "VC".
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (play.world().input.key(static_cast<Key>(letter - 'A')).held()) held += letter;
  }
  // Without the lift and the frame after it, this finger would still hold its keys in the next
  // call.
  play.devices().fingerUp(1);
  play.run();
  return held;
}

TEST(TouchPad, EachIconStandsOverTheKeysOfItsMove) {
  const std::map<std::string_view, std::string> keys{
      {"sTouchCross", ""},     {"sTouchCharge", "Y"},   {"sTouchTeleport", "G"}, {"sTouchTransform", "H"},
      {"sTouchPunch", "R"},    {"sTouchGuard", "T"},    {"sTouchShoot", "F"},    {"sTouchSpecial2", "Z"},
      {"sTouchSpecial3", "X"}, {"sTouchSpecial4", "CV"}};
  Menus play;
  play.script("fight tournament objTavlo1; run 2");
  // Taken once, before a key is touched: the moves started below cannot shift the places that are
  // tried.
  const std::vector<engine::SpriteDraw> draws = play.draws();
  for (const auto& [icon, expected] : keys) {
    const auto found = std::ranges::find(draws, icon, [](const engine::SpriteDraw& draw) { return draw.sprite->name; });
    // Must stop the test, since the iterator is dereferenced next.
    ASSERT_NE(found, draws.end()) << icon;
    EXPECT_EQ(keysHeldAt(play, found->position), expected) << icon;
  }
  EXPECT_EQ(keysHeldAt(play, {30, 240}), "AW") << "the cross's corners hold two directions";
  EXPECT_EQ(keysHeldAt(play, {110, 320}), "DS");
}

TEST(TouchPad, RegionsActNeitherInMenusNorInLocalVersus) {
  Menus play;
  play.script("fight simple objTavlo1 objIA_Plom; run 2");
  play.pointAt(support::pauseRegion);
  // Proves that the pause menu is really open; otherwise an empty answer below could come from
  // some other room.
  ASSERT_EQ(play.room(), "PauseMenu2");
  EXPECT_EQ(keysHeldAt(play, {30, 240}), "");
  play.script("fight versus objTavlo1 objPlom2; run 2");
  EXPECT_EQ(keysHeldAt(play, {30, 240}), "");
  EXPECT_FALSE(play.shows("sTouchCross"));
}

TEST(TouchPad, IconsFollowKiFootingAndForm) {
  // One icon with the least ki at which it shows, and the footing it needs.
  struct Case {
    std::string icon;
    double ki;
    bool grounded = true;
  };
  Menus play;
  play.script("fight simple objDravik1 objIA_Plom; run 2");
  core::Fighter& fighter = play.p1();
  for (const auto& [icon, ki, grounded] : std::vector<Case>{{"sTouchShoot", 5},
                                                            {"sTouchTeleport", 30},
                                                            {"sTouchSpecial1", 100, false},
                                                            {"sTouchSpecial2", 100},
                                                            {"sTouchSpecial4", 100},
                                                            {"sTouchTransform", 100}}) {
    fighter.grounded = grounded;
    // Tried one below the threshold and then exactly on it: the shot's icon is hidden at 4 and
    // shown at 5.
    fighter.ki = ki - 1;
    EXPECT_FALSE(play.shows(icon)) << icon;
    fighter.ki = ki;
    EXPECT_TRUE(play.shows(icon)) << icon;
    // Specials 1 and 4 exclude each other by footing: the first is hidden on the ground, the
    // fourth in the air.
    EXPECT_FALSE(play.shows(grounded ? "sTouchSpecial1" : "sTouchSpecial4"));
  }
  // Ki is still 100 and the fighter still stands, from the last case, so the form alone hides the
  // icon.
  fighter.form = 1;
  EXPECT_FALSE(play.shows("sTouchTransform"));
}

// A fifth of the full strength: faint enough to leave the fight readable.
constexpr double faint = 0.2;
constexpr double full = 1;
constexpr engine::Vec2 acrossTheSky{640, 300};  // in no region
// The screen point of {30, 240} on the overlay, which holds A and W.
constexpr engine::Vec2 onTheCross{60, 480};

/// The opacities with which the touch icons are drawn in the next frame.
std::set<double> strengths(Menus& play) {
  // Equal opacities fall together in the set, so a single element means that the icons on show
  // agree.
  std::set<double> found;
  for (const engine::SpriteDraw& draw : play.draws()) {
    if (draw.sprite->name.starts_with("sTouch")) found.insert(draw.alpha);
  }
  return found;
}

// The one opacity shared by the icons, or -1 if none is drawn or they differ. As -1 is no opacity,
// it fails the comparisons below instead of passing for a real strength.
double strength(Menus& play) {
  const std::set<double> found = strengths(play);
  return found.size() == 1 ? *found.begin() : -1;
}

// Takes screen points, without the doubling of keysHeldAt, and spends two frames: one pressed, one
// released.
void clickAt(Menus& play, engine::Vec2 onScreen) {
  play.devices().movePointer(onScreen);
  play.devices().setPointerButton(true);
  play.run();
  play.devices().setPointerButton(false);
  play.run();
}

TEST(TouchPad, IconsAreFaintUntilTheScreenIsTouchedAndWhileAPadSteers) {
  Menus play;
  play.script("fight simple objTavlo1 objIA_Plom; run 2");
  EXPECT_EQ(strengths(play), std::set{faint});
  clickAt(play, acrossTheSky);
  EXPECT_EQ(strengths(play), std::set{faint}) << "the mouse has worked no region";
  clickAt(play, onTheCross);
  EXPECT_EQ(strengths(play), std::set{full});
  // Pads 0 and 4 make the icons faint and pad 1 leaves them full. Each is unplugged before the
  // next, so that one pad answers for each result.
  for (const int slot : {0, 4, 1}) {
    play.script("pad " + std::to_string(slot) + " connect; run 1");
    EXPECT_EQ(strengths(play), std::set{slot == 1 ? full : faint}) << "pad " << slot;
    play.script("pad " + std::to_string(slot) + " disconnect; run 1");
  }
  play.script("fight simple objTavlo1 objIA_Plom; run 2");
  EXPECT_EQ(strengths(play), std::set{full}) << "a new fight remembers";

  // A second Menus, because the first one has been touched already. The finger lands where the
  // mouse click above changed nothing.
  Menus touched;
  touched.script("fight simple objTavlo1 objIA_Plom; touch 1 640 300 down; run 1; touch 1 640 300 up; run 1");
  EXPECT_EQ(strengths(touched), std::set{full}) << "a finger anywhere";
}

TEST(TouchPad, IconsFadeAfterSecondsOfKeysWithoutATouchAndComeBackWithTheNext) {
  Menus play;
  play.script("fight simple objTavlo1 objIA_Plom; run 2");
  clickAt(play, onTheCross);
  // At 60 frames a second. Time alone must not fade the icons; the keys below must.
  play.run(600);
  EXPECT_EQ(strength(play), full) << "ten seconds without any input";

  // Side 1 walks on the keys: the icons hold for a second and more, then fade, without a jump, and stay faint.
  play.script("key D down");
  std::vector<double> fade;
  for (int frame = 0; frame < 300; ++frame) {
    play.run();
    fade.push_back(strength(play));
  }
  // Index 90 is the 91st frame with the key down.
  EXPECT_EQ(fade.at(90), full) << "a second and a half of keys";
  EXPECT_EQ(fade.back(), faint);
  // Equal neighbours are allowed but no rise, which also rules out a -1 in the middle of the fade.
  EXPECT_TRUE(std::ranges::is_sorted(fade, std::greater{}));
  // A sudden switch from full to faint would also be sorted; ten values strictly between the two
  // show a gradual fade.
  EXPECT_GE(std::ranges::count_if(fade, [](double alpha) { return alpha > faint && alpha < full; }), 10);
  play.script("key D up; run 600");
  EXPECT_EQ(strength(play), faint) << "a pause in the keys brings nothing back";

  // The next touch brings them back in its own frame, by a finger or by the pointer on a region.
  play.script("touch 1 640 300 down; run 1");
  EXPECT_EQ(strength(play), full);
  // The same 300 frames of keys that faded the icons above; here the finger that is still down
  // holds them at full.
  play.script("key R down; run 300; key R up; run 1");
  EXPECT_EQ(strength(play), full) << "keys played while the finger stayed down";
  play.script("touch 1 640 300 up; key R down; run 300; key R up; run 1");
  EXPECT_EQ(strength(play), faint);
  clickAt(play, onTheCross);
  EXPECT_EQ(strength(play), full);

  // Play on a pad counts as much: once it is unplugged, side 1 goes on with the keys and faint icons.
  play.script("pad 0 connect; run 1; pad 0 left down; run 1; pad 0 left up; run 300; pad 0 disconnect; run 1");
  // Read after the pad is gone, since a connected pad 0 makes the icons faint by itself and would
  // prove nothing about what was remembered.
  EXPECT_EQ(strength(play), faint);
  play.script("fight simple objTavlo1 objIA_Plom; run 2");
  EXPECT_EQ(strength(play), faint) << "a new fight remembers that too";
}

}  // namespace
