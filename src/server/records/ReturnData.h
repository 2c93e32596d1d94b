#pragma once
// The base of every answer record. Error is the answer's code (0 for
// success), which the request channel writes into every answer object.
#include <cstdint>

namespace Tamri {

struct ReturnData {
    std::int32_t Error = 0;

    template <class F>
    void Fields(F&& f) {
        f("Error", Error);
    }
};

}  // namespace Tamri
