#pragma once
// The token of a sign-in or a refresh: the Play Games ID token for "auth.login", the stored
// server token for "auth.refresh_token". Never logged.
#include <string>
#include "server/records/RequestData.h"

namespace Tamri {

struct TokenRequestData : public RequestData {
    std::string token;

    template <class F>
    void Fields(F&& f) {
        f("token", token);
    }
};

}  // namespace Tamri
