// Builds the guide into the game scene: the driver and its script, the
// room's trigger volumes, the highlight camera, and the scene data of the
// run's own objects (which HUD controls are raised, pointed at, and which
// objects of the room are drawn bright at which steps).
#include "tutorial/Tutorial.h"

#include "app/GameScreen.h"
#include "app/TutorialDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "run/FoodStandController.h"
#include "run/PlayerController.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/PowerUpBar.h"
#include "run/Restaurant.h"
#include "run/RoomLayout.h"
#include "ui/DynamicContainer.h"
#include "tutorial/TutorialCamera.h"
#include "tutorial/TutorialCheckTrigger.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialHighlight3D.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPrefabs.h"
#include "tutorial/TutorialScript.h"

#include <numeric>

namespace Tamri {
namespace {

using platform::GameObject;
using Side = TutorialDriver::ArrowSide;

// Free layers of the engine's table, named for the guide.
constexpr int kHighlightUILayer = 8;
constexpr int kHighlight3DLayer = 9;

void DefineLayers() {
    if (platform::Layers::NameToLayer(TutorialHighlight::LAYER) < 0) {
        platform::Layers::Define(kHighlightUILayer, TutorialHighlight::LAYER);
    }
    if (platform::Layers::NameToLayer(TutorialHighlight3D::LAYER) < 0) {
        platform::Layers::Define(kHighlight3DLayer, TutorialHighlight3D::LAYER);
    }
}

std::vector<int> Steps(int first, int last) {
    std::vector<int> steps(static_cast<size_t>(last - first + 1));
    std::iota(steps.begin(), steps.end(), first);
    return steps;
}

void BuildTriggerVolumes(Restaurant& room, TutorialManager& driver, TutorialScript& script) {
    for (const auto& [trigger, volume] : RoomLayout::Load().TutorialTriggers) {
        GameObject* object = GameObject::Create("Tutorial" + EnumName(trigger), &room.GetGameObject());
        object->GetTransform().SetPosition(volume.Position);
        auto* collider = object->AddComponent<platform::BoxCollider>();
        collider->SetSize({volume.Size.x, 1.0f, volume.Size.y});
        collider->SetIsTrigger(true);
        auto* check = object->AddComponent<TutorialCheckTrigger>();
        check->Driver = &driver;
        check->Triggers = {trigger};
        // The obstacle walks in by itself; every other volume waits for the waiter.
        if (trigger == Enum::TutorialTrigger::ObstacleMoveIn) check->Tag = "Obstacle";
        script.Volumes[trigger] = volume.Position;
    }
}

void Highlight3D(GameObject& object, std::vector<int> steps, TutorialManager& driver) {
    auto* highlight = object.AddComponent<TutorialHighlight3D>();
    highlight->Steps = std::move(steps);
    highlight->Follow(driver);
}

// The scene data of the run: what each step of the intro shows bright and points at.
void MarkRun(GameScreen& screen, TutorialManager& driver) {
    if (screen.Player) Highlight3D(screen.Player->GetGameObject(), Steps(2006, 2038), driver);
    if (screen.Restaurant && screen.Restaurant->FoodStands[1]) {
        std::vector<int> steps = Steps(2012, 2013);
        for (int step : Steps(2019, 2021)) steps.push_back(step);
        Highlight3D(screen.Restaurant->FoodStands[1]->GetGameObject(), steps, driver);
    }
    if (GameObject* bin = screen.GetWorld().Find("TrashBin")) Highlight3D(*bin, Steps(2037, 2038), driver);
    if (screen.LifeContainer) {
        GameObject& lives = screen.LifeContainer->GetGameObject();
        driver.Highlight(lives, {2012, 2028, 2029, 2030}, false);
        driver.PointAt(lives, 2029, Side::Top);
    }
    if (screen.PowerUpBar) {
        GameObject& bar = screen.PowerUpBar->GetGameObject();
        driver.Highlight(bar, Steps(2032, 2034), false);
        driver.PointAt(bar, 2032, Side::Bottom);
    }
    if (screen.PlayerPowerUp) {
        GameObject& panel = screen.PlayerPowerUp->GetGameObject();
        driver.Highlight(panel, Steps(2034, 2035), true);
        driver.PointAt(panel, 2034, Side::Bottom);
        driver.PointAt(panel, 2035, Side::Bottom);
    }
}

TutorialDriver* BuildTutorial(platform::World& world, GameScreen& screen) {
    TutorialPrefabs::Register();
    DefineLayers();
    GameObject* object = world.CreateObject("Tutorial");
    auto* driver = object->AddComponent<TutorialManager>();
    driver->Screen = &screen;
    auto* script = object->AddComponent<TutorialScript>();
    script->Driver = driver;
    script->Screen = &screen;
    if (screen.Restaurant) BuildTriggerVolumes(*screen.Restaurant, *driver, *script);
    if (platform::Camera* main = platform::Camera::Main()) TutorialCamera::Build(*main, kHighlight3DLayer);
    MarkRun(screen, *driver);
    script->Install();
    return driver;
}

}  // namespace

void RegisterTutorial() { TutorialDriver::SetBuilder(BuildTutorial); }

}  // namespace Tamri
