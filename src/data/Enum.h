/*
 * Defines the game's enumerations with fixed numbers, the mappings between them, and one name
 * table per nested enumeration. The tables specialise EnumNameTable, which is how the generic
 * helpers turn a value into its name, parse a name, or walk the listed values. An enumerator and
 * its table entry therefore belong together: one left out of its table still compiles, but
 * EnumName throws for it, parsing cannot find it, and EnumValues skips it. The mappings are static
 * and stateless, and only they carry a value from one enumeration to another.
 */
#pragma once
// The game's own enumerations. Their values are stored on the device and their
// names form asset addresses and animation names: never renumber or rename.
#include "data/DesignEnums.h"
#include "data/EnumNames.h"

#include <cstdint>

namespace Tamri {

// Serves as a scope rather than an object: it has no data members, and the enumerations nested
// here are written as Enum::Food, Enum::Icon and so on. The nested types are scoped enums on a
// fixed 32-bit integer, so neither a number nor a value of another enumeration converts to them
// without a cast.
struct Enum {
    // A new dish counts as WesternFood in GetAchievementFromFood until it is also added to
    // Const::NationalFood.
    enum class Food : std::int32_t {
        NasiGoreng = 0,
        SatePadang = 1,
        SotoAyam = 2,
        FriedChicken = 3,
        Hamburger = 4,
        Pizza = 5
    };
    // Left is 0 here but 1 in SelectDirection, so a cast between the two would turn Right into
    // Left.
    enum class FoodDirection : std::int32_t { Left = 0, Right = 1 };
    enum class Table : std::int32_t { Small = 0, Big = 1 };
    enum class Obstacle : std::int32_t { Granma = 0, Granpa = 1, Child = 2, Punk = 3 };
    enum class PowerUp : std::int32_t { FreezeObstacle = 0, LuckyDay = 1, PatientCustomer = 2 };
    enum class CostumeCategory : std::int32_t { Hat = 0, Dress = 1, Shoes = 2 };
    enum class Interface : std::int32_t {
        Empty = 0,
        MainMenu = 1,
        Restaurant = 2,
        Shop = 3,
        Upgrade = 4,
        Achievement = 5
    };
    // Shares names with Interface but not its numbering: Restaurant is 1 here and 2 there, while
    // Upgrade happens to be 4 in both. Convert by case, never by casting.
    enum class CameraPosition : std::int32_t {
        MainMenu = 0,
        Restaurant = 1,
        ShopFirstPerson = 2,
        ShopIsometric = 3,
        Upgrade = 4
    };
    // The numbers do not follow progress: Done is 1, yet Intro, Upgrade and Shop come after it.
    // Compare for equality; a test such as "at least Done" would also accept Intro.
    enum class TutorialStatus : std::int32_t { NotYet = 0, Done = 1, Intro = 2, Upgrade = 3, Shop = 4 };
    // Starts at 1, so a zero-initialised value is none of the four directions and IsDefined gives
    // false for it.
    enum class SelectDirection : std::int32_t { Left = 1, Right = 2, Up = 3, Down = 4 };
    // The blueprint and coin names match those of RewardType, but the mappings below go case by
    // case, so the numbers of the two need not agree.
    enum class Icon : std::int32_t {
        TamriCoin = 0,
        BlueprintFood = 1,
        BlueprintLife = 2,
        BlueprintPatientCustomer = 3,
        BlueprintLuckyDay = 4
    };
    enum class Scene : std::int32_t { Splash = 0, Game = 1 };
    enum class Font : std::int32_t { Calibri = 0, Arial = 1, RifficFree = 2 };
    // Adding a sound takes three steps: the enumerator, its entry in the name table, and a channel
    // for it in AudioTypeData. GameInitData walks the name table when it loads and reports any
    // listed sound that no channel entry holds.
    enum class Sound : std::int32_t {
        MainBGM = 0,
        ClickButton = 1,
        CloseButton = 2,
        BalloonFoodSpawn = 3,
        ChildLaughing = 4,
        Combo = 5,
        Crash = 6,
        CustomerAngry = 7,
        CustomerNotWantFood = 8,
        CustomerFinishEating = 9,
        FoodPlate = 10,
        FreezingField = 11,
        GranpaWalk = 12,
        LuckyDay = 13,
        PatientCustomer = 14,
        PlayerSkate = 15,
        PunkLaughing = 16,
        ShinyBlueprint = 17,
        SlipUp = 18,
        StandSpawnFood = 19,
        ThrowFood = 20,
        ThrowObject = 21
    };
    // The channel a sound is routed to; GameInitData::GetAudioType looks it up from the design
    // data.
    enum class AudioSource : std::int32_t { OneShot = 0, SFX = 1, BGM = 2 };
    // Values are tutorial step numbers: a trigger advances the script only at its own step.
    enum class TutorialTrigger : std::int32_t {
        // GameInitData splits step numbers by 1000 into section and step, so 2006 is step 6 of
        // section 2. The values have gaps, for example 2012 and 2016, so walk them with EnumValues
        // instead of counting up from the first.
        PlayerMoveAuto = 2006,
        PlayerMoveDown = 2007,
        PlayerMoveLeft = 2008,
        PlayerMoveUp = 2009,
        PlayerMoveRight = 2010,
        PlayerCrash = 2011,
        TakePlateTeenBoy = 2013,
        StopToServeTeenBoy = 2014,
        ServeTeenBoy = 2015,
        StopToTakePlateCouple = 2018,
        TakePlateCouple = 2020,
        MoveAfterTakePlateCouple = 2021,
        MoveLeftCouple = 2022,
        StopToServeCouple = 2023,
        ServeCouple1 = 2024,
        ServeCouple2 = 2025,
        ObstacleMoveIn = 2030,
        FreezeObstacle = 2035,
        StopAfterFreezeObstacle = 2036,
        StopToThrowFood = 2037,
        ThrowFood = 2038
    };

