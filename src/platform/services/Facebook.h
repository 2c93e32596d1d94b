#pragma once
// The Facebook SDK as the game uses it: initialisation with the app
// activation report at start, and the two switches that consent sets
// (automatic app events, advertiser-id collection). The desktop form keeps
// the state and counts the reports, so that tests and reports can see them.
#include <functional>

namespace platform {

class Facebook {
public:
    static bool IsInitialized();
    // Initialises at once and then runs onInitialized.
    static void Init(const std::function<void()>& onInitialized);
    static void ActivateApp();
    static int Activations();

    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void SetAdvertiserIDCollectionEnabled(bool enabled);
    static bool AutoLogAppEventsEnabled();
    static bool AdvertiserIDCollectionEnabled();

    // Forgets everything: a fresh process, for tests.
    static void Reset();
};

}  // namespace platform
