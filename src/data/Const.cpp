/*
 * Looks up the Google Play Games ids in the settings and picks the one for a served group. Each
 * id's accessor owns a static KeptId and passes it with its own name to GooglePlayId, which
 * refills it only when the settings' revision has changed.
 */
#include "data/Const.h"

#include "platform/core/Settings.h"

#include <cctype>
#include <cstdint>

namespace Tamri {
namespace {

// An id read from the settings, kept until they change: a served group asks
// for one, and a lookup in the settings builds strings.
struct KeptId {
    std::string value;
    std::uint64_t revision = 0;
    // Tells an unfilled entry from one filled at revision 0; comparing revisions alone could
    // return the empty value.
    bool read = false;
};

// The result refers into kept, so kept must outlive its use; a call after a settings change
// overwrites the same string.
const std::string& GooglePlayId(std::string_view constant, KeptId& kept) {
    const auto& settings = platform::Settings::Default();
    if (kept.read && kept.revision == settings.Revision()) return kept.value;
    std::string setting(constant);
    // The cast to unsigned char is required, as tolower is undefined for most negative values.
    // Digits and underscores stay: ACHIEVEMENT_X8_COMBO becomes achievement_x8_combo.
    for (char& c : setting) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    kept.value = settings.GetOr(setting, std::string(constant));
    kept.revision = settings.Revision();
    kept.read = true;
    return kept.value;
}

}  // namespace

const std::string& Const::ACHIEVEMENT_X8_COMBO() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_X8_COMBO", kept);
}
const std::string& Const::ACHIEVEMENT_FAMILY_EXPERT() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_FAMILY_EXPERT", kept);
}
const std::string& Const::ACHIEVEMENT_COUPLE_EXPERT() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_COUPLE_EXPERT", kept);
}
const std::string& Const::ACHIEVEMENT_SINGLE_EXPERT() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_SINGLE_EXPERT", kept);
}
const std::string& Const::ACHIEVEMENT_POWERUP() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_POWERUP", kept);
}
const std::string& Const::ACHIEVEMENT_MAX_LIFE() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_MAX_LIFE", kept);
}
const std::string& Const::ACHIEVEMENT_MAX_FOOD() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_MAX_FOOD", kept);
}
const std::string& Const::ACHIEVEMENT_MAX_POWERUP() {
    static KeptId kept;
    return GooglePlayId("ACHIEVEMENT_MAX_POWERUP", kept);
}
const std::string& Const::LEADERBOARD_HIGHSCORE() {
    static KeptId kept;
    return GooglePlayId("LEADERBOARD_HIGHSCORE", kept);
}

// Both family types share one id, and a type other than Couple and those two counts as single.
const std::string& Const::GetGoogleAchievementFromGroupType(GroupType type) {
    switch (type) {
        case GroupType::Couple: return ACHIEVEMENT_COUPLE_EXPERT();
        case GroupType::SmallFamily:
        case GroupType::Family: return ACHIEVEMENT_FAMILY_EXPERT();
        default: return ACHIEVEMENT_SINGLE_EXPERT();
    }
}

}  // namespace Tamri
