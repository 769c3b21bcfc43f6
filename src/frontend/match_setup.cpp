/*
 * A match is set up in three steps that share the globals. beginMode resets the rounds and picks
 * and records the fight room, which chooseStageAndMusic and beginMatch then read, so it has to run
 * first.
 */
#include "frontend/match_setup.h"

#include <array>

#include "core/sounds.h"
#include "core/sprites.h"

namespace frontend {
namespace {

using enum core::Character;

constexpr std::array<core::Character, core::characterCount> opponentsBeforeShuffle{
    Selmic, Arkel,    Tescan, Gorvath, Plom,  Vexa,   Ithran, Pemric, Pemricteen,
    Tavlo,  TavloTKV, Quorin, Hestrel, Ulrem, Olvane, Faldor, Dravik, DravikTKV};

void drawOpponents(const core::Context& context) {
  auto& queue = context.globals.enemiesSurvival;
  // Opponents left over from an unfinished tournament go first, or they would be fought again
  // beside the new ones.
  queue.clear();
  for (const core::Character opponent : opponentsBeforeShuffle) {
    queue.push_back(&core::kindOf(opponent, core::Controller::computer));
  }
  context.world.random.shuffle(queue);
}

}  // namespace

void beginMode(const core::Context& context, engine::RoomId modeCode) {
  core::Globals& globals = context.globals;
  globals.round1 = true;
  globals.round2 = globals.round3 = false;
  globals.round1Winner = 0;
  globals.room_behind_pause = modeCode;
  globals.player1Character = globals.player2Character = nullptr;
  // Every room id is covered, so no kept room from an earlier match survives into this one.
  for (engine::RoomId id = 0; id < core::room::count; ++id) context.world.dropKeptRoom(id);
}

// Both numbers are used as indices without a check, so the caller must keep them in range.
void chooseStageAndMusic(const core::Context& context, int stage, int music) {
  context.world.setBackground(context.globals.room_behind_pause,
                              core::stageBackgrounds[static_cast<core::Stage>(stage)]);
  context.globals.musicRoom = core::fightMusic[music];
}

void beginMatch(const core::Context& context) {
  // The queue has to be filled before the room is entered, since an empty one there means that the
  // tournament is won.
  if (context.globals.room_behind_pause == core::room::Fight_Tournament) drawOpponents(context);
  context.world.goTo(context.globals.room_behind_pause);
}

}  // namespace frontend
