#include "run/FoodStandModel.h"

#include "data/Const.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace Tamri {
namespace {

// The trigger of a refilled place, by its number.
constexpr std::array<const char*, FoodStandModel::kPlaces> kServe{"Serve_0", "Serve_1"};

}  // namespace

bool FoodStandModel::IsFull(int place) const { return std::ranges::count(TakeOrder(), place) == 0; }

bool FoodStandModel::Take(int place) {
    if (place < 0 || place >= kPlaces || !IsFull(place)) return false;
    takeOrder[queued++] = place;
    SetCooking(true);
    if (Foods[place]) Foods[place]->SetActive(false);
    StopRoutine(cookingOffRoutine);
    return true;
}

std::optional<int> FoodStandModel::Refill() {
    if (queued == 0) return std::nullopt;
    const int place = takeOrder[0];
    std::shift_left(takeOrder.begin(), takeOrder.end(), 1);
    --queued;
    if (Foods[place]) Foods[place]->SetActive(true);
    if (Animator) Animator->SetTrigger(kServe[place]);
    return place;
}

void FoodStandModel::StartCookingOff() {
    StopRoutine(cookingOffRoutine);
    cookingOffRoutine = StartRoutine(CookingOffRoutine());
}

platform::Routine FoodStandModel::CookingOffRoutine() {
    co_await platform::WaitSeconds{Const::ANIMATION_STAND_PLATE};
    SetCooking(false);
}

void FoodStandModel::SetCooking(bool cooking) {
    isCooking = cooking;
    if (Animator) Animator->SetBool("IsCooking", cooking);
}

void FoodStandModel::SetCookingSpeed(float speed) {
    cookingSpeed = speed;
    if (Animator) Animator->SetFloat("Speed", speed);
}

// A look that is shown again starts its animator afresh, so what it animates
// is set anew here. A cooking-off under way is not carried over: the new look
// is idle at once when all its places are full.
void FoodStandModel::TakeOver(FoodStandModel& previous) {
    takeOrder = previous.takeOrder;
    queued = previous.queued;
    for (int place = 0; place < kPlaces; ++place) {
        if (Foods[place]) Foods[place]->SetActive(IsFull(place));
    }
    SetCookingSpeed(previous.cookingSpeed);
    SetCooking(HasEmptyPlace());
    StopRoutine(cookingOffRoutine);

    previous.queued = 0;
    for (platform::GameObject* plate : previous.Foods) {
        if (plate) plate->SetActive(true);
    }
    previous.StopRoutine(previous.cookingOffRoutine);
    previous.SetCooking(false);
}

}  // namespace Tamri
