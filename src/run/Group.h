#pragma once
// A customer group at a table: its patience counts down under a bar, every
// member but the last that is served gives back a share of it, the last serve
// fixes the score, and when all have eaten (or patience is out) the group
// stands up and, three seconds later, scores or costs a life and leaves.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Tamri {

class Customer;
class GroupBar;
class Restaurant;
class Table;

class Group : public platform::Component {
public:
    explicit Group(GroupType type) : Type(type) {}

    GroupType Type;
    std::vector<Customer*> Customers;
    std::function<void()> OnFinishStanding;

    // The full patience and eating time of the current level, read anew each
    // time: a level change rescales the bar of a group already seated.
    float WaitTime() const;
    float EatTime() const;

    GroupBar* Bar() const { return bar_; }
    Tamri::Table* GetTable() const { return table_; }
    Tamri::Restaurant& GetRestaurant() const { return *restaurant_; }
    float Timer() const { return timer_; }
    std::int32_t Score() const { return score_; }
    std::int32_t WaitCount() const { return waitCount_; }
    bool IsFreeze() const { return isFreeze_; }
    bool IsSpawnBlueprint() const { return isSpawnBlueprint_; }
    bool IsHealthDecrease() const { return isHealthDecrease_; }

    void StartWaiting(Tamri::Table& table, GroupBar& bar);
    bool AnyWaiting() const;
    void CustomerStartEating();
    void CustomerFinishEating();
    // Only while it has a bar: stops or restarts the patience running down.
    void SetFreeze(bool isFreeze);
    void StopWaitRoutine();
    void StartWaitRoutine();
    void SetTimer(float multiplier);
    void ReturnGroupBar();
    void SetEmptyTable();
    void Standing();

private:
    platform::Routine WaitRoutine();
    platform::Routine LeavingRoutine();
    void WaitingInterval();
    void ScoreServedGroup();
    void ShowScore();
    void CountServedGroup();

    GroupBar* bar_ = nullptr;
    Tamri::Table* table_ = nullptr;
    Tamri::Restaurant* restaurant_ = nullptr;
    float timer_ = 0;
    std::int32_t waitCount_ = 0;
    std::int32_t finishEatCount_ = 0;
    std::int32_t score_ = 0;
    bool isSpawnBlueprint_ = false;
    bool isHealthDecrease_ = false;
    bool isFreeze_ = false;
    platform::RoutineHandle waitRoutine_;
};

}  // namespace Tamri
