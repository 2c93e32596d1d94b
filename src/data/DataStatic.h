#pragma once
// The design catalogue: every table the designers authored, read-only once
// start-up has loaded it, and the rows of the current stage level.
#include "data/RestaurantBaseData.h"
#include "data/StaticGroup.h"
#include "data/StaticStage.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

#include <map>

namespace Tamri {

class DataStatic : public platform::Singleton<DataStatic> {
public:
    ::RestaurantBaseData RestaurantBaseData;
    ::StaticStage StaticStage;
    ::StaticGroup StaticGroup;

    // The rows of the current stage level; they point into the tables, so a
    // tuning change made in place shows at once.
    StaticStageData* StageMeta = nullptr;
    std::map<GroupType, StaticGroupData*> GroupMeta;

    // Loads "RestaurantBaseData", "StaticStage" and "StaticGroup" one after
    // the other, checks them together and selects level 1. A missing or
    // broken asset ends the routine with its error logged, leaving the tables
    // that were set before untouched.
    platform::Routine InitializeRunTablesAsync(platform::AssetManager& assets);
    bool IsRunTablesLoaded() const { return runTablesLoaded_; }

    // Checks the tables against each other (the group rows must lie within the
    // stage table and cover every level for every type that has come before),
    // takes them and selects level 1. Throws DesignDataError and keeps the
    // current tables when they do not fit.
    void SetRunTables(::RestaurantBaseData base, ::StaticStage stage, ::StaticGroup group);

    // Selects the rows of level, clamped to 1 ... the stage table's rows; the
    // group table is clamped by the stage table's length, not its own.
    void SynchronizeMeta(int level);

    const StaticStageData& Stage() const;
    // The current level's row of that type; an error when the level has none.
    const StaticGroupData& GroupRow(GroupType type) const;

private:
    bool runTablesLoaded_ = false;
};

}  // namespace Tamri
