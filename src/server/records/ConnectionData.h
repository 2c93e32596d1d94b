#pragma once
// The envelope of a game-manager request: who asks, with which server token,
// for what, with which record. It travels encrypted; see RequestEncryptedData.
#include "server/records/RecordJson.h"

#include <optional>
#include <string>

namespace Tamri {

struct ConnectionData {
    std::string req_type;
    std::string user_id;
    std::string token;
    std::string game_id;
    std::optional<Json> data;  // the request record, absent for types without one

    template <class F>
    void Fields(F&& f) {
        f("req_type", req_type);
        f("user_id", user_id);
        f("token", token);
        f("game_id", game_id);
        f("data", data);
    }
};

}  // namespace Tamri
