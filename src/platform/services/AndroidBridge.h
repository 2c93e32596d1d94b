#pragma once
// What the game asks of the Android system: whether it runs on a television,
// whether Google Play services are usable, and its package id. This is the
// desktop form, real enough to play both kinds of device: the television
// mode comes from the command line (--tv), the rest from the settings
// ("play_services_available", default true; "package_id"). An Android build
// answers the same calls through the system's UI-mode service and Google API
// availability, and opens addresses through the system's handler.
#include <string>

namespace platform {

class AndroidBridge {
public:
    // The UI mode reports a television.
    static bool IsTelevision();
    // Desktop only: set once at start, before the game screen asks.
    static void SetTelevision(bool television);
    static bool IsPlayServicesAvailable();
    // Empty when the settings give none.
    static std::string PackageId();
    // Hands a store or web address to the system's handler. Without a screen
    // (headless, or SDL's offscreen driver) nothing is opened; either way the
    // address is kept as the last one asked for, for tests and scripts.
    static void OpenUrl(const std::string& address);
    static std::string LastOpenedUrl();
};

}  // namespace platform
