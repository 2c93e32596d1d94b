#pragma once
// The analytics SDK as the game uses it: switched on or off by the player's
// consent, custom events with at most one parameter, and the service's page
// where a player asks for the data it holds. The desktop keeps what a phone's
// SDK would send as JSON lines in the file the game names (SetEventFile:
// "analytics.jsonl" in the player's data directory):
// written only while collection is on (it starts off, before any consent),
// and deleted the moment collection is switched off. The privacy page is the
// setting "analytics_privacy_url"; without it the page cannot be reached.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Analytics {
public:
    enum class Result { Ok, NotInitialized, Disabled, InvalidName };

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // name: the event; parameter empty for an event without one.
    static Result CustomEvent(const std::string& name, const std::string& parameter = "",
                              const std::string& value = "");
    static std::string ResultName(Result result);
    // Answers on the caller's next turn with the page's address, or nothing when it cannot be reached.
    static void FetchPrivacyUrl(const std::function<void(std::optional<std::string>)>& done);
    static void SetEventFile(std::string path);
    static std::string EventFile();
};

}  // namespace platform
