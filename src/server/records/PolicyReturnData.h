#pragma once
// The privacy policy from the content server.
#include <string>
#include "server/records/ReturnData.h"

namespace Tamri {

struct PolicyReturnData : public ReturnData {
    std::string name;
    std::string content;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("name", name);
        f("content", content);
    }
};

}  // namespace Tamri
