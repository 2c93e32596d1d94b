#include "run/MoveObstacle.h"

#include "platform/core/GameObject.h"
#include "run/ObstaclePooler.h"
#include "run/Restaurant.h"

namespace Tamri {

bool MoveObstacle::IsWalking() const { return GetGameObject().ActiveSelf(); }

void MoveObstacle::Spawn() { GetGameObject().SetActive(true); }

void MoveObstacle::Despawn() {
    Pooler->ReturnObject(this);
    Restaurant->StartObstacleSpawn();
}

void MoveObstacle::DespawnInMainMenu() {
    Pooler->ReturnObject(this);
    Restaurant->StartMainMenuObstacleSpawn();
}

}  // namespace Tamri
