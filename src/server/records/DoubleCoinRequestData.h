#pragma once
// Asks for a confirmed run's coins once more, by the id the server gave the run.
#include <cstdint>
#include "server/records/RequestData.h"

namespace Tamri {

struct DoubleCoinRequestData : public RequestData {
    std::int32_t TransactionId = 0;

    template <class F>
    void Fields(F&& f) {
        f("TransactionId", TransactionId);
    }
};

}  // namespace Tamri