    // Mappings between the enumerations. A value without a mapping is an error
    // (std::invalid_argument) whose message names the value, unless noted.
    static AchievementName GetAchievementFromGroupType(GroupType type);
    // National dishes count IndonesianFood, every other dish WesternFood.
    static AchievementName GetAchievementFromFood(Food food);
    // Takes coins as well as blueprints. Going through RewardTypeToBlueprintType instead would
    // turn TamriCoin into Freeze, which has no icon.
    static Icon GetIconFromRewardType(RewardType type);
    // Freeze has no blueprint picture: an error like any unmapped value.
    static Icon GetIconFromBlueprintType(BlueprintType type);
    // Coins and unknown values give Freeze, which no reward pays out.
    static BlueprintType RewardTypeToBlueprintType(RewardType type);
};

// The specialisations stand after the struct because they must be declared at namespace scope, and
// each has to be seen before the first use of a name helper with its type, since the NamedEnum
// concept looks for Entries.
template <>
struct EnumNameTable<Enum::Food> {
    // The array size is written by hand. Too small a number does not compile, but too large a one
    // does: the spare entries become value 0 with an empty name, and EnumValues would hand them
    // out as if they were real.
    static constexpr std::array<std::pair<Enum::Food, std::string_view>, 6> Entries{
        {{Enum::Food::NasiGoreng, "NasiGoreng"},
         {Enum::Food::SatePadang, "SatePadang"},
         {Enum::Food::SotoAyam, "SotoAyam"},
         {Enum::Food::FriedChicken, "FriedChicken"},
         {Enum::Food::Hamburger, "Hamburger"},
         {Enum::Food::Pizza, "Pizza"}}};
};

template <>
struct EnumNameTable<Enum::FoodDirection> {
    static constexpr std::array<std::pair<Enum::FoodDirection, std::string_view>, 2> Entries{
        {{Enum::FoodDirection::Left, "Left"}, {Enum::FoodDirection::Right, "Right"}}};
};

template <>
struct EnumNameTable<Enum::Table> {
    static constexpr std::array<std::pair<Enum::Table, std::string_view>, 2> Entries{
        {{Enum::Table::Small, "Small"}, {Enum::Table::Big, "Big"}}};
};

template <>
struct EnumNameTable<Enum::Obstacle> {
    static constexpr std::array<std::pair<Enum::Obstacle, std::string_view>, 4> Entries{
        {{Enum::Obstacle::Granma, "Granma"},
         {Enum::Obstacle::Granpa, "Granpa"},
         {Enum::Obstacle::Child, "Child"},
         {Enum::Obstacle::Punk, "Punk"}}};
};

template <>
struct EnumNameTable<Enum::PowerUp> {
    // Entries are matched by value, so their order does not affect lookups; it only sets the order
    // in which EnumValues walks them.
    static constexpr std::array<std::pair<Enum::PowerUp, std::string_view>, 3> Entries{
        {{Enum::PowerUp::FreezeObstacle, "FreezeObstacle"},
         {Enum::PowerUp::LuckyDay, "LuckyDay"},
         {Enum::PowerUp::PatientCustomer, "PatientCustomer"}}};
};

template <>
struct EnumNameTable<Enum::CostumeCategory> {
    static constexpr std::array<std::pair<Enum::CostumeCategory, std::string_view>, 3> Entries{
        {{Enum::CostumeCategory::Hat, "Hat"},
         {Enum::CostumeCategory::Dress, "Dress"},
         {Enum::CostumeCategory::Shoes, "Shoes"}}};
};

template <>
struct EnumNameTable<Enum::Interface> {
    static constexpr std::array<std::pair<Enum::Interface, std::string_view>, 6> Entries{
        {{Enum::Interface::Empty, "Empty"},
         {Enum::Interface::MainMenu, "MainMenu"},
         {Enum::Interface::Restaurant, "Restaurant"},
         {Enum::Interface::Shop, "Shop"},
         {Enum::Interface::Upgrade, "Upgrade"},
         {Enum::Interface::Achievement, "Achievement"}}};
};

template <>
struct EnumNameTable<Enum::CameraPosition> {
    static constexpr std::array<std::pair<Enum::CameraPosition, std::string_view>, 5> Entries{
        {{Enum::CameraPosition::MainMenu, "MainMenu"},
         {Enum::CameraPosition::Restaurant, "Restaurant"},
         {Enum::CameraPosition::ShopFirstPerson, "ShopFirstPerson"},
         {Enum::CameraPosition::ShopIsometric, "ShopIsometric"},
         {Enum::CameraPosition::Upgrade, "Upgrade"}}};
};

template <>
struct EnumNameTable<Enum::TutorialStatus> {
    // The same text may appear in several tables because a parse searches only the table of its
    // own type: "Upgrade" gives 3 here, but 4 for Interface and CameraPosition.
    static constexpr std::array<std::pair<Enum::TutorialStatus, std::string_view>, 5> Entries{
        {{Enum::TutorialStatus::NotYet, "NotYet"},
         {Enum::TutorialStatus::Done, "Done"},
         {Enum::TutorialStatus::Intro, "Intro"},
         {Enum::TutorialStatus::Upgrade, "Upgrade"},
         {Enum::TutorialStatus::Shop, "Shop"}}};
};

template <>
struct EnumNameTable<Enum::SelectDirection> {
    // No entry stands for 0, so an oversized array would be worse here than elsewhere: its spare
    // entry would make the undefined value 0 count as defined.
    static constexpr std::array<std::pair<Enum::SelectDirection, std::string_view>, 4> Entries{
        {{Enum::SelectDirection::Left, "Left"},
         {Enum::SelectDirection::Right, "Right"},
         {Enum::SelectDirection::Up, "Up"},
         {Enum::SelectDirection::Down, "Down"}}};
};

template <>
struct EnumNameTable<Enum::Icon> {
    static constexpr std::array<std::pair<Enum::Icon, std::string_view>, 5> Entries{
        {{Enum::Icon::TamriCoin, "TamriCoin"},
         {Enum::Icon::BlueprintFood, "BlueprintFood"},
         {Enum::Icon::BlueprintLife, "BlueprintLife"},
         {Enum::Icon::BlueprintPatientCustomer, "BlueprintPatientCustomer"},
         {Enum::Icon::BlueprintLuckyDay, "BlueprintLuckyDay"}}};
};

template <>
struct EnumNameTable<Enum::Scene> {
    static constexpr std::array<std::pair<Enum::Scene, std::string_view>, 2> Entries{
        {{Enum::Scene::Splash, "Splash"}, {Enum::Scene::Game, "Game"}}};
};

template <>
struct EnumNameTable<Enum::Font> {
    static constexpr std::array<std::pair<Enum::Font, std::string_view>, 3> Entries{
        {{Enum::Font::Calibri, "Calibri"}, {Enum::Font::Arial, "Arial"}, {Enum::Font::RifficFree, "RifficFree"}}};
};

template <>
struct EnumNameTable<Enum::Sound> {
    // Also the checklist for audio routing: a sound missing from it would pass the load check
    // unnoticed, and GetAudioType would throw only when that sound is asked for.
    static constexpr std::array<std::pair<Enum::Sound, std::string_view>, 22> Entries{
        {{Enum::Sound::MainBGM, "MainBGM"},
         {Enum::Sound::ClickButton, "ClickButton"},
         {Enum::Sound::CloseButton, "CloseButton"},
         {Enum::Sound::BalloonFoodSpawn, "BalloonFoodSpawn"},
         {Enum::Sound::ChildLaughing, "ChildLaughing"},
         {Enum::Sound::Combo, "Combo"},
         {Enum::Sound::Crash, "Crash"},
         {Enum::Sound::CustomerAngry, "CustomerAngry"},
         {Enum::Sound::CustomerNotWantFood, "CustomerNotWantFood"},
         {Enum::Sound::CustomerFinishEating, "CustomerFinishEating"},
         {Enum::Sound::FoodPlate, "FoodPlate"},
         {Enum::Sound::FreezingField, "FreezingField"},
         {Enum::Sound::GranpaWalk, "GranpaWalk"},
         {Enum::Sound::LuckyDay, "LuckyDay"},
         {Enum::Sound::PatientCustomer, "PatientCustomer"},
         {Enum::Sound::PlayerSkate, "PlayerSkate"},
         {Enum::Sound::PunkLaughing, "PunkLaughing"},
         {Enum::Sound::ShinyBlueprint, "ShinyBlueprint"},
         {Enum::Sound::SlipUp, "SlipUp"},
         {Enum::Sound::StandSpawnFood, "StandSpawnFood"},
         {Enum::Sound::ThrowFood, "ThrowFood"},
         {Enum::Sound::ThrowObject, "ThrowObject"}}};
};

template <>
struct EnumNameTable<Enum::AudioSource> {
    // The design data gives channels by these names, so changing the spelling here breaks the
    // reading of AudioTypeData.
    static constexpr std::array<std::pair<Enum::AudioSource, std::string_view>, 3> Entries{
        {{Enum::AudioSource::OneShot, "OneShot"}, {Enum::AudioSource::SFX, "SFX"}, {Enum::AudioSource::BGM, "BGM"}}};
};

template <>
struct EnumNameTable<Enum::TutorialTrigger> {
    using T = Enum::TutorialTrigger;
    // Steps without a trigger have no entry, so IsDefined is false for a cast of 2012, and
    // EnumNameOrNumber writes it as 2012.
    static constexpr std::array<std::pair<T, std::string_view>, 21> Entries{{
        {T::PlayerMoveAuto, "PlayerMoveAuto"},
        {T::PlayerMoveDown, "PlayerMoveDown"},
        {T::PlayerMoveLeft, "PlayerMoveLeft"},
        {T::PlayerMoveUp, "PlayerMoveUp"},
        {T::PlayerMoveRight, "PlayerMoveRight"},
        {T::PlayerCrash, "PlayerCrash"},
        {T::TakePlateTeenBoy, "TakePlateTeenBoy"},
        {T::StopToServeTeenBoy, "StopToServeTeenBoy"},
        {T::ServeTeenBoy, "ServeTeenBoy"},
        {T::StopToTakePlateCouple, "StopToTakePlateCouple"},
        {T::TakePlateCouple, "TakePlateCouple"},
        {T::MoveAfterTakePlateCouple, "MoveAfterTakePlateCouple"},
        {T::MoveLeftCouple, "MoveLeftCouple"},
        {T::StopToServeCouple, "StopToServeCouple"},
        {T::ServeCouple1, "ServeCouple1"},
        {T::ServeCouple2, "ServeCouple2"},
        {T::ObstacleMoveIn, "ObstacleMoveIn"},
        {T::FreezeObstacle, "FreezeObstacle"},
        {T::StopAfterFreezeObstacle, "StopAfterFreezeObstacle"},
        {T::StopToThrowFood, "StopToThrowFood"},
        {T::ThrowFood, "ThrowFood"}}};
};

}  // namespace Tamri
