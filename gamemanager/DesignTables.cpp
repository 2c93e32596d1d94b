#include "DesignTables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace gamemanager {

using nlohmann::json;

class DesignTablesReader {
public:
    explicit DesignTablesReader(std::string dir) : dir_(std::move(dir)) {}

    json Read(const std::string& table) {
        file_ = dir_ + "/" + table + ".json";
        std::ifstream in(file_);
        if (!in) throw std::runtime_error("cannot read design table '" + file_ + "'");
        json document = json::parse(in, nullptr, false);
        if (document.is_discarded() || !document.is_object()) throw Fail("is not a JSON object");
        return document;
    }

    const json& Rows(const json& document) {
        auto it = document.find("dataArray");
        static const json empty = json::array();
        if (it == document.end() || it->is_null()) return empty;
        if (!it->is_array()) throw Fail("has a dataArray that is not an array");
        return *it;
    }

    void Row(std::size_t index) { row_ = index; }

    template <class T>
    T Field(const json& row, const char* name) {
        auto it = row.find(name);
        if (it == row.end()) throw Fail("row " + std::to_string(row_ + 1) + " lacks '" + name + "'");
        try {
            return it->get<T>();
        } catch (const json::exception&) {
            throw Fail("row " + std::to_string(row_ + 1) + " has a wrong '" + name + "'");
        }
    }

    // Enumerations may be written by number or by name.
    template <Tamri::NamedEnum E>
    E Enum(const json& row, const char* name) {
        auto it = row.find(name);
        if (it == row.end()) throw Fail("row " + std::to_string(row_ + 1) + " lacks '" + name + "'");
        std::optional<E> value;
        if (it->is_string()) value = Tamri::TryEnumParse<E>(it->get<std::string>());
        if (it->is_number_integer() && Tamri::IsDefined(static_cast<E>(it->get<std::int32_t>())))
            value = static_cast<E>(it->get<std::int32_t>());
        if (!value) throw Fail("row " + std::to_string(row_ + 1) + " has an unknown '" + name + "'");
        return *value;
    }

    std::runtime_error Fail(const std::string& what) const {
        return std::runtime_error("design table '" + file_ + "' " + what);
    }

