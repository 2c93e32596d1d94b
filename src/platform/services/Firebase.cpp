/*
 * Turns the status name in the settings into a DependencyStatus and delivers it later through the
 * world's job queue. The kNames table serves both directions: ConfiguredStatus searches it by
 * text, StatusName by value.
 */
#include "platform/services/Firebase.h"

#include "platform/core/JobQueue.h"
#include "platform/core/Settings.h"

#include <array>
#include <atomic>
#include <utility>

namespace platform {
namespace {

// A new enumerator needs a row here and a larger array size, or StatusName calls it
// UnavailableOther.
constexpr std::array<std::pair<Firebase::DependencyStatus, const char*>, 8> kNames{{
    {Firebase::DependencyStatus::Available, "Available"},
    {Firebase::DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {Firebase::DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {Firebase::DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {Firebase::DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {Firebase::DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {Firebase::DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {Firebase::DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

std::atomic<int> checks{0};

Firebase::DependencyStatus ConfiguredStatus() {
    // The match is exact: "available" in lower case becomes UnavailableOther.
    const std::string name = Settings::Default().GetOr("firebase_status", "Available");
    for (const auto& [status, text] : kNames) {
        if (name == text) return status;
    }
    return Firebase::DependencyStatus::UnavailableOther;
}

}  // namespace

std::string Firebase::StatusName(DependencyStatus status) {
    for (const auto& [value, text] : kNames) {
        if (value == status) return text;
    }
    return "UnavailableOther";
}

void Firebase::CheckAndFixDependenciesAsync(World& world, std::function<void(DependencyStatus)> done) {
    ++checks;
    const DependencyStatus status = ConfiguredStatus();
    // The status is fixed at the request, so changing the setting before the job runs doesn't
    // alter this answer. The job calls done unchecked, so it must not be empty.
    world.MainLoopJobs().Add([done = std::move(done), status] { done(status); });
}

int Firebase::ChecksMade() { return checks.load(); }

}  // namespace platform
