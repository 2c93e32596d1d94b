#pragma once
// Reads the body of an "api/v2/request" post into the envelope the game
// sealed: the outer JSON names the game and carries the cipher text, which
// opens under the server key into the inner JSON of request type, player,
// token and data. Everything in it comes from outside and is checked on the
// way; a body that cannot be read gets the protocol code that says why. It
// knows nothing of HTTP, so it can be driven by a fuzzer.
#include "server/records/RecordJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gamemanager {

// A decrypted envelope.
struct Envelope {
    std::string reqType;
    std::string userId;
    std::string token;
    std::optional<Tamri::Json> data;
};

struct DecodedRequest {
    std::int32_t code = 0;  // 0, or why the body was refused
    Envelope envelope;      // as far as it was read
};

DecodedRequest DecodeRequest(std::string_view body, std::string_view gameId, std::string_view serverKey);

}  // namespace gamemanager
