#include "platform/services/AndroidBridge.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<bool>& Television() {
    static std::atomic<bool> television{false};
    return television;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool AndroidBridge::IsTelevision() { return Television().load(); }

void AndroidBridge::SetTelevision(bool television) { Television().store(television); }

bool AndroidBridge::IsPlayServicesAvailable() {
    const auto value = Settings::Default().Get("play_services_available");
    if (!value) return true;
    const std::string text = Lower(*value);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    Log::Warning("The setting play_services_available is '" + *value + "', not true or false; taken as true.");
    return true;
}

std::string AndroidBridge::PackageId() { return Settings::Default().GetOr("package_id", ""); }

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

bool HasDesktopSession() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void AndroidBridge::OpenUrl(const std::string& url) {
    Opened().push_back(url);
    Log::Info("[OPEN URL] " + url);
    if (!HasDesktopSession()) return;
    const pid_t child = ::fork();
    if (child == 0) {
        // A second fork, so that the handler is nobody's zombie.
        if (::fork() == 0) {
            ::execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        }
        ::_exit(0);
    }
    if (child > 0) ::waitpid(child, nullptr, 0);
}

const std::vector<std::string>& AndroidBridge::OpenedUrls() { return Opened(); }

}  // namespace platform
