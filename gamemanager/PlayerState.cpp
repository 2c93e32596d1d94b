/*
 * Builds a new player's state from the design tables, rolls its daily parts over by UTC day, and
 * looks up upgrades and achievements in it. Create leaves both day fields at -1, so the first
 * RollDay with a real day number clears the box count and draws achievements. Nothing here locks
 * or stores: callers work on a state they hold, and the pointers and references handed out lead
 * into that state.
 */
#include "PlayerState.h"

#include <algorithm>

namespace gamemanager {

std::int32_t UtcDay(std::int64_t ms) { return static_cast<std::int32_t>(ms / 86'400'000); }

PlayerState PlayerState::Create(const DesignTables& tables, const std::string& userId, std::int64_t nowMs) {
    PlayerState state;
    state.createdMs = nowMs;
    auto& p = state.profile;
    p.UserId = userId;
    p.PowerUp = BlueprintType::Freeze;
    for (const auto& row : tables.shop) {
        p.Storage[row.itemId] = {row.itemId, row.price == 0};
        // Of several free items of one type, the last in the table ends up worn, as each
        // overwrites the one before.
        if (row.price == 0) p.Inventory[row.itemType] = row.itemId;
    }
    for (const auto& row : tables.upgrades) {
        // A type's first row alone decides whether the player starts out owning it, so the order
        // of the table matters.
        if (p.Upgrade.count(row.type)) continue;
        Tamri::UpgradeData upgrade(row.type);
        upgrade.AlreadyObtain = row.price == 0;
        p.Upgrade[row.type] = upgrade;
    }
    return state;
}

void PlayerState::RollDay(const DesignTables& tables, std::int32_t today, std::mt19937_64& random) {
    if (rewardBoxDay != today) {
        rewardBoxDay = today;
        profile.RewardBoxCount = 0;
    }
    // The two days are kept apart, and a second call on the same day stops here with the drawn
    // achievements untouched.
    if (achievementDay == today) return;
    achievementDay = today;
    special.reset();
    daily.clear();
    // Achievements of a power-up the player cannot fire yet are left out.
    auto owns = [&](BlueprintType type) {
        auto it = profile.Upgrade.find(type);
        return it != profile.Upgrade.end() && it->second.AlreadyObtain;
    };
    std::vector<const AchievementRow*> candidates;
    for (const auto& row : tables.achievements) {
        if (row.type != AchievementType::Normal) continue;
        if (row.name == AchievementName::LuckyDay && !owns(BlueprintType::LuckyDay)) continue;
        if (row.name == AchievementName::PatientCustomer && !owns(BlueprintType::PatientCustomer)) continue;
        candidates.push_back(&row);
    }
    std::shuffle(candidates.begin(), candidates.end(), random);
    // The shuffle decides which candidates survive the cut: of 8, a random 5 stay; of 3, all stay.
    if (candidates.size() > 5) candidates.resize(5);
    for (const auto* row : candidates) {
        Tamri::AchievementItem item;
        item.Type = row->type;
        item.Name = row->name;
        item.Compare = row->compare;
        item.Amount = row->amount;
        item.RewardType = RewardType::TamriCoin;
        item.RewardAmount = row->reward;
        daily.push_back(item);
    }
}

Tamri::UpgradeData& PlayerState::Upgrade(BlueprintType type) {
    auto it = profile.Upgrade.find(type);
    // Asking for a missing kind adds it, so even a lookup through here can change the state.
    if (it == profile.Upgrade.end()) it = profile.Upgrade.emplace(type, Tamri::UpgradeData(type)).first;
    return it->second;
}

std::map<BlueprintType, std::int32_t> PlayerState::BlueprintStock() const {
    std::map<BlueprintType, std::int32_t> stock;
    for (const auto& [type, upgrade] : profile.Upgrade) stock[type] = upgrade.BlueprintAmount;
    return stock;
}

// The daily list is searched first, so it wins over a special achievement of the same name. The
// pointer must not be kept across RollDay, which empties both places.
Tamri::AchievementItem* PlayerState::FindActive(AchievementName name) {
    for (auto& item : daily) {
        if (item.Name == name) return &item;
    }
    if (special && special->Name == name) return &*special;
    return nullptr;
}

}  // namespace gamemanager
