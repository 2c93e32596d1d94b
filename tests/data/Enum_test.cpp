/*
 * Pins down the enum conversions, the name tables behind them and the scope given to each error
 * code. The mapping tests compare single pairs and, through ErrorOf, the exact message thrown for
 * a value without a mapping. The name tests run one generic check over a list of enum types, and
 * the scope test compares a hand-written table with the enum's own. Some mappings throw on an
 * unknown value and others fall back to a default, so the tests keep the two behaviours apart.
 */
#include "data/Enum.h"
#include "data/Error.h"
#include "data/Swipe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Tamri::Enum;
using Tamri::Error;

// Turns a thrown std::invalid_argument into its text so that a test can compare the message.
// Another exception type is not caught here and fails the calling test, and a call that returns
// normally gives "no error", which matches none of the expected messages.
template <class F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(EnumMapping, GroupTypesCountTheirOwnAchievement) {
    EXPECT_EQ(Enum::GetAchievementFromGroupType(GroupType::TeenBoy), AchievementName::TeenBoy);
    EXPECT_EQ(Enum::GetAchievementFromGroupType(GroupType::TeenGirl), AchievementName::TeenGirl);
    EXPECT_EQ(Enum::GetAchievementFromGroupType(GroupType::Couple), AchievementName::Couple);
    EXPECT_EQ(Enum::GetAchievementFromGroupType(GroupType::SmallFamily), AchievementName::SmallFamily);
    EXPECT_EQ(Enum::GetAchievementFromGroupType(GroupType::Family), AchievementName::Family);
    // 9 names no group type, so the message can only carry the number.
    EXPECT_EQ(ErrorOf([] { Enum::GetAchievementFromGroupType(static_cast<GroupType>(9)); }),
              "GroupType [9] is not recognize.");
}

TEST(EnumMapping, FoodsCountBySide) {
    for (auto food : {Enum::Food::NasiGoreng, Enum::Food::SatePadang, Enum::Food::SotoAyam}) {
        EXPECT_EQ(Enum::GetAchievementFromFood(food), AchievementName::IndonesianFood);
    }
    for (auto food : {Enum::Food::FriedChicken, Enum::Food::Hamburger, Enum::Food::Pizza}) {
        EXPECT_EQ(Enum::GetAchievementFromFood(food), AchievementName::WesternFood);
    }
}

TEST(EnumMapping, IconsOfRewardsAndBlueprints) {
    EXPECT_EQ(Enum::GetIconFromRewardType(RewardType::BlueprintFood), Enum::Icon::BlueprintFood);
    EXPECT_EQ(Enum::GetIconFromRewardType(RewardType::BlueprintLife), Enum::Icon::BlueprintLife);
    EXPECT_EQ(Enum::GetIconFromRewardType(RewardType::BlueprintPatientCustomer), Enum::Icon::BlueprintPatientCustomer);
    EXPECT_EQ(Enum::GetIconFromRewardType(RewardType::BlueprintLuckyDay), Enum::Icon::BlueprintLuckyDay);
    EXPECT_EQ(Enum::GetIconFromRewardType(RewardType::TamriCoin), Enum::Icon::TamriCoin);
    EXPECT_EQ(ErrorOf([] { Enum::GetIconFromRewardType(static_cast<RewardType>(7)); }),
              "Reward Type [7] is not recognize.");

    EXPECT_EQ(Enum::GetIconFromBlueprintType(BlueprintType::LuckyDay), Enum::Icon::BlueprintLuckyDay);
    EXPECT_EQ(Enum::GetIconFromBlueprintType(BlueprintType::PatientCustomer), Enum::Icon::BlueprintPatientCustomer);
    EXPECT_EQ(Enum::GetIconFromBlueprintType(BlueprintType::Food), Enum::Icon::BlueprintFood);
    EXPECT_EQ(Enum::GetIconFromBlueprintType(BlueprintType::Life), Enum::Icon::BlueprintLife);
    // Freeze is a real blueprint type without an icon, so this message shows its name, where the
    // reward type above, having none, shows 7.
    EXPECT_EQ(ErrorOf([] { Enum::GetIconFromBlueprintType(BlueprintType::Freeze); }),
              "Blueprint Type [Freeze] is not recognize.");
}

TEST(EnumMapping, RewardsToBlueprintsWithFreezeForTheRest) {
    EXPECT_EQ(Enum::RewardTypeToBlueprintType(RewardType::BlueprintFood), BlueprintType::Food);
    EXPECT_EQ(Enum::RewardTypeToBlueprintType(RewardType::BlueprintLife), BlueprintType::Life);
    EXPECT_EQ(Enum::RewardTypeToBlueprintType(RewardType::BlueprintPatientCustomer), BlueprintType::PatientCustomer);
    EXPECT_EQ(Enum::RewardTypeToBlueprintType(RewardType::BlueprintLuckyDay), BlueprintType::LuckyDay);
    // Freeze is the fallback here: a reward that is no blueprint, or a number that is no reward,
    // gives it without throwing.
    EXPECT_EQ(Enum::RewardTypeToBlueprintType(RewardType::TamriCoin), BlueprintType::Freeze);
    EXPECT_EQ(Enum::RewardTypeToBlueprintType(static_cast<RewardType>(-1)), BlueprintType::Freeze);
}

