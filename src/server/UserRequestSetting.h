#pragma once
// Builds a profile update that carries only the members a caller sets, each
// copied from the player's profile, so that "user.set_user_profile" changes
// on the server exactly what the caller meant to change.
#include "server/records/UserRequestData.h"

namespace Tamri {

class UserData;

class UserRequestSetting {
public:
    // The current player's profile (DataSelf.User), which must be held.
    UserRequestSetting();
    explicit UserRequestSetting(const UserData& user) : user_(user) {}

    UserRequestSetting& SetTutorialStatus();
    UserRequestSetting& SetLastPlaySeconds();
    UserRequestSetting& SetAlreadyRateUs();
    // The chosen power-up as the decimal text of its BlueprintType value.
    UserRequestSetting& SetPowerUp();
    UserRequestData Build() const { return data_; }

    // The device's whole profile for a server that has none yet: id,
    // tutorial status, last play, rating and power-up.
    static UserRequestData NewProfile(const UserData& user);

private:
    const UserData& user_;
    UserRequestData data_;
};

}  // namespace Tamri
