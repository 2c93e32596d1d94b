#pragma once
// A profile update: only the members a caller sets are sent, so every member but the new
// profile's id is optional. PowerUp travels as the decimal text of its BlueprintType value.
#include <cstdint>
#include <optional>
#include <string>
#include "server/records/RequestData.h"

namespace Tamri {

struct UserRequestData : public RequestData {
    std::optional<std::string> UserId;  // only in the copy of a new profile
    std::optional<std::int32_t> TutorialStatus;
    std::optional<std::int64_t> LastPlaySeconds;  // Unix milliseconds
    std::optional<bool> IsAlreadyRate;
    std::optional<std::string> PowerUp;

    template <class F>
    void Fields(F&& f) {
        f("UserId", UserId);
        f("TutorialStatus", TutorialStatus);
        f("LastPlaySeconds", LastPlaySeconds);
        f("IsAlreadyRate", IsAlreadyRate);
        f("PowerUp", PowerUp);
    }
};

}  // namespace Tamri
