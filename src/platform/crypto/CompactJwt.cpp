/*
 * Signs and verifies compact JWTs with HMAC-SHA256 on top of an unpadded Base64url codec. Signing
 * joins the encoded header and payload, computes the MAC over that text and appends it; verifying
 * splits the token at its dots and checks the signature before it decodes the header or the
 * payload.
 */
#include "platform/crypto/CompactJwt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace platform::crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

int DigitOf(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest.data(), &length);
    // The result is the raw 32-byte digest, not hex. It may contain zero bytes, so the length is
    // passed explicitly.
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Differing lengths return at once, so the length itself is not hidden; only the contents are
    // compared in constant time.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char byte : bytes) {
        // Old bits drift upwards and fall off the top; the mask below picks out just the six
        // wanted, so the buffer needs no clearing.
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 0x3F];
        }
    }
    // Fills the last digit with zero bits: after the byte 0x4D, 'T' is written and two bits
    // remain, which become 'Q'. No '=' follows.
    if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 0x3F];
    return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    // Unpadded form only: a length of 1 modulo 4 cannot come from any bytes.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int digit = DigitOf(c);
        if (digit < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(digit);
        bits += 6;
        // At most six bits are left over from earlier digits, so one more digit completes one byte
        // at most and no loop is needed.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

std::string SignCompactJwt(std::string_view payloadJson, std::string_view key) {
    std::string signingInput = Base64UrlEncode(kHeader) + "." + Base64UrlEncode(payloadJson);
    const std::string signature = HmacSha256(key, signingInput);
    return signingInput + "." + Base64UrlEncode(signature);
}

std::optional<std::string> VerifyCompactJwt(std::string_view token, std::string_view key) {
    const auto first = token.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = token.find('.', first + 1);
    // Exactly two dots are allowed, which makes three parts.
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
    // The MAC covers the encoded text just as received, so nothing is decoded and encoded again
    // before the comparison.
    const std::string_view signingInput = token.substr(0, second);
    const auto signature = Base64UrlDecode(token.substr(second + 1));
    if (!signature || !ConstantTimeEquals(*signature, HmacSha256(key, signingInput))) return std::nullopt;
    // The header is trusted only after the signature: a token that names
    // another algorithm ("none" among them) is refused, never reinterpreted.
    const auto header = Base64UrlDecode(token.substr(0, first));
    if (!header) return std::nullopt;
    // Blanks are dropped so that a header written as "alg": "HS256" by another encoder matches the
    // search below as well.
    const std::string compact = [&] {
        std::string s;
        for (char c : *header)
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') s += c;
        return s;
    }();
    if (compact.find(R"("alg":"HS256")") == std::string::npos) return std::nullopt;
    // This too yields nothing if the payload is not valid Base64url. The decoded text is not
    // parsed, so the caller must handle malformed JSON.
    return Base64UrlDecode(token.substr(first + 1, second - first - 1));
}

}  // namespace platform::crypto
