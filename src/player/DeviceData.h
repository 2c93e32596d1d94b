#pragma once
// What belongs to this device rather than to the player's account: the
// volumes, the language, the server's long-lived sign-in token, the answer to
// the data-consent question and when the cross-promotion popup was last shown.
// Stored under "Device".
#include "server/records/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamri {

class DeviceData {
public:
    static constexpr std::string_view kTypeName = "DeviceData";

    float BGM = 0;                      // music volume, 0 to 1
    float SFX = 0;                      // sound-effect volume, 0 to 1
    std::int32_t Language = 0;          // a platform::SystemLanguage value
    std::string ServerToken;            // renews the session token; a secret, never logged
    std::optional<bool> IsConsentData;  // none until the player has been asked
    DateTime LastTimeCrossPromotionPopupShown = kZeroDateTime;

    // The zero values are what a stored record is read into; a new device
    // gets SetDefault: full volumes, English, no token, no consent answer.
    void SetDefault();

    template <class F>
    void Fields(F&& f) {
        f("BGM", BGM);
        f("SFX", SFX);
        f("Language", Language);
        f("ServerToken", ServerToken);
        f("IsConsentData", IsConsentData);
        f("LastTimeCrossPromotionPopupShown", LastTimeCrossPromotionPopupShown);
    }
};

}  // namespace Tamri
