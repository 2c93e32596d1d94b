#pragma once
// What the game asks of the Android system: whether it runs on a television,
// whether Google Play services are usable, and its package id. This is the
// desktop form, real enough to play both kinds of device: the television
// mode comes from the command line (--tv), the rest from the settings
// ("play_services_available", default true; "package_id"). An Android build
// answers the same calls through the system's UI-mode service and Google API
// availability.
#include <string>
#include <vector>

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
    // Hands an address (a store page, a web page) to the system's handler:
    // on the desktop xdg-open, started directly (no shell reads the address),
    // and only where a desktop session can show it. Every address asked for
    // is kept for tests.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace platform
