// The records' JSON form: what the server and the stored entries read and
// write, the normal reading's refusals and the lenient reading of an older
// layout.
#include "server/records/RecordJson.h"
#include "server/records/ItemData.h"
#include "server/records/NoConnectionChannel.h"
#include "server/records/UpgradeData.h"

#include <gtest/gtest.h>

namespace Tamri {
namespace {

// Every kind of field a record can hold.
struct Sample {
    // Opens the text of a reading error, as in "Holder.Storage: ..."; a record without this member
    // is called "record" there.
    static constexpr std::string_view kTypeName = "Sample";
    // Count, Volume, Name and Numbers start from values other than zero or empty, so a test can
    // tell a member left alone from one that was read.
    std::int32_t Count = 7;
    std::int64_t Big = 0;
    float Volume = 1;
    bool On = false;
    std::string Name = "x";
    std::optional<bool> Answer;
    DateTime When = kZeroDateTime;
    std::vector<std::int32_t> Numbers{1, 2};

    // One list serves both reading and writing: f receives each member's JSON name and a reference
    // to it, and the order of these calls is the order of the members in the output.
    template <class F>
    void Fields(F&& f) {
        f("Count", Count);
        f("Big", Big);
        f("Volume", Volume);
        f("On", On);
        f("Name", Name);
        f("Answer", Answer);
        f("When", When);
        f("Numbers", Numbers);
    }
};

// Covers what Sample lacks: enumerations as value, map key and list element, and records nested
// inside maps.
struct Holder {
    static constexpr std::string_view kTypeName = "Holder";
    BlueprintType Kind = BlueprintType::Freeze;
    std::map<BlueprintType, UpgradeData> Upgrade;
    nlohmann::ordered_map<std::string, ItemData> Storage;
    std::vector<AchievementName> Done;

