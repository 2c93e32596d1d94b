#include "platform/services/AndroidBridge.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include <algorithm>
#include <atomic>
#include <cctype>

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

}  // namespace platform
