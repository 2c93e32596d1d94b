// The protocol's records as they travel: member names and order, enumeration
// keys by name, unset members left out, answers read with defaults; the
// request cipher's text form and the Basic header.
#include "player/UserData.h"
#include "server/UserRequestSetting.h"
#include "server/records/BasicAuthorization.h"
#include "server/records/CalculateGameRequestData.h"
#include "server/records/ConnectionData.h"
#include "server/records/FormData.h"
#include "server/records/OpenRewardReturnData.h"
#include "server/records/RequestCipher.h"
#include "server/records/ResponseData.h"
#include "server/records/UserRequestData.h"
#include "server/records/UserReturnData.h"

#include <gtest/gtest.h>

#include <regex>

namespace Tamri {
namespace {

// Pins the exact text of the records exchanged with the server by comparing whole JSON strings, so
// a renamed, reordered or added member makes a test fail. Requests go through ToJson and
// CompactWithoutNulls, which drops members that were not set; answers come back through FromJson,
// which fills what is absent with defaults. The last tests cover the encryption of request text,
// by a round trip and by damaged input, and the Basic header.
TEST(Records, RequestsCarryOnlyTheMembersSet) {
    UserRequestData powerUp;
    powerUp.PowerUp = "4";
    EXPECT_EQ(CompactWithoutNulls(ToJson(powerUp)), R"({"PowerUp":"4"})");
    UserRequestData copy;
    copy.UserId = "a@b.c";
    copy.TutorialStatus = 1;
    // Larger than 32 bits can hold, so the member has to stay a 64-bit number to travel unchanged.
    copy.LastPlaySeconds = 1700000000000;
    // False is a value that was set and must be written; only members left unset are dropped.
    copy.IsAlreadyRate = false;
    copy.PowerUp = "0";
    EXPECT_EQ(
        CompactWithoutNulls(ToJson(copy)),
        R"({"UserId":"a@b.c","TutorialStatus":1,"LastPlaySeconds":1700000000000,"IsAlreadyRate":false,"PowerUp":"0"})");

    CalculateGameRequestData run;
    run.StageLevel = 3;
    run.Score = 420;
    // Map keys travel as names, here "Food", whereas the PowerUp member carries the enumeration's
    // number as text.
    run.BlueprintCount[BlueprintType::Food] = 2;
    run.AchievementCount[AchievementName::ThrowFood] = 1;
    EXPECT_EQ(CompactWithoutNulls(ToJson(run)),
              R"({"StageLevel":3,"Score":420,"BlueprintCount":{"Food":2},"AchievementCount":{"ThrowFood":1}})");
}

TEST(UserRequestSetting, CarriesOnlyWhatTheCallerSetsFromTheProfile) {
    UserData user;
    user.UserId = "a@b.c";
    user.TutorialStatus = 2;
    user.LastPlaySeconds = 1234;
    user.IsAlreadyRate = true;
    user.PowerUp = BlueprintType::Freeze;
    // Set on the profile but expected in none of the requests below, which shows that the coins
    // are not sent along.
    user.TamriCoin = 999;
    EXPECT_EQ(CompactWithoutNulls(ToJson(UserRequestSetting(user).SetPowerUp().Build())), R"({"PowerUp":"4"})");
    // The setters are called in the opposite order to the output: the order of the members comes
    // from the record, not from the calls.
    EXPECT_EQ(CompactWithoutNulls(ToJson(UserRequestSetting(user).SetAlreadyRateUs().SetTutorialStatus().Build())),
              R"({"TutorialStatus":2,"IsAlreadyRate":true})");
    EXPECT_EQ(CompactWithoutNulls(ToJson(UserRequestSetting::NewProfile(user))),
              R"({"UserId":"a@b.c","TutorialStatus":2,"LastPlaySeconds":1234,"IsAlreadyRate":true,"PowerUp":"4"})");
}

TEST(Records, TheEnvelopeAndTheFormKeepTheirOrder) {
    // Empty strings are still written, while the absent record leaves out the whole "data" member.
    ConnectionData withoutRecord{"utility.get_time", "", "", "plate_sprint", std::nullopt};
    EXPECT_EQ(CompactWithoutNulls(ToJson(withoutRecord)),
              R"({"req_type":"utility.get_time","user_id":"","token":"","game_id":"plate_sprint"})");
    ConnectionData withRecord{"transaction.buy_item", "a@b.c", "t", "plate_sprint", Json{{"ItemId", "HT02"}}};
    EXPECT_EQ(
        CompactWithoutNulls(ToJson(withRecord)),
        R"({"req_type":"transaction.buy_item","user_id":"a@b.c","token":"t","game_id":"plate_sprint","data":{"ItemId":"HT02"}})");
    EXPECT_EQ(CompactWithoutNulls(ToJson(FormData{"get_privacy", "Apk", "example.org"})),
              R"({"req_type":"get_privacy","name":"Apk","app_id":"example.org"})");
}

TEST(Records, AnswersReadWhatTheyHaveAndDefaultTheRest) {
    // "Extra" is a member the record does not know, and it must be ignored rather than make
    // reading fail. The number 1 becomes BlueprintLife, and the key "Life" is matched by name.
    const auto reward = FromJson<OpenRewardReturnData>(Json::parse(
        R"({"Error":0,"RewardType":1,"RewardAmount":2,"UserTamriCoin":30,"UserBlueprintCount":{"Life":5},"UserRewardBoxCount":4,"Extra":true})"));
    EXPECT_EQ(reward.RewardType, RewardType::BlueprintLife);
    EXPECT_EQ(reward.RewardAmount, 2);
    EXPECT_EQ(reward.UserTamriCoin, 30);
    EXPECT_EQ(reward.UserBlueprintCount, (std::map<BlueprintType, std::int32_t>{{BlueprintType::Life, 5}}));
    EXPECT_EQ(reward.UserRewardBoxCount, 4);
    // An answer with only an error code must still be readable: the maps stay empty and the
    // power-up falls back to Freeze.
    const auto bare = FromJson<UserReturnData>(Json{{"Error", 2001}});
    EXPECT_EQ(bare.Error, 2001);
    EXPECT_TRUE(bare.Storage.empty() && bare.Upgrade.empty() && bare.Inventory.empty());
    EXPECT_EQ(bare.PowerUp, BlueprintType::Freeze);
}

TEST(Records, EveryDecodedAnswerHoldsItsCode) {
    EXPECT_EQ(ResponseData(9001).data, (Json{{"Error", 9001}}));
    // A null record still yields an object with the code, and the message text does not go into
    // it. In the next line the code is added beside the record's own members.
    EXPECT_EQ(ResponseData(2502, "InsufficientCoin", Json()).data, (Json{{"Error", 2502}}));
    EXPECT_EQ(ResponseData(0, "OK", Json{{"token", "x"}}).data, (Json{{"token", "x"}, {"Error", 0}}));
}

TEST(RequestCipher, WritesLowercaseHexOfAFreshIvAndWholeBlocks) {
    const std::string key = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    // The lengths cover nothing at all, less than a block, exactly one block of 16 bytes, and text
    // with multi-byte characters.
    for (const std::string& plain : {std::string(), std::string("{}"), std::string(16, 'x'), std::string("Größe ☕")}) {
        const auto cipher = RequestCipher::EncryptAES(plain, key);
        ASSERT_TRUE(cipher);
        // A block of 16 bytes is 32 hex digits: one group for the IV, then at least one for the
        // text, so even the empty text must produce a block.
        EXPECT_TRUE(std::regex_match(*cipher, std::regex("[0-9a-f]{32}:([0-9a-f]{32})+"))) << *cipher;
        EXPECT_EQ(RequestCipher::DecryptAES(*cipher, key), plain);
        // The same text under the same key must differ on the second run, which fails if the IV is
        // ever fixed.
        EXPECT_NE(RequestCipher::EncryptAES(plain, key), cipher);
    }
    const auto cipher = *RequestCipher::EncryptAES("secret", key);
    std::string otherKey = key;
    otherKey.back() = '0';
    // Three ways to be malformed: no separator, digits that are not hex, and a last block one byte
    // short because two hex digits were cut off.
    for (const std::string& bad : {std::string("no colon"), std::string("zz:zz"), cipher.substr(0, cipher.size() - 2)})
        EXPECT_FALSE(RequestCipher::DecryptAES(bad, key)) << bad;
    const auto wrong = RequestCipher::DecryptAES(cipher, otherKey);
    // A wrong key may be refused or may decrypt to other bytes, so both outcomes are accepted and
    // only the original text is not.
    EXPECT_TRUE(!wrong || *wrong != "secret");
    // Three digits are no key of the 64 used above, and the result is an empty optional rather
    // than an exception.
    EXPECT_FALSE(RequestCipher::EncryptAES("x", "abc"));
}

TEST(BasicAuthorization, IsTheBase64OfTheLatin1Pair) {
    EXPECT_EQ(BasicAuthorization("Aladdin", "open sesame"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    // "é" is one ISO-8859-1 byte (0xE9), not its two UTF-8 bytes.
    EXPECT_EQ(BasicAuthorization("\xC3\xA9", "p"), "Basic 6Tpw");
}

}  // namespace
}  // namespace Tamri
