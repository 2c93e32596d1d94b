#pragma once
// One ready obstacle of each kind (not a growing pool), and the punk's peel.
// The run has one pooler and the main menu has one; each gives its obstacles
// the routes of its own scene, "behaviours/<Kind>Run" or
// "behaviours/<Kind>MainMenu". A route must end with the despawn task of its
// scene and address only way-points the room has; building the pooler checks
// that, and every task the route names, and throws DesignDataError otherwise.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "run/MoveObstacle.h"

#include <cstddef>
#include <string>

namespace platform::ai {
class BehaviorScript;
}

namespace Tamri {

class ObstacleGranma;
class ObstacleGranpa;
class ObstacleChild;
class ObstaclePunk;
class Restaurant;

class ObstaclePooler : public platform::Component {
public:
    enum class Route { Run, MainMenu };

    ObstaclePooler(Tamri::Restaurant& restaurant, Route route) : restaurant_(restaurant), route_(route) {}

    ObstacleGranma* Granma = nullptr;
    ObstacleGranpa* Granpa = nullptr;
    ObstacleChild* Child = nullptr;
    ObstaclePunk* Punk = nullptr;

    // The instance of that kind; it is not shown until it spawns.
    MoveObstacle* GetObject(Enum::Obstacle kind) const;
    // Hides it.
    void ReturnObject(MoveObstacle* obstacle);
    // The first shown instance, in the order Granma, Granpa, Child, Punk, or null.
    MoveObstacle* GetUsedObstacle() const;
    // A peel still lying on the floor starts vanishing; it may outlast its punk's walk.
    void VanishBanana();

    static std::string ScriptAddress(Enum::Obstacle kind, Route route);
    // Throws DesignDataError unless the route is a sequence that ends with its
    // scene's despawn task, never names the other scene's, and sets out only
    // for way-points 0 to points - 1.
    static void CheckRoute(const platform::ai::BehaviorScript& script, Route route, size_t points);

protected:
    void Awake() override;

private:
    template <class T>
    T* Make(Enum::Obstacle kind);

    Tamri::Restaurant& restaurant_;
    Route route_;
};

}  // namespace Tamri
