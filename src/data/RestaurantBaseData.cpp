/*
 * Loads the run's constants from JSON, rejects values the run cannot work with, and answers the
 * lookups made on them. FromJson reads every field first, then CheckCounts tests list sizes and
 * how fields fit together, and CheckRanges tests single values. The getters lean on those checks,
 * but those that could find no entry still throw, since the struct can also be filled without
 * FromJson. Score factors are picked by patience or combo, blueprints by a random draw.
 */
#include "data/RestaurantBaseData.h"

#include "data/DesignReader.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace {

using Tamri::DesignDataError;
using Tamri::DesignReader;

constexpr const char* kAsset = "RestaurantBaseData";

void ReadScores(const DesignReader& record, RestaurantBaseData& data) {
    const auto& entries = record.Array("BaseScores");
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries are numbered from 1 in error messages, so the first one in the asset reads as
        // "entry 1".
        const DesignReader entry(std::string(kAsset) + " BaseScores entry " + std::to_string(i + 1), entries[i]);
        data.BaseScores.push_back({entry.Enumeration<GroupType>("Type"), entry.Int("Score")});
    }
}

void ReadBlueprintChances(const DesignReader& record, RestaurantBaseData& data) {
    const auto& entries = record.Array("BlueprintTypeChances");
    for (size_t i = 0; i < entries.size(); ++i) {
        const DesignReader entry(std::string(kAsset) + " BlueprintTypeChances entry " + std::to_string(i + 1),
                                 entries[i]);
        RestaurantBaseData::BlueprintChanceStruct chance{entry.Enumeration<BlueprintType>("Type"),
                                                         entry.Float("Chance")};
        // A run counts no Freeze blueprint: drawing one would be an error in play.
        if (chance.Type == BlueprintType::Freeze) entry.Fail("Freeze is not a blueprint a group can drop");
        if (chance.Chance < 0) entry.Fail("Chance must not be negative");
        // GetRandomBlueprint takes the first threshold that reaches its draw, so an entry lower
        // than the one before it could never be picked. Equal thresholds pass this check, but the
        // later of the two is never drawn.
        if (!data.BlueprintTypeChances.empty() && chance.Chance < data.BlueprintTypeChances.back().Chance) {
            entry.Fail("Chance is a cumulative threshold and must not fall below the entry before it");
        }
        data.BlueprintTypeChances.push_back(chance);
    }
}

void CheckCounts(const DesignReader& record, const RestaurantBaseData& data) {
    for (const auto& [type, name] : Tamri::EnumValues<GroupType>()) {
        bool found = false;
        // Only presence is tested. A type listed twice passes, and GetGroupScore then uses its
        // first entry.
        for (const auto& score : data.BaseScores) found = found || score.Type == type;
        if (!found) record.Fail("BaseScores has no entry for " + std::string(name));
    }
    // PatienceBracket returns 0 to 3 and is used directly as an index, so the list needs exactly
    // these four entries.
    if (data.ScoreMultipliers.size() != RestaurantBaseData::kScoreMultipliers) {
        record.Fail("ScoreMultipliers holds " + std::to_string(data.ScoreMultipliers.size()) + " entries, 4 expected");
    }
    // This must precede the size comparison: a negative ComboMax cast to size_t would turn into a
    // huge number and give a misleading message.
    if (data.ComboMax < 1) record.Fail("ComboMax must be at least 1");
    if (data.ComboScoreMultipliers.size() != static_cast<size_t>(data.ComboMax)) {
        record.Fail("ComboScoreMultipliers holds " + std::to_string(data.ComboScoreMultipliers.size()) +
                    " entries, ComboMax (" + std::to_string(data.ComboMax) + ") expected");
    }
    if (data.ObstacleMultiplierSpeed.size() != RestaurantBaseData::kObstacleKinds) {
        record.Fail("ObstacleMultiplierSpeed holds " + std::to_string(data.ObstacleMultiplierSpeed.size()) +
                    " entries, 4 expected (Granma, Granpa, Child, Punk)");
    }
    // Looking at the last entry is enough, because ReadBlueprintChances has already made sure that
    // the thresholds never fall.
    if (data.BlueprintTypeChances.empty() || data.BlueprintTypeChances.back().Chance < 1) {
        record.Fail("the last Chance of BlueprintTypeChances must be at least 1, or a draw can find no blueprint");
    }
    // The power-up bar's fill divides by it.
    if (data.MaxPowerUp < 1) record.Fail("MaxPowerUp must be at least 1");
}

