#include "run/Group.h"

#include "data/Const.h"
#include "data/DataStatic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "run/Customer.h"
#include "run/GroupBar.h"
#include "run/GroupPooler.h"
#include "run/PlayerCombo.h"
#include "run/Poolers.h"
#include "run/Restaurant.h"
#include "run/RunScreen.h"
#include "run/RunSounds.h"
#include "run/ScoreText.h"
#include "run/Table.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tamri {
namespace {

// The countdown ticks at the frame time it starts in. A frame of no time (the
// first frame, or a seat taken while paused) would tick without end, so it
// ticks at the fixed step then.
float CountdownTick() {
    const float frame = platform::Time::DeltaTime();
    return frame > 0 ? frame : platform::Time::FixedDeltaTime();
}

std::int32_t FloorToInt(float value) { return static_cast<std::int32_t>(std::floor(value)); }

}  // namespace

float Group::WaitTime() const { return static_cast<float>(DataStatic::Instance()->GroupRow(Type).waittime); }

float Group::EatTime() const { return static_cast<float>(DataStatic::Instance()->GroupRow(Type).eattime); }

void Group::StartWaiting(Tamri::Table& table, GroupBar& bar) {
    GetGameObject().SetActive(true);
    bar_ = &bar;
    table_ = &table;
    restaurant_ = table.Restaurant;
    timer_ = WaitTime();
    isFreeze_ = false;
    isSpawnBlueprint_ = false;
    isHealthDecrease_ = false;
    waitCount_ = static_cast<std::int32_t>(Customers.size());
    finishEatCount_ = 0;
    score_ = 0;
    for (Customer* customer : Customers) customer->StartOrder();
    // The sound marks the group's first order.
    if (!Customers.empty()) {
        Customers.front()->OnFinishOrderFood = [] { RunSounds::PlayOneShot(Enum::Sound::BalloonFoodSpawn); };
    }
    if (restaurant_->IsGroupFreeze) SetFreeze(true);
    StartWaitRoutine();
}

bool Group::AnyWaiting() const {
    return std::any_of(Customers.begin(), Customers.end(), [](const Customer* c) { return c->IsWaiting; });
}

void Group::StopWaitRoutine() { StopRoutine(waitRoutine_); }

void Group::StartWaitRoutine() {
    StopWaitRoutine();
    waitRoutine_ = StartRoutine(WaitRoutine());
}

void Group::SetTimer(float multiplier) { timer_ = WaitTime() * multiplier; }

// Each tick takes off the game time that has passed since the last one. A
// wait ends on the first frame after its time, so taking off only the tick's
// length would run patience slow whenever frames and ticks do not line up.
platform::Routine Group::WaitRoutine() {
    const float tick = CountdownTick();
    double last = platform::Time::TimeSinceStart();
    while (timer_ > 0) {
        co_await platform::WaitSeconds{tick};
        const double now = platform::Time::TimeSinceStart();
        const auto elapsed = static_cast<float>(now - last);
        last = now;
        if (isFreeze_) continue;
        timer_ -= elapsed;
        WaitingInterval();
    }
    Standing();
    RunSounds::PlayOneShot(Enum::Sound::CustomerAngry);
    isHealthDecrease_ = true;
}

void Group::WaitingInterval() {
    const float v = timer_ / WaitTime();
    if (bar_) bar_->ShowValue(v);
    if (v > 0.25f) return;
    for (Customer* customer : Customers) {
        if (!customer->IsEating()) customer->SetAngry();
    }
}

void Group::SetFreeze(bool isFreeze) {
    if (!bar_) return;
    isFreeze_ = isFreeze;
    bar_->ShowFrozen();
}

void Group::CustomerStartEating() {
    if (--waitCount_ > 0) {
        const float waitTime = WaitTime();
        timer_ = std::min(timer_ + waitTime * DataStatic::Instance()->RestaurantBaseData.GroupBarIncreaseMultiplier,
                          waitTime);
        return;
    }
    StopWaitRoutine();
    ScoreServedGroup();
    ReturnGroupBar();
}