// Compares each entry with the ones after it, so n entries take n(n-1)/2 comparisons, for example
// 6 for 4 entries. Two enumerators sharing a value or a name would make lookups ambiguous. Parsing
// each name must then lead back to the value it was listed with.
template <class E>
void ExpectDistinctNamesAndValues() {
    const auto& entries = Tamri::EnumValues<E>();
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            EXPECT_NE(entries[i].first, entries[j].first) << entries[i].second;
            EXPECT_NE(entries[i].second, entries[j].second);
        }
        EXPECT_EQ(Tamri::EnumParse<E>(entries[i].second), entries[i].first);
    }
}

// The fold over the comma operator runs the check once per type, from left to right.
template <class... E>
void ExpectDistinctNamesAndValuesOf() {
    (ExpectDistinctNamesAndValues<E>(), ...);
}

TEST(EnumNames, EveryTableNamesEachValueOnce) {
    // An enum is covered only if it is listed here, so a new one with a name table has to be added
    // by hand.
    ExpectDistinctNamesAndValuesOf<GroupType, ItemType, BlueprintType, RewardType, AchievementName, AchievementType,
                                   AchievementRequirement, Swipe, Enum::Food, Enum::FoodDirection, Enum::Table,
                                   Enum::Obstacle, Enum::PowerUp, Enum::CostumeCategory, Enum::Interface,
                                   Enum::CameraPosition, Enum::TutorialStatus, Enum::SelectDirection, Enum::Icon,
                                   Enum::Scene, Enum::Font, Enum::Sound, Enum::AudioSource, Enum::TutorialTrigger,
                                   Error::Scope, Error::Type>();
}

TEST(EnumNames, NameOrNumberAndSwipeNames) {
    EXPECT_EQ(Tamri::EnumNameOrNumber(RewardType::TamriCoin), "TamriCoin");
    // 42 has no name in the table, so its decimal digits are returned.
    EXPECT_EQ(Tamri::EnumNameOrNumber(static_cast<RewardType>(42)), "42");
    EXPECT_EQ(Tamri::EnumName(Swipe::DownRight), "DownRight");
    EXPECT_EQ(Tamri::EnumParse<Swipe>("UpLeft"), Swipe::UpLeft);
}

TEST(ErrorScope, EveryCodeOfTheTableHasItsScope) {
    using S = Error::Scope;
    using T = Error::Type;
    struct Case {
        T type;
        S scope;
    };
    // Each row pairs an error type with the scope it must report, written out by hand so that the
    // expectation does not come from the code under test.
    const Case cases[] = {
        {T::NoError, S::Success},
        {T::Undefined, S::Unexpected},
        {T::WrongBodyData, S::Unexpected},
        {T::RequestTypeNotFound, S::Unexpected},
        {T::DatabaseError, S::Unexpected},
        {T::WrongHeaderData, S::Unexpected},
        {T::JSON, S::Unexpected},
        {T::UserNotExist, S::Expected},
        {T::UserAlreadyExist, S::Expected},
        {T::TransactionRequirementInsufficient, S::Expected},
        {T::TransactionIdNotValid, S::Unexpected},
        {T::InsufficientCoin, S::Expected},
        {T::AchievementAlreadyRedeem, S::Expected},
        {T::AchievementUnfinish, S::Expected},
        {T::CheatDetected, S::Expected},
        {T::ItemAlreadyPurchased, S::Expected},
        {T::UserDoesntHaveItem, S::Expected},
        {T::AchievementAlreadyReveal, S::Expected},
        {T::AuthError, S::AuthServer},
        {T::TokenExpired, S::Expected},
        {T::NoConnection, S::Connection},
        {T::RequestNotValid, S::Connection},
        {T::Unexpected, S::Unexpected},
    };
    // Ties the rows to the enum's table: a type added without a row here makes the sizes differ
    // and stops the test before the loop.
    ASSERT_EQ(std::size(cases), Tamri::EnumValues<T>().size());
    for (const auto& c : cases) {
        EXPECT_EQ(Error::GetScope(c.type), c.scope) << Tamri::EnumName(c.type);
        // The overload taking a plain integer must agree with the one taking the enum.
        EXPECT_EQ(Error::GetScope(static_cast<std::int32_t>(c.type)), c.scope) << Tamri::EnumName(c.type);
    }
}

TEST(ErrorScope, UnlistedCodesAreUnexpected) {
    // A plain integer need not match an enumerator, so negative, small and large codes all have to
    // end in a scope instead of an exception.
    for (int code : {-1, 1, 2000, 2004, 2500, 2509, 3000, 3003, 9000, 9003, 10000}) {
        EXPECT_EQ(Error::GetScope(code), Error::Scope::Unexpected) << code;
    }
}

}  // namespace
