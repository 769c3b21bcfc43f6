/*
 * Declares the front end's pictures as constants: backdrops, menu entries, select room parts,
 * input glyphs, touch icons, and tables of fighters and stages. A sprite is given by its name,
 * with a picture count and a box where it needs them. Other code refers to sprites by address, in
 * hints, draw commands and room records, and allSprites() gathers those addresses into one list.
 * Some picture counts do more than describe the image, since the select cursor takes its limits
 * from them.
 */
#pragma once

#include <array>
#include <vector>

#include "core/roster.h"
#include "core/sprites.h"
#include "engine/sprite.h"

namespace frontend {

// Being inline, each constant here is one object across the whole program, so its address is the
// same in every source file that takes it.
inline constexpr engine::Sprite sIcon{"sIcon"};  ///< The window's.

// Backdrops, with the headings and panels that never change.
inline constexpr engine::Sprite bgMainMenu{"bgMainMenu"};
// The Mobile backdrops belong to the pointer rooms of the same mode. Local versus has a single
// one, because its room is its own twin.
inline constexpr engine::Sprite bgSelectSimpleMatch{"bgSelectSimpleMatch"};
inline constexpr engine::Sprite bgSelectSimpleMatchMobile{"bgSelectSimpleMatchMobile"};
inline constexpr engine::Sprite bgSelectTournament{"bgSelectTournament"};
inline constexpr engine::Sprite bgSelectTournamentMobile{"bgSelectTournamentMobile"};
inline constexpr engine::Sprite bgSelectLocalVS{"bgSelectLocalVS"};
inline constexpr engine::Sprite bgPause{"bgPause"};
inline constexpr engine::Sprite bgControlsMenu{"bgControlsMenu"};
inline constexpr engine::Sprite bgControls{"bgControls"};
inline constexpr engine::Sprite bgSpecials{"bgSpecials"};
inline constexpr engine::Sprite bgCredits{"bgCredits"};
inline constexpr engine::Sprite bgCongrats{"bgCongrats"};

// Menu entries. Picture 1 is the same caption as it is engraved in the lit plate, where it shows through the pulse.
inline constexpr engine::Box entryShape{-140, -25, 140, 25};
// The shared box makes each entry 280 by 50 around its origin, however wide its caption is drawn.
inline constexpr engine::Sprite sSimpleMatch{"sSimpleMatch", 2, entryShape};
inline constexpr engine::Sprite sTournament{"sTournament", 2, entryShape};
inline constexpr engine::Sprite sLocalVS{"sLocalVS", 2, entryShape};
inline constexpr engine::Sprite sOnlineVS{"sOnlineVS", 2, entryShape};
inline constexpr engine::Sprite sStore{"sStore", 2, entryShape};
inline constexpr engine::Sprite sCredits{"sCredits", 2, entryShape};
inline constexpr engine::Sprite sExit2{"sExit2", 2, entryShape};
inline constexpr engine::Sprite sResume{"sResume", 2, entryShape};
inline constexpr engine::Sprite sControls{"sControls", 2, entryShape};
// On and off are separate sprites, because the picture index already tells the plain caption from
// the engraved one.
inline constexpr engine::Sprite sVolumeOn{"sVolumeOn", 2, entryShape};
inline constexpr engine::Sprite sVolumeOff{"sVolumeOff", 2, entryShape};
inline constexpr engine::Sprite sMusicOn{"sMusicOn", 2, entryShape};
inline constexpr engine::Sprite sMusicOff{"sMusicOff", 2, entryShape};
inline constexpr engine::Sprite sPauseExit{"sPauseExit", 2, entryShape};
inline constexpr engine::Sprite sControls2{"sControls2", 2, entryShape};
inline constexpr engine::Sprite sSpecials{"sSpecials", 2, entryShape};
inline constexpr engine::Sprite sBack2{"sBack2", 2, entryShape};

// What stands around the entries.
inline constexpr engine::Sprite sEntryPlate{"sEntryPlate", 2};  ///< Plain, then lit.
inline constexpr engine::Sprite sOnlineHighlight{"sOnlineHighlight"};
// The picture count of 1 is written out only because the box comes after it.
inline constexpr engine::Sprite sMenuCursor{"sMenuCursor", 1, {-4, -4, 4, 4}};
inline constexpr engine::Sprite sPauseHeading{"sPauseHeading", 2};  ///< In a fight, then as the options menu.
inline constexpr engine::Sprite sBackButton{"sBackButton", 1, {-62, -26, 62, 26}};
// Shaped like a menu entry but with a single picture, so there is no engraved picture 1 to draw.
inline constexpr engine::Sprite sCongratsExit{"sCongratsExit", 1, entryShape};

// Reaches 24 to the left of the origin and 140 to the right, so the origin lies on the sign and
// not in the middle of the 164 wide box.
inline constexpr engine::Box socialShape{-24, -22, 140, 22};  ///< The sign and the name beside it.
inline constexpr engine::Sprite sTwitter{"sTwitter", 1, socialShape};
inline constexpr engine::Sprite sInstagram{"sInstagram", 1, socialShape};
inline constexpr engine::Sprite sTwitch{"sTwitch", 1, socialShape};
inline constexpr engine::Sprite sBlog{"sBlog", 1, socialShape};

// Select rooms. Those with two pictures have one for each side.
inline constexpr engine::Sprite sSelectHighlight{"sSelectHighlight", 2};
/// Side 1, side 2, the computer, then side 1 with either of the others on the same face.
inline constexpr engine::Sprite sSelectFrame{"sSelectFrame", 4};
// The indices match the first three pictures of sSelectFrame; its fourth, for a shared face, has
// no tag.
inline constexpr engine::Sprite sSelectTag{"sSelectTag", 3};  ///< Side 1, side 2, the computer.
inline constexpr engine::Sprite sNamePlate{"sNamePlate", 2};
inline constexpr engine::Sprite sPickedStamp{"sPickedStamp", 2};
// The count is also the limit of the music choice: Side1Cursor::stepMusic() clamps to pictures -
// 1, so the indices run from 0 to 3.
inline constexpr engine::Sprite Music{"Music", 4};
// Side1Cursor::stepStage() takes its upper limit from this count, which keeps the choice within
// the stages that core knows.
inline constexpr engine::Sprite Stage{"Stage", core::stageCount};
// Has as many pictures as Stage, so an index that is valid for one is valid for the other.
inline constexpr engine::Sprite sStageName{"sStageName", core::stageCount};

// Glyphs.
inline constexpr engine::Sprite XboxOne_A{"XboxOne_A"};
inline constexpr engine::Sprite XboxOne_B{"XboxOne_B"};
inline constexpr engine::Sprite XboxOne_X{"XboxOne_X"};
inline constexpr engine::Sprite XboxOne_Y{"XboxOne_Y"};
inline constexpr engine::Sprite XboxOne_LB{"XboxOne_LB"};
inline constexpr engine::Sprite XboxOne_RB{"XboxOne_RB"};
inline constexpr engine::Sprite XboxOne_LT{"XboxOne_LT"};
inline constexpr engine::Sprite XboxOne_RT{"XboxOne_RT"};
inline constexpr engine::Sprite XboxOne_Right_Stick{"XboxOne_Right_Stick"};
// One picture for two buttons, used where a single hint covers both directions of the stage
// choice.
inline constexpr engine::Sprite LB_RB{"LB_RB"};
inline constexpr engine::Sprite PS4_Cross{"PS4_Cross"};
inline constexpr engine::Sprite PS4_Circle{"PS4_Circle"};
inline constexpr engine::Sprite PS4_Square{"PS4_Square"};
inline constexpr engine::Sprite PS4_Triangle{"PS4_Triangle"};
inline constexpr engine::Sprite PS4_L1{"PS4_L1"};
inline constexpr engine::Sprite PS4_R1{"PS4_R1"};
inline constexpr engine::Sprite PS4_L2{"PS4_L2"};
inline constexpr engine::Sprite PS4_R2{"PS4_R2"};
inline constexpr engine::Sprite PS4_Right_Stick{"PS4_Right_Stick"};
// The counterpart of LB_RB in the stage hint.
inline constexpr engine::Sprite L1_R1{"L1_R1"};
inline constexpr engine::Sprite Keyboard_Enter{"Keyboard_Enter"};
inline constexpr engine::Sprite Keyboard_Esc{"Keyboard_Esc"};
inline constexpr engine::Sprite Keyboard_H{"Keyboard_H"};
inline constexpr engine::Sprite Keyboard_Space{"Keyboard_Space"};
inline constexpr engine::Sprite Keyboard_Backspace{"Keyboard_Backspace"};
// R and T mark the ends of the music chooser in local versus when side 1 has no pad.
inline constexpr engine::Sprite Keyboard_Black_R{"Keyboard_Black_R"};
inline constexpr engine::Sprite Keyboard_Black_T{"Keyboard_Black_T"};
inline constexpr engine::Sprite Keyboard_Black_Y{"Keyboard_Black_Y"};
// F and G do the same for the stage chooser, F for the step back and G for the step forward.
inline constexpr engine::Sprite Keyboard_Black_F{"Keyboard_Black_F"};
inline constexpr engine::Sprite Keyboard_Black_G{"Keyboard_Black_G"};
inline constexpr engine::Sprite Keyboard_Black_J{"Keyboard_Black_J"};
inline constexpr engine::Sprite Keyboard_Black_K{"Keyboard_Black_K"};
inline constexpr engine::Sprite Keyboard_Black_L{"Keyboard_Black_L"};
inline constexpr engine::Sprite Keyboard_Black_B{"Keyboard_Black_B"};
inline constexpr engine::Sprite Keyboard_Black_N{"Keyboard_Black_N"};
inline constexpr engine::Sprite Keyboard_Black_M{"Keyboard_Black_M"};
// Takes the third place in the stage hint, after the glyphs of the two pads.
inline constexpr engine::Sprite G_F{"G_F"};
// The arrows take the third place at the chooser ends, stage and music alike, so they need no
// letter of their own.
inline constexpr engine::Sprite Arrow_Left{"Arrow_Left"};
inline constexpr engine::Sprite Arrow_Right{"Arrow_Right"};
inline constexpr engine::Sprite sDirectionPad{"sDirectionPad"};
inline constexpr engine::Sprite sKeysWS{"sKeysWS"};
inline constexpr engine::Sprite sKeysUpDown{"sKeysUpDown"};
inline constexpr engine::Sprite sKeysWASD{"sKeysWASD"};
inline constexpr engine::Sprite sArrowKeys{"sArrowKeys"};
inline constexpr engine::Sprite sPadStart{"sPadStart"};
// This and the next two make up the music hint, one for each kind of device.
inline constexpr engine::Sprite sKeysRT{"sKeysRT"};
inline constexpr engine::Sprite sLT_RT{"sLT_RT"};
inline constexpr engine::Sprite sL2_R2{"sL2_R2"};
inline constexpr engine::Sprite sPointer{"sPointer"};

// Touch icons.
inline constexpr engine::Sprite sTouchCross{"sTouchCross"};
inline constexpr engine::Sprite sTouchCharge{"sTouchCharge"};
inline constexpr engine::Sprite sTouchTeleport{"sTouchTeleport"};
inline constexpr engine::Sprite sTouchTransform{"sTouchTransform"};
inline constexpr engine::Sprite sTouchPunch{"sTouchPunch"};
inline constexpr engine::Sprite sTouchGuard{"sTouchGuard"};
inline constexpr engine::Sprite sTouchShoot{"sTouchShoot"};
inline constexpr engine::Sprite sTouchSpecial1{"sTouchSpecial1"};
inline constexpr engine::Sprite sTouchSpecial2{"sTouchSpecial2"};
inline constexpr engine::Sprite sTouchSpecial3{"sTouchSpecial3"};
inline constexpr engine::Sprite sTouchSpecial4{"sTouchSpecial4"};
inline constexpr engine::Sprite sTouchPause{"sTouchPause"};

/// A fighter's pictures in the select rooms.
struct Likeness {
  // Picking a face passes this, with the controller of the side, to core::kindOf() to get the
  // fighter that goes into the match.
  core::Character character;
  // A FaceSlot hands out this sprite's address, so a Likeness must outlive the slots made from it;
  // those in the table below do.
  engine::Sprite face;
  // Drawn mirrored for side 1 and as it is for side 2, so one picture serves both. It has no box,
  // unlike the face.
  engine::Sprite portrait;
};

// At 44 by 44 it is smaller than the tightest grid pitch, 47 by 47, so neighbouring faces keep a
// gap of 3 and a tap falls on one face at most.
inline constexpr engine::Box faceShape{-22, -22, 22, 22};

/// In the order of the face slots.
inline constexpr std::array<Likeness, core::characterCount> likenesses{{
    {core::Character::Tavlo, {"TavloFace", 1, faceShape}, {"TavloPortrait"}},
    {core::Character::Dravik, {"DravikFace", 1, faceShape}, {"DravikPortrait"}},
    {core::Character::Pemric, {"PemricFace", 1, faceShape}, {"PemricPortrait"}},
    {core::Character::Ithran, {"IthranFace", 1, faceShape}, {"IthranPortrait"}},
    {core::Character::Vexa, {"VexaFace", 1, faceShape}, {"VexaPortrait"}},
    {core::Character::Hestrel, {"HestrelFace", 1, faceShape}, {"HestrelPortrait"}},
    {core::Character::Pemricteen, {"TeenPemricFace", 1, faceShape}, {"PemricteenPortrait"}},
    {core::Character::Olvane, {"OlvaneFace", 1, faceShape}, {"OlvanePortrait"}},
    {core::Character::Ulrem, {"UlremFace", 1, faceShape}, {"UlremPortrait"}},
    {core::Character::Faldor, {"FaldorFace", 1, faceShape}, {"FaldorPortrait"}},
    {core::Character::Selmic, {"SelmicFace", 1, faceShape}, {"SelmicPortrait"}},
    {core::Character::Plom, {"PlomFace", 1, faceShape}, {"PlomPortrait"}},
    {core::Character::Gorvath, {"GorvathFace", 1, faceShape}, {"GorvathPortrait"}},
    {core::Character::Tescan, {"TescanFace", 1, faceShape}, {"TescanPortrait"}},
    {core::Character::Arkel, {"ArkelFace", 1, faceShape}, {"ArkelPortrait"}},
    {core::Character::TavloTKV, {"TavloTKVFace", 1, faceShape}, {"TavloTKVPortrait"}},
    {core::Character::DravikTKV, {"DravikTKVFace", 1, faceShape}, {"DravikTKVPortrait"}},
    {core::Character::Quorin, {"QuorinFace", 1, faceShape}, {"QuorinPortrait"}},
}};

// Each preview is stored with its stage as the key, so the pairing can be read here without
// knowing the order of the enum. allSprites() walks the table for its sprites alone.
inline constexpr engine::ByKey<core::Stage, engine::Sprite> stagePreviews{{
    {core::Stage::cloudTerrace, {"sCloudTerracePreview"}},
    {core::Stage::windmillMeadow, {"sWindmillMeadowPreview"}},
    {core::Stage::lighthouseRock, {"sLighthouseRockPreview"}},
    {core::Stage::basaltForge, {"sBasaltForgePreview"}},
    {core::Stage::observatory, {"sObservatoryPreview"}},
    {core::Stage::glacierBridge, {"sGlacierBridgePreview"}},
    {core::Stage::autumnShrine, {"sAutumnShrinePreview"}},
    {core::Stage::airshipDeck, {"sAirshipDeckPreview"}},
    {core::Stage::stormSummit, {"sStormSummitPreview"}},
}};

/// Every sprite of this file.
std::vector<const engine::Sprite*> allSprites();

}  // namespace frontend
