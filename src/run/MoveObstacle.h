#pragma once
// A walking obstacle. Its route is a behaviour script whose tasks are the
// operations below; the tree is ticked once per physics step while the
// obstacle is not frozen, so a frozen obstacle stands still and walks on from
// where it stopped. It enters at the door (way-point 14) at a speed fixed for
// the whole walk, and its script ends by sending it back to its pool, which
// lets the next one come.
#include "platform/ai/BehaviorTree.h"
#include "run/BaseObstacle.h"

#include <glm/glm.hpp>

namespace Tamri {

class ObstacleFreeze;
class ObstaclePooler;
class Restaurant;

class MoveObstacle : public BaseObstacle {
public:
    // The way-point at the door where every walk starts.
    static constexpr int kSpawnPoint = 14;

    platform::ai::BehaviorTree* Tree = nullptr;
    ObstacleFreeze* Freeze = nullptr;
    Tamri::Restaurant* Restaurant = nullptr;
    ObstaclePooler* Pooler = nullptr;

    bool IsWalking() const;
    float Speed() const { return speed; }
    const glm::vec3& Destination() const { return destination; }
    bool IsFrozen() const { return frozen; }

    virtual void Spawn();
    // Leaves the run: back to the run's pool, and the next obstacle is sent.
    virtual void Despawn();
    // Leaves the room behind the main menu, and the next one is sent.
    virtual void DespawnInMainMenu();
    virtual void SetObstaclePoint(int key);
    // One physics step towards the destination; Success on arrival.
    virtual platform::ai::TaskStatus WaitForArrival();
    virtual void RotateToTarget();
    virtual void OpenDoor();
    virtual void CloseDoor();
    virtual void OnArrival() {}
    virtual void SetFreeze(bool isFreeze);

    // Back to the beginning of the route.
    void RestartTree();
    // The ice shakes, when there is ice.
    void FreezeShaking();

protected:
    explicit MoveObstacle(Enum::Obstacle type) : BaseObstacle(type) {}

    void Awake() override;
    void FixedUpdate() override;
    // Every kind's tasks; a kind adds its own after these.
    virtual void RegisterTasks(platform::ai::BehaviorTree& tree);
    static platform::ai::BehaviorTree::Task Instant(std::function<void()> effect);

    // Frozen in ice, or stopped for good.
    bool frozen = false;

private:
    float speed = 0;
    glm::vec3 destination{0.0f};
};

}  // namespace Tamri
