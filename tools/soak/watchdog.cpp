/*
 * Checks one frame of the world and throws Violation at the first rule that it breaks. Limits on
 * instances, sounds and pictures come first; a world with a director then has its round and
 * framing checked and measured, while one without must have no looping sound but music. The checks
 * of a round count frames in a row from one call to the next, so one watchdog has to see each
 * frame of a run once and in order. Those counts start afresh with a round's intro, but the states
 * seen and the sprites looked up carry over.
 */
#include "watchdog.h"

#include <cmath>
#include <string>
#include <utility>

#include "art/artwork.h"
#include "kinds/frame_step.h"
#include "moves/move_states.h"

namespace soak {
namespace {

// The subject is put straight before the complaint, so a complaint that takes one begins with a
// space.
void require(bool holds, const char* complaint, std::string_view subject = "") {
  if (!holds) throw Violation(std::string(subject) + complaint);
}

/// Counts the frames in a row for which a condition has held.
int countWhile(int& frames, bool holds) {
  // Returns the new count, so with a limit of 2 the first bad frame gives 1 and passes, and the
  // second gives 2 and throws.
  return frames = holds ? frames + 1 : 0;
}

bool isCasting(const core::Fighter& fighter) {
  const moves::MoveState* move = moves::findMoveState(fighter.state);
  // Relies on the order of the enumerators in Move: transform and whatever follows it count as
  // casting.
  return move ? move->routine.move >= moves::Move::transform : fighter.states.isHold(fighter.state);
}

}  // namespace

void Watchdog::check(const engine::World& world) {
  require(world.room().instances.size() <= mostInstances, "instances pile up");
  require(world.audio.voices().size() <= mostVoices, "sounds pile up");
  checkPicture(world);

  if (const core::Director* director = core::Director::of(world)) {
    checkRound(*director);
    checkFraming(*director);
    framing_.measure(*director);
    return;
  }
  for (const engine::Audio::Voice& voice : world.audio.voices()) {
    require(voice.sound->music || voice.playback == engine::Playback::once, " loops outside a fight",
            voice.sound->name);
  }
}

void Watchdog::checkPicture(const engine::World& world) {
  world.draw(list_);
  for (const engine::Layer* layer : {&list_.room, &list_.overlay}) {
    for (const engine::DrawCommand& command : *layer) {
      const auto* draw = std::get_if<engine::SpriteDraw>(&command);
      if (!draw) continue;
      const engine::Sprite& sprite = *draw->sprite;
      require(draw->picture >= 0 && draw->picture < sprite.pictures, " has no such picture", sprite.name);
      // The insertion succeeds only the first time a sprite is drawn, so its artwork is looked up
      // once and not in every frame.
      if (painted_.insert(&sprite).second) require(art::findArtwork(sprite).has_value(), " has no art", sprite.name);
    }
  }
}

void Watchdog::checkRound(const core::Director& director) {
  const core::Fight& fight = director.fight;
  if (fight.special == core::CameraMode::roundIntro && director.transparence == 0) round_ = {};

  checkFighter(*fight.player1, round_.fighters[0]);
  checkFighter(*fight.player2, round_.fighters[1]);

  const bool decided = director.player1Won || director.player2Won;
  require(countWhile(round_.framesDecided, decided) < decidedTooLong, "a decided round does not end");

  const core::Fighter& caster = fight.special == core::side1.cinematic ? *fight.player1 : *fight.player2;
  // If neither side's cinematic is on, the caster falls to player2, whose cinematic does not match
  // either, so this is false and both counts below return to 0.
  const bool cinematic = !decided && fight.special == caster.side.cinematic;
  require(countWhile(round_.framesWithoutCaster, cinematic && !isCasting(caster)) < withoutCasterTooLong,
          "a cinematic has no caster");
  require(countWhile(round_.framesInCinematic, cinematic) < cinematicTooLong, "a cinematic does not end");
}

void Watchdog::checkFighter(const core::Fighter& fighter, FighterWatch& watch) {
  checkFinite(fighter);
  const std::string_view name = fighter.kind().name;
  require(!core::touchesWall(fighter.body()), " is inside a wall", name);
  require(kinds::canRun(fighter, fighter.state), " is in a state that it does not have", name);
  statesSeen_.set(fighter.state);

  // Random play moves a human every few seconds. The computer may wait for as long as the player keeps out of reach.
  if (!fighter.isIA() || fighter.opponentBand() == core::HeightBand::level) ++watch.framesInPlace;
  // Any change of position clears the count. A computer fighter whose opponent is not level with
  // it keeps its count while it stays put, neither raised nor cleared.
  if (watch.position != fighter.position()) watch.framesInPlace = 0;
  require(watch.framesInPlace < inPlaceTooLong, " cannot move", name);
  watch.position = fighter.position();
}

/// A NaN compares false with everything, so it would slip through every other check.
void Watchdog::checkFinite(const core::Fighter& fighter) {
  const std::pair<const char*, double> values[]{{"x", fighter.x},           {"y", fighter.y},
                                                {"xspeed", fighter.xspeed}, {"yspeed", fighter.yspeed},
                                                {"hp", fighter.hp},         {"ki", fighter.ki}};
  for (const auto& [field, value] : values) {
    // Refuses infinities as well as NaN.
    if (!std::isfinite(value)) {
      throw Violation(std::string(fighter.kind().name) + " has " + field + ' ' + std::to_string(value));
    }
  }
}

}  // namespace soak