    void LoadShop(DesignTables& t) {
        const json doc = Read("StaticShop");
        const json& rows = Rows(doc);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row(i);
            t.shop.push_back({Field<std::string>(rows[i], "itemid"), Enum<ItemType>(rows[i], "itemtype"),
                              Field<std::int32_t>(rows[i], "price")});
        }
    }

    void LoadUpgrades(DesignTables& t) {
        const json doc = Read("StaticUpgrade");
        const json& rows = Rows(doc);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row(i);
            const auto& r = rows[i];
            UpgradeRow row{Field<bool>(r, "isupgrade"), Enum<BlueprintType>(r, "blueprinttype"),
                           Field<std::int32_t>(r, "level"), Field<std::int32_t>(r, "amount"),
                           Field<std::int32_t>(r, "price")};
            if (row.type == BlueprintType::Food)
                t.bestFoodMultiplier_ = std::max(t.bestFoodMultiplier_, Field<double>(r, "multiplier"));
            t.upgrades.push_back(row);
        }
    }

    void LoadAchievements(DesignTables& t) {
        const json doc = Read("StaticAchievement");
        const json& rows = Rows(doc);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row(i);
            const auto& r = rows[i];
            t.achievements.push_back({Enum<AchievementType>(r, "achievementtype"),
                                      Enum<AchievementName>(r, "achievementname"), Field<std::int32_t>(r, "compare"),
                                      Field<std::int32_t>(r, "amount"), Field<std::int32_t>(r, "reward")});
        }
    }

    void LoadRewardBox(DesignTables& t) {
        const json doc = Read("StaticRewardBox");
        const json& rows = Rows(doc);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row(i);
            const auto& r = rows[i];
            t.rewardBox.push_back({Enum<RewardType>(r, "rewardtype"), Field<std::int32_t>(r, "amount"),
                                   Field<double>(r, "chance")});
        }
        if (t.rewardBox.empty() || t.rewardBox.back().chance < 1.0) throw Fail("must end with a row of chance 1");
    }

    void LoadStages(DesignTables& t) {
        const json stages = Read("StaticStage");
        const json& stageRows = Rows(stages);
        std::map<std::int32_t, StageRow> byStage;
        for (std::size_t i = 0; i < stageRows.size(); ++i) {
            Row(i);
            const auto stage = Field<std::int32_t>(stageRows[i], "stage");
            byStage[stage] = {stage, Field<double>(stageRows[i], "groupspawnseconds"), 0};
        }
        const json groups = Read("StaticGroup");
        const json& groupRows = Rows(groups);
        for (std::size_t i = 0; i < groupRows.size(); ++i) {
            Row(i);
            auto it = byStage.find(Field<std::int32_t>(groupRows[i], "stage"));
            if (it != byStage.end()) it->second.groups += Field<std::int32_t>(groupRows[i], "spawncount");
        }
        for (auto& [stage, row] : byStage) t.stages.push_back(row);
        if (t.stages.empty()) throw Fail("has no stage");
    }

    void LoadScores(DesignTables& t) {
        const json doc = Read("RestaurantBaseData");
        auto numbers = [&](const char* name) {
            auto it = doc.find(name);
            if (it == doc.end() || !it->is_array() || it->empty()) throw Fail("lacks the list '" + std::string(name) + "'");
            double best = 0;
            for (const auto& v : *it) best = std::max(best, v.get<double>());
            return best;
        };
        auto scores = doc.find("BaseScores");
        if (scores == doc.end() || !scores->is_array()) throw Fail("lacks 'BaseScores'");
        for (const auto& entry : *scores) t.bestGroupScore = std::max(t.bestGroupScore, entry.value("Score", 0));
        t.bestScoreMultiplier = numbers("ScoreMultipliers");
        t.bestComboMultiplier = numbers("ComboScoreMultipliers");
        t.coinMultiplier = doc.value("CoinMultiplier", t.coinMultiplier);
    }

    void LoadStartUp(DesignTables& t) {
        const json doc = Read("GameInitData");
        auto it = doc.find("MaxRewardBoxCount");
        if (it == doc.end() || !it->is_number_integer() || it->get<std::int32_t>() < 0)
            throw Fail("lacks a whole 'MaxRewardBoxCount' of zero or more");
        t.maxRewardBoxCount = it->get<std::int32_t>();
    }

private:
    std::string dir_;
    std::string file_;
    std::size_t row_ = 0;
};

DesignTables DesignTables::Load(const std::string& dataDir) {
    DesignTables tables;
    DesignTablesReader reader(dataDir);
    reader.LoadShop(tables);
    reader.LoadUpgrades(tables);
    reader.LoadAchievements(tables);
    reader.LoadRewardBox(tables);
    reader.LoadStages(tables);
    reader.LoadScores(tables);
    reader.LoadStartUp(tables);
    return tables;
}

const ShopRow* DesignTables::FindShopRow(const std::string& itemId) const {
    auto it = std::find_if(shop.begin(), shop.end(), [&](const ShopRow& r) { return r.itemId == itemId; });
    return it == shop.end() ? nullptr : &*it;
}

const AchievementRow* DesignTables::FindAchievement(AchievementName name) const {
    auto it = std::find_if(achievements.begin(), achievements.end(), [&](const AchievementRow& r) { return r.name == name; });
    return it == achievements.end() ? nullptr : &*it;
}

const UpgradeRow* DesignTables::NextUpgradeRow(BlueprintType type, std::int32_t level) const {
    std::vector<const UpgradeRow*> rows;
    for (const auto& row : upgrades) {
        if (row.type == type) rows.push_back(&row);
    }
    if (rows.empty()) return nullptr;
    if (!rows.front()->isUpgrade) return rows.front();
    std::int32_t top = 1;
    for (const auto* row : rows) top = std::max(top, row->level);
    const std::int32_t target = std::clamp(level + 1, 1, top);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const UpgradeRow* r) { return r->level == target; });
    return it == rows.end() ? nullptr : *it;
}

}  // namespace gamemanager
