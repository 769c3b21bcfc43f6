// Every refusal that the rows' tables make as they compile, tried. A case is a bad row that must not compile, with the
// message that it must be refused with, written once beside its twin one step inside the edge: EDGE(bad, good) is
// where the two differ, and TWIN_ONLY(...) holds what only the twin has. The twins are built with the tests. The test
// of each case compiles its bad row alone, with SKYFIST_BAD_ROWS defined and every other case left out, and looks for
// its message among the errors at its lines, from its CASE line to its closing brace; what lies between the cases is
// shared by them all.
#include "core/roster.h"
#include "core/states.h"
#include "core/states/shared_states.h"
#include "engine/keyed.h"
#include "kinds/pose_changes.h"
#include "kinds/sprite_names.h"
#include "moves/box_sprite.h"
#include "moves/charge.h"
#include "moves/human_melee.h"
#include "moves/own_hold.h"
#include "moves/routine.h"
#include "moves/special.h"
#include "moves/transformation.h"

#ifdef SKYFIST_BAD_ROWS
// Braces do not shield commas from the preprocessor, so neither side may hold a bare comma. A side
// may be empty.
#define EDGE(bad, good) bad
// Takes any number of arguments, since a braced row holds commas of its own. A comma that parts
// the row from its neighbours belongs inside as well, so that it goes when the row goes.
#define TWIN_ONLY(...)
#else
#define EDGE(bad, good) good
#define TWIN_ONLY(...) __VA_ARGS__
#endif
// Opens a namespace, so that each case can call its table `rows` or its enumeration `Key` without
// a clash. The message is dropped here: a change to its wording cannot break the build, only the
// test that looks for it.
#define CASE(name, message) namespace name

