/*
 * Keeps the initialised flag, the activation count and the two consent switches in one
 * process-wide State, which the methods read and write without a lock.
 */
#include "platform/services/Facebook.h"

namespace platform {
namespace {

struct State {
    bool initialized = false;
    int activations = 0;
    bool autoLog = false;
    bool advertiserId = false;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

bool Facebook::IsInitialized() { return Current().initialized; }

void Facebook::Init(const std::function<void()>& onInitialized) {
    // Set before the callback, which therefore already sees IsInitialized as true. A second Init
    // runs its callback again.
    Current().initialized = true;
    if (onInitialized) onInitialized();
}

// Counts whether or not Init has run.
void Facebook::ActivateApp() { ++Current().activations; }
int Facebook::Activations() { return Current().activations; }

void Facebook::SetAutoLogAppEventsEnabled(bool enabled) { Current().autoLog = enabled; }
void Facebook::SetAdvertiserIDCollectionEnabled(bool enabled) { Current().advertiserId = enabled; }
bool Facebook::AutoLogAppEventsEnabled() { return Current().autoLog; }
bool Facebook::AdvertiserIDCollectionEnabled() { return Current().advertiserId; }

void Facebook::Reset() { Current() = State{}; }

}  // namespace platform