// The three factors are multiplied in that order in single precision, so a
// factor without an exact float value may lower the score by one.
void Group::ScoreServedGroup() {
    const auto& base = DataStatic::Instance()->RestaurantBaseData;
    const float fill = bar_ ? bar_->FillAmount() : std::clamp(timer_ / WaitTime(), 0.0f, 1.0f);
    float product = base.GetScoreMultiplier(fill) * static_cast<float>(base.GetGroupScore(Type));
    product = product * DataSelf::Instance()->User->GetUserScoreMultiplier();
    score_ = FloorToInt(product);
    isSpawnBlueprint_ = restaurant_->CheckSpawnBlueprint(timer_ / WaitTime());
}

void Group::CustomerFinishEating() {
    if (++finishEatCount_ != static_cast<std::int32_t>(Customers.size())) return;
    Standing();
    RunSounds::PlayOneShot(Enum::Sound::CustomerFinishEating);
}

void Group::Standing() {
    ReturnGroupBar();
    for (Customer* customer : Customers) customer->Standing();
    StartRoutine(LeavingRoutine());
}

platform::Routine Group::LeavingRoutine() {
    co_await platform::WaitSeconds{Const::ANIMATION_CUSTOMER_STANDING};
    for (Customer* customer : Customers) customer->ReturnCustomerEmoticon();
    Restaurant& restaurant = *restaurant_;
    const bool served = score_ > 0;
    const std::int32_t combo = served ? restaurant.Combo->CheckCombo() : 0;
    score_ = FloorToInt(DataStatic::Instance()->RestaurantBaseData.GetComboScoreMultiplier(combo) *
                        static_cast<float>(score_));
    restaurant.Screen->AddScore(score_);
    if (score_ > 0) ShowScore();
    if (served) CountServedGroup();
    restaurant.Statistics.GroupLeft(served, isHealthDecrease_);
    if (isHealthDecrease_) restaurant.DecreaseHealth();
    // The last life's exit has already emptied the table and pooled the group.
    Tamri::Table* table = std::exchange(table_, nullptr);
    if (table) table->SetEmpty();
    if (restaurant.PlayerHealth > 0 && table) {
        restaurant.CheckGroupSpawn(*table);
        restaurant.GroupPooler->ReturnObject(this);
    }
    if (auto action = std::exchange(OnFinishStanding, nullptr)) action();
}

void Group::ShowScore() {
    Restaurant* restaurant = restaurant_;
    ScoreText::FollowUp drop;
    // Small enough for the function's own room: a served group allocates nothing.
    if (isSpawnBlueprint_) {
        drop = [restaurant](const glm::vec3& position) {
            restaurant->SpawnBlueprint(DataStatic::Instance()->RestaurantBaseData.GetRandomBlueprint().Type, position);
        };
    }
    restaurant->ScoreTextPooler->GetObject()->Spawn(score_, table_->GetTransform().Position(), std::move(drop));
}

void Group::CountServedGroup() {
    if (auto& achievement = DataSelf::Instance()->Achievement) {
        achievement->Add(AchievementName::Customers);
        achievement->Add(EnumParse<AchievementName>(EnumName(Type)));
    }
    platform::PlayGames::Current().IncrementAchievement(
        Const::GetGoogleAchievementFromGroupType(Type), 1, [](bool success) {
            platform::Log::Debug(success ? "[ACHIEVEMENT] Increment Achievement:True"
                                        : "[ACHIEVEMENT] Increment Achievement:False");
        });
}

void Group::ReturnGroupBar() {
    if (!bar_) return;
    restaurant_->GroupBarPooler->ReturnObject(std::exchange(bar_, nullptr));
}

void Group::SetEmptyTable() {
    if (table_) std::exchange(table_, nullptr)->SetEmpty();
}

}  // namespace Tamri
