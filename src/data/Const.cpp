#include "data/Const.h"

#include "platform/core/Settings.h"

#include <cctype>

namespace Tamri {
namespace {

std::string GooglePlayId(std::string_view constant) {
    std::string setting(constant);
    for (char& c : setting) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return platform::Settings::Default().GetOr(setting, std::string(constant));
}

}  // namespace

std::string Const::ACHIEVEMENT_X8_COMBO() { return GooglePlayId("ACHIEVEMENT_X8_COMBO"); }
std::string Const::ACHIEVEMENT_FAMILY_EXPERT() { return GooglePlayId("ACHIEVEMENT_FAMILY_EXPERT"); }
std::string Const::ACHIEVEMENT_COUPLE_EXPERT() { return GooglePlayId("ACHIEVEMENT_COUPLE_EXPERT"); }
std::string Const::ACHIEVEMENT_SINGLE_EXPERT() { return GooglePlayId("ACHIEVEMENT_SINGLE_EXPERT"); }
std::string Const::ACHIEVEMENT_POWERUP() { return GooglePlayId("ACHIEVEMENT_POWERUP"); }
std::string Const::ACHIEVEMENT_MAX_LIFE() { return GooglePlayId("ACHIEVEMENT_MAX_LIFE"); }
std::string Const::ACHIEVEMENT_MAX_FOOD() { return GooglePlayId("ACHIEVEMENT_MAX_FOOD"); }
std::string Const::ACHIEVEMENT_MAX_POWERUP() { return GooglePlayId("ACHIEVEMENT_MAX_POWERUP"); }
std::string Const::LEADERBOARD_HIGHSCORE() { return GooglePlayId("LEADERBOARD_HIGHSCORE"); }

std::string Const::GetGoogleAchievementFromGroupType(GroupType type) {
    switch (type) {
        case GroupType::Couple: return ACHIEVEMENT_COUPLE_EXPERT();
        case GroupType::SmallFamily:
        case GroupType::Family: return ACHIEVEMENT_FAMILY_EXPERT();
        default: return ACHIEVEMENT_SINGLE_EXPERT();
    }
}

}  // namespace Tamri
