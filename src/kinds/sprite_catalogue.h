#pragma once

#include <map>
#include <string>
#include <vector>

#include "kinds/pose_table.h"
#include "kinds/sprites.h"

namespace kinds {

/// The pose tables with their sprites looked up. Both the set of sprites and their lengths follow from the tables
/// and the moves, so neither can fall out of step with them.
class SpriteCatalogue {
 public:
  struct Entry {
    PoseRow row;
    const engine::Sprite* sprite = nullptr;
  };

  static const SpriteCatalogue& get();

  const Entry& entry(core::Controller controller, core::Character character, int form, core::Pose pose) const {
    return entries_[slotOf(controller, character, form, pose)];
  }
  const FighterSprite* find(std::string_view name) const;
  std::span<const FighterSprite* const> all() const { return all_; }

 private:
  SpriteCatalogue();

  static std::size_t slotOf(core::Controller controller, core::Character character, int form, core::Pose pose);
  void addTable(core::Controller controller, const core::LookInfo& look);
  FighterSprite& spriteFor(const PoseRow& row);
  void fitSpritesToMoves();

  std::map<std::string, FighterSprite, std::less<>> sprites_;
  std::vector<const FighterSprite*> all_;
  std::vector<Entry> entries_;
};

}  // namespace kinds
