#include "app/PopupCrossPromotion.h"

#include "app/AnalyticsData.h"
#include "app/Translate.h"
#include "data/DataStatic.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"

#include <ctime>
#include <string>

namespace Tamri {
namespace {

constexpr const char* kStore = "market://details?id=";

// The local calendar day of an instant, as (year, day of the year).
std::pair<int, int> LocalDay(DateTime time) {
    const std::time_t seconds = static_cast<std::time_t>(ToUnixMilliseconds(time) / 1000);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return {local.tm_year, local.tm_yday};
}

DateTime Now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

// The same local day, or a later one when the clock was put back. Compared
// as whole dates: a day of the year alone would keep the popup away for most
// of the next year once it was switched off late in one.
bool PopupCrossPromotion::IsSuppressed(DateTime shown, DateTime now) {
    if (shown == kZeroDateTime) return false;
    return LocalDay(now) <= LocalDay(shown);
}

void PopupCrossPromotion::Show(std::function<void()> callback) {
    const auto& device = DataSelf::Instance()->Device;
    const std::vector<CrossPromotion> offered =
        DataStatic::Instance()->CrossPromotionData.GetCrossPromotionDataList(Helper::IsAndroidTv());
    if ((device && IsSuppressed(device->LastTimeCrossPromotionPopupShown, Now())) || offered.empty()) {
        if (callback) callback();
        return;
    }
    const std::string n = std::to_string(platform::Random::Range(1, 4));
    if (TitleText) TitleText->SetText(Translate("CrossPromotion/Title/" + n));
    if (InfoText) InfoText->SetText(Translate("CrossPromotion/Full/" + n));
    if (ButtonText) ButtonText->SetText(Translate("CrossPromotion/Button/" + n));
    data_ = offered[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(offered.size())))];
    callback_ = std::move(callback);
    SetToggle(false);
    if (AdsPicture) {
        AdsPicture->SetSprite("CrossPromotion_" + EnumName(data_.Game));
        AdsPicture->GetGameObject().SetActive(false);
    }
    // The advert comes once the popup has opened, and counts as shown then.
    OnSync = [this] {
        if (AdsPicture) AdsPicture->GetGameObject().SetActive(true);
        AnalyticsData::Send("CrossPromotion", "Show", EnumName(data_.Game));
    };
    ActivatePopup();
}

void PopupCrossPromotion::Close() {
    DataSelf& self = *DataSelf::Instance();
    if (toggleOn_ && self.Device) {
        self.Device->LastTimeCrossPromotionPopupShown = Now();
        self.Save<DeviceData>();
    }
    auto callback = std::move(callback_);
    callback_ = nullptr;
    DeactivatePopup();
    if (callback) callback();
}

void PopupCrossPromotion::PlayGame() {
    platform::AndroidBridge::OpenUrl(kStore + data_.Identifier);
    AnalyticsData::Send("CrossPromotion", "Click", EnumName(data_.Game));
}

void PopupCrossPromotion::DoToggle() { SetToggle(!toggleOn_); }

void PopupCrossPromotion::SetToggle(bool isOn) {
    toggleOn_ = isOn;
    if (ShowToggleMark) ShowToggleMark->GetGameObject().SetActive(isOn);
}

}  // namespace Tamri
