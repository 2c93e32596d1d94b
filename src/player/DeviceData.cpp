/*
 * Gives each stored field the starting value of a new device, overwriting whatever the record
 * held.
 */
#include "player/DeviceData.h"

#include "platform/core/SystemLanguage.h"

namespace Tamri {

void DeviceData::SetDefault() {
    BGM = 1;
    SFX = 1;
    Language = static_cast<std::int32_t>(platform::SystemLanguage::English);
    ServerToken.clear();
    IsConsentData.reset();
    LastTimeCrossPromotionPopupShown = kZeroDateTime;
}

}  // namespace Tamri
