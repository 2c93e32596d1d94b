#pragma once
// A game-manager request on the wire: the game id in clear, the envelope as
// request cipher text.
#include <string>

namespace Tamri {

struct RequestEncryptedData {
    std::string game_id;
    std::string data;

    template <class F>
    void Fields(F&& f) {
        f("game_id", game_id);
        f("data", data);
    }
};

}  // namespace Tamri