namespace refusals {

using core::Character;
using core::Controller;
using core::Look;
using engine::ByKey;
using moves::Delivery;
using moves::HumanMeleeRow;
using moves::Move;
using moves::Routine;

// These are constexpr at namespace scope, so their addresses are constants that a constexpr row
// can hold. A case puts nullptr in the place of one to try a row that lacks it.
constexpr engine::Sprite aura{"aura", 24};
constexpr engine::Sprite shot{"shot", 4};
constexpr engine::Sprite trail{"trail", 4};
constexpr engine::Sound sound{"sound", 500};

// clang-format off
/// Side 1's down attacks but Tavlo's: a melee table needs a row for every character.
#define OTHER_DOWN_ATTACKS                                                                        \
  {.routine = {77, "PlayerState_PemricAttackDown"}, .box = {.picture = 1}, .endPicture = 4},      \
  {.routine = {367, "PlayerState_TescanAttackDown"}, .box = {.picture = 1}, .endPicture = 4},     \
  {.routine = {96, "PlayerState_SelmicAttackDown"}, .box = {.picture = 1}, .endPicture = 4},      \
  {.routine = {114, "PlayerState_GorvathAttackDown"}, .box = {.picture = 1}, .endPicture = 4},    \
  {.routine = {132, "PlayerState_IthranAttackDown"}, .box = {.picture = 1}, .endPicture = 4},     \
  {.routine = {150, "PlayerState_VexaAttackDown"}, .box = {.picture = 1}, .endPicture = 4},       \
  {.routine = {168, "PlayerState_FaldorAttackDown"}, .box = {.picture = 1}, .endPicture = 4},     \
  {.routine = {205, "PlayerState_ArkelAttackDown"}, .box = {.picture = 1}, .endPicture = 4},      \
  {.routine = {186, "PlayerState_HestrelAttackDown"}, .box = {.picture = 1}, .endPicture = 4},    \
  {.routine = {223, "PlayerState_UlremAttackDown"}, .box = {.picture = 1}, .endPicture = 4},      \
  {.routine = {300, "PlayerState_QuorinAttackDown"}, .box = {.picture = 1}, .endPicture = 4},     \
  {.routine = {241, "PlayerState_OlvaneAttackDown"}, .box = {.picture = 1}, .endPicture = 4},     \
  {.routine = {259, "PlayerState_PlomAttackDown"}, .box = {.picture = 1}, .endPicture = 4},       \
  {.routine = {54, "PlayerState_DravikTKVAttackDown"}, .box = {.picture = 1}, .endPicture = 4},   \
  {.routine = {343, "PlayerState_TavloTKVAttackDown"}, .box = {.picture = 1}, .endPicture = 4},   \
  {.routine = {277, "PlayerState_DravikAttackDown"}, .box = {.picture = 1}, .endPicture = 4},     \
  {.routine = {319, "PlayerState_PemricTeenAttackDown"}, .box = {.picture = 1}, .endPicture = 4}
// clang-format on

// A move row's head.

CASE(NameOfNoFightersMove, "no such fighter or move") {
  // Index 25 lies among side 1's moves, 21 to 382, so the name alone is at fault: Tavlo has an
  // attack 5 and no attack 6.
  inline constexpr Routine routine{25, EDGE("PlayerState_TavloAttack6", "PlayerState_TavloAttack5")};
}
CASE(IndexBeforeItsBlocksMoves, "the index lies outside its controller's block") {
  // Side 1's moves begin at 21. Index 20 is still in the head of the block, where the shared
  // states are.
  inline constexpr Routine routine{EDGE(20, 21), "PlayerState_TavloAttack"};
}
CASE(IndexAfterItsBlocksMoves, "the index lies outside its controller's block") {
  // The other end of the same block: 382 is its last move, and side 2's block begins at 383.
  inline constexpr Routine routine{EDGE(383, 382), "PlayerState_TavloAttack"};
}
CASE(IndexInAnotherControllersBlock, "the index lies outside its controller's block") {
  // 382 would do for a PlayerState_ name. The prefix EnemyState_ chooses side 2's block, whose
  // moves begin at 402, so the index is held against the block that the name calls for.
  inline constexpr Routine routine{EDGE(382, 402), "EnemyState_TavloAttack"};
}
CASE(TwoRowsWithOneIndex, "two rows with one state index") {
  // The names differ and each row is good alone, so this can be found only by comparing the rows
  // with one another.
  inline constexpr auto rows = moves::ownHoldTable({
      {.routine = {48, "PlayerState_TavloTKMSpecial4Hold"}, .end = 6},
      {.routine = {EDGE(48, 49), "PlayerState_PemricSpecial4Hold"}, .end = 9},
  });
}

// Own holds.

CASE(HoldOfAMoveThatIsNoHold, "not a hold") {
  // Both names are moves of Tescan's and the index and the end are good, so what is refused is
  // that a special stands where a hold must.
  inline constexpr auto rows = moves::ownHoldTable(
      {{.routine = {377, EDGE("PlayerState_TescanSpecial4", "PlayerState_TescanSpecial1Hold")}, .end = 4}});
}
CASE(HoldThatNeverEnds, "not a hold") {
  // An end of 0 is refused with the same message as a move that is no hold; 1 is the least that
  // passes.
  inline constexpr auto rows =
      moves::ownHoldTable({{.routine = {48, "PlayerState_TavloTKMSpecial4Hold"}, .end = EDGE(0, 1)}});
}
CASE(PushWithNoDirection, "a push needs a direction") {
  // With setsFacing off, a push of -0.1 has no side to go to. The twin leaves setsFacing off and
  // drops the push to 0, which shows that a hold without a push needs no facing.
  inline constexpr auto rows = moves::ownHoldTable(
      {{.routine = {382, "PlayerState_TescanSpecial4Hold"}, .end = 7, .push = EDGE(-0.1, 0), .setsFacing = false}});
}

// Charges.

CASE(ChargeOfAMoveAfterTheCharges, "not a charge") {
  // This case and the next try the two ends of the run of charges: the air charge is the last that
  // passes, and the transformation after it is refused.
  inline constexpr auto rows =
      moves::chargeTable({{.routine = {84, EDGE("PlayerState_PemricTransform", "PlayerState_PemricAirCharge")},
                           .auraPicture = 4,
                           .forms = {{{.aura = &aura}}}}});
}
CASE(ChargeOfAMoveBeforeTheCharges, "not a charge") {
  // The ground charge is the first that passes. One aura is enough for Pemric, who has one form.
  inline constexpr auto rows =
      moves::chargeTable({{.routine = {84, EDGE("PlayerState_PemricFlyAttack3", "PlayerState_PemricCharge")},
                           .auraPicture = 4,
                           .forms = {{{.aura = &aura}}}}});
}
CASE(ChargeWithNothingToRepeat, "no pictures to repeat") {
  // An aura picture of 1 leaves nothing to repeat, so 2 is the least that passes.
  inline constexpr auto rows = moves::chargeTable(
      {{.routine = {84, "PlayerState_PemricCharge"}, .auraPicture = EDGE(1, 2), .forms = {{{.aura = &aura}}}}});
}
CASE(ChargeWhoseLastFormHasNoAura, "a form has no aura") {
  // Tavlo has three forms and needs an aura for each. The gap is in the third, so a check that
  // looked at the first form alone, or stopped at the second, would let the bad row through.
  inline constexpr auto rows =
      moves::chargeTable({{.routine = {33, "PlayerState_TavloCharge"},
                           .auraPicture = 5,
                           .forms = {{{.aura = &aura}, {.aura = &aura}, {.aura = EDGE(nullptr, &aura)}}}}});
}

// Specials. The twins are a beam of special 2 unless they say otherwise.

CASE(SpecialOfAMoveBeforeTheSpecials, "not a special") {
  // Special 1 is the first of the specials, with the transformation just before it. Being one of
  // the three that fly, it can be a beam in the twin.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {36, EDGE("PlayerState_TavloTransform", "PlayerState_TavloSpecial1")},
                                .delivery = Delivery::beam,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(SpecialThatIsAHold, "not a special") {
  // The holds follow special 4. The twin is a rush rather than a beam because special 4 must not
  // fly, and so its shots have no trail either.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {39, EDGE("PlayerState_TavloSpecial1Hold", "PlayerState_TavloSpecial4")},
                                .delivery = Delivery::rush,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.sprite = &shot},
                                .right = {.sprite = &shot}}});
}
CASE(FourthSpecialThatFlies, "specials 1 to 3 fly and special 4 does not") {
  // A beam flies, so it passes for special 3 and is refused for special 4. All else in the row
  // suits a beam, which keeps the trail checks quiet.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {38, EDGE("PlayerState_TavloSpecial4", "PlayerState_TavloSpecial3")},
                                .delivery = Delivery::beam,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(ThirdSpecialThatDoesNotFly, "specials 1 to 3 fly and special 4 does not") {
  // The same rule from its other side: a burst does not fly, so it passes for special 4 and is
  // refused for special 3.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {39, EDGE("PlayerState_TavloSpecial3", "PlayerState_TavloSpecial4")},
                                .delivery = Delivery::burst,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.sprite = &shot},
                                .right = {.sprite = &shot}}});
}
CASE(ReleaseAtTheCinematicsPicture, "the release cuts the wind-up short") {
  // The release must come after the cinematic's picture, not with it: with the cinematic at 5, a
  // release at 5 is refused and one at 6 passes. The wind-up sound at 2 lies before both, so it
  // cannot be the cause.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = EDGE(5, 6),
                                .releaseSound = &sound,
                                .cinematicPicture = 5,
                                .windUpSoundPicture = 2,
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(ReleaseAtTheWindUpSoundsPicture, "the release cuts the wind-up short") {
  // The two pictures of the case above change places: now the sound is at 5 and the cinematic at
  // 2, so that the release is held against the sound on its own.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = EDGE(5, 6),
                                .releaseSound = &sound,
                                .cinematicPicture = 2,
                                .windUpSoundPicture = 5,
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(ReleaseAtTheGlowsPicture, "the release cuts the wind-up short") {
  // The third picture that the release must come after is the glow's. The glow has its aura and
  // its sound here, as without them the row would be at fault for a second reason, with another
  // message.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = EDGE(5, 6),
                                .releaseSound = &sound,
                                .cinematicPicture = 2,
                                .glow = {.picture = 5, .aura = &aura, .sound = &sound},
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(SpecialWithNoReleaseSound, "a sprite or a sound is missing") {
  // Both shots have their sprites and trails, so the release sound is all that the bad row lacks.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = 8,
                                .releaseSound = EDGE(nullptr, &sound),
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(ShotToTheRightWithNoSprite, "a sprite or a sound is missing") {
  // The left shot is whole and the right one is not, so looking at one side does not pass for
  // looking at both.
  inline constexpr auto rows = moves::specialTable(
      {}, {{.routine = {37, "PlayerState_TavloSpecial2"},
            .delivery = Delivery::beam,
            .release = 8,
            .releaseSound = &sound,
            .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
            .right = {.at = {10, 0}, .sprite = EDGE(nullptr, &shot), .trail = {.sprite = &trail}}}});
}
CASE(GlowWithNoSound, "a sprite or a sound is missing") {
  // A glow needs its aura and its sound together; here the aura is given and the sound is not. The
  // beams above that set no glow at all pass without either.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = 8,
                                .releaseSound = &sound,
                                .glow = {.picture = 2, .aura = &aura, .sound = EDGE(nullptr, &sound)},
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(LeftShotThatStartsBehindItsCaster, "a shot starts behind its caster") {
  // A shot to the left may start at 0 or further left. At 0.5 it would start to the right of its
  // caster, on the side that it flies away from.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.at = {EDGE(0.5, 0), 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(RightShotThatStartsBehindItsCaster, "a shot starts behind its caster") {
  // The mirror of the case above: a shot to the right may start at 0 or further right, and -0.5 is
  // refused. Each side is thus tried with a sign of its own.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                .delivery = Delivery::beam,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
                                .right = {.at = {EDGE(-0.5, 0), 0}, .sprite = &shot, .trail = {.sprite = &trail}}}});
}
CASE(BeamWithNoTrailToTheRight, "beams have a trail, and nothing else has") {
  // The left shot keeps its trail, so the bad row is refused for the right one.
  inline constexpr auto rows = moves::specialTable(
      {}, {{.routine = {37, "PlayerState_TavloSpecial2"},
            .delivery = Delivery::beam,
            .release = 8,
            .releaseSound = &sound,
            .left = {.at = {-10, 0}, .sprite = &shot, .trail = {.sprite = &trail}},
            .right = {.at = {10, 0}, .sprite = &shot, .trail = {.sprite = EDGE(nullptr, &trail)}}}});
}
CASE(BeamWhoseFighterHasNoTrails, "beams have a trail, and nothing else has") {
  // The table says which sprite a fighter's `aura1` trail is. With Pemric's row alone in it,
  // Tavlo's beam finds no sprite there, though its own row looks complete.
  inline constexpr moves::TrailSprites trails[]{
      {.character = EDGE(Character::Pemric, Character::Tavlo), .aura1 = &trail}};
  // The shots ask for their trail by `moves::aura1`, so the table of trails must be given here.
  // The other specials name a trail's sprite themselves, or have none, and pass an empty table.
  inline constexpr auto rows =
      moves::specialTable(trails, {{.routine = {37, "PlayerState_TavloSpecial2"},
                                    .delivery = Delivery::beam,
                                    .release = 8,
                                    .releaseSound = &sound,
                                    .left = {.at = {-10, 0}, .sprite = &shot, .trail = moves::aura1},
                                    .right = {.at = {10, 0}, .sprite = &shot, .trail = moves::aura1}}});
}
CASE(RushWithATrail, "beams have a trail, and nothing else has") {
  // The rule turned round: a rush must not have a trail, even on one side. Special 4 is the move
  // here because it must not fly.
  inline constexpr auto rows =
      moves::specialTable({}, {{.routine = {39, "PlayerState_TavloSpecial4"},
                                .delivery = Delivery::rush,
                                .release = 8,
                                .releaseSound = &sound,
                                .left = {.sprite = &shot, .trail = {.sprite = EDGE(&trail, nullptr)}},
                                .right = {.sprite = &shot}}});
}
CASE(ThrownThingWithNoSpeedToTheRight, "thrown things have a speed, and nothing else has") {
  // The speed of 15 along the second axis stays in the bad row, which is refused all the same: a
  // thrown thing has to move sideways. The left shot's -22 is good, so it is the right one that is
  // caught.
  inline constexpr auto rows = moves::specialTable({}, {{.routine = {36, "PlayerState_TavloSpecial1"},
                                                         .delivery = Delivery::thrown,
                                                         .release = 8,
                                                         .releaseSound = &sound,
                                                         .left = {.sprite = &shot, .speed = {-22, 15}},
                                                         .right = {.sprite = &shot, .speed = {EDGE(0, 22), 15}}}});
}
CASE(BurstWithASpeed, "thrown things have a speed, and nothing else has") {
  // Anything but 0 is too much for a burst: -1 on the left is refused, though the right shot has
  // no speed.
  inline constexpr auto rows = moves::specialTable({}, {{.routine = {39, "PlayerState_TavloSpecial4"},
                                                         .delivery = Delivery::burst,
                                                         .release = 8,
                                                         .releaseSound = &sound,
                                                         .left = {.sprite = &shot, .speed = {EDGE(-1, 0), 0}},
                                                         .right = {.sprite = &shot}}});
}

// Transformations. Tavlo's has a flash for each of his two forms that have a next one.

CASE(TransformationOfAFighterWithOneForm, "not a transformation") {
  // Pemric has one form, so there is nothing for him to turn into. Dravik has a next form, and the
  // single flash is his.
  inline constexpr auto rows =
      moves::transformationTable({{.routine = {286, EDGE("PlayerState_PemricTransform", "PlayerState_DravikTransform")},
                                   .end = 27,
                                   .flashes = {{{.picture = 12}}}}});
}
CASE(TransformationOfAMoveThatIsNoTransformation, "not a transformation") {
  // The air charge comes just before the transformation in the order of the moves, so this is the
  // nearest move that must be refused. Both flashes lie between the start and the end at 48.
  inline constexpr auto rows =
      moves::transformationTable({{.routine = {35, EDGE("PlayerState_TavloAirCharge", "PlayerState_TavloTransform")},
                                   .end = 48,
                                   .flashes = {{{.picture = 18}, {.picture = 10}}}}});
}
CASE(FlashAtTheStart, "no flash before the end") {
  // A flash at picture 0 would come with the start of the move; 1 is the earliest that passes. The
  // second flash, at 10, is good in both rows.
  inline constexpr auto rows = moves::transformationTable({{.routine = {35, "PlayerState_TavloTransform"},
                                                            .end = 48,
                                                            .flashes = {{{.picture = EDGE(0, 1)}, {.picture = 10}}}}});
}
CASE(LastFormsFlashAtTheEnd, "no flash before the end") {
  // The other end of the same range: with the end at 48, the last picture that a flash may have is
  // 47. It is the second form's flash that is late, so every form's has to be looked at.
  inline constexpr auto rows =
      moves::transformationTable({{.routine = {35, "PlayerState_TavloTransform"},
                                   .end = 48,
                                   .flashes = {{{.picture = 18}, {.picture = EDGE(48, 47)}}}}});
}
CASE(RekindleWithNoAuraInTheLastForm, "no aura to rekindle") {
  // It is the rekindle sound that makes an aura necessary: the rows above have flashes without one
  // and pass. Once it is set, each flash needs an aura, and the first form's alone is not enough.
  inline constexpr auto rows = moves::transformationTable(
      {{.routine = {35, "PlayerState_TavloTransform"},
        .end = 48,
        .flashes = {{{.picture = 18, .aura = &aura}, {.picture = 10, .aura = EDGE(nullptr, &aura)}}},
        .rekindleSound = &sound}});
}
CASE(FlashSoundToStopMissingInTheLastForm, "no sound to stop") {
  // In the same way, `endStopsFlashSound` makes each flash's sound necessary, as otherwise the end
  // of the move would have nothing to stop in that form.
  inline constexpr auto rows = moves::transformationTable(
      {{.routine = {35, "PlayerState_TavloTransform"},
        .end = 48,
        .flashes = {{{.picture = 18, .sound = &sound}, {.picture = 10, .sound = EDGE(nullptr, &sound)}}},
        .endStopsFlashSound = true}});
}

// Melee tables: side 1's down attacks, a row for every character.

CASE(MeleeTableWithARowMissing, "too few or too many rows") {
  // The macro holds 17 rows, and Tavlo's makes 18. The comma after his row is inside TWIN_ONLY:
  // left outside, it would begin the bad list, and the compiler would stop at a syntax error
  // instead of the message.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {TWIN_ONLY({.routine = {26, "PlayerState_TavloAttackDown"}, .box = {.picture = 1}, .endPicture = 4}, )
           OTHER_DOWN_ATTACKS});
}
CASE(MeleeRowOfAnotherController, "the row belongs in another table") {
  // The index changes with the name, as 26 lies outside side 2's block and would be refused with
  // another message. The bad row is thus a good row of side 2's, in side 1's table.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {EDGE(402, 26), EDGE("EnemyState_TavloAttackDown", "PlayerState_TavloAttackDown")},
        .box = {.picture = 1},
        .endPicture = 4},
       OTHER_DOWN_ATTACKS});
}
CASE(MeleeRowOfALaterForm, "the row belongs in another table") {
  // TavloTKR is a later form of Tavlo's and not a character of its own, so his row must bear the
  // name of his first form.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {26, EDGE("PlayerState_TavloTKRAttackDown", "PlayerState_TavloAttackDown")},
        .box = {.picture = 1},
        .endPicture = 4},
       OTHER_DOWN_ATTACKS});
}
CASE(MeleeRowOfAnotherMove, "the row belongs in another table") {
  // Attack 5 is a move of Tavlo's, but not among the moves that the table is for, which are given
  // in its second argument.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {26, EDGE("PlayerState_TavloAttack5", "PlayerState_TavloAttackDown")},
        .box = {.picture = 1},
        .endPicture = 4},
       OTHER_DOWN_ATTACKS});
}
CASE(TwoMeleeRowsForOneMove, "two rows for one move") {
  // Pemric has a row in the macro already, at index 77. The table still has 18 rows and no index
  // twice, so neither of those checks finds that one fighter is there twice and Tavlo not at all.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {26, EDGE("PlayerState_PemricAttackDown", "PlayerState_TavloAttackDown")},
        .box = {.picture = 1},
        .endPicture = 4},
       OTHER_DOWN_ATTACKS});
}
CASE(BoxBeforeTheMovesFirstPicture, "box outside the move") {
  // The box must come after the first picture, which is 0, so 1 is the least that passes.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {26, "PlayerState_TavloAttackDown"}, .box = {.picture = EDGE(0, 1)}, .endPicture = 5},
       OTHER_DOWN_ATTACKS});
}
CASE(BoxAtTheMovesLastPicture, "box outside the move") {
  // The box must also come before the end: with an end of 5, a box at 4 passes and one at 5 is
  // refused. Together with the case above, this leaves 1 to 4.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {26, "PlayerState_TavloAttackDown"}, .box = {.picture = EDGE(5, 4)}, .endPicture = 5},
       OTHER_DOWN_ATTACKS});
}
CASE(BoxSpritesForTwoOfThreeForms, "not one sprite a form") {
  // Tavlo's three forms need three sprites once any is given. The rows that leave `.sprites` out
  // pass, so it is all of them or none.
  inline constexpr auto rows = moves::meleeTable<HumanMeleeRow>(
      Controller::side1, {Move::attackdown},
      {{.routine = {26, "PlayerState_TavloAttackDown"},
        .box = {.picture = 1,
                .sprites = {"TavloHitbox8", "TavloTKRHitbox8", EDGE(moves::BoxSprite{}, "TavloTKMHitbox8")}},
        .endPicture = 4},
       OTHER_DOWN_ATTACKS});
}
CASE(BoxSpriteOfNoFighter, "no such box sprite") {
  // The name is checked as the sprite is made from it, so no row or table is needed around it.
  // Pemric has a box sprite 12 and no 13.
  inline constexpr moves::BoxSprite sprite{EDGE("PemricHitbox13", "PemricHitbox12")};
}

