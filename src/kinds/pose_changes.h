#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/enum_set.h"
#include "kinds/pose_table.h"

// How the pose tables are built: the common rows, then the changes to them by controller, look and pose, in order.

namespace kinds {

using Controllers = engine::EnumSet<core::Controller>;
using Looks = engine::EnumSet<core::Look>;
using Poses = engine::EnumSet<core::Pose>;

struct CommonRow {
  core::Pose pose;
  Role role;
  int speed = engine::AnimationClock::perSecond(12);
  Turn turn = Turn::keep;
};

/// What a pose change does to a row. The fields left out stay as they were.
struct Change {
  /// Nothing, or what it did: the rest of the row is cleared first.
  std::optional<PoseRow::Shows> shows;
  std::optional<Role> role;
  std::optional<int> speed;
  std::optional<Turn> turn;
  bool firstFormsPicture = false;
  std::string_view nameSuffix;
};

/// One difference from the common rows, for every controller, look and pose in its three sets.
struct PoseChange {
  Controllers controllers;
  Looks looks;
  Poses poses;
  Change change;
};

/// Applies the change to one row, and says whether it changed anything.
consteval bool applyChange(const Change& change, const core::LookInfo& info, PoseRow& row) {
  const PoseRow before = row;
  if (change.shows) row = {.shows = *change.shows};
  if (change.role) row.role = *change.role;
  if (change.speed) row.speed = *change.speed;
  if (change.turn) row.turn = *change.turn;
  if (change.firstFormsPicture) row.look = core::lookOf(info.character);
  if (!change.nameSuffix.empty()) row.nameSuffix = change.nameSuffix;
  return !(row == before);
}

consteval void checkChange(const PoseChange& change) {
  if (change.controllers.empty() || change.looks.empty() || change.poses.empty()) {
    throw std::invalid_argument("a pose change with an empty set");
  }
  const Change& what = change.change;
  if (what.shows == PoseRow::Shows::role || what.shows == PoseRow::Shows::teleport) {
    throw std::invalid_argument("only the common rows show a sprite");
  }
  if (what.speed && *what.speed <= 0) throw std::invalid_argument("a pose that never moves on");
}

using PoseTable = std::array<PoseRow, core::poseCount>;
/// By controller and look.
using PoseTables = std::array<std::array<PoseTable, core::looks.size()>, core::controllerCount>;

/// Every look's common rows, and the teleport, for every controller; then the changes. A bad change does not compile.
consteval PoseTables buildPoseTables(std::span<const CommonRow> commonRows, std::span<const PoseChange> changes) {
  using core::Controller;
  using core::LookInfo;
  using core::Pose;
  PoseTables tables{};
  for (const LookInfo& info : core::looks) {
    PoseTable& table = tables[0][static_cast<int>(info.look)];
    for (const CommonRow& row : commonRows) {
      table[static_cast<int>(row.pose)] = {PoseRow::Shows::role, info.look, row.role, {}, row.speed, row.turn};
    }
    table[static_cast<int>(Pose::teleport)] = {.shows = PoseRow::Shows::teleport, .speed = slowSpeed};
  }
  tables[1] = tables[2] = tables[0];

  for (const PoseChange& change : changes) {
    checkChange(change);
    bool changed = false;
    for (int controller = 0; controller < core::controllerCount; ++controller) {
      if (!change.controllers.has(static_cast<Controller>(controller))) continue;
      for (const LookInfo& info : core::looks) {
        if (!change.looks.has(info.look)) continue;
        for (int pose = 0; pose < core::poseCount; ++pose) {
          if (!change.poses.has(static_cast<Pose>(pose))) continue;
          changed |= applyChange(change.change, info, tables[controller][static_cast<int>(info.look)][pose]);
        }
      }
    }
    if (!changed) throw std::invalid_argument("a pose change that changes nothing");
  }
  return tables;
}

}  // namespace kinds
