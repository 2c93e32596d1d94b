/*
 * Passes the consent switch and the game's custom events on to the platform's analytics service.
 * Send returns nothing: the service's result goes to the log by name, and the caller does not
 * learn of it.
 */
#include "app/AnalyticsData.h"

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace Tamri {

void AnalyticsData::SetConsent(bool isConsent) { platform::Analytics::SetEnabled(isConsent); }

void AnalyticsData::Send(const std::string& eventName, const std::string& parameterName, const std::string& value) {
    const auto result = platform::Analytics::CustomEvent(eventName, parameterName, value);
    platform::Log::Info("Send CustomEvent " + eventName + " Result " + platform::Analytics::ResultName(result));
}

void AnalyticsData::Send(const std::string& eventName) {
    const auto result = platform::Analytics::CustomEvent(eventName);
    platform::Log::Info("Send CustomEvent " + eventName + " Result " + platform::Analytics::ResultName(result));
}

}  // namespace Tamri
