/*
 * Builds a pose table in layers. The constructor copies the rows shared by all looks and corrects
 * them by form and character; the setters then let each controller's file overwrite single fields.
 * They write in place, so the last call holds, and setting a field after removeRow puts that value
 * back into the emptied row.
 */
#include "fighters/pose_table.h"

namespace fighters {
namespace {

using core::Character;
using core::Pose;
using engine::AnimationClock;

// A row that names only pose and role runs at 12 pictures a second, which is 12 * 300 / 60 = 60
// ticks a frame or five frames a picture, and leaves the mirror alone.
struct CommonRow {
  Pose pose;
  Role role;
  int speed = AnimationClock::perSecond(12);
  Turn turn = Turn::keep;
};

constexpr int perSecond(int pictures) {
  return AnimationClock::perSecond(pictures);
}

// Each row is stored under its own pose, so their order here is free. A pose without a row stays
// as removeRow would leave it, apart from teleport, which the constructor adds.
constexpr auto commonRows = std::to_array<CommonRow>({
    {Pose::entrance, Role::Entrance, perSecond(12), Turn::toOpponentElseRight},
    {Pose::idle, Role::Idle, perSecond(12), Turn::toOpponentElseRight},
    {Pose::hover, Role::Fly, perSecond(12), Turn::toOpponentElseRight},
    {Pose::movingLeft, Role::Left, perSecond(12), Turn::toOpponentElseLeft},
    {Pose::movingRight, Role::Right, perSecond(12), Turn::toOpponentElseLeft},
    {Pose::rising, Role::Up, perSecond(5), Turn::toOpponentElseRight},
    {Pose::falling, Role::Down, perSecond(5), Turn::toOpponentElseRight},
    {Pose::kiBlast, Role::Ki},
    {Pose::special1, Role::Special1},
    {Pose::special2, Role::Special2},
    {Pose::special3, Role::Special3},
    {Pose::special4, Role::Special4},
    {Pose::hold1, Role::Special1Hold},
    {Pose::hold2, Role::Special2Hold},
    {Pose::hold3, Role::Special3Hold},
    {Pose::hold4, Role::Special4Hold},
    {Pose::groundHit1, Role::Combo1Attack1},
    {Pose::groundHit2, Role::Combo1Attack2},
    {Pose::groundHit3, Role::Combo1Attack3},
    {Pose::groundHit4, Role::Combo1Attack4},
    {Pose::groundHit5, Role::Combo1Attack5},
    {Pose::downAttack, Role::Combo2Attack4},
    {Pose::airHit1, Role::Combo2Attack1},
    {Pose::airHit2, Role::Combo2Attack2},
    {Pose::airHit3, Role::Combo2Attack3},
    {Pose::flyingHit1, Role::Combo3Attack1},
    {Pose::flyingHit2, Role::Combo3Attack2},
    {Pose::flyingHit3, Role::Combo3Attack3},
    {Pose::airGuard, Role::AirBlock},
    {Pose::airGuardHit, Role::AirBlockDamage},
    {Pose::guard, Role::Block},
    {Pose::guardHit, Role::BlockDamage},
    {Pose::airCharge, Role::Charge, perSecond(14)},
    {Pose::charge, Role::Charge, perSecond(14)},
    {Pose::flinch, Role::Damage1, slowSpeed},
    {Pose::hurt35, Role::Damage4, slowSpeed},
    {Pose::hurt36, Role::Damage3, slowSpeed},
    {Pose::hurt37, Role::Damage3, slowSpeed},
    {Pose::dead, Role::Dead},
    {Pose::transform, Role::Transform},
    {Pose::win, Role::Win},
});

}  // namespace

PoseTable::PoseTable(core::Look look) : look_(look) {
  for (const CommonRow& row : commonRows) {
    (*this)[row.pose] = {PoseRow::Shows::role, look, row.role, {}, row.speed, row.turn};
  }
  (*this)[Pose::teleport] = {.shows = PoseRow::Shows::teleport, .speed = slowSpeed};

  const core::LookInfo& info = core::infoOf(look);
  const int formMax = core::formMaxOf(info.character);
  // Some poses borrow the first form's sprite: the entrance for every character, the win for
  // TavloTKV and the dead pose for Tavlo.
  const core::Look firstForm = core::lookOf(info.character);
  (*this)[Pose::entrance].look = firstForm;
  // The highest form has nothing left to turn into. A character with formMax 0 therefore never has
  // a transform row.
  if (info.form == formMax) removeRow(Pose::transform);
  if (formMax > 0) (*this)[Pose::dead].speed = slowSpeed;
  if (info.character == Character::TavloTKV) (*this)[Pose::win].look = firstForm;
  if (info.character == Character::Tavlo) {
    (*this)[Pose::dead].look = firstForm;
    setRate({Pose::win}, 10);
  }
}

// Takes pictures a second but stores ticks a frame: 10 becomes 50, so each picture lasts six
// frames.
void PoseTable::setRate(Poses poses, int picturesPerSecond) {
  for (const Pose pose : poses) (*this)[pose].speed = perSecond(picturesPerSecond);
}

void PoseTable::setTurn(Poses poses, Turn turn) {
  for (const Pose pose : poses) (*this)[pose].turn = turn;
}

// Only the roles change; look and speed stay as the common rows set them.
void PoseTable::setHurtRoles(Role pose35, Role pose36, Role pose37) {
  (*this)[Pose::hurt35].role = pose35;
  (*this)[Pose::hurt36].role = pose36;
  (*this)[Pose::hurt37].role = pose37;
}

void PoseTable::blinkAfterOnlyTransformation() {
  const core::LookInfo& info = core::infoOf(look_);
  // The constructor has emptied the transform row of this form, and an empty row would leave the
  // old sprite up. Showing nothing takes a row of its own.
  if (info.form == 1 && core::formMaxOf(info.character) == 1) {
    (*this)[Pose::transform] = {.shows = PoseRow::Shows::nothing, .speed = perSecond(12)};
  }
}

// The roles are written outright rather than exchanged, so a second call changes nothing. The
// third hits keep their sprites, and speeds stay with the poses.
void PoseTable::swapAirAndFlyingHits() {
  (*this)[Pose::airHit1].role = Role::Combo3Attack2;
  (*this)[Pose::airHit2].role = Role::Combo3Attack1;
  (*this)[Pose::flyingHit1].role = Role::Combo2Attack1;
  (*this)[Pose::flyingHit2].role = Role::Combo2Attack2;
}

}  // namespace fighters
