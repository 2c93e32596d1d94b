#pragma once
// A game-manager answer on the wire: the code and message in clear, the
// answer object as request cipher text (empty when there is none).
#include <cstdint>
#include <string>

namespace Tamri {

struct ResponseEncryptedData {
    std::int32_t error = 0;
    std::string message;
    std::string data;

    template <class F>
    void Fields(F&& f) {
        f("error", error);
        f("message", message);
        f("data", data);
    }
};

}  // namespace Tamri
