#pragma once
// The Firebase dependency check the splash runs before the game scene. On
// the desktop the check answers on the main loop a frame later, with the
// status from the settings ("firebase_status": Available by default, or one
// of the failure names), so that the failure path can be played too.
#include "platform/core/World.h"

#include <functional>
#include <string>

namespace platform {

class Firebase {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                                  UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                                  UnavailableOther };

    static std::string StatusName(DependencyStatus status);
    // Answers through done on the world's main loop, never inside the call.
    static void CheckAndFixDependenciesAsync(World& world, std::function<void(DependencyStatus)> done);
    static int ChecksMade();
};

}  // namespace platform
