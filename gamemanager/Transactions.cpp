// The requests that move coins, blueprints, items and achievements. Each runs
// inside the transaction GameManager::WithPlayer opened, so a refusal leaves
// the player's document untouched and two copies of one request see each
// other's outcome.
#include "GameManager.h"

#include "data/Error.h"
#include "server/records/AchievementReturnData.h"
#include "server/records/BuyUpgradeRequestData.h"
#include "server/records/CalculateGameRequestData.h"
#include "server/records/CalculateGameReturnData.h"
#include "server/records/ClaimAchievementRequestData.h"
#include "server/records/DoubleCoinRequestData.h"
#include "server/records/ItemRequestData.h"
#include "server/records/OpenRewardReturnData.h"
#include "server/records/RevealAchievementReturnData.h"
#include "server/records/UserInventoryReturnData.h"
#include "server/records/UserTamriCoinReturnData.h"
#include "server/records/UserUpgradeReturnData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gamemanager {

using Tamri::Error;
using Tamri::Json;

namespace {

constexpr std::int32_t Code(Error::Type type) { return static_cast<std::int32_t>(type); }
// Being noreturn, it lets the code after a refused null or missing value use that value without
// another test.
[[noreturn]] void Refuse(Error::Type type) { throw Refusal{Code(type)}; }

// Any standard exception from reading the body becomes WrongBodyData, so a malformed request ends
// as a refusal like the others.
template <class T>
T Parse(const Json& data) {
    try {
        return Tamri::FromJson<T>(data);
    } catch (const std::exception&) {
        Refuse(Error::Type::WrongBodyData);
    }
}

// Balances stay within the 32-bit field the game reads.
std::int32_t AddClamped(std::int32_t balance, std::int64_t change) {
    // The sum is taken in 64 bits so it cannot wrap before it is clamped: 2,147,483,600 + 100
    // gives 2,147,483,647, and 50 - 80 gives 0.
    const std::int64_t sum = std::int64_t{balance} + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Nothing is returned for coins, which is how Pay tells the two kinds of reward apart. A new
// blueprint reward needs its own case here, or Pay would credit it as coins.
std::optional<BlueprintType> BlueprintOf(RewardType type) {
    switch (type) {
        case RewardType::BlueprintFood:
            return BlueprintType::Food;
        case RewardType::BlueprintLife:
            return BlueprintType::Life;
        case RewardType::BlueprintPatientCustomer:
            return BlueprintType::PatientCustomer;
        case RewardType::BlueprintLuckyDay:
            return BlueprintType::LuckyDay;
        case RewardType::TamriCoin:
            return std::nullopt;
    }
    return std::nullopt;
}

// Shared by achievement claims and reward boxes, so both credit rewards under the same clamping.
void Pay(PlayerState& state, RewardType type, std::int32_t amount) {
    if (const auto kind = BlueprintOf(type)) {
        auto& upgrade = state.Upgrade(*kind);
        upgrade.BlueprintAmount = AddClamped(upgrade.BlueprintAmount, amount);
    } else {
        state.profile.TamriCoin = AddClamped(state.profile.TamriCoin, amount);
    }
}

Json AchievementList(const std::vector<Tamri::AchievementItem>& items) {
    Tamri::AchievementReturnData answer;
    answer.Achievement = items;
    return Tamri::ToJson(answer);
}

}  // namespace

Json GameManager::GetAchievement(StorageTransaction&, Player& player, const Json&) {
    auto& state = Existing(player);
    // A copy, so that appending the special achievement does not add it to the stored daily list.
    auto items = state.daily;
    if (state.special) items.push_back(*state.special);
    return AchievementList(items);
}

Json GameManager::RevealSpecialAchievement(StorageTransaction&, Player& player, const Json&) {
    auto& state = Existing(player);
    // One special achievement at a time: while one is set, even completed or claimed, another is
    // refused.
    if (state.special) Refuse(Error::Type::AchievementAlreadyReveal);
    std::vector<const AchievementRow*> rows;
    for (const auto& row : tables_.achievements) {
        if (row.type == AchievementType::Special) rows.push_back(&row);
    }
    if (rows.empty()) Refuse(Error::Type::Undefined);
    // The drawn number is used directly as an index, so Draw must give 0 to one less than its
    // argument. The empty table was refused above for the same reason.
    const auto& row = *rows[static_cast<std::size_t>(Draw(static_cast<std::int32_t>(rows.size())))];
    static constexpr RewardType kinds[] = {RewardType::BlueprintFood, RewardType::BlueprintLife,
                                           RewardType::BlueprintPatientCustomer, RewardType::BlueprintLuckyDay};
    Tamri::AchievementItem item;
    item.Type = AchievementType::Special;
    item.Name = row.name;
    item.Compare = row.compare;
    item.Amount = row.amount;
    // The argument must equal the number of entries in kinds. The reward kind is drawn separately
    // from the row, which supplies only the amount.
    item.RewardType = kinds[Draw(4)];
    // A table reward of 0 or less still pays 1 blueprint.
    item.RewardAmount = std::max(1, row.reward);
    state.special = item;
    Tamri::RevealAchievementReturnData answer;
    answer.Achievement.push_back(item);
    for (const auto& daily : state.daily) answer.Achievement.push_back(daily);
    return Tamri::ToJson(answer);
}

Json GameManager::ChangeInventory(StorageTransaction&, Player& player, const Json& data) {
    const auto request = Parse<Tamri::ItemRequestData>(data);
    auto& profile = Existing(player).profile;
    const ShopRow* row = tables_.FindShopRow(request.ItemId);
    auto owned = profile.Storage.find(request.ItemId);
    // The lookup uses find, so asking for an item the player lacks adds no empty entry to Storage.
    // The end test must come before owned is dereferenced.
    if (!row || owned == profile.Storage.end() || !owned->second.IsPurchased) Refuse(Error::Type::UserDoesntHaveItem);
    // Inventory has one place per item type, so the new item replaces the one worn there before.
    profile.Inventory[row->itemType] = row->itemId;
    Tamri::UserInventoryReturnData answer;
    answer.UserInventory = profile.Inventory;
    return Tamri::ToJson(answer);
}

Json GameManager::CalculateGame(StorageTransaction& tx, Player& player, const Json& data) {
    const auto run = Parse<Tamri::CalculateGameRequestData>(data);
    auto& state = Existing(player);
    // A run can have lasted no longer than the time since the previous accepted run, or since the
    // player was created if that is later. Created at 1,000,000 ms, last run at 1,060,000 and now
    // 1,150,000 gives 90 seconds. A clock that went backwards gives 0, not a negative time.
    const std::int64_t since = std::max(state.createdMs, state.lastRunMs);
    const double seconds = static_cast<double>(std::max<std::int64_t>(0, player.nowMs - since)) / 1000.0;
    // The judgement comes before any change to the state, and everything credited below relies on
    // it having passed.
    if (!judge_.IsPossible(run, seconds)) Refuse(Error::Type::CheatDetected);

    auto& profile = state.profile;
    Tamri::CalculateGameReturnData answer;
    answer.Score = run.Score;
    // Fractions of a coin are dropped: a score of 1234 with a multiplier of 0.1 earns 123. This
    // amount, before the balance is clamped, is also what the run row records and DoubleCoin later
    // pays.
    answer.TamriCoin = static_cast<std::int32_t>(std::floor(run.Score * tables_.coinMultiplier));
    profile.TamriCoin = AddClamped(profile.TamriCoin, answer.TamriCoin);
    profile.HighScore = std::max<std::int64_t>(profile.HighScore, run.Score);
    for (const auto& [type, count] : run.BlueprintCount) {
        auto& upgrade = state.Upgrade(type);
        upgrade.BlueprintAmount = AddClamped(upgrade.BlueprintAmount, count);
        answer.BlueprintCount[type] = count;
    }
    for (const auto& [name, count] : run.AchievementCount) {
        auto* item = state.FindActive(name);
        // Counts for achievements the player does not have are skipped without an error, and a
        // completed one keeps its progress.
        if (!item || item->IsCompleted) continue;
        // Progress stops at the goal: with Amount 10, Progress 8 and a count of 5, the sum 13 is
        // stored as 10 and the achievement completes.
        item->Progress =
            static_cast<std::int32_t>(std::min<std::int64_t>(item->Amount, std::int64_t{item->Progress} + count));
        item->IsCompleted = item->Progress >= item->Amount;
    }
    // The next run is timed from here, so the same stretch of time cannot justify two runs.
    state.lastRunMs = player.nowMs;
    const std::int64_t id = tx.InsertRun(player.userId, answer.TamriCoin, player.nowMs);
    // The store counts ids in 64 bits but the answer carries 32. Refusing throws, so the
    // transaction rolls back and the coins credited above go with it, rather than a cut-off id
    // naming another run.
    if (id > std::numeric_limits<std::int32_t>::max()) Refuse(Error::Type::DatabaseError);
    answer.TransactionId = static_cast<std::int32_t>(id);
    answer.UserTamriCoin = profile.TamriCoin;
    answer.UserHighScore = profile.HighScore;
    answer.UserBlueprintCount = state.BlueprintStock();
    return Tamri::ToJson(answer);
}

Json GameManager::DoubleCoin(StorageTransaction& tx, Player& player, const Json& data) {
    const auto request = Parse<Tamri::DoubleCoinRequestData>(data);
    auto& profile = Existing(player).profile;
    const auto run = tx.LoadRun(request.TransactionId);
    // Another player's run, or one already doubled, is no valid id for this player.
    if (!run || run->userId != player.userId || run->doubled) Refuse(Error::Type::TransactionIdNotValid);
    // Marking comes before paying: the store throws if the run was doubled meanwhile, and the
    // coins are then never added.
    tx.MarkRunDoubled(run->id);
    // The amount comes from the stored run; the request supplies only the id.
    profile.TamriCoin = AddClamped(profile.TamriCoin, run->coins);
    Tamri::UserTamriCoinReturnData answer;
    answer.AddedCoin = run->coins;
    answer.UserTamriCoin = profile.TamriCoin;
    return Tamri::ToJson(answer);
}

Json GameManager::ClaimAchievement(StorageTransaction&, Player& player, const Json& data) {
    const auto request = Parse<Tamri::ClaimAchievementRequestData>(data);
    const auto name = Tamri::TryEnumParse<AchievementName>(request.AchievementName);
    if (!name) Refuse(Error::Type::WrongBodyData);
    auto& state = Existing(player);
    auto* item = state.FindActive(*name);
    // An achievement the player does not have gets the same answer as an unfinished one.
    if (!item || !item->IsCompleted) Refuse(Error::Type::AchievementUnfinish);
    if (item->IsClaimed) Refuse(Error::Type::AchievementAlreadyRedeem);
    // The claim mark and the reward change the same player state, so they are kept or lost
    // together.
    item->IsClaimed = true;
    Pay(state, item->RewardType, item->RewardAmount);
    Tamri::ClaimAchievementReturnData answer;
    answer.RewardType = item->RewardType;
    answer.RewardAmount = item->RewardAmount;
    answer.UserTamriCoin = state.profile.TamriCoin;
    answer.UserBlueprintCount = state.BlueprintStock();
    return Tamri::ToJson(answer);
}

Json GameManager::BuyItem(StorageTransaction&, Player& player, const Json& data) {
    const auto request = Parse<Tamri::ItemRequestData>(data);
    auto& profile = Existing(player).profile;
    const ShopRow* row = tables_.FindShopRow(request.ItemId);
    if (!row) Refuse(Error::Type::WrongBodyData);
    // Indexing creates an empty entry for an item not yet owned. A refusal below throws, so that
    // entry is not saved.
    auto& item = profile.Storage[row->itemId];
    if (item.IsPurchased) Refuse(Error::Type::ItemAlreadyPurchased);
    // This test lets the price be subtracted without clamping. A balance equal to the price is
    // enough and leaves 0.
    if (profile.TamriCoin < row->price) Refuse(Error::Type::InsufficientCoin);
    profile.TamriCoin -= row->price;
    item.ItemId = row->itemId;
    item.IsPurchased = true;
    Tamri::UserTamriCoinReturnData answer;
    // Spending is reported as a negative addition: a price of 300 gives -300.
    answer.AddedCoin = -row->price;
    answer.UserTamriCoin = profile.TamriCoin;
    return Tamri::ToJson(answer);
}

Json GameManager::BuyUpgrade(StorageTransaction&, Player& player, const Json& data) {
    const auto request = Parse<Tamri::BuyUpgradeRequestData>(data);
    if (!Tamri::IsDefined(request.Type)) Refuse(Error::Type::WrongBodyData);
    auto& state = Existing(player);
    auto& upgrade = state.Upgrade(request.Type);
    // The row is chosen from the player's stored level, so the request names only the kind of
    // upgrade and cannot skip a level.
    const UpgradeRow* row = tables_.NextUpgradeRow(request.Type, upgrade.Level);
    if (!row) Refuse(Error::Type::WrongBodyData);
    // Rows come in two kinds. An upgrade row is done once the player's level has reached its
    // level; any other row is a single unlock, done once AlreadyObtain is set.
    const bool done = row->isUpgrade ? row->level <= upgrade.Level : upgrade.AlreadyObtain;
    // Blueprints are tested before coins, so a player short of both gets the requirement code.
    // Both tests precede the subtractions, so neither stock is charged without the other.
    if (done || upgrade.BlueprintAmount < row->amount) Refuse(Error::Type::TransactionRequirementInsufficient);
    if (state.profile.TamriCoin < row->price) Refuse(Error::Type::InsufficientCoin);
    state.profile.TamriCoin -= row->price;
    upgrade.BlueprintAmount -= row->amount;
    if (row->isUpgrade) {
        upgrade.Level = row->level;
    } else {
        upgrade.AlreadyObtain = true;
    }
    Tamri::UserUpgradeReturnData answer;
    answer.UserTamriCoin = state.profile.TamriCoin;
    answer.UserUpgrade = decltype(answer.UserUpgrade)(state.profile.Upgrade);
    return Tamri::ToJson(answer);
}

Json GameManager::OpenRewardBox(StorageTransaction&, Player& player, const Json&) {
    auto& state = Existing(player);
    // A configured limit replaces the table's even when it is 0, which then refuses a player who
    // has opened no box.
    const int limit = settings_.rewardBoxDailyLimit.value_or(tables_.maxRewardBoxCount);
    if (state.profile.RewardBoxCount >= limit) Refuse(Error::Type::TransactionRequirementInsufficient);
    const double draw = DrawUnit();
    const auto& rows = tables_.rewardBox;
    // The first row whose chance exceeds the draw wins, so chances are running totals in ascending
    // order. With 0.5, 0.8 and 1.0, a draw of 0.6 picks the second row, whose real share is 0.3.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const RewardBoxRow& r) { return draw < r.chance; });
    // If rounding leaves the last total just under the draw, the last row is taken. The table must
    // hold at least one row.
    const RewardBoxRow& reward = it == rows.end() ? rows.back() : *it;
    Pay(state, reward.type, reward.amount);
    // The box is counted in the same state as its reward, so a repeated request meets the raised
    // count.
    ++state.profile.RewardBoxCount;
    Tamri::OpenRewardReturnData answer;
    answer.RewardType = reward.type;
    answer.RewardAmount = reward.amount;
    answer.UserTamriCoin = state.profile.TamriCoin;
    answer.UserBlueprintCount = state.BlueprintStock();
    answer.UserRewardBoxCount = state.profile.RewardBoxCount;
    return Tamri::ToJson(answer);
}

}  // namespace gamemanager
