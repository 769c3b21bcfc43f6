#include "core/director.h"
#include "core/sounds.h"
#include "frontend/advertising.h"
#include "frontend/rooms.h"
#include "frontend/touch_pad.h"
#include "kinds/frame_step.h"

namespace frontend {
namespace {

/// A track that an abandoned match left paused must not come back on top of this one, so every track ends first.
void startMusic(const core::Context& context) {
  engine::Audio& audio = context.world.audio;
  for (const engine::Sound* track : core::fightMusic) audio.stop(*track);
  if (context.globals.music) audio.play(*context.globals.musicRoom, 1, engine::Playback::looped);
}

const core::Fighter& stageRound(const core::Context& context, const core::FighterKind& opponent) {
  core::Fight& fight = context.world.create<core::Director>(context).fight;
  kinds::createFighter(fight, *context.globals.player1Character);
  kinds::createFighter(fight, opponent);
  startMusic(context);
  return *fight.player1;
}

void stageRoundAgainstComputer(const core::Context& context, const core::FighterKind& opponent) {
  engine::World& world = context.world;
  world.flushTextures();
  world.frameRate = core::fightFrameRate;
  world.overlaySize = core::fightViewSize;
  world.create<TouchPad>(world, stageRound(context, opponent));
}

}  // namespace

void enterLocalVersus(const core::Context& context) {
  stageRound(context, *context.globals.player2Character);
}

void enterSimpleMatch(const core::Context& context) {
  stageRoundAgainstComputer(context, *context.globals.player2Character);
}

void enterTournamentBout(const core::Context& context) {
  auto& queue = context.globals.enemiesSurvival;
  if (queue.empty()) {
    context.world.flushTextures();
    startMusic(context);
    context.world.create<InterstitialLoader>(context);
    context.world.goTo(core::room::Congrats);
    return;
  }
  stageRoundAgainstComputer(context, *queue.front());
  // With the pause flag still set the director restarts this room at once, and the bout is yet to be fought.
  if (!context.globals.pause) queue.erase(queue.begin());
}

}  // namespace frontend
