#include "RequestDecoder.h"

#include "data/Error.h"
#include "server/records/RequestCipher.h"
#include "server/records/UntrustedJson.h"

namespace gamemanager {
namespace {

using Tamri::Error;
using Tamri::Json;

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }

// Text fields of the envelope; anything else there is the body's fault.
std::optional<std::string> TextMember(const Json& object, const char* name, bool required) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return required ? std::nullopt : std::optional<std::string>("");
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

DecodedRequest DecodeRequest(std::string_view body, std::string_view gameId, std::string_view serverKey) {
    DecodedRequest decoded;
    auto refuse = [&](Error::Type type) {
        decoded.code = Code(type);
        return decoded;
    };
    const auto read = Tamri::UntrustedJson::Parse(body);
    if (read.outcome == Tamri::UntrustedJson::Outcome::NotJson) return refuse(Error::Type::JSON);
    const Json& outer = read.value;
    if (!outer.is_object()) return refuse(Error::Type::WrongBodyData);
    const auto game = TextMember(outer, "game_id", true);
    const auto cipher = TextMember(outer, "data", true);
    if (!game || !cipher || *game != gameId) return refuse(Error::Type::WrongBodyData);
    const auto plain = Tamri::RequestCipher::DecryptAES(*cipher, serverKey);
    // The cipher carries no check of its own: a text that does not open and one
    // that opens to noise get the same answer, or the answers would tell a
    // prober, byte by byte, what a captured request holds (a padding oracle).
    if (!plain) return refuse(Error::Type::WrongBodyData);
    const auto readInner = Tamri::UntrustedJson::Parse(*plain);
    if (readInner.outcome == Tamri::UntrustedJson::Outcome::NotJson) return refuse(Error::Type::WrongBodyData);
    const Json& inner = readInner.value;
    if (!inner.is_object()) return refuse(Error::Type::WrongBodyData);
    const auto type = TextMember(inner, "req_type", true);
    const auto user = TextMember(inner, "user_id", false);
    const auto token = TextMember(inner, "token", false);
    const auto innerGame = TextMember(inner, "game_id", false);
    if (!type || !user || !token || !innerGame || (!innerGame->empty() && *innerGame != gameId))
        return refuse(Error::Type::WrongBodyData);
    decoded.envelope = {*type, *user, *token, std::nullopt};
    if (auto data = inner.find("data"); data != inner.end() && !data->is_null()) {
        if (!data->is_object()) return refuse(Error::Type::WrongBodyData);
        decoded.envelope.data = *data;
    }
    return decoded;
}

}  // namespace gamemanager
