/*
 * Translates between the game's enumerations with plain switches and one list lookup, keeping no
 * state, so calls may come in any order. Three of the mappings treat a value they have no case for
 * as an error and end in the shared NotRecognized helper, while the food and reward-to-blueprint
 * mappings have an answer for whatever they are given.
 */
#include "data/Enum.h"

#include "data/Const.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Tamri {
namespace {

// Being noreturn, it lets the callers end after their switch without a return value.
template <NamedEnum E>
[[noreturn]] void NotRecognized(std::string_view pattern, E value) {
    // A value missing from its name table is written as its number, so a bad cast of 99 puts 99 in
    // the message instead of failing while the message is built.
    throw std::invalid_argument(platform::Format(pattern, EnumNameOrNumber(value)));
}

}  // namespace

AchievementName Enum::GetAchievementFromGroupType(GroupType type) {
    // Without a default label, a compiler with switch warnings on can point out a newly added
    // enumerator; at run time such a value drops through to the throw.
    switch (type) {
        case GroupType::TeenBoy: return AchievementName::TeenBoy;
        case GroupType::TeenGirl: return AchievementName::TeenGirl;
        case GroupType::Couple: return AchievementName::Couple;
        case GroupType::SmallFamily: return AchievementName::SmallFamily;
        case GroupType::Family: return AchievementName::Family;
    }
    NotRecognized("GroupType [{0}] is not recognize.", type);
}

AchievementName Enum::GetAchievementFromFood(Food food) {
    const bool national = std::ranges::find(Const::NationalFood, food) != Const::NationalFood.end();
    return national ? AchievementName::IndonesianFood : AchievementName::WesternFood;
}

Enum::Icon Enum::GetIconFromRewardType(RewardType type) {
    switch (type) {
        case RewardType::BlueprintFood: return Icon::BlueprintFood;
        case RewardType::BlueprintLife: return Icon::BlueprintLife;
        case RewardType::BlueprintPatientCustomer: return Icon::BlueprintPatientCustomer;
        case RewardType::BlueprintLuckyDay: return Icon::BlueprintLuckyDay;
        case RewardType::TamriCoin: return Icon::TamriCoin;
    }
    NotRecognized("Reward Type [{0}] is not recognize.", type);
}

Enum::Icon Enum::GetIconFromBlueprintType(BlueprintType type) {
    switch (type) {
        case BlueprintType::LuckyDay: return Icon::BlueprintLuckyDay;
        case BlueprintType::PatientCustomer: return Icon::BlueprintPatientCustomer;
        case BlueprintType::Food: return Icon::BlueprintFood;
        case BlueprintType::Life: return Icon::BlueprintLife;
        case BlueprintType::Freeze: break;
    }
    NotRecognized("Blueprint Type [{0}] is not recognize.", type);
}

BlueprintType Enum::RewardTypeToBlueprintType(RewardType type) {
    switch (type) {
        case RewardType::BlueprintFood: return BlueprintType::Food;
        case RewardType::BlueprintLife: return BlueprintType::Life;
        case RewardType::BlueprintPatientCustomer: return BlueprintType::PatientCustomer;
        case RewardType::BlueprintLuckyDay: return BlueprintType::LuckyDay;
        // Listed so that the switch names the coin case; it shares the Freeze result with values
        // outside the enumeration.
        case RewardType::TamriCoin: break;
    }
    return BlueprintType::Freeze;
}

}  // namespace Tamri
