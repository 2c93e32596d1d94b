/*
 * Supplies the operations that a behaviour tree strings together into an obstacle's walk. Awake
 * registers them by name, Spawn rewinds the tree and places the obstacle, and each unfrozen
 * physics step ticks the tree. SetObstaclePoint stores the destination that RotateToTarget and
 * WaitForArrival then read, so a route has to set the point first.
 */
#include "run/MoveObstacle.h"

#include "data/DataStatic.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "run/Door.h"
#include "run/ObstacleFreeze.h"
#include "run/ObstaclePooler.h"
#include "run/Restaurant.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Tamri {

using platform::ai::TaskArgs;
using platform::ai::TaskStatus;

namespace {

float PlayerSpeed() { return DataStatic::Instance()->Stage().playerspeed; }

}  // namespace

void MoveObstacle::Awake() { RegisterTasks(*Tree); }

// Wraps an effect that is over within one tick, so the route can go on without waiting.
platform::ai::BehaviorTree::Task MoveObstacle::Instant(std::function<void()> effect) {
    return [effect = std::move(effect)](const TaskArgs&) {
        effect();
        return TaskStatus::Success;
    };
}

// The names are the link to the route script: renaming one here means renaming it there too. Of
// these tasks only WaitForArrival can report Running and so hold the route.
void MoveObstacle::RegisterTasks(platform::ai::BehaviorTree& tree) {
    tree.RegisterTask("SetObstaclePoint", [this](const TaskArgs& args) {
        SetObstaclePoint(args.Int(0));
        return TaskStatus::Success;
    });
    tree.RegisterTask("RotateToTarget", Instant([this] { RotateToTarget(); }));
    tree.RegisterTask("WaitForArrival", [this](const TaskArgs&) { return WaitForArrival(); });
    tree.RegisterTask("OpenDoor", Instant([this] { OpenDoor(); }));
    tree.RegisterTask("CloseDoor", Instant([this] { CloseDoor(); }));
    tree.RegisterTask("Despawn", Instant([this] { Despawn(); }));
    tree.RegisterTask("DespawnInMainMenu", Instant([this] { DespawnInMainMenu(); }));
}

void MoveObstacle::FixedUpdate() {
    if (!frozen) Tree->Tick(platform::Time::FixedDeltaTime());
}

// Reads only the object's active flag, so a frozen obstacle still counts as walking.
bool MoveObstacle::IsWalking() const { return GetGameObject().ActiveSelf(); }

void MoveObstacle::Spawn() {
    // A reused obstacle would otherwise resume its tree where the last walk left it.
    Tree->Reset();
    // It stands at the door until its route sets out.
    destination = Restaurant->GetObstacleDestination(kSpawnPoint);
    GetTransform().SetPosition(destination);
    const RestaurantBaseData& base = DataStatic::Instance()->RestaurantBaseData;
    // A type without an entry in ObstacleMultiplierSpeed makes at() throw.
    speed = base.PlayerBaseSpeed * PlayerSpeed() * base.ObstacleMultiplierSpeed.at(static_cast<size_t>(Type));
    SetFreeze(false);
    GetGameObject().SetActive(true);
    // Showing the model starts its animator afresh, so the speed is given after.
    Animator->SetFloat("Speed", PlayerSpeed());
}

void MoveObstacle::Despawn() {
    // Returned first, so this obstacle is already back in its pool when the next spawn is started.
    Pooler->ReturnObject(this);
    Restaurant->StartObstacleSpawn();
}

void MoveObstacle::DespawnInMainMenu() {
    Pooler->ReturnObject(this);
    Restaurant->StartMainMenuObstacleSpawn();
}

void MoveObstacle::SetObstaclePoint(int key) { destination = Restaurant->GetObstacleDestination(key); }

TaskStatus MoveObstacle::WaitForArrival() {
    const float step = platform::Time::FixedDeltaTime() * speed;
    const glm::vec3 here = GetTransform().Position();
    // Distance is measured on the floor plane, so a way-point at another height can still be
    // reached.
    const glm::vec2 left(destination.x - here.x, destination.z - here.z);
    // Squares are compared to spare the root. At speed 3 and a step time of 0.02 the step is 0.06:
    // with 0.05 left, 0.0025 <= 0.0036 and it snaps to the point instead of overshooting.
    if (glm::dot(left, left) <= step * step) {
        GetTransform().SetPosition({destination.x, here.y, destination.z});
        OnArrival();
        return TaskStatus::Success;
    }
    Rigidbody->MoveTowards(destination, step);
    return TaskStatus::Running;
}

void MoveObstacle::RotateToTarget() {
    const glm::vec3 toward = destination - GetTransform().Position();
    // Right on the point there is no direction to face, so the old rotation stays.
    if (toward.x == 0 && toward.z == 0) return;
    // The angle is in radians about the vertical axis: a target along +z gives 0, one along +x a
    // quarter turn.
    Rigidbody->MoveRotation(glm::angleAxis(std::atan2(toward.x, toward.z), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void MoveObstacle::OpenDoor() { Restaurant->Door->OpenDoor(); }

void MoveObstacle::CloseDoor() { Restaurant->Door->CloseDoor(); }

// Ice and model trade places, and the frozen flag stops the ticks in FixedUpdate without resetting
// the tree.
void MoveObstacle::SetFreeze(bool isFreeze) {
    frozen = isFreeze;
    Freeze->GetGameObject().SetActive(isFreeze);
    Rigidbody->SetIsKinematic(isFreeze);
    SetActiveCollider(!isFreeze);
    Animator->GetGameObject().SetActive(!isFreeze);
    if (!isFreeze) Animator->SetFloat("Speed", PlayerSpeed());
}

void MoveObstacle::RestartTree() { Tree->Reset(); }

void MoveObstacle::FreezeShaking() {
    if (frozen && Freeze->IsShown()) Freeze->Shake();
}

}  // namespace Tamri
