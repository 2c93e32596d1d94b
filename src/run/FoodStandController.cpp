/*
 * Initialize collects one hidden look per dish, Synchronize shows the equipped one and sets its
 * speed, and TryTakeFood empties places that a single cooking routine refills. Initialize must
 * come first, since ChangeModel finds looks only in the map it fills, and a look must be shown
 * before food is taken. Model is shared by all of these steps, so the routine reads it afresh
 * after each wait.
 */
#include "run/FoodStandController.h"

#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "run/FoodStandModel.h"
#include "run/RunSounds.h"
#include "run/models/ModelParts.h"
#include "run/models/StandModels.h"

#include <stdexcept>
#include <string>

namespace Tamri {
namespace {

using platform::GameObject;

// Makes a drawn or freshly built look usable as a model, reusing the components it already has. An
// animator found on the look keeps its own controller; only one added here receives the shared
// animation. Places are found by name, the common prefix followed by the index from 0.
FoodStandModel& TakeUp(GameObject& look, Enum::Food food,
                       const std::shared_ptr<platform::anim::AnimatorController>& animation) {
    auto* model = look.GetComponent<FoodStandModel>();
    if (!model) model = look.AddComponent<FoodStandModel>();
    model->Type = food;
    model->Animator = look.GetComponent<platform::anim::Animator>();
    if (!model->Animator) {
        model->Animator = look.AddComponent<platform::anim::Animator>();
        model->Animator->SetController(animation);
    }
    for (int place = 0; place < FoodStandModel::kPlaces; ++place) {
        model->Foods[place] = look.Find(std::string(ModelParts::Place) + std::to_string(place));
    }
    return *model;
}

}  // namespace

std::span<const Enum::Food> FoodStandController::SideFoods(Enum::FoodDirection side) {
    if (side == Enum::FoodDirection::Left) return Const::NationalFood;
    return Const::InternationalFood;
}

void FoodStandController::Initialize() {
    auto animation = platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/FoodStand");
    if (!animation) throw DesignDataError("the animator controller anim/FoodStand is missing");
    GameObject& stand = GetGameObject();
    models.clear();
    for (Enum::Food food : SideFoods(Direction)) {
        GameObject* look = stand.Find(EnumName(food));
        if (!look) look = StandModels::Build(stand, food, Places);
        models[food] = &TakeUp(*look, food, animation);
        look->SetActive(false);
    }
    // Sends the next ChangeModel down its first-look branch, with no earlier look to take over
    // from.
    Model = nullptr;
}

void FoodStandController::Synchronize() {
    ChangeModel(DataSelf::Instance()->User->GetRestaurantFood(Direction));
    SynchronizeCookingSpeed();
}

void FoodStandController::ChangeModel(Enum::Food foodType) {
    const auto found = models.find(foodType);
    if (found == models.end()) {
        throw std::invalid_argument("the " + EnumName(Direction) + " stand cooks no " + EnumName(foodType));
    }
    FoodStandModel* shown = found->second;
    // Without this, showing the same dish again would make the look take over from itself and then
    // be hidden.
    if (shown == Model) return;
    shown->GetGameObject().SetActive(true);
    if (Model) {
        // The old look passes on its state before it is hidden; only a first look is given the
        // speed directly.
        shown->TakeOver(*Model);
        Model->GetGameObject().SetActive(false);
    } else {
        shown->SetCookingSpeed(cookingSpeed);
    }
    Model = shown;
}

// A level can start before the stand shows its first look: the speed waits for it.
void FoodStandController::SynchronizeCookingSpeed() {
    const auto& rows = DataStatic::Instance()->StaticStage.dataArray;
    const float first = static_cast<float>(rows.front().cookingseconds);
    // The first row is the reference: 10 seconds there and 5 at the current stage give a speed of
    // 2. The rows must not be empty.
    cookingSpeed = first / static_cast<float>(DataStatic::Instance()->Stage().cookingseconds);
    if (Model) Model->SetCookingSpeed(cookingSpeed);
}

std::pair<Enum::Food, bool> FoodStandController::TryTakeFood(bool isLeft) {
    const bool success = Model->Take(isLeft ? 0 : 1);
    // One routine refills every empty place in turn, so another starts only when none is running.
    // This happens after a failed take too; if no place is empty, the routine ends at once.
    if (!IsCookingRoutineRunning()) cookingRoutine = StartRoutine(CookingRoutine());
    return {Model->Type, success};
}

bool FoodStandController::IsCookingRoutineRunning() const { return GetWorld().Routines().IsRunning(cookingRoutine); }

// The look may change between two refills; the routine serves whichever is
// shown, which has taken over the places still to refill.
platform::Routine FoodStandController::CookingRoutine() {
    while (Model->HasEmptyPlace()) {
        // The time is read again for each plate, so a new stage counts from the next wait on. With
        // 4 seconds, places taken at 0 and 3 are refilled at 4 and 8, because the second waits for
        // the first.
        co_await platform::WaitSeconds{static_cast<float>(DataStatic::Instance()->Stage().cookingseconds)};
        if (!Model->Refill()) break;
        RunSounds::PlayOneShot(Enum::Sound::StandSpawnFood);
        // Called only once the last empty place is filled, so cooking carries on between two
        // refills.
        if (!Model->HasEmptyPlace()) Model->StartCookingOff();
    }
}

}  // namespace Tamri