void CheckAtLeast(const DesignReader& record, const char* field, float value, float least) {
    if (value < least) record.Fail(platform::Format("{0} is {1}; it must be at least {2}", field, value, least));
}

void CheckAbove(const DesignReader& record, const char* field, float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(value > 0)) record.Fail(platform::Format("{0} is {1}; it must be above 0", field, value));
}

void CheckChance(const DesignReader& record, const char* field, float value) {
    if (!(value >= 0 && value <= 1)) record.Fail(platform::Format("{0} is {1}; it must lie in [0, 1]", field, value));
}

void CheckEach(const DesignReader& record, const char* field, const std::vector<float>& values, bool positive) {
    for (size_t i = 0; i < values.size(); ++i) {
        // The flag chooses between a strict and an inclusive bound at 0. Both tests are negated so
        // that NaN fails either way.
        if (positive ? !(values[i] > 0) : !(values[i] >= 0)) {
            record.Fail(platform::Format("{0} entry {1} is {2}; it must be {3}", field, i + 1, values[i],
                                         positive ? "above 0" : "at least 0"));
        }
    }
}

// Values outside these ranges leave the waiter standing, the clock running backwards or a
// chance that is no chance; the run would play on without saying why.
void CheckRanges(const DesignReader& record, const RestaurantBaseData& data) {
    CheckAbove(record, "PlayerBaseSpeed", data.PlayerBaseSpeed);
    // Obstacle factors must be above 0, while the two lists of score factors below may contain 0.
    CheckEach(record, "ObstacleMultiplierSpeed", data.ObstacleMultiplierSpeed, true);
    CheckEach(record, "ScoreMultipliers", data.ScoreMultipliers, false);
    CheckEach(record, "ComboScoreMultipliers", data.ComboScoreMultipliers, false);
    for (const auto& score : data.BaseScores) {
        if (score.Score < 0) record.Fail("BaseScores for " + Tamri::EnumName(score.Type) + " must not be negative");
    }
    // Whole seconds are converted to float only to share the check; here 0 is refused, whereas the
    // countdown and the group delay accept it.
    CheckAbove(record, "ComboMaxSeconds", static_cast<float>(data.ComboMaxSeconds));
    CheckAtLeast(record, "GroupBarIncreaseMultiplier", data.GroupBarIncreaseMultiplier, 0);
    CheckAtLeast(record, "PowerUpMultiplier", data.PowerUpMultiplier, 0);
    CheckAtLeast(record, "CoinMultiplier", data.CoinMultiplier, 0);
    CheckAtLeast(record, "CountdownDoubleCoinSeconds", static_cast<float>(data.CountdownDoubleCoinSeconds), 0);
    CheckChance(record, "LuckyDayChanceIncrease", data.LuckyDayChanceIncrease);
    CheckChance(record, "FoodShiftChance", data.FoodShiftChance);
    CheckAtLeast(record, "GroupDelaySeconds", static_cast<float>(data.GroupDelaySeconds), 0);
    CheckAbove(record, "MainMenuObstacleSpawnSeconds", static_cast<float>(data.MainMenuObstacleSpawnSeconds));
}

}  // namespace

std::int32_t RestaurantBaseData::GetGroupScore(GroupType type) const {
    for (const auto& entry : BaseScores) {
        if (entry.Type == type) return entry.Score;
    }
    // Data from FromJson cannot get here, since CheckCounts demands a score for every group type.
    throw DesignDataError(std::string(kAsset) + ": BaseScores has no entry for " + Tamri::EnumName(type));
}

size_t RestaurantBaseData::PatienceBracket(float barValue) {
    if (barValue > 0.75f) return 0;
    if (barValue > 0.5f) return 1;
    if (barValue > 0.25f) return 2;
    // Everything at or below 0.25 ends here, including 0 and negative values; there is no lower
    // bound to fail.
    return 3;
}

