#pragma once
// The waiter on his skates: he moves along his facing at the level's speed,
// every physics step, turns only where a node lets him, keeps a turning
// swipe he cannot use yet for the next intersection, and crashes into dead
// ends and obstacles: a fall, a lost life and a blink during which he cannot
// crash again. His hands carry at most two dishes, one each.
#include "data/Enum.h"
#include "data/Swipe.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace Tamri {

class BaseNode;
class PlayerModel;
class Restaurant;

class PlayerController : public platform::Component {
public:
    static constexpr const char* kTag = "Player";
    // His collider's radius: the walkway keeps node volumes twice this apart,
    // so that he is never inside two at once.
    static constexpr float kRadius = 0.2f;
    // How far his drawn figure (arms held out with the plates) reaches from
    // his centre: the walls he meets stand that far in from the room's.
    static constexpr float kFigureReach = 0.55f;

    PlayerModel* Model = nullptr;
    platform::Rigidbody* Rigidbody = nullptr;
    glm::vec3 PlayLocation{0.0f};
    Tamri::Restaurant* Restaurant = nullptr;
    // In an action (crash, take, serve, throw): the nodes ignore swipes meanwhile.
    bool IsBusy = false;

    float Speed() const { return speed; }
    bool CanCrash() const { return canCrash; }
    Enum::SelectDirection CurrentDirection() const { return currentDirection; }
    bool IsMoving() const { return moving; }
    bool IsFrozen() const { return frozen; }
    std::optional<Swipe> SavedSwipe() const { return savedSwipe; }
    // The node whose volume he is in, or null.
    BaseNode* CurrentNode() const { return currentNode.Get(); }

    void PrepareForRestaurant();
    void PrepareForMainMenu();
    void OnSwipeDetected(Swipe swipe, glm::vec2 velocity);
    // The direction continues his course or reverses it.
    bool IsValidDirection(Enum::SelectDirection direction) const;
    void Move(Enum::SelectDirection direction, const glm::vec3& nodePosition);
    void RotateToDirection(Enum::SelectDirection newDirection);
    void SetStop(bool isStop);
    // afterFalling runs when he is up again, afterFlicker when his blinking ends.
    void Crash(std::function<void()> afterFalling, std::function<void()> afterFlicker, bool isBanana);
    void EnterIntersection(platform::Collider& collider);
    void ExitIntersection(platform::Collider& collider);
    void CheckObstacleCrash(platform::Collider& collider);
    void Died();
    void SynchronizeSpeed();
    // Puts the look of a hat, dress or shoes item on him; any other id changes nothing.
    void SetCostume(const std::string& costumeId);

    // The hands, Left before Right.
    const std::map<Enum::FoodDirection, std::optional<Enum::Food>>& Plates() const { return plates; }
    bool HasEmptyPlate() const;
    bool HasPlate() const;
    std::vector<Enum::Food> FoodInPlate() const;
    void TakePlate(Enum::Food food, Enum::SelectDirection foodStandDirection);
    void ServePlate(Enum::Food customerFood, Enum::SelectDirection customerDirection, bool isEat);
    void ThrowPlate(Enum::SelectDirection trashBinDirection);

protected:
    void FixedUpdate() override;

private:
    // Faces the direction; a turn forgets the saved swipe.
    void TurnTo(Enum::SelectDirection direction);
    void Halt();
    void BeginAction(Enum::SelectDirection facing);
    void EndAction();
    platform::Routine CrashRoutine(std::function<void()> afterFalling, std::function<void()> afterFlicker);

    float speed = 0;
    bool moving = false;
    bool frozen = false;
    bool canCrash = true;
    Enum::SelectDirection currentDirection = Enum::SelectDirection::Left;
    // The course to take up again after a take, serve or throw.
    Enum::SelectDirection actionDirection = Enum::SelectDirection::Left;
    std::map<Enum::FoodDirection, std::optional<Enum::Food>> plates{{Enum::FoodDirection::Left, std::nullopt},
                                                                    {Enum::FoodDirection::Right, std::nullopt}};
    std::optional<Swipe> savedSwipe;
    platform::Ref<BaseNode> currentNode;
    platform::RoutineHandle crashRoutine;
    // What runs when the blinking after the last crash ends.
    std::function<void()> pendingAfterFlicker;
};

}  // namespace Tamri
