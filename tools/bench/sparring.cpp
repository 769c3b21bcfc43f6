/*
 * Drives side 1 of a fight with random key presses and decides when the fight may end. A caller
 * first starts a match or a tournament, then calls play before each tick, which refills health so
 * that nobody falls, and calls win in its place to end a bout. Input goes through the devices,
 * while health is written straight into the fight that the director of the current world holds.
 */
#include "sparring.h"

#include "core/director.h"
#include "core/fighter.h"
#include "core/rooms.h"
#include "core/sprites.h"

namespace bench {

using core::Controller;
using engine::Key;

void Sparring::startMatch(int number) {
  // Indices wrap, so number 0 pairs characters 0 and 7 modulo the count.
  const auto kind = [](int index, Controller controller) -> const core::FighterKind& {
    return core::kindOf(static_cast<core::Character>(index % core::characterCount), controller);
  };
  constexpr engine::RoomId room = core::room::Fight_SimpleMatch;
  game_.startFight(room, kind(number, Controller::side1), &kind(number + 7, Controller::computer));
  game_.world().setBackground(room, core::stageBackgrounds[static_cast<core::Stage>(number % core::stageCount)]);
}

void Sparring::startTournament() {
  game_.startFight(core::room::Fight_Tournament, core::kindOf(core::Character::Tavlo, Controller::side1), nullptr);
}

void Sparring::play() {
  // Dereferenced unchecked, so a fight must be running.
  const core::Fight& running = *fight();
  running.player1->hp = running.player2->hp = 50;
  if (style_ == Style::specials) running.player1->ki = 300;

  if (random_.integer(1, 8) != 1) return;
  // Released first, so that at most one key is down.
  if (held_) devices_.setKey(*held_, false);
  switch (style_) {
    case Style::mixed:
      held_ = random_.choose({Key::W, Key::A, Key::S, Key::D, Key::R, Key::R, Key::R, Key::F, Key::T, Key::Y, Key::G,
                              Key::H, Key::C, Key::Z, Key::X, Key::V});
      break;
    case Style::specials: held_ = random_.choose({Key::C, Key::Z, Key::X, Key::V, Key::H, Key::W}); break;
    case Style::edges: held_ = random_.choose({Key::A, Key::A, Key::A, Key::W, Key::W, Key::R, Key::F, Key::S}); break;
  }
  devices_.setKey(*held_, true);
}

void Sparring::win() {
  fight()->player1->hp = 50;
  fight()->player2->hp = 0;
}

core::Fight* Sparring::fight() const {
  core::Director* director = core::Director::of(game_.world());
  return director ? &director->fight : nullptr;
}

}  // namespace bench
