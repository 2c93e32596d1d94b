#include "run/ObstaclePooler.h"

#include "platform/core/GameObject.h"

namespace Tamri {

void ObstaclePooler::Awake() {
    for (const auto& [kind, name] : EnumValues<Enum::Obstacle>()) {
        platform::GameObject* object = platform::GameObject::Create(std::string(name), &GetGameObject());
        auto* obstacle = object->AddComponent<MoveObstacle>(kind);
        obstacle->Restaurant = &restaurant_;
        obstacle->Pooler = this;
        object->SetActive(false);
        obstacles_.at(static_cast<size_t>(kind)) = obstacle;
    }
}

void ObstaclePooler::ReturnObject(MoveObstacle* obstacle) { obstacle->GetGameObject().SetActive(false); }

MoveObstacle* ObstaclePooler::GetUsedObstacle() const {
    for (MoveObstacle* obstacle : obstacles_) {
        if (obstacle->IsWalking()) return obstacle;
    }
    return nullptr;
}

}  // namespace Tamri
