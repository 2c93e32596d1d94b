/*
 * Adds what one session recorded to the report's JSON. AddSessionToReport copies the screen and
 * tutorial logs into arrays, then searches the given world for a DataSelf and turns its user into
 * a profile object. The builders use ordered_json, so keys keep the order in which they are set
 * here.
 */
#include "app/SessionReport.h"

#include "app/Report.h"
#include "app/ScreenLog.h"
#include "app/TutorialLog.h"
#include "data/EnumNames.h"
#include "player/DataSelf.h"

namespace Tamri {
namespace {

nlohmann::ordered_json Screens() {
    // Made an array up front so that an empty log is written as [] and not as null.
    auto screens = nlohmann::ordered_json::array();
    for (const ScreenLog::Entry& entry : ScreenLog::Entries()) {
        screens.push_back({{"name", entry.Name}, {"game_seconds", entry.GameSeconds}, {"wall_seconds", entry.WallSeconds}});
    }
    return screens;
}

nlohmann::ordered_json TutorialSteps() {
    auto steps = nlohmann::ordered_json::array();
    for (const TutorialLog::Entry& entry : TutorialLog::Entries()) {
        steps.push_back({{"step", entry.Step}, {"game_seconds", entry.GameSeconds}});
    }
    return steps;
}

nlohmann::ordered_json Profile(const UserData& user) {
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (const auto& [slot, id] : user.Inventory) items[EnumName(slot)] = id;
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    for (const auto& [kind, upgrade] : user.Upgrade) {
        upgrades[EnumName(kind)] = {{"Level", upgrade.Level},
                                    {"BlueprintAmount", upgrade.BlueprintAmount},
                                    {"AlreadyObtain", upgrade.AlreadyObtain}};
    }
    return {{"user_id", user.UserId},
            {"coins", user.TamriCoin},
            {"high_score", user.HighScore},
            {"items", items},
            {"upgrades", upgrades},
            {"power_up", EnumName(user.PowerUp)}};
}

}  // namespace

// Looked up in the world: once the application quits, the single instances answer nothing.
void AddSessionToReport(Report& report, const platform::World& world) {
    report.Data()["screens"] = Screens();
    report.Data()["tutorial_steps"] = TutorialSteps();
    const auto records = world.FindObjectsOfType<DataSelf>(true);
    // Without a DataSelf record, or when the first one has a null User, the profile key is not
    // set, while the other two still are.
    if (!records.empty() && records.front()->User) report.Data()["profile"] = Profile(*records.front()->User);
}

}  // namespace Tamri
