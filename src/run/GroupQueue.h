#pragma once
// A group of the current level waiting to come in: its type and whether the
// spawn routine has called it (a called group takes the next free table of its size).
#include "data/DesignEnums.h"
#include "data/Enum.h"

namespace Tamri {

struct GroupQueue {
    GroupType Type = GroupType::TeenBoy;
    bool ReadyToSpawn = false;

    Enum::Table GetSuitedTable() const {
        return Type == GroupType::SmallFamily || Type == GroupType::Family ? Enum::Table::Big : Enum::Table::Small;
    }
    bool IsTableSuitable(Enum::Table table) const { return table == GetSuitedTable(); }
};

}  // namespace Tamri
