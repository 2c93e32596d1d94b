/*
 * Drives the waiter's drawn figure: animator triggers, the dish in each hand, costume looks, the
 * blink and the figure's offset from its body. ShowFood and HideFood change shown while he is up
 * and beforeFall while he is down; Fall copies the one into the other and GetUp replays it. Takes,
 * serves and throws set a trigger, then call back after a fixed wait. CatchUp adds to an offset
 * that LateUpdate wears down frame by frame.
 */
#include "run/PlayerModel.h"

#include "data/Const.h"
#include "data/TargetMesh.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "run/models/ModelParts.h"
#include "run/models/WaiterModel.h"
#include "ui/Flicker.h"

#include <cmath>
#include <string>

namespace Tamri {

using Hand = Enum::FoodDirection;

// Both shoes carry the same category, so one shoes look dresses left and right. A part that is
// absent or has no renderer is skipped, so the list can be short or empty.
std::vector<CostumeMesh> PlayerModel::FindCostumeMeshes(platform::GameObject& figure) {
    using Category = Enum::CostumeCategory;
    const std::pair<Category, const char*> slots[] = {{Category::Hat, ModelParts::Hat},
                                                      {Category::Dress, ModelParts::Dress},
                                                      {Category::Shoes, ModelParts::LeftShoe},
                                                      {Category::Shoes, ModelParts::RightShoe}};
    std::vector<CostumeMesh> found;
    for (const auto& [category, path] : slots) {
        platform::GameObject* object = figure.Find(path);
        auto* surface = object ? object->GetComponent<platform::MeshRenderer>() : nullptr;
        if (surface) found.push_back({category, surface, object});
    }
    return found;
}

void PlayerModel::SetCostume(Enum::CostumeCategory category, const TargetMesh& meshTarget) {
    // Checked before the loop, so a look lacking its shape or its material changes nothing,
    // instead of pairing a new shape with the old material.
    if (!meshTarget.Shape() || !meshTarget.Material()) return;
    for (CostumeMesh& slot : CostumeMeshes) {
        if (slot.Category != category || !slot.Mesh) continue;
        slot.Mesh->SetMesh(meshTarget.Shape()->GetMesh());
        slot.Mesh->SetMaterial(meshTarget.Material()->GetMaterial());
    }
}

void PlayerModel::Initialize() {
    // A blink left over from a crash would end by letting him crash again.
    if (Flicker) Flicker->StopFlicker();
    // Cleared before the hands are hidden: while isDown is set, HideFood only edits beforeFall and
    // the dishes would stay drawn.
    isDown = false;
    HideFood(Hand::Left);
    HideFood(Hand::Right);
}

// A take, serve or throw can end while he is down: what it does to a hand
// then waits, with the rest of what he holds, for him to get up.
void PlayerModel::ShowFood(Hand hand, Enum::Food food) {
    if (isDown) {
        beforeFall[Index(hand)] = food;
        return;
    }
    shown[Index(hand)] = food;
    WaiterModel::Carry(GetGameObject(), hand, food);
}

void PlayerModel::HideFood(Hand hand) {
    if (isDown) {
        beforeFall[Index(hand)].reset();
        return;
    }
    shown[Index(hand)].reset();
    WaiterModel::Carry(GetGameObject(), hand, std::nullopt);
}

void PlayerModel::SetSpeed(float speed) {
    if (Animator) Animator->SetFloat("Speed", speed);
}

void PlayerModel::SetIdle(bool isIdle) {
    if (Animator) Animator->SetBool("IsIdle", isIdle);
}

void PlayerModel::SetTrigger(const std::string& name) {
    if (Animator) Animator->SetTrigger(name);
}

void PlayerModel::Fall() {
    // Copied first because Initialize empties shown. isDown is set only after that call, which
    // clears the flag itself.
    const auto held = shown;
    Initialize();
    beforeFall = held;
    isDown = true;
    SetTrigger("Falling");
}

void PlayerModel::GetUp() {
    // Cleared first, or ShowFood would write back into beforeFall and draw nothing. If he fell
    // with two dishes and a serve emptied one hand meanwhile, only the other dish returns.
    isDown = false;
    for (Hand hand : {Hand::Left, Hand::Right}) {
        if (const auto food = beforeFall[Index(hand)]) ShowFood(hand, *food);
    }
    beforeFall = {};
}

void PlayerModel::StartFlicker(float seconds, std::function<void()> callback) {
    Flicker->SetFlicker(seconds, std::move(callback));
}

bool PlayerModel::IsFlickering() const { return Flicker->IsFlickering(); }

void PlayerModel::TakeFood(Hand hand, Enum::Food food, std::function<void()> callback) {
    ShowFood(hand, food);
    SetTrigger("Take_" + std::to_string(Index(hand)));
    StartRoutine(AfterAnimation(Const::ANIMATION_PLAYER_STANDARD_SECONDS, std::move(callback)));
}

void PlayerModel::ServeFood(Hand hand, bool isEat, std::function<void()> callback) {
    SetTrigger("Serve_" + std::to_string(Index(hand)));
    if (!isEat) SetTrigger("NotEat");
    StartRoutine(AfterServe(hand, isEat, std::move(callback)));
}

void PlayerModel::ThrowFood(std::function<void()> callback) {
    SetTrigger("Throw");
    auto done = [this, callback = std::move(callback)] {
        // The dishes stay visible through the animation and are gone before callback runs.
        HideFood(Hand::Left);
        HideFood(Hand::Right);
        if (callback) callback();
    };
    StartRoutine(AfterAnimation(Const::ANIMATION_PLAYER_STANDARD_SECONDS, std::move(done)));
}

void PlayerModel::CatchUp(const glm::vec3& offset, float yaw) {
    lag += glm::vec3(offset.x, 0.0f, offset.z);
    // Folded into -180 to 180 so the figure turns the short way: 170 plus 90 gives 260, kept as
    // -100.
    yawLag = std::remainder(yawLag + yaw, 360.0f);
    PlaceOnBody();
}

void PlayerModel::ResetCatchUp() {
    lag = glm::vec3(0.0f);
    yawLag = 0;
    PlaceOnBody();
}

void PlayerModel::LateUpdate() {
    if (lag == glm::vec3(0.0f) && yawLag == 0) return;
    const float dt = platform::Time::DeltaTime();
    const float distance = glm::length(lag);
    // The last step lands on exactly zero, which the early return above relies on, and a zero
    // distance never reaches the division. At 0.02 s a frame the step is 0.12 m: 0.3 becomes 0.18,
    // 0.06, then 0.
    lag = distance <= kCatchUpSpeed * dt ? glm::vec3(0.0f) : lag * (1.0f - kCatchUpSpeed * dt / distance);
    const float turn = kTurnSpeed * dt;
    yawLag = std::abs(yawLag) <= turn ? 0.0f : yawLag - std::copysign(turn, yawLag);
    PlaceOnBody();
}

// The lag is kept in the world: the body may have turned since it began.
void PlayerModel::PlaceOnBody() {
    const platform::Transform* body = GetTransform().Parent();
    // A local position is measured in the body's axes, so the body's rotation is undone first;
    // with no parent the world offset serves as it is.
    const glm::vec3 local = body ? glm::inverse(body->Rotation()) * lag : lag;
    GetTransform().SetLocalPosition(local);
    GetTransform().SetLocalEulerAngles({0.0f, yawLag, 0.0f});
}

platform::Routine PlayerModel::AfterAnimation(float seconds, std::function<void()> done) {
    co_await platform::WaitSeconds{seconds};
    if (done) done();
}

// An eaten dish leaves the hand once it is on the table. A routine of its own
// rather than a wrapping callback: the routine's frame comes from the pool.
platform::Routine PlayerModel::AfterServe(Hand hand, bool isEat, std::function<void()> callback) {
    co_await platform::WaitSeconds{Const::ANIMATION_PLAYER_SERVE};
    if (isEat) HideFood(hand);
    if (callback) callback();
}

}  // namespace Tamri