float RestaurantBaseData::GetScoreMultiplier(float barValue) const {
    // A default-constructed struct has no score factors, so the size is tested before indexing.
    if (ScoreMultipliers.size() < kScoreMultipliers) {
        throw DesignDataError(std::string(kAsset) + ": ScoreMultipliers needs 4 entries");
    }
    return ScoreMultipliers[PatienceBracket(barValue)];
}

float RestaurantBaseData::GetComboScoreMultiplier(std::int32_t combo) const {
    // Treating a combo of 1 or less as entry 0 keeps combo - 1 from going negative before the
    // cast. With ComboMax at 8, a combo of 8 reads entry 7 and a combo of 9 throws, so callers
    // must cap the combo themselves.
    const auto index = static_cast<size_t>(combo <= 1 ? 0 : combo - 1);
    if (index >= ComboScoreMultipliers.size()) {
        throw DesignDataError(
            platform::Format("{0}: ComboScoreMultipliers has no entry for a combo of {1}", kAsset, combo));
    }
    return ComboScoreMultipliers[index];
}

const RestaurantBaseData::BlueprintChanceStruct& RestaurantBaseData::GetRandomBlueprint() const {
    const float draw = platform::Random::Value();
    for (const auto& entry : BlueprintTypeChances) {
        // Each entry's share is its threshold minus the one before. With thresholds 0.2, 0.5 and 1
        // the shares are 20, 30 and 50 percent, and a draw of 0.35 passes the first and takes the
        // second. The returned reference points into the vector, so it must not outlive a change
        // to the list.
        if (entry.Chance >= draw) return entry;
    }
    throw DesignDataError(platform::Format("{0}: no BlueprintTypeChances entry reaches the draw {1}", kAsset, draw));
}

RestaurantBaseData RestaurantBaseData::FromJson(std::string_view text) {
    const auto json = DesignReader::Parse(text, kAsset);
    const DesignReader record(kAsset, json);
    RestaurantBaseData data;
    ReadScores(record, data);
    data.ScoreMultipliers = record.Floats("ScoreMultipliers");
    data.ComboScoreMultipliers = record.Floats("ComboScoreMultipliers");
    // Passing the member's current value as the fallback keeps the defaults in one place, the
    // struct's declaration.
    data.ComboMaxSeconds = record.Int("ComboMaxSeconds", data.ComboMaxSeconds);
    data.ComboMax = record.Int("ComboMax", data.ComboMax);
    data.GroupBarIncreaseMultiplier = record.Float("GroupBarIncreaseMultiplier", data.GroupBarIncreaseMultiplier);
    data.PowerUpMultiplier = record.Float("PowerUpMultiplier", data.PowerUpMultiplier);
    data.MaxPowerUp = record.Int("MaxPowerUp", data.MaxPowerUp);
    data.CoinMultiplier = record.Float("CoinMultiplier", data.CoinMultiplier);
    data.CountdownDoubleCoinSeconds = record.Int("CountdownDoubleCoinSeconds", data.CountdownDoubleCoinSeconds);
    ReadBlueprintChances(record, data);
    data.LuckyDayChanceIncrease = record.Float("LuckyDayChanceIncrease", data.LuckyDayChanceIncrease);
    data.FoodShiftChance = record.Float("FoodShiftChance", data.FoodShiftChance);
    data.GroupDelaySeconds = record.Int("GroupDelaySeconds", data.GroupDelaySeconds);
    data.PlayerBaseSpeed = record.Float("PlayerBaseSpeed", data.PlayerBaseSpeed);
    // This list has a default of its own, so it is replaced only when the asset has the field; the
    // two score lists above start out empty.
    if (record.Has("ObstacleMultiplierSpeed")) data.ObstacleMultiplierSpeed = record.Floats("ObstacleMultiplierSpeed");
    data.MainMenuObstacleSpawnSeconds = record.Int("MainMenuObstacleSpawnSeconds", data.MainMenuObstacleSpawnSeconds);
    // The checks wait until every field is read because some compare two fields, such as
    // ComboScoreMultipliers against ComboMax.
    CheckCounts(record, data);
    CheckRanges(record, data);
    return data;
}
