/*
 * Builds, once and on first use, the pose rows of every controller and look, with one sprite for
 * each distinct name. The rows are loaded first, because fitting the sprites to the moves looks
 * them up; sorting the list comes last. Entries, the list and callers all hold sprite addresses,
 * so the container must keep its elements in place as it grows.
 */
#include "fighters/sprite_catalogue.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/sprites.h"

namespace fighters {
namespace {

using core::Controller;
using core::Look;

// Looked up with the role as index. The assertion below the table checks only its length, so its
// order must be kept in step with the enum by hand.
struct RoleInfo {
  std::string_view word;
  int pictures = 1;  ///< Unless a move waits for one of them.
};

// clang-format off
/// In the order of `Role`.
constexpr auto roles = std::to_array<RoleInfo>({
    {"Entrance", 20}, {"Idle", 10}, {"Fly", 10},
    {"Left", 8}, {"Right", 8},
    {"Up", 4}, {"Down", 4}, {"Ki", 3},
    {"Special1"}, {"Special2"}, {"Special3"}, {"Special4"},
    {"Special1Hold", 4}, {"Special2Hold", 4}, {"Special3Hold", 4}, {"Special4Hold", 4},
    {"Combo1Attack1"}, {"Combo1Attack2"}, {"Combo1Attack3"}, {"Combo1Attack4"}, {"Combo1Attack5"},
    {"Combo2Attack1"}, {"Combo2Attack2"}, {"Combo2Attack3"}, {"Combo2Attack4"},
    {"Combo3Attack1"}, {"Combo3Attack2"}, {"Combo3Attack3"},
    {"AirBlock", 6}, {"AirBlockDamage", 4}, {"Block", 6}, {"BlockDamage", 4}, {"Charge"},
    {"Damage1", 4}, {"Damage2", 4}, {"Damage3", 4}, {"Damage4", 4}, {"Damage5", 4}, {"Dead", 64},
    {"Transform"},
    {"Win", 64},
});
// clang-format on
static_assert(roles.size() == static_cast<std::size_t>(Role::Win) + 1);

/// The sprites whose names break the rule of prefix and role word.
struct NameException {
  core::Look look;
  std::string_view from;  ///< The first of these in the name is replaced; empty for every name.
  std::string_view to;
  bool transformNamedAfterNextForm = false;
};

constexpr auto nameExceptions = std::to_array<NameException>({
    {.look = Look::Tavlo, .transformNamedAfterNextForm = true},
    {.look = Look::TavloTKR, .transformNamedAfterNextForm = true},
    {.look = Look::DravikTKV2, .from = "Attack", .to = "Ataque"},
    {.look = Look::TavloTKM, .from = "AirBlock", .to = "BlockAir"},
});

consteval bool namesHold() {
  for (const NameException& exception : nameExceptions) {
    const core::LookInfo& look = core::infoOf(exception.look);
    // spriteName asks for the look of form + 1, which the highest form does not have.
    if (exception.transformNamedAfterNextForm && look.form == core::formMaxOf(look.character)) return false;
    // An exception must do exactly one of the two things. With an empty from and no transform flag
    // it would do nothing, and with both set it is refused as well.
    if (exception.from.empty() != exception.transformNamedAfterNextForm) return false;
  }
  return true;
}
static_assert(namesHold(), "a name exception for a form with no next form, or one that renames nothing");

// Joins prefix, role word and suffix, then applies the look's exception. The transform sprite of
// form 0 may thus carry the prefix of form 1.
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
  name.append(roles[static_cast<int>(row.role)].word).append(row.nameSuffix);
  // Runs after the suffix is added and replaces the first match only: Combo1Attack5_1 becomes
  // Combo1Ataque5_1 behind its prefix.
  if (const std::size_t at = from.empty() ? std::string::npos : name.find(from); at != std::string::npos) {
    name.replace(at, from.size(), to);
  }
  return name;
}

}  // namespace

const SpriteCatalogue& SpriteCatalogue::get() {
  static const SpriteCatalogue catalogue;
  return catalogue;
}

