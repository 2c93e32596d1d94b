/*
 * Reads the JSON tables of one folder into plain rows and boils some of them down to the best
 * values a run can reach. Load either returns a complete set or throws, so a caller never holds
 * half of the tables. The lookups afterwards only search the rows in memory and return pointers
 * into them, or null when nothing matches.
 */
#include "DesignTables.h"

#include "data/GameInitData.h"
#include "data/StaticAchievement.h"
#include "data/StaticGroup.h"
#include "data/StaticRewardBox.h"
#include "data/StaticShop.h"
#include "data/StaticStage.h"
#include "data/StaticUpgrade.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace gamemanager {

using nlohmann::json;

namespace {

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read design table '" + file + "'");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's own reader of a table, so that the server refuses what the game refuses.
template <class Table>
Table ReadTable(const std::string& dir, const std::string& name) {
    const std::string file = dir + "/" + name + ".json";
    const std::string text = ReadText(file);
    try {
        // The reader's error says what is wrong but may not say where, so the catch below puts the
        // file name in front.
        return Table::FromJson(text);
    } catch (const std::exception& e) {
        throw std::runtime_error("design table '" + file + "': " + e.what());
    }
}

// The run's scores are read here: the restaurant's table lives with the run.
void LoadScores(const std::string& dir, DesignTables& t) {
    const std::string file = dir + "/RestaurantBaseData.json";
    const json doc = json::parse(ReadText(file), nullptr, false);
    auto fail = [&](const std::string& what) { return std::runtime_error("design table '" + file + "' " + what); };
    if (!doc.is_object()) throw fail("is not a JSON object");
    // Returns the largest number of a list that must exist and not be empty. The search starts at
    // 0, so 1, 1.5 and 2 give 2, while a list of negative numbers gives 0.
    auto best = [&](const char* name) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_array() || it->empty()) throw fail("lacks the list '" + std::string(name) + "'");
        double value = 0;
        for (const auto& v : *it) {
            if (!v.is_number()) throw fail("has a '" + std::string(name) + "' entry that is not a number");
            value = std::max(value, v.get<double>());
        }
        return value;
    };
    auto scores = doc.find("BaseScores");
    if (scores == doc.end() || !scores->is_array()) throw fail("lacks 'BaseScores'");
    for (const auto& entry : *scores) {
        if (!entry.is_object() || !entry.contains("Score") || !entry["Score"].is_number_integer())
            throw fail("has a 'BaseScores' entry without a whole 'Score'");
        t.bestGroupScore = std::max(t.bestGroupScore, entry["Score"].get<std::int32_t>());
    }
    t.bestScoreMultiplier = best("ScoreMultipliers");
    t.bestComboMultiplier = best("ComboScoreMultipliers");
    auto coins = doc.find("CoinMultiplier");
    if (coins == doc.end() || !coins->is_number()) throw fail("lacks the number 'CoinMultiplier'");
    t.coinMultiplier = coins->get<double>();
}

}  // namespace

DesignTables DesignTables::Load(const std::string& dataDir) {
    DesignTables t;
    for (const auto& row : ReadTable<StaticShop>(dataDir, "StaticShop").dataArray)
        t.shop.push_back({row.itemid, row.itemtype, row.price});
    for (const auto& row : ReadTable<StaticUpgrade>(dataDir, "StaticUpgrade").dataArray) {
        t.upgrades.push_back({row.isupgrade, row.blueprinttype, row.level, row.amount, row.price});
        // Only food rows count here. The value starts at 1, so multipliers below 1 cannot lower
        // it.
        if (row.blueprinttype == BlueprintType::Food)
            t.bestFoodMultiplier_ = std::max<double>(t.bestFoodMultiplier_, row.multiplier);
    }
    for (const auto& row : ReadTable<StaticAchievement>(dataDir, "StaticAchievement").dataArray)
        t.achievements.push_back({row.achievementtype, row.achievementname, row.compare, row.amount, row.reward});
    for (const auto& row : ReadTable<StaticRewardBox>(dataDir, "StaticRewardBox").dataArray)
        t.rewardBox.push_back({row.rewardtype, row.amount, row.chance});
    // Only the last row is tested: a table ending with a chance of 0.9 is refused, and so is an
    // empty one.
    if (t.rewardBox.empty() || t.rewardBox.back().chance < 1.0f)
        throw std::runtime_error("design table '" + dataDir + "/StaticRewardBox.json' must end with a row of chance 1");

    // The map puts the stages in ascending order whatever their order in the file. A stage number
    // that appears twice keeps its later row.
    std::map<std::int32_t, StageRow> stages;
    for (const auto& row : ReadTable<StaticStage>(dataDir, "StaticStage").dataArray)
        stages[row.stage] = {row.stage, static_cast<double>(row.groupspawnseconds), 0};
    for (const auto& row : ReadTable<StaticGroup>(dataDir, "StaticGroup").dataArray) {
        // A stage's group rows are added up: spawn counts of 3 and 5 for one stage give 8 groups.
        // Rows for a stage that is not in the stage table are left out.
        if (auto it = stages.find(row.stage); it != stages.end()) it->second.groups += row.spawncount;
    }
    for (const auto& [stage, row] : stages) t.stages.push_back(row);
    if (t.stages.empty()) throw std::runtime_error("design table '" + dataDir + "/StaticStage.json' has no stage");

    LoadScores(dataDir, t);
    t.maxRewardBoxCount = ReadTable<Tamri::GameInitData>(dataDir, "GameInitData").MaxRewardBoxCount;
    return t;
}

const ShopRow* DesignTables::FindShopRow(const std::string& itemId) const {
    auto it = std::find_if(shop.begin(), shop.end(), [&](const ShopRow& r) { return r.itemId == itemId; });
    // The pointer leads into the vector, so it holds only as long as the tables live and the
    // vector is not changed.
    return it == shop.end() ? nullptr : &*it;
}

const AchievementRow* DesignTables::FindAchievement(AchievementName name) const {
    auto it =
        std::find_if(achievements.begin(), achievements.end(), [&](const AchievementRow& r) { return r.name == name; });
    return it == achievements.end() ? nullptr : &*it;
}

const UpgradeRow* DesignTables::NextUpgradeRow(BlueprintType type, std::int32_t level) const {
    std::vector<const UpgradeRow*> rows;
    for (const auto& row : upgrades) {
        if (row.type == type) rows.push_back(&row);
    }
    if (rows.empty()) return nullptr;
    // The first row of the kind decides for all of them: if it is not an upgrade, the kind is a
    // single unlock and the level does not matter.
    if (!rows.front()->isUpgrade) return rows.front();
    std::int32_t top = 1;
    for (const auto* row : rows) top = std::max(top, row->level);
    // With a top level of 5, level 3 leads to row 4 and level 5 stays at row 5. A negative level
    // leads to row 1.
    const std::int32_t target = std::clamp(level + 1, 1, top);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const UpgradeRow* r) { return r->level == target; });
    // Null here means the table has a gap at the target level.
    return it == rows.end() ? nullptr : *it;
}

}  // namespace gamemanager
