// Base64 and hexadecimal: the RFC 4648 vectors, and the strict reading that
// turns a damaged stored text into "nothing" instead of garbage bytes.
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

using namespace platform::crypto;

namespace {

TEST(Base64, MatchesRfc4648BothWays) {
    // Three bytes make four characters. One byte left over ends in two equals signs, as in Zg==,
    // and two left over end in one, as in Zm8=.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(ToBytes(plain)), encoded);
        // Decode can answer nothing, which never equals a value, so the first row also proves that
        // an empty text decodes to empty bytes and not to a refusal.
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain)) << encoded;
    }
    const Bytes all = SecureRandom::Generate(1000);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RefusesWhatNoEncoderWrites) {
    // Covers missing or misplaced padding, line breaks and blanks, and the URL alphabet's hyphen.
    // Zh== and Zm9= look well formed, but the bits their padding leaves unused are not zero, so an
    // encoder would have written Zg== and Zm8=.
    for (const char* text :
         {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\nYmFy", "Zm9v YmFy", "Zm-v", "Zh==", "Zm9=", "=Zm9"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(Hex, WritesLowerCaseAndReadsBothCases) {
    EXPECT_EQ(Hex::Encode({0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
    EXPECT_EQ(Hex::Decode("000FA0ff"), (Bytes{0x00, 0x0f, 0xa0, 0xff}));
    EXPECT_EQ(Hex::Decode(""), Bytes());
    // Refused are odd lengths, a letter past f, blanks and a 0x prefix.
    for (const char* text : {"0", "abc", "0g", " 00", "0x00"}) EXPECT_FALSE(Hex::Decode(text)) << text;
}

TEST(SecureRandom, DrawsTheCountAskedForAndNeverTheSameTwice) {
    EXPECT_TRUE(SecureRandom::Generate(0).empty());
    const Bytes first = SecureRandom::Generate(32);
    const Bytes second = SecureRandom::Generate(32);
    EXPECT_EQ(first.size(), 32u);
    // Two equal draws of 32 random bytes have a chance of one in 2^256, so equality means a broken
    // source.
    EXPECT_NE(first, second);
}

}  // namespace
