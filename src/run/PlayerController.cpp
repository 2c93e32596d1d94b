#include "run/PlayerController.h"

#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/Helper.h"
#include "data/TargetMesh.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/DataSelf.h"
#include "run/BaseNode.h"
#include "run/NodeIntersection.h"
#include "run/ObstacleBanana.h"
#include "run/PlayerModel.h"
#include "run/Restaurant.h"
#include "run/RunSounds.h"
#include "run/RunTutorial.h"

#include <utility>

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using Hand = Enum::FoodDirection;
using Trigger = Enum::TutorialTrigger;

float YawOf(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return 0.0f;
        case Direction::Right:
            return 90.0f;
        case Direction::Down:
            return 180.0f;
        case Direction::Left:
            return 270.0f;
    }
    return 0.0f;
}

Direction Opposite(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
    }
    return direction;
}

}  // namespace

void PlayerController::FixedUpdate() {
    if (moving) Rigidbody->SetVelocity(GetTransform().Forward() * speed);
}

void PlayerController::TurnTo(Direction direction) {
    GetTransform().SetEulerAngles({0.0f, YawOf(direction), 0.0f});
    savedSwipe.reset();
}

void PlayerController::Halt() {
    Rigidbody->SetVelocity(glm::vec3(0.0f));
    Rigidbody->SetAngularVelocity(0.0f);
}

void PlayerController::PrepareForRestaurant() {
    StopRoutine(crashRoutine);
    moving = false;
    frozen = false;
    canCrash = true;
    IsBusy = false;
    for (auto& [hand, food] : plates) food.reset();
    Halt();
    RotateToDirection(Direction::Left);
    GetTransform().SetPosition(PlayLocation);
    Model->GetGameObject().SetActive(true);
    Model->ResetCatchUp();
    Model->Initialize();
    Model->SetIdle(false);
}

void PlayerController::PrepareForMainMenu() {
    StopRoutine(crashRoutine);
    speed = 0;
    moving = false;
    frozen = false;
    // The obstacles walking behind the main menu pass him by: outside a run
    // no crash may cost a life, nor end a run that is not being played.
    canCrash = false;
    IsBusy = true;
    Halt();
    RotateToDirection(Direction::Down);
    GetTransform().SetPosition(PlayLocation);
    Model->GetGameObject().SetActive(true);
    Model->ResetCatchUp();
    Model->Initialize();
    Model->SetIdle(true);
}

void PlayerController::OnSwipeDetected(Swipe swipe, glm::vec2) {
    const Direction direction = Helper::SwipeToDirection(swipe);
    if (IsValidDirection(direction)) {
        Move(direction, GetTransform().Position());
    } else {
        savedSwipe = swipe;
    }
}

bool PlayerController::IsValidDirection(Direction direction) const {
    return direction == currentDirection || direction == Opposite(currentDirection);
}

void PlayerController::Move(Direction direction, const glm::vec3& nodePosition) {
    if (frozen) return;
    moving = true;
    const glm::vec3 from = GetTransform().Position();
    const float fromYaw = YawOf(currentDirection);
    RotateToDirection(direction);
    GetTransform().SetPosition({nodePosition.x, from.y, nodePosition.z});
    Model->CatchUp(from - GetTransform().Position(), fromYaw - YawOf(direction));
    // At once, not a step later: a reversal must not first carry him on.
    Rigidbody->SetVelocity(GetTransform().Forward() * speed);
    RunSounds::PlayOneShot(Enum::Sound::PlayerSkate);
}

void PlayerController::RotateToDirection(Direction newDirection) {
    currentDirection = newDirection;
    TurnTo(newDirection);
}

void PlayerController::SetStop(bool isStop) {
    frozen = isStop;
    moving = !isStop;
    canCrash = !isStop;
    IsBusy = isStop;
    if (isStop) Halt();
}

void PlayerController::Crash(std::function<void()> afterFalling, std::function<void()> afterFlicker, bool isBanana) {
    if (!canCrash) return;
    if (Restaurant) ++Restaurant->Statistics.Crashes;
    moving = false;
    frozen = true;
    canCrash = false;
    IsBusy = true;
    Halt();
    RunSounds::PlayOneShot(isBanana ? Enum::Sound::SlipUp : Enum::Sound::Crash);
    Model->Fall();
    crashRoutine = StartRoutine(CrashRoutine(std::move(afterFalling), std::move(afterFlicker)));
}

platform::Routine PlayerController::CrashRoutine(std::function<void()> afterFalling,
                                                 std::function<void()> afterFlicker) {
    co_await platform::WaitSeconds{Const::ANIMATION_PLAYER_FALL_SECONDS};
    crashRoutine = {};
    // The blink is his own figure's, under his object, so it ends with him. Its callback holds
    // no more than him (what follows is kept here), so that it fits in its function: a
    // std::function allocates for anything that is not trivially copied, a Ref included.
    pendingAfterFlicker = std::move(afterFlicker);
    Model->StartFlicker(Const::FLICKER_PLAYER_SECONDS, [this] {
        canCrash = true;
        if (auto action = std::exchange(pendingAfterFlicker, nullptr)) action();
    });
    Model->GetUp();
    // He skates on in the direction he had.
    moving = true;
    frozen = false;
    IsBusy = false;
    if (afterFalling) afterFalling();
    Restaurant->DecreaseHealth();
}

