/*
 * Decides from the user record whether the rating question is due, and marks the player as having
 * rated once the store has been opened. The flag is saved on the device first and then posted to
 * the server.
 */
#include "screens/PopupRateUs.h"

#include "data/DataStatic.h"
#include "platform/core/Log.h"
#include "platform/services/AndroidBridge.h"
#include "player/DataSelf.h"
#include "server/records/RecordJson.h"
#include "server/records/RequestChannel.h"
#include "server/records/RequestType.h"
#include "server/records/UserRequestData.h"
#include "ui/FocusGroup.h"

#include <string>

namespace Tamri {

void PopupRateUs::CheckShow() {
    DataSelf& data = *DataSelf::Instance();
    if (!data.User) return;
    UserData& user = *data.User;
    if (user.IsAlreadyRate || user.PlayGameCount < DataStatic::Instance()->InitData.PopupRateShowGameCount) return;
    // Reset and saved before the player answers, so putting the question off also costs a full new
    // round of games.
    user.PlayGameCount = 0;
    data.Save<UserData>();
    if (IsAndroidTv) return;
    ActivatePopup();
    // The last button of the list takes the focus, so the order in which the builder fills
    // ButtonList matters.
    if (Selectors && !ButtonList.empty()) Selectors->Focus(ButtonList.back());
}

void PopupRateUs::RateUs() {
    const std::string address = std::string(STORE_ADDRESS) + platform::AndroidBridge::PackageId();
    platform::AndroidBridge::OpenUrl(address);
    platform::Log::Info("[RATEUS] url:" + address);
    DataSelf& data = *DataSelf::Instance();
    data.User->PlayGameCount = 0;
    data.User->IsAlreadyRate = true;
    data.Save<UserData>();
    UserRequestData update;
    update.IsAlreadyRate = true;
    // A back request: the profile is the device's until the server hears of it.
    data.Channel().Post(RequestType::SET_USER_PROFILE, ToJson(update, true), nullptr);
    Close();
}

void PopupRateUs::Close() { DeactivatePopup(); }

}  // namespace Tamri