    template <class F>
    void Fields(F&& f) {
        f("Kind", Kind);
        f("Upgrade", Upgrade);
        f("Storage", Storage);
        f("Done", Done);
    }
};

// An answer record: the base's fields come first, and it gives no name of its own.
struct Answer {
    std::int32_t Error = 0;
    template <class F>
    void Fields(F&& f) {
        f("Error", Error);
    }
};
struct CoinAnswer : Answer {
    std::int32_t UserTamriCoin = 0;
    template <class F>
    void Fields(F&& f) {
        // The qualified name is needed, since this Fields hides the base's and a plain call would
        // call itself. f is passed on as an lvalue and stays usable for the next call.
        Answer::Fields(f);
        f("UserTamriCoin", UserTamriCoin);
    }
};

TEST(RecordJson, DerivedRecordsListTheirBaseFirst) {
    // The input has UserTamriCoin first, so Error leading the output below can only come from the
    // order in Fields.
    CoinAnswer answer = FromJson<CoinAnswer>(Json::parse(R"({"UserTamriCoin":40,"Error":2502})"));
    EXPECT_EQ(answer.Error, 2502);
    EXPECT_EQ(ToJson(answer).dump(), R"({"Error":2502,"UserTamriCoin":40})");
    // Nulls are dropped inside nested objects too: b loses c and keeps d.
    EXPECT_EQ(CompactWithoutNulls(Json::parse(R"({"a":null,"b":{"c":null,"d":1}})")), R"({"b":{"d":1}})");
    try {
        FromJson<CoinAnswer>(Json::parse(R"({"Error":"x"})"));
        // Reached only when nothing was thrown, which would otherwise pass unnoticed.
        FAIL();
    } catch (const RecordJsonError& e) {
        EXPECT_STREQ(e.what(), "record.Error: expected a whole number in range, not \"x\"");
    }
}

// Compares the dumped text, which also pins member order and number forms. An enumeration is
// written as its number when it is a value, Life as 3 and Combo as 9, but by name when it is a map
// key, as with Food.
TEST(RecordJson, WritesMembersInFieldOrderWithTheProtocolsForms) {
    EXPECT_EQ(ToJson(ItemData("SN01", true)).dump(), R"({"ItemId":"SN01","IsPurchased":true})");
    UpgradeData life(BlueprintType::Life);
    life.BlueprintAmount = 3;
    EXPECT_EQ(ToJson(life).dump(), R"({"Type":3,"Level":1,"BlueprintAmount":3,"AlreadyObtain":false})");

    Holder holder;
    holder.Upgrade[BlueprintType::Food] = UpgradeData(BlueprintType::Food);
    holder.Storage["SN01"] = ItemData("SN01", false);
    holder.Done = {AchievementName::Combo};
    EXPECT_EQ(ToJson(holder).dump(),
              R"({"Kind":4,"Upgrade":{"Food":{"Type":2,"Level":1,"BlueprintAmount":0,"AlreadyObtain":false}},)"
              R"("Storage":{"SN01":{"ItemId":"SN01","IsPurchased":false}},"Done":[9]})");

    Sample sample;
    sample.When = DateTimeFromUnixMilliseconds(1798223400123);
    EXPECT_EQ(ToJson(sample).dump(), R"({"Count":7,"Big":0,"Volume":1.0,"On":false,"Name":"x","Answer":null,)"
                                     R"("When":"2026-12-25T18:30:00.123Z","Numbers":[1,2]})");
    EXPECT_EQ(ToJson(sample, true).count("Answer"), 0u);  // request records leave nulls out
    // The zero date is the first day of year 1, not of 1970, and whole seconds are written without
    // a fraction.
    EXPECT_EQ(ToJson(Sample{}).at("When"), "0001-01-01T00:00:00Z");
}

TEST(RecordJson, ReadsBackWhatItWrites) {
    Holder holder;
    holder.Kind = BlueprintType::PatientCustomer;
    holder.Upgrade[BlueprintType::Life] = UpgradeData(BlueprintType::Life);
    holder.Upgrade[BlueprintType::Life].Level = 4;
    holder.Storage["SI02"] = ItemData("SI02", true);
    // HT01 sorts before SI02 but is added after it, so a sorting map would put it first and fail
    // the check on begin().
    holder.Storage["HT01"] = ItemData("HT01", false);
    holder.Done = {AchievementName::Family, AchievementName::Customers};
    // Going through text changes the number kinds the reader meets: nlohmann parses a non-negative
    // whole number as unsigned, even where a signed one was written.
    const Holder back = FromJson<Holder>(Json::parse(ToJson(holder).dump()));
    EXPECT_EQ(back.Kind, holder.Kind);
    EXPECT_EQ(back.Upgrade, holder.Upgrade);
    EXPECT_EQ(back.Storage, holder.Storage);
    EXPECT_EQ(back.Storage.begin()->first, "SI02");  // insertion order kept
    EXPECT_EQ(back.Done, holder.Done);

    Sample sample;
    sample.Answer = true;
    // Five milliseconds before 1970 is 23:59:59.995 on the last day of 1969, so the split into
    // seconds and milliseconds has to round down rather than towards zero.
    sample.When = DateTimeFromUnixMilliseconds(-5);
    const Sample read = FromJson<Sample>(ToJson(sample));
    EXPECT_EQ(read.Answer, std::optional<bool>(true));
    EXPECT_EQ(read.When, sample.When);
}

TEST(RecordJson, NormalReadingKeepsDefaultsIgnoresExtrasAndReplacesCollections) {
    const Sample sample = FromJson<Sample>(Json::parse(R"({"Unknown":1,"Numbers":[],"Count":3,"Name":null})"));
    EXPECT_EQ(sample.Count, 3);
    EXPECT_TRUE(sample.Numbers.empty());  // not the default {1, 2} plus nothing
    EXPECT_EQ(sample.Name, "x");          // null reads as absent
    EXPECT_EQ(sample.Volume, 1.0f);
    // Enumerations are read by number or by name; map keys by name or number.
    const Holder holder = FromJson<Holder>(Json::parse(R"({"Kind":"LuckyDay","Upgrade":{"3":{"Type":3}},"Done":[1]})"));
    EXPECT_EQ(holder.Kind, BlueprintType::LuckyDay);
    // The entry gave only Type, so Level keeps the 1 a new UpgradeData starts with.
    EXPECT_EQ(holder.Upgrade.at(BlueprintType::Life).Level, 1);
}

TEST(RecordJson, NormalReadingRefusesWrongKindsAndNamesTheMember) {
    // Each text breaks one rule. For Count these are a string, a fraction and 4294967296, which is
    // 2 to the power of 32 and would wrap to 0 in 32 bits. The last text is an array where a
    // record belongs.
    const char* bad[] = {
        R"({"Count":"3"})",    R"({"Count":3.5})", R"({"Count":4294967296})", R"({"On":1})",
        R"({"Volume":"1"})",   R"({"Name":5})",    R"({"When":"yesterday"})", R"({"Numbers":{}})",
        R"({"Answer":"yes"})", R"([1])",
    };
    for (const char* text : bad) EXPECT_THROW(FromJson<Sample>(Json::parse(text)), RecordJsonError) << text;
    // An unknown number or name is refused as a value, a map key or a list element, and so is a
    // map entry that is not an object.
    const char* badHolder[] = {R"({"Kind":9})", R"({"Kind":"Cake"})", R"({"Upgrade":{"Cake":{}}})",
                               R"({"Storage":{"a":5}})", R"({"Done":[99]})"};
    for (const char* text : badHolder) EXPECT_THROW(FromJson<Holder>(Json::parse(text)), RecordJsonError) << text;
    try {
        FromJson<Holder>(Json::parse(R"({"Storage":{"SN01":{"IsPurchased":"yes"}}})"));
        FAIL();
    } catch (const RecordJsonError& e) {
        // Messages nest: the outer record and member come first, then the inner record's own
        // message. The map key SN01 is not part of it.
        EXPECT_STREQ(e.what(), "Holder.Storage: ItemData.IsPurchased: expected true or false, not \"yes\"");
    }
}

// Strings and numbers are converted into each other here, where the normal reading throws. Big is
// rounded, 2.6 to 3, and the time's offset is taken off, so 03:04:05 at +01:00 becomes 02:04:05
// UTC.
TEST(RecordJson, LenientReadingConvertsPlainValuesOfAnOlderLayout) {
    const Sample sample = FromJsonLenient<Sample>(Json::parse(
        R"({"Count":"12","Big":2.6,"Volume":"0.5","On":1,"Name":42,"Answer":"true","When":"2026-01-02T03:04:05+01:00","Numbers":["4",5.0]})"));
    EXPECT_EQ(sample.Count, 12);
    EXPECT_EQ(sample.Big, 3);
    EXPECT_EQ(sample.Volume, 0.5f);
    EXPECT_TRUE(sample.On);
    EXPECT_EQ(sample.Name, "42");
    EXPECT_EQ(sample.Answer, std::optional<bool>(true));
    EXPECT_EQ(FormatIso8601(sample.When), "2026-01-02T02:04:05Z");
    EXPECT_EQ(sample.Numbers, (std::vector<std::int32_t>{4, 5}));
}

// This reading is stricter about names than the normal one: a member the record does not list is
// an error instead of being ignored.
TEST(RecordJson, LenientReadingRefusesUnknownNamesAndStructuredMembers) {
    const char* bad[] = {R"({"Gone":1})", R"({"Count":"many"})", R"({"Numbers":3})", R"({"When":5})"};
    for (const char* text : bad) EXPECT_THROW(FromJsonLenient<Sample>(Json::parse(text)), RecordJsonError) << text;
    // The member's type decides here, not its value: Kind 4 is what the writer puts for Freeze,
    // and empty collections are refused as well. Sample's Numbers, a list of plain numbers, is
    // accepted.
    const char* badHolder[] = {R"({"Kind":4})", R"({"Upgrade":{}})", R"({"Storage":{}})", R"({"Done":[]})"};
    for (const char* text : badHolder)
        EXPECT_THROW(FromJsonLenient<Holder>(Json::parse(text)), RecordJsonError) << text;
}

TEST(DateTime, ParsesIso8601FormsAndRefusesOthers) {
    EXPECT_EQ(ParseIso8601("0001-01-01T00:00:00"), kZeroDateTime);
    // The fraction is read by place, so .5 is 500 milliseconds and not 5.
    EXPECT_EQ(ParseIso8601("1970-01-01T00:00:01.5Z"), DateTimeFromUnixMilliseconds(1500));
    EXPECT_EQ(ParseIso8601("1970-01-01T07:00:00+07:00"), DateTimeFromUnixMilliseconds(0));
    // A space may stand in for the T, a missing zone is read as UTC, and digits beyond the
    // milliseconds are accepted but lost.
    EXPECT_EQ(ParseIso8601("1970-01-01 00:00:00.1234567"), DateTimeFromUnixMilliseconds(123));
    // In order: empty text, a day February does not have, a date without a time, hour 24, text
    // after the zone, and an offset without two-digit hours and minutes.
    for (const char* text : {"", "2026-02-30T00:00:00", "2026-12-25", "2026-12-25T24:00:00", "2026-12-25T10:00:00Zjunk",
                             "2026-12-25T10:00:00+5"}) {
        EXPECT_FALSE(ParseIso8601(text)) << text;
    }
}

TEST(NoConnectionChannel, AnswersEveryFrontPostWithTheNoConnectionCode) {
    NoConnectionChannel channel;
    // The check inside the callback would pass if it were never called, so the calls are counted
    // too. Reading the count right after the posts also requires the answer to come within Post.
    int answered = 0;
    channel.Post("transaction.buy_item", ToJson(ItemData("SN01", false)), [&](const Json& answer) {
        ++answered;
        EXPECT_EQ(answer.at("Error"), 9001);
    });
    channel.Post("user.set_user_profile", Json::object(), nullptr);  // a back post: nobody to tell
    EXPECT_EQ(answered, 1);
}

}  // namespace
}  // namespace Tamri
