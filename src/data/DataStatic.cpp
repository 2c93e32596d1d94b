#include "data/DataStatic.h"

#include "data/DesignDataError.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <set>

namespace Tamri {
namespace {

// Groups seated at one level read their patience from the rows of the next,
// so a type that has arrived once needs a row at every later level.
void CheckGroupRows(const ::StaticStage& stage, const ::StaticGroup& group) {
    const auto levels = static_cast<std::int32_t>(stage.dataArray.size());
    std::map<std::int32_t, std::set<GroupType>> typesOfLevel;
    for (size_t i = 0; i < group.dataArray.size(); ++i) {
        const auto& row = group.dataArray[i];
        if (row.stage > levels) {
            throw DesignDataError(platform::Format(
                "StaticGroup row {0}: stage {1} is beyond the stage table's {2} levels", i + 1, row.stage, levels));
        }
        typesOfLevel[row.stage].insert(row.grouptype);
    }
    std::map<GroupType, std::int32_t> firstLevel;
    for (std::int32_t level = 1; level <= levels; ++level) {
        for (GroupType type : typesOfLevel[level]) firstLevel.emplace(type, level);
        for (const auto& [type, since] : firstLevel) {
            if (!typesOfLevel[level].contains(type)) {
                throw DesignDataError(platform::Format(
                    "StaticGroup: level {0} has no row for {1}, which has a row from level {2} on (groups seated "
                    "earlier read their patience and eating time from the current level)",
                    level, EnumName(type), since));
            }
        }
    }
}

std::string LoadedText(const std::shared_ptr<platform::TextAsset>& asset, const char* address) {
    if (!asset) throw DesignDataError(std::string(address) + ": the asset could not be loaded");
    return asset->Text();
}

}  // namespace

platform::Routine DataStatic::InitializeRunTablesAsync(platform::AssetManager& assets) {
    using platform::TextAsset;
    auto base = ::RestaurantBaseData::FromJson(
        LoadedText(co_await assets.LoadAssetAsync<TextAsset>("RestaurantBaseData"), "RestaurantBaseData"));
    auto stage =
        ::StaticStage::FromJson(LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticStage"), "StaticStage"));
    auto group =
        ::StaticGroup::FromJson(LoadedText(co_await assets.LoadAssetAsync<TextAsset>("StaticGroup"), "StaticGroup"));
    SetRunTables(std::move(base), std::move(stage), std::move(group));
}

void DataStatic::SetRunTables(::RestaurantBaseData base, ::StaticStage stage, ::StaticGroup group) {
    if (stage.dataArray.empty()) throw DesignDataError("StaticStage: the table has no rows");
    CheckGroupRows(stage, group);
    RestaurantBaseData = std::move(base);
    StaticStage = std::move(stage);
    StaticGroup = std::move(group);
    SynchronizeMeta(1);
    runTablesLoaded_ = true;
}

void DataStatic::SynchronizeMeta(int level) {
    const int rows = static_cast<int>(StaticStage.dataArray.size());
    const int clamped = std::clamp(level, 1, std::max(rows, 1));
    auto stageRow = std::find_if(StaticStage.dataArray.begin(), StaticStage.dataArray.end(),
                                 [clamped](const StaticStageData& row) { return row.stage == clamped; });
    if (stageRow == StaticStage.dataArray.end()) {
        throw DesignDataError(platform::Format("StaticStage: no row for stage {0}", clamped));
    }
    StageMeta = &*stageRow;
    GroupMeta.clear();
    for (auto& row : StaticGroup.dataArray) {
        if (row.stage == clamped) GroupMeta[row.grouptype] = &row;
    }
}

const StaticStageData& DataStatic::Stage() const {
    if (!StageMeta) throw DesignDataError("StaticStage: no stage level is selected (the tables are not loaded)");
    return *StageMeta;
}

const StaticGroupData& DataStatic::GroupRow(GroupType type) const {
    auto it = GroupMeta.find(type);
    if (it == GroupMeta.end()) {
        throw DesignDataError(platform::Format("StaticGroup: no row for {0} at stage {1}", EnumName(type),
                                               StageMeta ? StageMeta->stage : 0));
    }
    return *it->second;
}

}  // namespace Tamri