// Tables keyed by an enumeration.

CASE(KeyedTableWithARowMissing, "a table keyed by an enumeration has one row for each of its values") {
  enum class Key { a, b, c, last = c };
  // `last` is c, whose value is 2, so the table wants three rows. The comma before the third row
  // is inside TWIN_ONLY, so that the bad list ends cleanly after its second.
  inline constexpr ByKey<Key, int> table{{{Key::a, 1}, {Key::b, 2} TWIN_ONLY(, {Key::c, 3})}};
}
CASE(KeyedRowsSwapped, "rowOutOfItsKeysPlace") {
  enum class Key { a, b, c, last = c };
  // Each key has its row and the count is right, so only the order is at fault: b, whose value is
  // 1, stands at place 0.
  inline constexpr ByKey<Key, int> table{{{EDGE(Key::b, Key::a), 1}, {EDGE(Key::a, Key::b), 2}, {Key::c, 3}}};
}
CASE(RowsThatCarryTheirKeysSwapped, "rowOutOfItsKeysPlace") {
  enum class Key { a, b, c, last = c };
  // A row that holds its key as a member, where the tables above pair a key with a value.
  struct Row {
    Key key;
    int value;
  };
  // The last argument tells the table which member is the key. The first row is in its place and
  // the swap is at places 1 and 2, so a look at the first row alone would not find it.
  inline constexpr ByKey<Key, Row, Key::last, &Row::key> table{
      {{Key::a, 1}, {EDGE(Key::c, Key::b), 2}, {EDGE(Key::b, Key::c), 3}}};
}
CASE(EnumerationThatGoesOnAfterItsLast, "the enumeration goes on after its value last") {
  // In the bad row c gets the value 2, one past `last`, and has no row in the table. In the twin
  // EDGE gives nothing, and the comma left before the brace is allowed in an enumeration.
  enum class Key { a, b, last = b, EDGE(c, ) };
  inline constexpr ByKey<Key, int> table{{{Key::a, 1}, {Key::b, 2}}};
}
CASE(LastThatNamesNoValue, "cannot tell the enumeration's values from other numbers") {
  enum class Key { a, b, last = b, EDGE(four = 4, two = 2) };
  // The last key is given as the number 2, which the twin's enumeration names and the bad one's
  // does not, having 0, 1 and 4. The cast lets the same line serve both, since no one name stands
  // for 2 in the two of them.
  inline constexpr ByKey<Key, int, static_cast<Key>(2)> table{{{Key::a, 1}, {Key::b, 2}, {static_cast<Key>(2), 3}}};
}

