/*
 * Holds the player's records and fills them from three sources: device storage, defaults for a new
 * player, and the server's answers. Server data is parsed into local objects first and replaces
 * the held record only when the whole of it could be read; the result is then saved. Storage,
 * channel and host are looked up at each use, so one handed in later takes effect from the next
 * call.
 */
#include "player/DataSelf.h"

#include "data/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/SystemLanguage.h"
#include "player/PlayerPrefManager.h"
#include "server/records/AchievementItem.h"
#include "server/records/NoConnectionChannel.h"
#include "server/records/RequestType.h"
#include "server/records/UserRequestData.h"

namespace Tamri {
namespace {

// The five daily achievements and the special one.
constexpr std::size_t kListWithSpecial = 6;

void LogUnexpected(const std::exception& e) {
    platform::Log::Error(std::string("[UNEXPECTED ERROR] Message: ") + e.what());
}

}  // namespace

PlayerPrefManager* DataSelf::Storage() const { return PlayerPref ? PlayerPref : PlayerPrefManager::Current(); }

RequestChannel& DataSelf::Channel() {
    static NoConnectionChannel offline;
    return Request ? *Request : offline;
}

PlayerHost& DataSelf::GetHost() {
    static PlayerHost offline;
    return Host ? *Host : offline;
}

template <class T>
void DataSelf::Save(bool flush) {
    if (PlayerPrefManager* storage = Storage()) storage->SaveTable<T>(flush);
}

// The template's body is visible only in this file, so each record type needs its instantiation
// here; saving another type from elsewhere would fail at link time.
template void DataSelf::Save<UserData>(bool);
template void DataSelf::Save<DeviceData>(bool);
template void DataSelf::Save<AchievementData>(bool);

void DataSelf::LoadDataFromDevice() {
    PlayerPrefManager* storage = Storage();
    // Without storage the records already held stay as they are.
    if (!storage) return;
    User = storage->LoadTable<UserData>();
    Device = storage->LoadTable<DeviceData>();
    Achievement = storage->LoadTable<AchievementData>();
    if (Device) GetHost().SetLanguage(platform::SystemLanguageName(Device->Language));
}

void DataSelf::CreateUser(const std::string& userId) {
    // Set before the achievements are drawn, because AchievementData::Reset reads the profile to
    // see which power-ups the player owns.
    User = UserData(userId);
    Save<UserData>(false);
    platform::Log::Info("CREATE NEW USER. " + ToJson(*User).dump());
    if (!Device) {
        Device.emplace();
        Device->SetDefault();
    }
    Save<DeviceData>(false);
    GetHost().SyncVolume();
    if (!Achievement) {
        Achievement.emplace();
        Achievement->Reset();
    }
    Save<AchievementData>(true);
    GetHost().SetLanguage(platform::SystemLanguageName(Device->Language));
}

// Made in memory only: a damaged entry stays on the device until the
// player's next change of that record replaces it.
void DataSelf::CompleteRecords() {
    if (!User) return;
    if (!Device) {
        Device.emplace();
        Device->SetDefault();
        GetHost().SyncVolume();
        GetHost().SetLanguage(platform::SystemLanguageName(Device->Language));
    }
    if (!Achievement) {
        Achievement.emplace();
        Achievement->Reset();
    }
}

void DataSelf::CreateTime(std::int64_t serverTime) { Time.emplace(serverTime); }

int DataSelf::Today() const {
    return GameTime::DayOfYear(Time ? Time->CurrentTime() : DateTimeFromUnixMilliseconds(GameTime::DeviceNow()));
}

void DataSelf::SetUserDataFromServer(const Json& serverData) {
    UserData fresh;
    try {
        fresh = FromJson<UserData>(serverData);
    } catch (const std::exception& e) {
        LogUnexpected(e);
        return;
    }
    // Tutorial progress made before the server knew this player survives.
    if (User && User->TutorialStatus != 0 && fresh.TutorialStatus == 0) {
        // A local status of 3 against the server's 0 keeps the 3 and posts it; against a server's
        // 2, the 2 is adopted and nothing is sent.
        fresh.TutorialStatus = User->TutorialStatus;
        UserRequestData update;
        update.TutorialStatus = fresh.TutorialStatus;
        Channel().Post(RequestType::SET_USER_PROFILE, ToJson(update, true), nullptr);
    }
    User = std::move(fresh);
    Save<UserData>(true);
}

void DataSelf::SetAchievementData(const Json& achievements) {
    std::vector<AchievementItem> items;
    try {
        if (!achievements.is_array()) throw RecordJsonError("the achievement list is not an array");
        // One unreadable item rejects the whole list, and the held record stays unchanged.
        for (const Json& item : achievements) items.push_back(FromJson<AchievementItem>(item));
    } catch (const std::exception& e) {
        LogUnexpected(e);
        return;
    }
    AchievementData record;
    // Dated on arrival, so IsOfToday holds for the adopted set until the day changes.
    record.CurrentDay = Today();
    for (const AchievementItem& item : items) {
        record.Progress[item.Name] = item.Progress;
        if (item.IsCompleted) record.Completed.push_back(item.Name);
        if (item.IsClaimed) record.Claimed.push_back(item.Name);
    }
    // The special achievement is taken to be the last of the six; with five items SpecialReward
    // stays none.
    if (items.size() == kListWithSpecial)
        record.SpecialReward = Enum::RewardTypeToBlueprintType(items.back().RewardType);
    Achievement = std::move(record);
    Save<AchievementData>(true);
}

}  // namespace Tamri
