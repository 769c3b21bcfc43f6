/*
 * Gathers pointers to the front end's sprites into one list. Single sprites are named by hand,
 * while faces, portraits and stage previews are added from their tables.
 */
#include "frontend/sprites.h"

namespace frontend {

// A new single sprite in the header must be added to this list by hand; a new entry in likenesses
// or stagePreviews is picked up by the loops. The pointers stay valid for the whole run, because
// they refer to inline constexpr objects and not to copies.
std::vector<const engine::Sprite*> allSprites() {
  // clang-format off
  std::vector<const engine::Sprite*> sprites{
    &sIcon, &bgMainMenu, &bgSelectSimpleMatch, &bgSelectSimpleMatchMobile, &bgSelectTournament,
    &bgSelectTournamentMobile, &bgSelectLocalVS, &bgPause, &bgControlsMenu, &bgControls, &bgSpecials, &bgCredits,
    &bgCongrats, &sSimpleMatch, &sTournament, &sLocalVS, &sOnlineVS, &sStore, &sCredits, &sExit2, &sResume,
    &sControls, &sVolumeOn, &sVolumeOff, &sMusicOn, &sMusicOff, &sPauseExit, &sControls2, &sSpecials, &sBack2,
    &sEntryPlate, &sOnlineHighlight, &sMenuCursor, &sPauseHeading, &sBackButton, &sCongratsExit, &sTwitter,
    &sInstagram, &sTwitch, &sBlog, &sSelectHighlight, &sSelectFrame, &sSelectTag, &sNamePlate, &sPickedStamp, &Music, &Stage,
    &sStageName, &XboxOne_A, &XboxOne_B, &XboxOne_X, &XboxOne_Y, &XboxOne_LB, &XboxOne_RB, &XboxOne_LT, &XboxOne_RT,
    &XboxOne_Right_Stick, &LB_RB, &PS4_Cross, &PS4_Circle, &PS4_Square, &PS4_Triangle, &PS4_L1, &PS4_R1, &PS4_L2,
    &PS4_R2, &PS4_Right_Stick, &L1_R1, &Keyboard_Enter, &Keyboard_Esc, &Keyboard_H, &Keyboard_Space,
    &Keyboard_Backspace, &Keyboard_Black_R, &Keyboard_Black_T, &Keyboard_Black_Y, &Keyboard_Black_F,
    &Keyboard_Black_G, &Keyboard_Black_J, &Keyboard_Black_K, &Keyboard_Black_L, &Keyboard_Black_B, &Keyboard_Black_N,
    &Keyboard_Black_M, &G_F, &Arrow_Left, &Arrow_Right, &sDirectionPad, &sKeysWS, &sKeysUpDown, &sKeysWASD, &sArrowKeys, &sPadStart, &sKeysRT, &sLT_RT, &sL2_R2, &sPointer, &sTouchCross,
    &sTouchCharge, &sTouchTeleport, &sTouchTransform, &sTouchPunch, &sTouchGuard, &sTouchShoot, &sTouchSpecial1,
    &sTouchSpecial2, &sTouchSpecial3, &sTouchSpecial4, &sTouchPause,
  };
  // clang-format on
  for (const Likeness& likeness : likenesses) sprites.insert(sprites.end(), {&likeness.face, &likeness.portrait});
  // Bound by reference, as a copy's address would dangle after each turn of the loop.
  for (const engine::Sprite& preview : stagePreviews) sprites.push_back(&preview);
  // The caller gets its own vector, built anew on each call, but the sprites it points to are
  // shared.
  return sprites;
}

}  // namespace frontend