void PlayerController::EnterIntersection(platform::Collider& collider) {
    auto* node = collider.GetGameObject().GetComponent<BaseNode>();
    if (!node) return;
    currentNode = node;
    node->NotePlayer(*this);
    // A saved swipe waits for the next crossing, past any table, stand or bin
    // node on the way, and is spent there whether or not it turns him.
    if (!savedSwipe || !dynamic_cast<NodeIntersection*>(node)) return;
    const Swipe swipe = *savedSwipe;
    savedSwipe.reset();
    node->OnSwipeDetection(swipe, glm::vec2(0.0f));
}

void PlayerController::ExitIntersection(platform::Collider& collider) {
    if (currentNode == collider.GetGameObject().GetComponent<BaseNode>()) currentNode = nullptr;
}

void PlayerController::CheckObstacleCrash(platform::Collider& collider) {
    if (!collider.GetGameObject().CompareTag("Obstacle") || !canCrash) return;
    const bool isBanana = collider.GetGameObject().GetComponent<ObstacleBanana>() != nullptr;
    // After the blink, a waiter still standing in a dead end crashes again. Only he is held, so
    // that the function needs no allocation; his room is there for as long as he is.
    Crash(
        nullptr,
        [this] {
            if (Restaurant) Restaurant->CheckCrashIntersection();
        },
        isBanana);
}

void PlayerController::Died() {
    // A crash under way must not stand him up again once the run is over.
    StopRoutine(crashRoutine);
    moving = false;
    frozen = true;
    canCrash = false;
    IsBusy = true;
    Model->GetGameObject().SetActive(false);
    Halt();
}

void PlayerController::SynchronizeSpeed() {
    const float playerspeed = DataStatic::Instance()->Stage().playerspeed;
    speed = DataStatic::Instance()->RestaurantBaseData.PlayerBaseSpeed * playerspeed;
    Model->SetSpeed(playerspeed);
}

bool PlayerController::HasEmptyPlate() const {
    return std::ranges::any_of(plates, [](const auto& hand) { return !hand.second; });
}

bool PlayerController::HasPlate() const {
    return std::ranges::any_of(plates, [](const auto& hand) { return hand.second.has_value(); });
}

std::vector<Enum::Food> PlayerController::FoodInPlate() const {
    std::vector<Enum::Food> held;
    for (const auto& [hand, food] : plates) {
        if (food) held.push_back(*food);
    }
    return held;
}

void PlayerController::BeginAction(Direction facing) {
    moving = false;
    frozen = true;
    IsBusy = true;
    Halt();
    actionDirection = currentDirection;
    RotateToDirection(facing);
}

void PlayerController::EndAction() {
    RotateToDirection(actionDirection);
    // Knocked down during the action, he stays down until the fall is over and gets up on his course.
    if (GetWorld().Routines().IsRunning(crashRoutine)) return;
    moving = true;
    frozen = false;
    IsBusy = false;
}

void PlayerController::TakePlate(Enum::Food food, Direction foodStandDirection) {
    const auto hand = std::ranges::find_if(plates, [](const auto& entry) { return !entry.second; });
    if (hand == plates.end()) return;
    hand->second = food;
    BeginAction(foodStandDirection);
    RunSounds::PlayOneShot(Enum::Sound::FoodPlate);
    Model->TakeFood(hand->first, food, [this] {
        EndAction();
        RunTutorial::CheckTriggerStep({Trigger::TakePlateTeenBoy, Trigger::TakePlateCouple});
    });
}

void PlayerController::ServePlate(Enum::Food customerFood, Direction customerDirection, bool isEat) {
    const auto hand = std::ranges::find_if(
        plates, [&](const auto& entry) { return isEat ? entry.second == customerFood : entry.second.has_value(); });
    if (hand == plates.end()) return;
    BeginAction(customerDirection);
    RunSounds::PlayOneShot(Enum::Sound::FoodPlate);
    if (isEat) hand->second.reset();
    Model->ServeFood(hand->first, isEat, [this] {
        EndAction();
        RunTutorial::CheckTriggerStep({Trigger::ServeTeenBoy, Trigger::ServeCouple1, Trigger::ServeCouple2});
    });
}

void PlayerController::ThrowPlate(Direction trashBinDirection) {
    BeginAction(trashBinDirection);
    RunSounds::PlayOneShot(Enum::Sound::ThrowFood);
    for (auto& [hand, food] : plates) food.reset();
    Model->ThrowFood([this] {
        EndAction();
        if (auto& achievement = DataSelf::Instance()->Achievement) achievement->Add(AchievementName::ThrowFood);
        RunTutorial::CheckTriggerStep({Trigger::ThrowFood});
    });
}

void PlayerController::SetCostume(const std::string& costumeId) {
    Enum::CostumeCategory category{};
    if (!Model || !Helper::TryGetCostumeCategoryFromItemType(Helper::GetItemTypeFromId(costumeId), category)) return;
    if (const TargetMesh* look = DataStatic::Instance()->GetShopMesh(costumeId)) Model->SetCostume(category, *look);
}

}  // namespace Tamri
