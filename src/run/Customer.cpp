#include "run/Customer.h"

#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/Group.h"
#include "run/Plate.h"
#include "run/Poolers.h"
#include "run/Restaurant.h"
#include "run/RunConst.h"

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
    co_await platform::WaitSeconds{RunConst::ANIMATION_CUSTOMER_SITTING};
    Restaurant& restaurant = Group->GetRestaurant();
    IsWaiting = true;
    Food = restaurant.RequestFood();
    FoodBallon = restaurant.BallonPooler->GetObject();
    FoodBallon->Show(Food, BallonPosition->Position());
    Animator.IsRotate = IsRotate;
    if (auto action = std::exchange(OnFinishOrderFood, nullptr)) action();
}

void Customer::EatFood() {
    if (!IsWaiting) return;
    IsWaiting = false;
    StartRoutine(EatingRoutine());
}

platform::Routine Customer::EatingRoutine() {
    ReturnFoodBalloon();
    Group->CustomerStartEating();
    co_await platform::WaitSeconds{RunConst::ANIMATION_PLAYER_SERVE};
    Plate->Set(Food);
    Plate->Show(true);
    SetTrigger("CheckEat");
    Animator.IsEat = true;
    Animator.IsAngry = false;
    DataSelf::Instance()->Achievement.Add(RunConst::IsNationalFood(Food) ? AchievementName::IndonesianFood
                                                                         : AchievementName::WesternFood);
    co_await platform::WaitSeconds{Group->EatTime()};
    Plate->Show(false);
    SetTrigger("Wait");
    Group->CustomerFinishEating();
}

void Customer::Shaking() {
    SetTrigger("CheckEat");
    Animator.IsEat = false;
}

void Customer::Standing() {
    // An order placed after standing up would leave its balloon behind for good.
    StopRoutine(orderRoutine_);
    IsWaiting = false;
    SetTrigger("Standing");
    ReturnFoodBalloon();
    ReturnCustomerEmoticon();
    Emoticon = Group->GetRestaurant().CustomerEmoticonPooler->GetObject();
    Emoticon->Show(IsAngry(), GetTransform().Position());
}

void Customer::ReturnFoodBalloon() {
    if (!FoodBallon) return;
    Group->GetRestaurant().BallonPooler->ReturnObject(std::exchange(FoodBallon, nullptr));
}

void Customer::ReturnCustomerEmoticon() {
    if (!Emoticon) return;
    Group->GetRestaurant().CustomerEmoticonPooler->ReturnObject(std::exchange(Emoticon, nullptr));
}

}  // namespace Tamri
