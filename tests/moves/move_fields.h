#pragma once

#include <map>
#include <string>

#include "core/fighter.h"

namespace support {

/// The move-table fields by the names that the written tables give them.
inline const std::map<std::string, core::StateIndex core::MoveTable::*, std::less<>> moveFields{
    {"attack", &core::MoveTable::attack},         {"attack2", &core::MoveTable::attack2},
    {"attack3", &core::MoveTable::attack3},       {"attack4", &core::MoveTable::attack4},
    {"attack5", &core::MoveTable::attack5},       {"attackdown", &core::MoveTable::attackdown},
    {"airattack", &core::MoveTable::airattack},   {"airattack2", &core::MoveTable::airattack2},
    {"airattack3", &core::MoveTable::airattack3}, {"flyattack", &core::MoveTable::flyattack},
    {"flyattack2", &core::MoveTable::flyattack2}, {"flyattack3", &core::MoveTable::flyattack3},
    {"charge", &core::MoveTable::charge},         {"Charge", &core::MoveTable::charge},
    {"aircharge", &core::MoveTable::aircharge},   {"transform", &core::MoveTable::transform},
};

}  // namespace support
