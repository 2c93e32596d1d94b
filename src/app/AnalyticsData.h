#pragma once
// The game's side of the analytics service: nothing is collected until the
// player's consent is known (the service starts off), the consent switches
// collection, and the game's custom events ("CrossPromotion" with "Show" or
// "Click") go out with one parameter or none.
#include <string>

namespace Tamri {

class AnalyticsData {
public:
    static void SetConsent(bool isConsent);
    static void Send(const std::string& eventName, const std::string& parameterName, const std::string& value);
    static void Send(const std::string& eventName);
};

}  // namespace Tamri
