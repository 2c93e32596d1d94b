/*
 * Answers questions about the device from a stored flag and the settings, and passes addresses to
 * SDL while remembering the last one. The flag is atomic and the address is guarded by a mutex, so
 * both can be used from several threads.
 */
#include "platform/services/AndroidBridge.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <string_view>

namespace platform {
namespace {

std::atomic<bool>& Television() {
    static std::atomic<bool> television{false};
    return television;
}

std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::mutex& OpenedLock() {
    static std::mutex lock;
    return lock;
}

std::string& Opened() {
    static std::string opened;
    return opened;
}

bool HasScreen() {
    // SDL gives null while no video driver is initialised, which counts as no screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

bool AndroidBridge::IsTelevision() { return Television().load(); }

void AndroidBridge::SetTelevision(bool television) { Television().store(television); }

bool AndroidBridge::IsPlayServicesAvailable() {
    const auto value = Settings::Default().Get("play_services_available");
    if (!value) return true;
    // Case is ignored, so "TRUE" and "False" are understood; "yes" is warned about and taken as
    // true.
    const std::string text = Lower(*value);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    Log::Warning("The setting play_services_available is '" + *value + "', not true or false; taken as true.");
    return true;
}

std::string AndroidBridge::PackageId() { return Settings::Default().GetOr("package_id", ""); }


void AndroidBridge::OpenUrl(const std::string& address) {
    {
        // The lock ends before SDL is called, so a slow system handler can't hold up
        // LastOpenedUrl.
        std::lock_guard guard(OpenedLock());
        Opened() = address;
    }
    if (!HasScreen()) return;
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("The system could not open " + address + ": " + SDL_GetError());
    }
}

std::string AndroidBridge::LastOpenedUrl() {
    std::lock_guard guard(OpenedLock());
    return Opened();
}

}  // namespace platform
