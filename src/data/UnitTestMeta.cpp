/*
 * Connects the tuning panel's fields to the design tables. Initialize writes the table values into
 * the labels, and AdjustMeta adds the entered increments to the rows it is given. The combo and
 * obstacle increments are not applied here but returned by their getters for the caller to use. An
 * empty or absent field counts as 0 and so changes nothing.
 */
#include "data/UnitTestMeta.h"

#include "data/DataStatic.h"
#include "data/UTMetaField.h"

#include <sstream>
#include <stdexcept>

namespace Tamri {
namespace {

void Label(UTMetaField* field, const std::string& text) {
    if (field) field->SetText(text);
}

std::string TextOf(const UTMetaField* field) { return field ? field->text() : std::string(); }

}  // namespace

// Default stream formatting drops trailing zeros, so 3.0f shows as 3 and 1.5f as 1.5.
std::string UnitTestMeta::Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// std::stof stops at the first character it can't use, so the count of used characters is
// compared: "1.5x" uses 3 of 4 and is refused. Text with no number at all makes stof itself throw.
float UnitTestMeta::ValidateFloat(const std::string& text) {
    if (text.empty()) return 0;
    size_t used = 0;
    const float value = std::stof(text, &used);
    if (used != text.size()) throw std::invalid_argument("'" + text + "' is not a number");
    return value;
}

// A fraction is refused, not cut: "1.5" uses one character of three.
std::int32_t UnitTestMeta::ValidateInt(const std::string& text) {
    if (text.empty()) return 0;
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size()) throw std::invalid_argument("'" + text + "' is not a whole number");
    return value;
}

// Obstacles start at level 2, so their delay is the second row's.
void UnitTestMeta::Initialize(const DataStatic& data) {
    const auto& stages = data.StaticStage.dataArray;
    if (!stages.empty()) {
        Label(PlayerSpeed, Shown(stages[0].playerspeed));
        Label(CookingSeconds, Shown(static_cast<float>(stages[0].cookingseconds)));
        Label(GroupSpawnSeconds, Shown(static_cast<float>(stages[0].groupspawnseconds)));
    }
    if (stages.size() > 1) Label(ObstacleSpawnSeconds, Shown(static_cast<float>(stages[1].obstacledelayseconds)));
    const auto& groups = data.StaticGroup.dataArray;
    // Label i takes row i of the table; surplus labels or rows are left alone.
    for (size_t i = 0; i < CustomerWaitSeconds.size() && i < groups.size(); ++i) {
        Label(CustomerWaitSeconds[i], Shown(static_cast<float>(groups[i].waittime)));
    }
    for (size_t i = 0; i < CustomerEatSeconds.size() && i < groups.size(); ++i) {
        Label(CustomerEatSeconds[i], Shown(static_cast<float>(groups[i].eattime)));
    }
    Label(ComboSeconds, Shown(static_cast<float>(data.RestaurantBaseData.ComboMaxSeconds)));
    const auto& speeds = data.RestaurantBaseData.ObstacleMultiplierSpeed;
    for (size_t i = 0; i < ObstacleSpeed.size() && i < speeds.size(); ++i) {
        Label(ObstacleSpeed[i], Shown(speeds[i]) + "%");
    }
}

// Changes the rows in place, so a second call on the same rows adds again: a waittime of 20 with
// an increment of 5 becomes 25, then 30. A bad entry throws midway, with the earlier increments
// already added.
void UnitTestMeta::AdjustMeta(StaticStageData& stageData,
                              const std::map<GroupType, StaticGroupData*>& groupData) const {
    stageData.playerspeed += ValidateFloat(TextOf(PlayerSpeed));
    stageData.cookingseconds += ValidateInt(TextOf(CookingSeconds));
    stageData.obstacledelayseconds += ValidateInt(TextOf(ObstacleSpawnSeconds));
    stageData.groupspawnseconds += ValidateInt(TextOf(GroupSpawnSeconds));
    for (size_t k = 0; k < CustomerWaitSeconds.size(); ++k) {
        // The field's index is taken as the GroupType value, so the fields must follow the enum's
        // order.
        const auto row = groupData.find(static_cast<GroupType>(k));
        if (row == groupData.end() || !row->second) continue;
        row->second->waittime += ValidateInt(TextOf(CustomerWaitSeconds[k]));
        if (k < CustomerEatSeconds.size()) row->second->eattime += ValidateInt(TextOf(CustomerEatSeconds[k]));
    }
}

std::int32_t UnitTestMeta::GetComboSeconds() const { return ValidateInt(TextOf(ComboSeconds)); }

float UnitTestMeta::GetObstacleSpeed(int type) const {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (type < 0 || static_cast<size_t>(type) >= ObstacleSpeed.size()) return 0;
    return ValidateFloat(TextOf(ObstacleSpeed[static_cast<size_t>(type)]));
}

}  // namespace Tamri
