#pragma once
// The developer's tuning panel of the run: it shows the base values of the
// stage, group and restaurant tables and holds the increments a tester sets
// to add to the current level's rows. Nothing in the game applies them but
// the panel's own apply button (AdjustMeta), and only a developer build's
// setting opens the panel.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct StaticStageData;
struct StaticGroupData;

namespace Tamri {

class DataStatic;
class UTMetaField;

class UnitTestMeta : public platform::Component {
public:
    UTMetaField* PlayerSpeed = nullptr;
    UTMetaField* CookingSeconds = nullptr;
    UTMetaField* ObstacleSpawnSeconds = nullptr;
    UTMetaField* GroupSpawnSeconds = nullptr;
    std::vector<UTMetaField*> CustomerWaitSeconds;  // by GroupType
    std::vector<UTMetaField*> CustomerEatSeconds;   // by GroupType
    UTMetaField* ComboSeconds = nullptr;
    std::vector<UTMetaField*> ObstacleSpeed;        // by Obstacle

    // Every label from the tables.
    void Initialize(const DataStatic& data);
    // Adds the increments to the rows, in place; each call adds them again.
    void AdjustMeta(StaticStageData& stageData, const std::map<GroupType, StaticGroupData*>& groupData) const;
    std::int32_t GetComboSeconds() const;
    float GetObstacleSpeed(int type) const;

    // Empty is 0; anything else must be a number (std::invalid_argument otherwise).
    static float ValidateFloat(const std::string& text);
    static std::int32_t ValidateInt(const std::string& text);
    // A number as the labels show it ("0.25", "6").
    static std::string Shown(float value);
};

}  // namespace Tamri