// There is a slot for every combination of controller, character, form and pose. Forms that have
// no look are never filled in.
SpriteCatalogue::SpriteCatalogue()
    : entries_(std::size_t{core::controllerCount} * core::characterCount * core::formCount * core::poseCount) {
  for (const Controller controller : {Controller::side1, Controller::side2, Controller::computer}) {
    for (const core::LookInfo& look : core::looks) addTable(controller, look);
  }
  fitSpritesToMoves();
  // Two sprites can share look and role and differ only in suffix; the stable sort keeps those in
  // the order in which they were added.
  std::ranges::stable_sort(all_, {}, [](const FighterSprite* sprite) { return std::pair(sprite->look, sprite->role); });
}

// Counts like a number with mixed digits. Were there 10 characters, 3 forms and 50 poses, then
// controller 1, character 2, form 1, pose 7 would give kind 12 and slot (12 * 3 + 1) * 50 + 7 =
// 1857.
std::size_t SpriteCatalogue::slotOf(Controller controller, core::Character character, int form, core::Pose pose) {
  const int kind = static_cast<int>(controller) * core::characterCount + static_cast<int>(character);
  return (kind * core::formCount + form) * core::poseCount + static_cast<int>(pose);
}

void SpriteCatalogue::addTable(Controller controller, const core::LookInfo& look) {
  for (int code = 0; code < core::poseCount; ++code) {
    const auto pose = static_cast<core::Pose>(code);
    Entry& slot = entries_[slotOf(controller, look.character, look.form, pose)];
    slot.row = poseRow(controller, look.look, pose);
    // Rows of the other kinds set no sprite here, and the teleport sprite lies outside the
    // catalogue's own list.
    if (slot.row.shows == PoseRow::Shows::role) slot.sprite = &spriteFor(slot.row);
    if (slot.row.shows == PoseRow::Shows::teleport) slot.sprite = &core::sTeleport;
  }
}

FighterSprite& SpriteCatalogue::spriteFor(const PoseRow& row) {
  // Rows of several controllers or looks may lead to the same name. They share one sprite, which
  // keeps the look and role of the row that came first.
  const auto [at, isNew] = sprites_.try_emplace(spriteName(row));
  FighterSprite& sprite = at->second;
  if (isNew) {
    // The sprite's name is a view, so it must point at the key stored in the map and not at the
    // temporary string.
    sprite = {{at->first, roles[static_cast<int>(row.role)].pictures, core::bodyBox}, row.look, row.role};
    all_.push_back(&sprite);
  }
  return sprite;
}

/// A sprite has the highest picture that any controller's move waits for, plus two.
void SpriteCatalogue::fitSpritesToMoves() {
  std::set<const FighterSprite*> fitted;
  for (const moves::MoveState& state : moves::allMoveStates()) {
    const moves::Routine& routine = state.routine;
    for (const moves::Cue& cue : state.cues) {
      FighterSprite& sprite = spriteFor(entry(routine.controller, routine.character, cue.form, cue.pose).row);
      // The first cue replaces the default picture count, even by a smaller one, and later cues
      // can only raise it. Cues that wait for pictures 3 and 5 give 5 and then 7; a default of 64
      // with a single cue for picture 6 drops to 8.
      const bool first = fitted.insert(&sprite).second;
      sprite.pictures = first ? cue.last + 2 : std::max(sprite.pictures, cue.last + 2);
      sprite.firstKey = first ? cue.key : std::min(sprite.firstKey, cue.key);
      sprite.lastKey = std::max(sprite.lastKey, cue.key);

      // Delivery and muzzle come from side 1's specials alone; the other controllers' cues affect
      // only picture counts and keys.
      if (routine.controller != Controller::side1 || routine.special() == 0 || cue.delivery == moves::Delivery::none) {
        continue;
      }
      const PoseRow& hold =
          entry(Controller::side1, routine.character, cue.form, core::holdPose(routine.special())).row;
      // The hold sprite of the same special gets the same values, so attack and hold agree. If
      // several cues reach one sprite, the last holds.
      for (FighterSprite* shown : {&sprite, &spriteFor(hold)}) {
        shown->delivery = cue.delivery;
        shown->muzzle = cue.muzzle;
      }
    }
  }
}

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
  // Another sprite that merely has the same name gives null, as does a name that the catalogue
  // lacks.
  return named == &sprite ? named : nullptr;
}

}  // namespace fighters
