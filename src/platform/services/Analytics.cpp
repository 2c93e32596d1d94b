/*
 * Appends custom events to a file as JSON lines, governed by a process-wide switch and file path.
 * SetEventFile and SetEnabled(true) must both come before CustomEvent for a line to be written;
 * until then it returns the reason as its Result. Switching off also deletes the file.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Settings.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

std::atomic<bool>& Enabled() {
    static std::atomic<bool> enabled{false};
    return enabled;
}

std::string& File() {
    static std::string file;
    return file;
}

}  // namespace

void Analytics::SetEventFile(std::string path) { File() = std::move(path); }

std::string Analytics::EventFile() { return File(); }

// Switched off, what was collected goes with the consent.
void Analytics::SetEnabled(bool enabled) {
    // The flag falls before the file goes, so a later CustomEvent is refused and can't create it
    // again.
    Enabled().store(enabled);
    if (!enabled && !EventFile().empty()) {
        std::error_code ignored;
        // The error code overload doesn't throw when the file was never written.
        std::filesystem::remove(EventFile(), ignored);
    }
}

bool Analytics::IsEnabled() { return Enabled().load(); }

Analytics::Result Analytics::CustomEvent(const std::string& name, const std::string& parameter,
                                         const std::string& value) {
    // The order decides the answer: with no file and collection off, it is NotInitialized.
    if (EventFile().empty()) return Result::NotInitialized;
    if (!IsEnabled()) return Result::Disabled;
    if (name.empty()) return Result::InvalidName;
    nlohmann::json line{{"event", name},
                        {"time", std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count()}};
    // Without a parameter name the value is dropped too.
    if (!parameter.empty()) line["parameters"] = {{parameter, value}};
    // The stream closes with this statement, so no handle stays open between events.
    std::ofstream(EventFile(), std::ios::app) << line.dump() << '\n';
    return Result::Ok;
}

std::string Analytics::ResultName(Result result) {
    switch (result) {
        case Result::Ok:
            return "Ok";
        case Result::NotInitialized:
            return "NotInitialized";
        case Result::Disabled:
            return "AnalyticsDisabled";
        case Result::InvalidName:
            return "InvalidName";
    }
    return "Unknown";
}

void Analytics::FetchPrivacyUrl(const std::function<void(std::optional<std::string>)>& done) {
    const auto url = Settings::Default().Get("analytics_privacy_url");
    // An empty setting is answered like a missing one.
    if (done) done(url && !url->empty() ? url : std::nullopt);
}

}  // namespace platform
