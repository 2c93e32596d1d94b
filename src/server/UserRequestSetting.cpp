/*
 * Gathers chosen members of a player's profile into one request record. Each setter copies its
 * member at the moment it is called and returns the builder, so calls chain and Build closes the
 * chain with a copy of the record.
 */
#include "server/UserRequestSetting.h"

#include "player/DataSelf.h"
#include "player/UserData.h"

#include <stdexcept>
#include <string>

namespace Tamri {
namespace {

const UserData& CurrentUser() {
    const auto& user = DataSelf::Instance()->User;
    if (!user) throw std::logic_error("UserRequestSetting needs the player's profile, and none is held yet");
    return *user;
}

}  // namespace

// Only a reference is kept, so the profile must outlive the builder.
UserRequestSetting::UserRequestSetting() : user_(CurrentUser()) {}

UserRequestSetting& UserRequestSetting::SetTutorialStatus() {
    data_.TutorialStatus = user_.TutorialStatus;
    return *this;
}

UserRequestSetting& UserRequestSetting::SetLastPlaySeconds() {
    data_.LastPlaySeconds = user_.LastPlaySeconds;
    return *this;
}

UserRequestSetting& UserRequestSetting::SetAlreadyRateUs() {
    data_.IsAlreadyRate = user_.IsAlreadyRate;
    return *this;
}

UserRequestSetting& UserRequestSetting::SetPowerUp() {
    // The enumeration travels as text: a value of 3 is sent as "3".
    data_.PowerUp = std::to_string(static_cast<std::int32_t>(user_.PowerUp));
    return *this;
}

UserRequestData UserRequestSetting::NewProfile(const UserData& user) {
    UserRequestData data =
        UserRequestSetting(user).SetTutorialStatus().SetLastPlaySeconds().SetAlreadyRateUs().SetPowerUp().Build();
    // No setter copies the id, so it is added after Build.
    data.UserId = user.UserId;
    return data;
}

}  // namespace Tamri
