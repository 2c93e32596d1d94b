#pragma once
// Everything that belongs to this player and this device, for the whole
// application: the profile, the device settings, the achievement progress
// and the game's clock. It does not decide when records are loaded, created
// or replaced (the sign-in sequence does, in order); it knows how, and every
// record it holds is saved at each change through the storage front.
//
// The storage front, the request channel and the host (popups, sign-in,
// audio, localisation) are handed in when the game is built. Without them the
// records are not stored, every post is answered "no connection", and the
// host is an offline one.
#include "platform/core/Singleton.h"
#include "player/AchievementData.h"
#include "player/DeviceData.h"
#include "player/GameTime.h"
#include "player/PlayerHost.h"
#include "player/UserData.h"
#include "server/records/RecordJson.h"
#include "server/records/RequestChannel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamri {

class PlayerPrefManager;

class DataSelf : public platform::Singleton<DataSelf> {
public:
    std::optional<UserData> User;
    std::optional<DeviceData> Device;
    std::optional<AchievementData> Achievement;
    std::optional<GameTime> Time;

    PlayerPrefManager* PlayerPref = nullptr;
    RequestChannel* Request = nullptr;
    PlayerHost* Host = nullptr;

    // The storage, channel and host in use: the ones handed in, else the
    // storage installed for the game (none in a test), the "no connection"
    // channel and the offline host.
    PlayerPrefManager* Storage() const;
    RequestChannel& Channel();
    PlayerHost& GetHost();

    // Loads the three records from the device; each stays none when never
    // stored or unreadable.
    void LoadDataFromDevice();
    // Makes the records of a new player and stores them. A device or
    // achievement record that is already held (the profile alone was lost) is
    // kept, not replaced by a default.
    void CreateUser(const std::string& userId);
    // A profile without a device or achievement record gets a new one, stored.
    void CompleteRecords();
    // The clock from the server's time (or, offline, the device's) in Unix milliseconds.
    void CreateTime(std::int64_t serverTime);
    // Adopts the server's profile (the answer object of "user.get_user_profile"),
    // member by member; a tutorial status the server does not know yet is
    // kept and sent to it.
    void SetUserDataFromServer(const Json& serverData);
    // Adopts the server's achievement list (an array of AchievementItem
    // objects); a sixth item is the revealed special achievement.
    void SetAchievementData(const Json& achievements);

    // Today's day of the year on the game's clock (the device's before the clock exists).
    int Today() const;

    // Saves the record held for T (UserData, DeviceData or AchievementData).
    template <class T>
    void Save(bool flush = true);

    template <class T>
    std::optional<T>& Held();
};

template <>
inline std::optional<UserData>& DataSelf::Held<UserData>() {
    return User;
}
template <>
inline std::optional<DeviceData>& DataSelf::Held<DeviceData>() {
    return Device;
}
template <>
inline std::optional<AchievementData>& DataSelf::Held<AchievementData>() {
    return Achievement;
}

}  // namespace Tamri
