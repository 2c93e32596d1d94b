#pragma once
// The server's clock: the game's clock follows timestamp (Unix milliseconds); date_time is the
// same moment as ISO 8601 text, for people reading the answer.
#include <cstdint>
#include <string>
#include "server/records/ReturnData.h"

namespace Tamri {

struct TimeReturnData : public ReturnData {
    std::int64_t timestamp = 0;
    std::string date_time;

    template <class F>
    void Fields(F&& f) {
        ReturnData::Fields(f);
        f("timestamp", timestamp);
        f("date_time", date_time);
    }
};

}  // namespace Tamri
