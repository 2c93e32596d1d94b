/*
 * Defines the enumerations for customer groups, shop items, blueprints, rewards and achievements,
 * and pairs them with their names. Each enumeration has an EnumNameTable specialisation, which
 * lets DesignReader accept a name or a number in an asset. The names also become parts of asset
 * addresses in DataStatic. A new value therefore needs a table entry and a larger array size along
 * with it.
 */
#pragma once
// Design enumerations shared by the design tables, the profile and the server.
// Values are stored on the device and exchanged with the server: never renumber.
#include "data/EnumNames.h"

#include <cstdint>

// Keys the rows of StaticGroup. CheckGroupRows requires a type to keep a row at every level after
// its first.
enum class GroupType : std::int32_t { TeenBoy = 0, TeenGirl = 1, Couple = 2, SmallFamily = 3, Family = 4 };
enum class ItemType : std::int32_t {
    Hat = 0, Dress = 1, Shoes = 2, StandNational = 3, StandInternational = 4, Table = 5, Floor = 6, Wall = 7
};
enum class BlueprintType : std::int32_t { LuckyDay = 0, PatientCustomer = 1, Food = 2, Life = 3, Freeze = 4 };
// The numbers do not match BlueprintType: the food blueprint is 0 here and 2 there, so converting
// between them needs a mapping, not a cast. Freeze has no reward of its own.
enum class RewardType : std::int32_t {
    BlueprintFood = 0, BlueprintLife = 1, BlueprintPatientCustomer = 2, BlueprintLuckyDay = 3, TamriCoin = 4
};
// Some names repeat those of GroupType and BlueprintType under other numbers: TeenBoy is 1 here
// and 0 in GroupType, so a cast would pick the wrong entry.
enum class AchievementName : std::int32_t {
    Customers = 0, TeenBoy = 1, TeenGirl = 2, Couple = 3, SmallFamily = 4, Family = 5, ThrowFood = 6,
    WesternFood = 7, IndonesianFood = 8, Combo = 9, DoubleReward = 10, Freeze = 11, LuckyDay = 12,
    PatientCustomer = 13, SpecialCombo = 14, SpecialScore = 15
};
enum class AchievementType : std::int32_t { Normal = 0, Special = 1 };
// LuckyDay and PatientCustomer are one higher than in BlueprintType, because None takes 0.
enum class AchievementRequirement : std::int32_t { None = 0, LuckyDay = 1, PatientCustomer = 2 };

namespace Tamri {

// The enumerations are global, but a specialisation must be declared in a namespace enclosing its
// template, hence Tamri here.
template <>
struct EnumNameTable<GroupType> {
    // The array size has to equal the number of pairs: more pairs do not compile, while too few
    // leave trailing pairs of value 0 and an empty name.
    static constexpr std::array<std::pair<GroupType, std::string_view>, 5> Entries{{
        {GroupType::TeenBoy, "TeenBoy"}, {GroupType::TeenGirl, "TeenGirl"}, {GroupType::Couple, "Couple"},
        {GroupType::SmallFamily, "SmallFamily"}, {GroupType::Family, "Family"}}};
};

template <>
struct EnumNameTable<ItemType> {
    static constexpr std::array<std::pair<ItemType, std::string_view>, 8> Entries{{
        {ItemType::Hat, "Hat"}, {ItemType::Dress, "Dress"}, {ItemType::Shoes, "Shoes"},
        {ItemType::StandNational, "StandNational"}, {ItemType::StandInternational, "StandInternational"},
        {ItemType::Table, "Table"}, {ItemType::Floor, "Floor"}, {ItemType::Wall, "Wall"}}};
};

// DataStatic puts these names into picture addresses, such as "Upgrade_Freeze", so a changed name
// needs the assets renamed too.
template <>
struct EnumNameTable<BlueprintType> {
    static constexpr std::array<std::pair<BlueprintType, std::string_view>, 5> Entries{{
        {BlueprintType::LuckyDay, "LuckyDay"}, {BlueprintType::PatientCustomer, "PatientCustomer"},
        {BlueprintType::Food, "Food"}, {BlueprintType::Life, "Life"}, {BlueprintType::Freeze, "Freeze"}}};
};

template <>
struct EnumNameTable<RewardType> {
    static constexpr std::array<std::pair<RewardType, std::string_view>, 5> Entries{{
        {RewardType::BlueprintFood, "BlueprintFood"}, {RewardType::BlueprintLife, "BlueprintLife"},
        {RewardType::BlueprintPatientCustomer, "BlueprintPatientCustomer"},
        {RewardType::BlueprintLuckyDay, "BlueprintLuckyDay"}, {RewardType::TamriCoin, "TamriCoin"}}};
};

// Also the source of the achievement picture addresses: Combo is looked for as
// "Achievement_Combo".
template <>
struct EnumNameTable<AchievementName> {
    static constexpr std::array<std::pair<AchievementName, std::string_view>, 16> Entries{{
        {AchievementName::Customers, "Customers"}, {AchievementName::TeenBoy, "TeenBoy"},
        {AchievementName::TeenGirl, "TeenGirl"}, {AchievementName::Couple, "Couple"},
        {AchievementName::SmallFamily, "SmallFamily"}, {AchievementName::Family, "Family"},
        {AchievementName::ThrowFood, "ThrowFood"}, {AchievementName::WesternFood, "WesternFood"},
        {AchievementName::IndonesianFood, "IndonesianFood"}, {AchievementName::Combo, "Combo"},
        {AchievementName::DoubleReward, "DoubleReward"}, {AchievementName::Freeze, "Freeze"},
        {AchievementName::LuckyDay, "LuckyDay"}, {AchievementName::PatientCustomer, "PatientCustomer"},
        {AchievementName::SpecialCombo, "SpecialCombo"}, {AchievementName::SpecialScore, "SpecialScore"}}};
};

template <>
struct EnumNameTable<AchievementType> {
    static constexpr std::array<std::pair<AchievementType, std::string_view>, 2> Entries{{
        {AchievementType::Normal, "Normal"}, {AchievementType::Special, "Special"}}};
};

// None is listed as well, so an asset can state it by name.
template <>
struct EnumNameTable<AchievementRequirement> {
    static constexpr std::array<std::pair<AchievementRequirement, std::string_view>, 3> Entries{{
        {AchievementRequirement::None, "None"}, {AchievementRequirement::LuckyDay, "LuckyDay"},
        {AchievementRequirement::PatientCustomer, "PatientCustomer"}}};
};

}  // namespace Tamri
