// PBKDF2-HMAC-SHA1 against the vectors of RFC 6070 (all but the one of 16
// million iterations, which proves nothing the others do not).
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Hex.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::crypto;
using namespace std::string_literals;

namespace {

struct Rfc6070 {
    std::string password;
    std::string salt;
    int iterations;
    // Counted in bytes, not hexadecimal digits. SHA-1 gives 20 bytes at a time, so 25 needs a
    // second block and 16 cuts the first one short.
    std::size_t length;
    const char* key;
};

TEST(Pbkdf2, MatchesRfc6070) {
    // The s suffix on the last row keeps the zero byte inside the text: "pass\0word"s has 9
    // characters, while a plain literal turned into a string would stop after 4.
    const Rfc6070 vectors[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(Hex::Encode(Pbkdf2::HmacSha1(v.password, ToBytes(v.salt), v.iterations, v.length)), v.key);
    }
}

TEST(Pbkdf2, RefusesANonPositiveIterationCount) {
    // Zero is the closest value below the valid count of 1 used in the first vector.
    EXPECT_THROW(Pbkdf2::HmacSha1("password", ToBytes("salt"), 0, 32), CryptoError);
}

}  // namespace
