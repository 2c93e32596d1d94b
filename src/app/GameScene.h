#pragma once
// The restaurant as the running game shows it: the main camera on its rig,
// the light, and the room built from the layout (floor, walls, door, tables
// and chairs, both food stands with all their looks, the bin, the walkway and
// the decoration), with the waiter. A staging fills it for pictures: the
// sample is a moment of a shift from assets/scenes/DemoStaging.json; the full
// house seats every table, fills both stands and sends in an obstacle.
#include "data/Enum.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <array>
#include <map>
#include <vector>

namespace platform {
class Camera;
class MeshRenderer;
class ParticleSystem;
}

namespace Tamri {

struct RoomLayout;

class CameraRig;

// Run: the room and the waiter's figure; the run brings its own door (which it
// swings), tables and customers.
enum class Staging { None, Sample, FullHouse, Run };

struct GameScene {
    platform::GameObject* Root = nullptr;
    platform::Camera* MainCamera = nullptr;
    CameraRig* Rig = nullptr;
    platform::GameObject* Waiter = nullptr;
    platform::GameObject* Door = nullptr;
    platform::GameObject* Bin = nullptr;
    // The surfaces floor and wall items repaint.
    platform::MeshRenderer* Floor = nullptr;
    platform::MeshRenderer* Wall = nullptr;
    std::vector<platform::GameObject*> Tables;  // in layout order, each with its chairs "Chair{i}"
    // Per side, one model per dish of that side; the shown one is the stand's dish.
    std::array<std::map<Enum::Food, platform::GameObject*>, 2> StandModels;
    std::vector<platform::GameObject*> Customers;
    platform::GameObject* Obstacle = nullptr;
    platform::ParticleSystem* LuckyDayEffect = nullptr;  // stopped until the power-up plays it

    // Builds the view of room (reading the staging from the default assets).
    // Throws DesignDataError when the staging is broken.
    static GameScene Build(platform::World& world, Staging staging, const RoomLayout& room);
    // The same, reading the room from the default assets first.
    static GameScene Build(platform::World& world, Staging staging);
};

}  // namespace Tamri
