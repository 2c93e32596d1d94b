/*
 * Keeps one process-wide list of shown screens and popups, each stamped with unscaled game time
 * and wall time as it is recorded.
 */
#include "app/ScreenLog.h"

#include "app/PopupBase.h"
#include "platform/core/Time.h"

#include <chrono>

namespace Tamri {
namespace {

std::vector<ScreenLog::Entry>& Log() {
    static std::vector<ScreenLog::Entry> entries;
    return entries;
}

double WallSeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void ScreenLog::Record(const std::string& name) {
    Log().push_back({name, platform::Time::UnscaledTime(), WallSeconds()});
}

const std::vector<ScreenLog::Entry>& ScreenLog::Entries() { return Log(); }

void ScreenLog::FollowPopups() {
    // The first call fixes the clock's zero, so wall times count from here unless something was
    // recorded earlier.
    WallSeconds();
    static bool following = false;
    if (following) return;
    following = true;
    PopupBase::Shown().Add([](PopupBase& popup) { Record(popup.Title()); });
}

void ScreenLog::Clear() { Log().clear(); }

}  // namespace Tamri