// The pose tables, built from one common row: Tavlo's idle, at 12 pictures a second.

constexpr kinds::CommonRow idle[]{{core::Pose::idle, kinds::Role::Idle}};
// The good sets that the cases below share. Each of the first three cases puts an empty set in the
// place of one of them and leaves the others as they are.
constexpr kinds::Controllers side1{Controller::side1};
constexpr kinds::Looks tavlo{Look::Tavlo, Look::TavloTKR};
constexpr kinds::Poses idlePose{core::Pose::idle};

CASE(PoseChangeForNoController, "a pose change with an empty set") {
  // The speed of 50 differs from the idle's own 60, so the change would do something, and the
  // empty set is its one fault.
  constexpr kinds::PoseChange changes[]{{EDGE(kinds::Controllers{}, side1), tavlo, idlePose, {.speed = 50}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(PoseChangeForNoLook, "a pose change with an empty set") {
  // The sets are checked one by one: a good controller and a good pose do not make up for having
  // no look.
  constexpr kinds::PoseChange changes[]{{side1, EDGE(kinds::Looks{}, tavlo), idlePose, {.speed = 50}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(PoseChangeForNoPose, "a pose change with an empty set") {
  // The last of the three sets, tried in the same way.
  constexpr kinds::PoseChange changes[]{{side1, tavlo, EDGE(kinds::Poses{}, idlePose), {.speed = 50}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(PoseChangeThatShowsARole, "only the common rows show a sprite") {
  // A change may take the sprite away, as the twin does, but may not choose one by role: that is
  // left to rows such as `idle`, which gives the pose its role.
  constexpr kinds::PoseChange changes[]{
      {side1, tavlo, idlePose, {.shows = EDGE(kinds::PoseRow::Shows::role, kinds::PoseRow::Shows::nothing)}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(PoseChangeThatShowsTheTeleport, "only the common rows show a sprite") {
  // Of the other two values, the teleport is a sprite as well and is refused, while keeping to
  // `whatItDid` passes.
  constexpr kinds::PoseChange changes[]{
      {side1, tavlo, idlePose, {.shows = EDGE(kinds::PoseRow::Shows::teleport, kinds::PoseRow::Shows::whatItDid)}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(PoseThatNeverMovesOn, "a pose that never moves on") {
  // At a speed of 0 the pose would stay on one picture for ever; 1 passes, however slow.
  constexpr kinds::PoseChange changes[]{{side1, tavlo, idlePose, {.speed = EDGE(0, 1)}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(PoseChangeToTheSpeedItHas, "a pose change that changes nothing") {
  // The common row gives the idle a speed of 60 already, so setting 60 again is refused, and 61 is
  // the smallest step that counts as a change.
  constexpr kinds::PoseChange changes[]{{side1, tavlo, idlePose, {.speed = EDGE(60, 61)}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}
CASE(FirstFormsPictureForTheFirstForm, "a pose change that changes nothing") {
  // Tavlo's first form shows its own picture anyway, so the flag would do nothing for it. For
  // TavloTKR it changes the picture, and the change passes.
  constexpr kinds::PoseChange changes[]{
      {side1, {EDGE(Look::Tavlo, Look::TavloTKR)}, idlePose, {.firstFormsPicture = true}}};
  inline constexpr auto tables = kinds::buildPoseTables(idle, changes);
}

// The sprites' names and lengths.

CASE(FittedRoleWithALength, "a fitted role with a length, or a preset one without") {
  // A fitted role has to leave its length at 1, which stands for none given; 2 already counts as a
  // length.
  constexpr kinds::RoleInfo roles[]{{"Charge", kinds::Length::fitted, EDGE(2, 1)}};
  // The roles are a plain array that no function builds, so the check has to be called by hand.
  static_assert(kinds::lengthsAgree(roles));
}
CASE(PresetRoleWithoutALength, "a fitted role with a length, or a preset one without") {
  // The other half of the rule: a preset role must give a length, and as 1 counts as none, 2 is
  // the least.
  constexpr kinds::RoleInfo roles[]{{"Idle", kinds::Length::preset, EDGE(1, 2)}};
  static_assert(kinds::lengthsAgree(roles));
}
CASE(TransformNamedAfterTheFormAfterTheLast,
     "a name exception for a form with no next form, or one that renames nothing") {
  // TavloTKM is the last of Tavlo's three forms and has no next one to take a name from. TavloTKR
  // has TavloTKM after it.
  constexpr kinds::NameException exceptions[]{
      {.look = EDGE(Look::TavloTKM, Look::TavloTKR), .transformNamedAfterNextForm = true}};
  static_assert(kinds::namesHold(exceptions));
}
CASE(NameExceptionThatRenamesNothing, "a name exception for a form with no next form, or one that renames nothing") {
  // The look is TavloTKM in both rows. That is no fault here, as the exception does not ask for
  // the next form's name; `from` is the one thing that differs.
  constexpr kinds::NameException exceptions[]{{.look = Look::TavloTKM, .from = EDGE("", "AirBlock"), .to = "BlockAir"}};
  static_assert(kinds::namesHold(exceptions));
}

// The roster.

CASE(FormDrawnFacingTheOtherWay, "the forms of a character are drawn facing different ways, or named otherwise") {
  // The last field must be the same for all forms of a character. Both rows are Tavlo's, forms 0
  // and 1, so they are held against each other.
  constexpr core::LookInfo looks[]{
      {Look::Tavlo, Character::Tavlo, 0, "Tavlo", "Tavlo", "Tavlo", true},
      {Look::TavloTKR, Character::Tavlo, 1, "TavloTKR", "TavloTKR", "Tavlo", EDGE(false, true)}};
  static_assert(core::formsAreAlike(looks));
}
CASE(FormNamedOtherwise, "the forms of a character are drawn facing different ways, or named otherwise") {
  // The fourth and fifth fields may differ from form to form, as they do in the twin. The sixth
  // may not: it has to be "Tavlo" for TavloTKR too.
  constexpr core::LookInfo looks[]{
      {Look::Tavlo, Character::Tavlo, 0, "Tavlo", "Tavlo", "Tavlo", true},
      {Look::TavloTKR, Character::Tavlo, 1, "TavloTKR", "TavloTKR", EDGE("TavloTKR", "Tavlo"), true}};
  static_assert(core::formsAreAlike(looks));
}

// The state blocks and the shared states.

using Blocks = ByKey<Controller, core::StateBlock, Controller::last, &core::StateBlock::controller>;

CASE(BlockThatBeginsBeforeTheOneBeforeEnds,
     "a state block without shared states or moves, or one that begins before the one before ends") {
  // The three numbers are the first index of the block, its first move and its last move. Side 1
  // ends at 382, so side 2 may begin at 383 at the earliest. A gap is allowed, as between 763 and
  // 779.
  inline constexpr Blocks blocks{{{Controller::side1, "PlayerState_", 1, 21, 382},
                                  {Controller::side2, "EnemyState_", EDGE(382, 383), 402, 763},
                                  {Controller::computer, "IA_", 779, 800, 1139}}};
  static_assert(core::blocksFollowOneAnother(blocks));
}
CASE(BlockWithoutSharedStates,
     "a state block without shared states or moves, or one that begins before the one before ends") {
  // The shared states are the indices from the block's first up to its first move. With both at
  // 383 there are none; a first move at 384 leaves one.
  inline constexpr Blocks blocks{{{Controller::side1, "PlayerState_", 1, 21, 382},
                                  {Controller::side2, "EnemyState_", 383, EDGE(383, 384), 763},
                                  {Controller::computer, "IA_", 779, 800, 1139}}};
  static_assert(core::blocksFollowOneAnother(blocks));
}
CASE(BlockWithoutMoves, "a state block without shared states or moves, or one that begins before the one before ends") {
  // The last move counts as part of the block, so 800 to 800 is one move and passes, while an end
  // at 799 leaves none.
  inline constexpr Blocks blocks{{{Controller::side1, "PlayerState_", 1, 21, 382},
                                  {Controller::side2, "EnemyState_", 383, 402, 763},
                                  {Controller::computer, "IA_", 779, 800, EDGE(799, 800)}}};
  static_assert(core::blocksFollowOneAnother(blocks));
}
CASE(SharedStateByRoleAmongTheMoves, "a controller's shared state by role that lies outside the head of its block") {
  // Here the blocks are altered and the roles are the real ones. With the moves beginning at 20,
  // the shared state at that index, PlayerState_Win, would fall among them.
  inline constexpr Blocks blocks{{{Controller::side1, "PlayerState_", 1, EDGE(20, 21), 382},
                                  {Controller::side2, "EnemyState_", 383, 402, 763},
                                  {Controller::computer, "IA_", 779, 800, 1139}}};
  static_assert(core::rolesLieInTheirBlocks(blocks, core::sharedStates));
}
CASE(ReactionAmongTheMoves, "a controller's shared state by role that lies outside the head of its block") {
  using enum core::Reaction;
  // The other way round from the case above: the blocks are the real ones and side 1's roles are
  // written out, so that one can be altered. The fault lies in the table of reactions inside the
  // row, which must be searched too. Index 21 is side 1's first move. The twin's 20 is also
  // PlayerState_Win, and passes: two roles may have one state.
  inline constexpr ByKey<Controller, core::SharedStates> roles{{
      {Controller::side1,
       {core::PlayerState_Normal,
        core::PlayerState_Fly,
        core::PlayerState_Ki,
        core::PlayerState_Teleport,
        core::PlayerState_Block,
        core::PlayerState_AirBlock,
        core::PlayerState_BlockDamage,
        core::PlayerState_AirBlockDamage,
        core::PlayerState_Dead,
        core::PlayerState_Win,
        {{{flinch, core::PlayerState_Hurt},
          {knockback, core::PlayerState_Hurt2},
          {launch, core::PlayerState_Hurt3},
          {spike, EDGE(21, 20)}}},
        core::PlayerState_Special1Hold}},
      {Controller::side2, core::sharedStates[Controller::side2]},
      {Controller::computer, core::sharedStates[Controller::computer]},
  }};
  static_assert(core::rolesLieInTheirBlocks(core::stateBlocks, roles));
}
CASE(SharedStateAmongTheMoves,
     "a shared state outside the head of its controller's block, or two with one index or name") {
  // The name is a good one of side 1's, but 21 is the index of a move; the head of the block ends
  // at 20.
  constexpr core::SharedState rows[]{{EDGE(21, 20), "PlayerState_Win", nullptr}};
  static_assert(core::namesMatchIndices(rows));
}
CASE(SharedStateNamedForAnotherBlock,
     "a shared state outside the head of its controller's block, or two with one index or name") {
  // The name's prefix decides the block. Index 20 is in the head of side 1's, but side 2's runs
  // from 383 to 401, so the same index is refused under EnemyState_.
  constexpr core::SharedState rows[]{{20, EDGE("EnemyState_Win", "PlayerState_Win"), nullptr}};
  static_assert(core::namesMatchIndices(rows));
}
CASE(TwoSharedStatesWithOneIndex,
     "a shared state outside the head of its controller's block, or two with one index or name") {
  // Both indices are in the head of the block and the names differ, so only the comparison of the
  // two rows can find the fault.
  constexpr core::SharedState rows[]{{19, "PlayerState_Special4Hold", nullptr},
                                     {EDGE(19, 20), "PlayerState_Win", nullptr}};
  static_assert(core::namesMatchIndices(rows));
}
CASE(TwoSharedStatesWithOneName,
     "a shared state outside the head of its controller's block, or two with one index or name") {
  // The same comparison for names: the indices 19 and 20 differ, and the one name stands twice.
  constexpr core::SharedState rows[]{{19, EDGE("PlayerState_Win", "PlayerState_Special4Hold"), nullptr},
                                     {20, "PlayerState_Win", nullptr}};
  static_assert(core::namesMatchIndices(rows));
}

}  // namespace refusals
