/*
 * Builds, once, a flat table that gives the pose row and sprite for each controller, character,
 * form and pose, and owns the fighter sprites that those rows name. Sprites are keyed by the name
 * made from a row's look, role and suffix, so rows that yield the same name share one object. The
 * moves' cues are then walked to set how many pictures each awaited sprite has, which of them are
 * key pictures, and where a special leaves the caster. Readers get the finished catalogue through
 * get() and see it as const.
 */
#include "kinds/sprite_catalogue.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/sprites.h"
#include "engine/keyed.h"
#include "kinds/sprite_names.h"

namespace kinds {
namespace {

using core::Controller;
using core::Look;

using enum Length;

// clang-format off
constexpr engine::ByKey<Role, RoleInfo> roles{{
    {Role::Entrance, {"Entrance", preset, 20}},
    {Role::Idle, {"Idle", preset, 10}},
    {Role::Fly, {"Fly", preset, 10}},
    {Role::Left, {"Left", preset, 8}},
    {Role::Right, {"Right", preset, 8}},
    {Role::Up, {"Up", preset, 4}},
    {Role::Down, {"Down", preset, 4}},
    {Role::Ki, {"Ki", preset, 3}},
    {Role::Special1, {"Special1"}},
    {Role::Special2, {"Special2"}},
    {Role::Special3, {"Special3"}},
    {Role::Special4, {"Special4"}},
    {Role::Special1Hold, {"Special1Hold", atLeast, 4}},
    {Role::Special2Hold, {"Special2Hold", atLeast, 4}},
    {Role::Special3Hold, {"Special3Hold", atLeast, 4}},
    {Role::Special4Hold, {"Special4Hold", atLeast, 4}},
    {Role::Combo1Attack1, {"Combo1Attack1"}},
    {Role::Combo1Attack2, {"Combo1Attack2"}},
    {Role::Combo1Attack3, {"Combo1Attack3"}},
    {Role::Combo1Attack4, {"Combo1Attack4"}},
    {Role::Combo1Attack5, {"Combo1Attack5"}},
    {Role::Combo2Attack1, {"Combo2Attack1"}},
    {Role::Combo2Attack2, {"Combo2Attack2"}},
    {Role::Combo2Attack3, {"Combo2Attack3"}},
    {Role::Combo2Attack4, {"Combo2Attack4"}},
    {Role::Combo3Attack1, {"Combo3Attack1"}},
    {Role::Combo3Attack2, {"Combo3Attack2"}},
    {Role::Combo3Attack3, {"Combo3Attack3"}},
    {Role::AirBlock, {"AirBlock", preset, 6}},
    {Role::AirBlockDamage, {"AirBlockDamage", preset, 4}},
    {Role::Block, {"Block", preset, 6}},
    {Role::BlockDamage, {"BlockDamage", preset, 4}},
    {Role::Charge, {"Charge"}},
    {Role::Damage1, {"Damage1", preset, 4}},
    {Role::Damage2, {"Damage2", preset, 4}},
    {Role::Damage3, {"Damage3", preset, 4}},
    {Role::Damage4, {"Damage4", preset, 4}},
    {Role::Damage5, {"Damage5", preset, 4}},
    {Role::Dead, {"Dead", preset, 64}},
    {Role::Transform, {"Transform"}},
    {Role::Win, {"Win", preset, 64}},
}};
// clang-format on

static_assert(lengthsAgree(roles));

constexpr const RoleInfo& infoOf(Role role) {
  return roles[role];
}

constexpr auto nameExceptions = std::to_array<NameException>({
    {.look = Look::Tavlo, .transformNamedAfterNextForm = true},
    {.look = Look::TavloTKR, .transformNamedAfterNextForm = true},
    {.look = Look::DravikTKV2, .from = "Attack", .to = "Ataque"},
    {.look = Look::TavloTKM, .from = "AirBlock", .to = "BlockAir"},
});

// This is what lets spriteName add 1 to the form without a check: an exception with
// transformNamedAfterNextForm on a character's last form does not compile.
static_assert(namesHold(nameExceptions));

// Joins prefix, role word and suffix, then replaces the first match of the exception's text
// anywhere in the whole name, prefix and suffix included. For DravikTKV2, the word Combo1Attack2
// becomes Combo1Ataque2; for TavloTKM, AirBlockDamage becomes BlockAirDamage, while plain Block
// has no match and stays. A Transform of Tavlo or TavloTKR takes the prefix of the form it leads
// to. If a look had two exceptions with text to replace, the later one would win.
std::string spriteName(const PoseRow& row) {
  const core::LookInfo& look = core::infoOf(row.look);
  core::Look prefix = row.look;
  std::string_view from;
  std::string_view to;
  for (const NameException& exception : nameExceptions) {
    if (exception.look != row.look) continue;
    if (exception.transformNamedAfterNextForm && row.role == Role::Transform) {
      prefix = core::lookOf(look.character, look.form + 1);
    }
    if (!exception.from.empty()) std::tie(from, to) = std::pair(exception.from, exception.to);
  }
  std::string name(core::infoOf(prefix).spritePrefix);
  name.append(infoOf(row.role).word).append(row.nameSuffix);
  if (const std::size_t at = from.empty() ? std::string::npos : name.find(from); at != std::string::npos) {
    name.replace(at, from.size(), to);
  }
  return name;
}

}  // namespace

// The catalogue is built on the first call, so that is where a std::logic_error from
// fitSpritesToMoves comes out. Nothing that the constructor runs may call get(), as the static
// would still be under construction.
const SpriteCatalogue& SpriteCatalogue::get() {
  static const SpriteCatalogue catalogue;
  return catalogue;
}

// The order matters: fitSpritesToMoves reads the rows that addTable has stored, and the sort comes
// last so that it covers every sprite added on the way. Slots that no look fills keep an empty
// Entry, with a null sprite and a row that shows whatItDid. The stable sort keeps sprites of the
// same look and role, which differ by suffix, in the order in which they were made.
SpriteCatalogue::SpriteCatalogue()
    : entries_(std::size_t{core::controllerCount} * core::characterCount * core::formCount * core::poseCount) {
  for (const Controller controller : {Controller::side1, Controller::side2, Controller::computer}) {
    for (const core::LookInfo& look : core::looks) addTable(controller, look);
  }
  fitSpritesToMoves();
  std::ranges::stable_sort(all_, {}, [](const FighterSprite* sprite) { return std::pair(sprite->look, sprite->role); });
}

// Numbers the slots with the pose changing fastest, then form, character and controller. Form 1
// and pose 3 of the very first kind give slot poseCount + 3. Nothing is checked: a form outside 0
// to formCount - 1 can land among another character's slots.
std::size_t SpriteCatalogue::slotOf(Controller controller, core::Character character, int form, core::Pose pose) {
  const int kind = static_cast<int>(controller) * core::characterCount + static_cast<int>(character);
  return (kind * core::formCount + form) * core::poseCount + static_cast<int>(pose);
}

void SpriteCatalogue::addTable(Controller controller, const core::LookInfo& look) {
  for (int code = 0; code < core::poseCount; ++code) {
    const auto pose = static_cast<core::Pose>(code);
    Entry& slot = entries_[slotOf(controller, look.character, look.form, pose)];
    slot.row = poseRow(controller, look.look, pose);
    // Rows that show nothing or whatItDid leave the pointer null, so callers that dereference it
    // must know that the pose has a sprite.
    if (slot.row.shows == PoseRow::Shows::role) slot.sprite = &spriteFor(slot.row);
    if (slot.row.shows == PoseRow::Shows::teleport) slot.sprite = &core::sTeleport;
  }
}

// Finds the sprite for the row's name or makes it with its role's starting length. The name is
// taken from the map's own key, and pointers to the sprite go into all_ and the entries; both hold
// because a std::map does not move its nodes when others are added. When rows share a name, the
// first one decides the look and role.
FighterSprite& SpriteCatalogue::spriteFor(const PoseRow& row) {
  const auto [at, isNew] = sprites_.try_emplace(spriteName(row));
  FighterSprite& sprite = at->second;
  if (isNew) {
    sprite = {{at->first, infoOf(row.role).pictures, core::bodyBox}, row.look, row.role};
    all_.push_back(&sprite);
  }
  return sprite;
}

/// A sprite has the highest picture that any controller's move waits for, plus two, and a hold's no fewer than its
/// role's. Throws std::logic_error if a move waits for a picture of a role whose length is preset.
void SpriteCatalogue::fitSpritesToMoves() {
  std::set<const FighterSprite*> seen;
  for (const moves::MoveState& state : moves::allMoveStates()) {
    const moves::Routine& routine = state.routine;
    for (const moves::Cue& cue : state.cues) {
      FighterSprite& sprite = spriteFor(entry(routine.controller, routine.character, cue.form, cue.pose).row);
      const RoleInfo& role = infoOf(sprite.role);
      if (role.length == preset) {
        throw std::logic_error(std::string(routine.name) + " waits for a picture of " + std::string(sprite.name) +
                               ", whose length is preset");
      }
      // A new sprite's firstKey is 0, so a plain minimum would stay at 0; the first cue has to set
      // it outright. Cues with keys 4 and 6 then give 4 and 6 as the range.
      const bool first = seen.insert(&sprite).second;
      // For a fitted role, a cue whose last picture is 5 gives max(1, 7) = 7 pictures, and a later
      // cue that ends at 3 leaves it at 7. A hold that starts at 4 stays at 4 when its cue ends at
      // 1.
      sprite.pictures = std::max(first ? role.pictures : sprite.pictures, cue.last + 2);
      sprite.firstKey = first ? cue.key : std::min(sprite.firstKey, cue.key);
      sprite.lastKey = std::max(sprite.lastKey, cue.key);

      // The other controllers' cues still count toward length and keys above, but delivery and
      // muzzle come from side 1 alone.
      if (routine.controller != Controller::side1 || routine.special() == 0 || cue.delivery == moves::Delivery::none) {
        continue;
      }
      const PoseRow& hold =
          entry(Controller::side1, routine.character, cue.form, core::holdPose(routine.special())).row;
      // The special and its hold are given the same values, and a later cue that passes the test
      // above overwrites them.
      for (FighterSprite* shown : {&sprite, &spriteFor(hold)}) {
        shown->delivery = cue.delivery;
        shown->muzzle = cue.muzzle;
      }
    }
  }
}

// The map's transparent comparison lets this search by view without building a std::string.
const FighterSprite* SpriteCatalogue::find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

std::span<const FighterSprite* const> allFighterSprites() {
  return SpriteCatalogue::get().all();
}

const FighterSprite* asFighterSprite(const engine::Sprite& sprite) {
  // The name is not enough: a rush's or slash's effect is called after the hold that it goes with.
  const FighterSprite* named = SpriteCatalogue::get().find(sprite.name);
  return named == &sprite ? named : nullptr;
}

}  // namespace kinds
