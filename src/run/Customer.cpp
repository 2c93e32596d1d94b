/*
 * Carries a customer from order to departure through two timed routines, with IsWaiting as the
 * gate between them. StartOrder leads to a balloon and sets the flag; EatFood clears it and runs
 * the meal, reporting its start and finish to the group. Balloon and emoticon are borrowed from
 * the restaurant's poolers and must go back there. Group and BallonPosition have to be set before
 * ordering, and Plate before serving; Figure may be null.
 */
#include "run/Customer.h"

#include "data/Const.h"
#include "data/Enum.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/Group.h"
#include "run/Plate.h"
#include "run/Poolers.h"
#include "run/Restaurant.h"

#include <utility>

namespace Tamri {

void Customer::OnEnable() {
    Animator = {};
    if (Plate) Plate->Show(false);
}

void Customer::StartOrder() {
    IsWaiting = false;
    orderRoutine_ = StartRoutine(OrderRoutine());
}

platform::Routine Customer::OrderRoutine() {
    co_await platform::WaitSeconds{Const::ANIMATION_CUSTOMER_SITTING};
    Restaurant& restaurant = Group->GetRestaurant();
    IsWaiting = true;
    Food = restaurant.RequestFood();
    FoodBallon = restaurant.BallonPooler->GetObject();
    FoodBallon->Show(Food, BallonPosition->Position());
    Animator.IsRotate = IsRotate;
    if (Figure) Figure->SetBool("IsRotate", IsRotate);
    // Emptied before the call, so the action runs once and may itself set a new one.
    if (auto action = std::exchange(OnFinishOrderFood, nullptr)) action();
}

void Customer::EatFood() {
    if (!IsWaiting) return;
    // Cleared before the routine starts, so a second call during the meal does nothing.
    IsWaiting = false;
    StartRoutine(EatingRoutine());
}

platform::Routine Customer::EatingRoutine() {
    ReturnFoodBalloon();
    Group->CustomerStartEating();
    co_await platform::WaitSeconds{Const::ANIMATION_PLAYER_SERVE};
    Plate->Set(Food);
    Plate->Show(true);
    SetTrigger("CheckEat");
    // Being served also clears anger, which decides the face shown on leaving.
    SetBools(true, false);
    if (auto& achievement = DataSelf::Instance()->Achievement) achievement->Add(Enum::GetAchievementFromFood(Food));
    co_await platform::WaitSeconds{Group->EatTime()};
    Plate->Show(false);
    SetTrigger("Wait");
    Group->CustomerFinishEating();
}

void Customer::Shaking() {
    SetTrigger("CheckEat");
    SetBools(false, Animator.IsAngry);
}

void Customer::Standing() {
    // An order placed after standing up would leave its balloon behind for good.
    StopRoutine(orderRoutine_);
    IsWaiting = false;
    SetTrigger("Standing");
    ReturnFoodBalloon();
    // A face still held goes back first, or the pointer below would be overwritten and that copy
    // never returned.
    ReturnCustomerEmoticon();
    Emoticon = Group->GetRestaurant().CustomerEmoticonPooler->GetObject();
    Emoticon->Show(IsAngry(), GetTransform().Position());
}

void Customer::SetTrigger(std::string_view name) {
    Animator.LastTrigger = name;
    if (Figure) Figure->SetTrigger(name);
}

void Customer::SetBools(bool isEat, bool isAngry) {
    Animator.IsEat = isEat;
    Animator.IsAngry = isAngry;
    if (!Figure) return;
    Figure->SetBool("IsEat", isEat);
    Figure->SetBool("IsAngry", isAngry);
}

void Customer::ReturnFoodBalloon() {
    if (!FoodBallon) return;
    // The pointer is cleared as the balloon goes back, so the meal and standing up can both call
    // this without returning it twice.
    Group->GetRestaurant().BallonPooler->ReturnObject(std::exchange(FoodBallon, nullptr));
}

void Customer::ReturnCustomerEmoticon() {
    if (!Emoticon) return;
    Group->GetRestaurant().CustomerEmoticonPooler->ReturnObject(std::exchange(Emoticon, nullptr));
}

}  // namespace Tamri
