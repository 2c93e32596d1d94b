/*
 * Prepares the DataStatic and DataSelf singletons that the game code reads, so a test can start
 * from a known player. NewPlayer and ActivateAchievement load the tables first, while
 * SetUpgradeEffect expects a profile to be there already, because it takes the level from it. Rows
 * are changed in place in the shared tables, and a later LoadPlayerTables leaves any table that
 * has rows as it is.
 */
#include "support/PlayerRecords.h"

#include "data/DataStatic.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"

#include <stdexcept>

namespace testsupport {
namespace {

std::string Table(const char* address) {
    auto asset = platform::TextAsset::Load(platform::AssetSource::Default(), address);
    if (!asset) throw std::runtime_error(std::string("missing asset ") + address);
    return asset->Text();
}

}  // namespace

void LoadPlayerTables() {
    Tamri::DataStatic& data = *Tamri::DataStatic::Instance();
    // A table is parsed only while it has no rows, so repeated calls cost little and keep the rows
    // a test has changed.
    if (data.StaticShop.dataArray.empty()) data.StaticShop = StaticShop::FromJson(Table("StaticShop"));
    if (data.StaticUpgrade.dataArray.empty()) data.StaticUpgrade = StaticUpgrade::FromJson(Table("StaticUpgrade"));
    if (data.StaticAchievement.dataArray.empty()) {
        data.StaticAchievement = StaticAchievement::FromJson(Table("StaticAchievement"));
    }
}

Tamri::UserData& NewPlayer(const std::string& userId) {
    LoadPlayerTables();
    Tamri::DataSelf& self = *Tamri::DataSelf::Instance();
    self.User = Tamri::UserData(userId);
    self.User->TutorialStatus = static_cast<std::int32_t>(Tamri::Enum::TutorialStatus::Done);
    // Replaces any earlier record with an empty one, so no progress carries over from the player
    // before.
    self.Achievement.emplace();
    return *self.User;
}

void ActivateAchievement(AchievementName name, std::int32_t compare, std::int32_t amount) {
    LoadPlayerTables();
    auto& rows = Tamri::DataStatic::Instance()->StaticAchievement.dataArray;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.achievementname == name; });
    // A name without a row gets one at the end, with its other fields at their defaults. insert
    // returns the new position, so row can be written below in both cases.
    if (row == rows.end()) row = rows.insert(rows.end(), StaticAchievementData{.achievementname = name});
    row->compare = compare;
    row->amount = amount;
    Tamri::DataSelf& self = *Tamri::DataSelf::Instance();
    if (!self.Achievement) self.Achievement.emplace();
    // Setting 0 also restarts the count of a goal that was already under way.
    self.Achievement->Progress[name] = 0;
}

void SetUpgradeEffect(BlueprintType type, float multiplier) {
    const Tamri::UserData& user = *Tamri::DataSelf::Instance()->User;
    const std::int32_t level = user.Upgrade.at(type).Level;
    for (auto& row : Tamri::DataStatic::Instance()->StaticUpgrade.dataArray) {
        // Both kind and level must match. If the profile is at level 2, the level 3 row keeps its
        // multiplier, so a level gained afterwards has the table's own effect.
        if (row.blueprinttype == type && row.level == level) row.multiplier = multiplier;
    }
}

}  // namespace testsupport
