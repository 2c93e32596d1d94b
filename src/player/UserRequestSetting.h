#pragma once
// Builds a profile update that carries only the members a caller sets, each
// copied from the current profile, so the server changes nothing else.
#include "player/UserData.h"
#include "server/records/UserRequestData.h"

#include <string>

namespace Tamri {

class UserRequestSetting {
public:
    // Copies from the current profile (DataSelf.User).
    UserRequestSetting();
    explicit UserRequestSetting(const UserData& user) : user_(user) {}

    UserRequestSetting& SetTutorialStatus() {
        data_.TutorialStatus = user_.TutorialStatus;
        return *this;
    }
    UserRequestSetting& SetLastPlaySeconds() {
        data_.LastPlaySeconds = user_.LastPlaySeconds;
        return *this;
    }
    UserRequestSetting& SetAlreadyRateUs() {
        data_.IsAlreadyRate = user_.IsAlreadyRate;
        return *this;
    }
    UserRequestSetting& SetPowerUp() {
        data_.PowerUp = std::to_string(static_cast<std::int32_t>(user_.PowerUp));
        return *this;
    }
    UserRequestData Build() const { return data_; }

private:
    const UserData& user_;
    UserRequestData data_;
};

}  // namespace Tamri
