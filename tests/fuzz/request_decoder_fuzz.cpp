// The game-manager's request decoder on bodies from nowhere. The first byte
// picks the layer: 0 sends the rest as the whole body (outer JSON, the
// cipher text's form, the cipher), anything else seals the rest under the
// server key first, so that the inner JSON is reached as often as the outer.
#include "RequestDecoder.h"
#include "server/records/RequestCipher.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
constexpr const char* kKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string body = rest;
    if (data[0] != 0) {
        const Tamri::Json outer = {{"game_id", "plate_sprint"},
                                   {"data", Tamri::RequestCipher::EncryptAES(rest, kKey).value_or("")}};
        body = outer.dump();
    }
    const auto decoded = gamemanager::DecodeRequest(body, "plate_sprint", kKey);
    // What it let through must be safe to print and to hand on.
    if (decoded.code == 0 && decoded.envelope.data) (void)decoded.envelope.data->dump();
    return 0;
}
