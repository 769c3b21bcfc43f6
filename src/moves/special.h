#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/audio.h"
#include "moves/move_states.h"
#include "moves/shot.h"
#include "moves/sprites.h"

namespace moves {

/// A charge aura that comes up during a wind-up, with a sound that the release stops.
struct WindUpGlow {
  int picture = 0;
  const engine::Sprite* aura = nullptr;
  const engine::Sound* sound = nullptr;
  bool stacks = false;  ///< It is made even if there is an aura already.
  bool endsAtRelease = false;
};

/// Speed added in every frame of a wind-up from a point on.
struct WindUpPush {
  double from = 0;    ///< In pictures; a frame is 0.2.
  double toward = 0;  ///< Toward the opponent, going by `facing`.
};

enum class CasterTurn { keepsMirror, toOpponent, onlyToTheLeft };

enum class CasterBlink {
  staysPut,
  behindOpponent,  ///< Before the shot, which is aimed from the new place.
  upToOpponent,    ///< After the shot.
};

/// A wind-up in the caster's cinematic, then the release: it pays, shoots toward the opponent and enters a hold.
/// Special 1 is aimed down, 2 level and 3 up; 4 works at close range.
struct SpecialRow {
  Routine routine;
  Delivery delivery;
  int release;
  const engine::Sound* windUpSound = nullptr;
  const engine::Sound* releaseSound = nullptr;

  // The wind-up.
  bool keepsSpeeds = false;  ///< The caster goes on walking or flying as it came.
  bool setsFacing = false;
  WindUpPush push;
  int cinematicPicture = 0;
  int windUpSoundPicture = cinematicPicture;
  bool holdsCamera = false;     ///< Takes the camera anew in every frame.
  bool yieldsToMarker = false;  ///< Leaves the camera alone if a cinematic marker exists.
  bool addsMarker = false;      ///< Makes its marker even if there is one.
  bool windUpVoice = false;
  WindUpGlow glow;

  // The release.
  bool flashesView = false;
  bool teleportSound = false;
  CasterBlink blink = CasterBlink::staysPut;
  CasterTurn turns = CasterTurn::keepsMirror;
  bool voiceless = false;       ///< Only side 1 has a voice to leave out.
  bool usesSharedHold = false;  ///< Although it is a rush.
  std::optional<int> depth;
  const engine::Sprite* originSprite = &sBeamOrigin;
  Shot left;
  Shot right;

  constexpr bool hasOwnHold() const {
    return (delivery == Delivery::rush || delivery == Delivery::slash) && !usesSharedHold;
  }
};

consteval void checkSpecial(const SpecialRow& row) {
  const int special = row.routine.special();
  if (special == 0 || row.routine.move >= Move::special1hold) throw std::invalid_argument("not a special");
  const bool flies = row.delivery == Delivery::beam || row.delivery == Delivery::thrown;
  if (row.delivery != Delivery::slash && flies == (special == 4)) {
    throw std::invalid_argument("specials 1 to 3 fly and special 4 does not");
  }
  if (row.release <= std::max({row.cinematicPicture, row.windUpSoundPicture, row.glow.picture})) {
    throw std::invalid_argument("the release cuts the wind-up short");
  }
  if (!row.releaseSound || !row.left.sprite || !row.right.sprite || !row.glow.aura != !row.glow.sound) {
    throw std::invalid_argument("a sprite or a sound is missing");
  }
  if (row.left.at.x > 0 || row.right.at.x < 0) throw std::invalid_argument("a shot starts behind its caster");
  for (const Shot& shot : {row.left, row.right}) {
    if ((row.delivery == Delivery::beam) != (shot.trail.sprite != nullptr)) {
      throw std::invalid_argument("beams have a trail, and nothing else has");
    }
    if ((row.delivery == Delivery::thrown) != (shot.speed.x != 0)) {
      throw std::invalid_argument("thrown things have a speed, and nothing else has");
    }
  }
}

/// Looks up the beams' trails and rejects a bad row, at compile time.
template <std::size_t Count>
consteval std::array<SpecialRow, Count> specialTable(std::span<const TrailSprites> trails,
                                                     const SpecialRow (&rows)[Count]) {
  requireOneRowAnIndex(rows);
  std::array<SpecialRow, Count> table = std::to_array(rows);
  for (SpecialRow& row : table) {
    const auto own = std::ranges::find(trails, row.routine.character, &TrailSprites::character);
    for (Trail* trail : {&row.left.trail, &row.right.trail}) {
      if (trail->field && own != trails.end()) trail->sprite = (*own).*(trail->field);
    }
    checkSpecial(row);
  }
  return table;
}

std::span<const SpecialRow> side1Specials();
std::span<const SpecialRow> side2Specials();
std::span<const SpecialRow> computerSpecials();

void bindSpecials(std::vector<MoveState>& states);

}  // namespace moves
