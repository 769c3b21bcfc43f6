/*
 * Takes a round from its intro to the room change after it. Each step fades in the intro banner,
 * then gives the camera to the fight and watches both fighters' health. A knock-out is held frame
 * after frame and leaves a win flag, which the timer handler reads when the armed round end runs
 * out. A restarted room gets a new director, so the handler first stores in the globals what the
 * next round needs.
 */
#include "core/director.h"

#include <utility>

#include "core/fighter.h"
#include "core/hud.h"
#include "core/sprites.h"

namespace core {
namespace {

/// Returns whether the fighter was in another state.
bool holdIn(Fighter& fighter, StateIndex state) {
  // Writing and comparing at once gives true in the frame of the change and false while the state
  // holds, so a call made every frame can start a sound once.
  return std::exchange(fighter.state, state) != state;
}

bool isKnockedOut(const Fighter& fighter) {
  return engine::atMost(fighter.hp, 0);
}

}  // namespace

void Fight::armRoundEnd() {
  director.timers.arm(Director::roundEndTimer, 5 * fightFrameRate);
}

// Both player pointers are still null here: each Fighter fills in its own when it is built. The
// step and the camera callback use them untested, so both fighters must exist before the first
// frame.
Director::Director(const Context& context)
    : Instance(objCamara, (side1Start + side2Start) * 0.5), fight{context, *this} {
  engine::Room& room = fight.world.room();
  room.viewsEnabled = true;
  room.views[0] = {
      .visible = true, .size = fightViewSize, .target = this, .targetPlace = fightViewTarget, .keptInsideRoom = true};
  // The camera is pointed once the frame's steps, motion and hits are done, so that the view shows where the fighters
  // stand and what the camera mode has become.
  room.aimViews = [this] { pointCamera(); };
}

/// The debug keys.
void Director::onInput() {
  const engine::Input& input = fight.world.input;
  if (input.key(engine::Key::F5).pressed()) fight.world.restartGame();
  if (input.key(engine::Key::Q).pressed()) fight.player1->hp -= 100;
  if (input.key(engine::Key::E).pressed()) fight.player2->hp -= 100;
}

void Director::onStep() {
  const Globals& globals = fight.globals;
  if (globals.pause) restartAfterAbandonedPause();
  fight.world.frameRate = fightFrameRate;
  if (globals.round1) runIntro(soundRoundOne);
  if (globals.round2) runIntro(soundRoundTwo);
  if (globals.round3) runIntro(soundFinalRound);
  holdKnockOut();
}

// The flag is cleared first, or the restarted room would find it set and restart again. The round
// flags stay, so the same round is played anew.
void Director::restartAfterAbandonedPause() {
  fight.globals.pause = false;
  fight.world.room().persistent = false;
  startNextRound();
}

void Director::pointCamera() {
  engine::View& view = fight.world.room().views[0];
  const bool cinematic = fight.special == side1.cinematic || fight.special == side2.cinematic;
  view.size = cinematic ? cinematicViewSize : fightViewSize;
  view.keptInsideRoom = !cinematic;
  if (cinematic) {
    view.target = fight.special == side1.cinematic ? fight.player1 : fight.player2;
    view.targetPlace = {};
  } else {
    view.target = this;
    view.targetPlace = fightViewTarget;
    moveTo((fight.player1->position() + fight.player2->position()) * 0.5);
  }
}

void Director::runIntro(const engine::Sound& roundVoice) {
  // A hundred additions of 0.01 do not sum to exactly 1 in floating point, so the fade's end is
  // tested with the engine's comparisons.
  if (engine::less(transparence, 1)) {
    if (std::exchange(RoundAudio, false)) {
      RoundAudio2 = true;
      fight.playSound(roundVoice, 0);
    }
    fight.special = CameraMode::roundIntro;
    transparence += 1.0 / introFadeFrames;
  } else if (engine::equal(transparence, 1) && fight.special == CameraMode::roundIntro) {
    if (!fight.world.audio.isPlaying(soundFight)) fight.playSound(soundFight, 0);
    fight.special = CameraMode::fight;
  }
}

/// Side 1 is tested first, so side 2 wins when both fall.
void Director::holdKnockOut() {
  Fighter& player1 = *fight.player1;
  Fighter& player2 = *fight.player2;
  if (isKnockedOut(player1)) {
    holdIn(player1, player1.states.dead);
    if (holdIn(player2, player2.states.win)) fight.playSound(soundPlayer2Wins, 0);
    // This has to follow the win voice: callFlawless holds back while that voice plays, and called
    // earlier it would find silence and speak first.
    callFlawless(player2, soundPlayer2Wins);
    player2Won = true;
  } else if (isKnockedOut(player2)) {
    if (holdIn(player2, player2.states.dead)) fight.playSound(soundPlayer1Wins, 0);
    callFlawless(player1, soundPlayer1Wins);
    holdIn(player1, player1.states.win);
    player1Won = true;
  } else {
    return;
  }
  if (engine::less(transparence, 1)) transparence += 0.03;
}

void Director::callFlawless(const Fighter& winner, const engine::Sound& winVoice) {
  if (!RoundAudio2 || !engine::equal(winner.hp, 100) || fight.world.audio.isPlaying(winVoice)) return;
  RoundAudio2 = false;
  fight.playSound(soundFlawlessVictory, 0);
}

/// The round ends. Where side 1 fell in a later frame than side 2, both have won: a match counts the round for side 1
/// and a tournament for side 2. Where both fell in one frame, only side 2 has won.
void Director::onTimer(int /*slot*/) {
  Globals& globals = fight.globals;
  const int winner = player1Won ? 1 : 2;
  fight.world.room().persistent = false;

  if (globals.round3) {
    globals.round1 = globals.round2 = globals.round3 = false;
    endMatch();
  } else if (globals.round2) {
    globals.round2Winner = winner;
    globals.round1 = globals.round2 = false;
    // A third round needs one win each: winners 1 and 2 lead to it, while 1 and 1 end the match.
    globals.round3 = winner != globals.round1Winner;
    globals.round3 ? startNextRound() : endMatch();
  } else if (fight.world.room().id != room::Fight_Tournament) {
    globals.round1Winner = winner;
    globals.round1 = false;
    globals.round2 = true;
    startNextRound();
  } else if (player2Won) {
    // One loss ends a tournament. After a win the round flags are untouched, so the next bout's
    // end comes to this branch again.
    endMatch();
  } else {
    fight.world.flushTextures();
    startNextRound();
  }
}

void Director::startNextRound() {
  fight.stopFightMusic();
  fight.world.restartRoom();
}

void Director::endMatch() {
  fight.stopFightMusic();
  fight.world.flushTextures();
  fight.adverts.showInterstitial();
  fight.world.goTo(room::selectRoomOf(fight.globals.room_behind_pause));
}

void Director::draw(engine::Layer& layer) const {
  for (const Fighter* fighter : {fight.player1, fight.player2}) {
    // The shadow has full size when the feet are on the floor and shrinks with height: 75 px up in
    // a free space 300 px high gives 0.75.
    const double nearness = 1 - (freeSpace.bottom - fighter->body().bottom) / freeSpace.height();
    layer.emplace_back(engine::SpriteDraw{&sShadow, 0, {fighter->x, freeSpace.bottom - 1}, {nearness, nearness}});
  }
}

void Director::drawOverlay(engine::Layer& overlay) const {
  drawHud(*this, overlay);
}

}  // namespace core
