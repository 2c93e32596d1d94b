#pragma once
// A new server token, from a sign-in or a refresh.
#include <string>
#include "server/records/ReturnData.h"

namespace Tamri {

struct TokenReturnData : public ReturnData {
    std::string token;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("token", token);
    }
};

}  // namespace Tamri
