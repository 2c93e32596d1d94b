#include "app/RunScene.h"

#include "app/GameScreen.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "player/DataSelf.h"
#include "run/FoodStandBuilder.h"
#include "run/NodeTrashBin.h"
#include "run/PlayerCombo.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "run/RestaurantBuilder.h"
#include "run/SwipeManager.h"
#include "run/WalkwayBuilder.h"
#include "run/RoomLayout.h"
#include "run/models/ModelParts.h"

#include <string>

namespace Tamri {
namespace {

std::string ReadAsset(const char* address) {
    auto asset = platform::TextAsset::Load(platform::AssetSource::Default(), address);
    if (!asset) throw DesignDataError(std::string("the asset ") + address + " is missing");
    return asset->Text();
}

void LoadRunTables() {
    DataStatic& data = *DataStatic::Instance();
    if (data.IsRunTablesLoaded()) return;
    data.SetRunTables(RestaurantBaseData::FromJson(ReadAsset("RestaurantBaseData")),
                      StaticStage::FromJson(ReadAsset("StaticStage")), StaticGroup::FromJson(ReadAsset("StaticGroup")));
}

// Sign-in loads the real profile; a shift started straight away plays as a
// player past the first-run tutorial, whose run would keep swipes off.
void StandInProfile() {
    UserData& user = DataSelf::Instance()->User;
    if (user.HasNeverPlayedTutorial()) user.TutorialStatus = static_cast<std::int32_t>(Enum::TutorialStatus::Done);
    user.Inventory.try_emplace(ItemType::StandNational, "SN01");
    user.Inventory.try_emplace(ItemType::StandInternational, "SI01");
}

GameScreen* FindOrBuildScreen(platform::GameObject& root) {
    if (GameScreen* screen = GameScreen::GetInstance()) return screen;
    platform::GameObject* object = platform::GameObject::Create("GameScreen", &root);
    auto* screen = object->AddComponent<GameScreen>();
    screen->PlayerCombo = object->AddComponent<PlayerCombo>();
    return screen;
}

// The bin's animator sits where its lid's path starts: on the figure, or on
// the model the figure was placed with.
platform::GameObject& LidHolder(platform::GameObject& binFigure) {
    if (binFigure.Find(ModelParts::Lid)) return binFigure;
    for (size_t i = 0; i < binFigure.ChildCount(); ++i) {
        if (binFigure.GetChild(i)->Find(ModelParts::Lid)) return *binFigure.GetChild(i);
    }
    throw DesignDataError("the bin's figure has no " + std::string(ModelParts::Lid));
}

void WireBin(Restaurant& restaurant, platform::GameObject& binFigure) {
    auto controller = platform::anim::AnimatorController::Load(platform::AssetSource::Default(), "anim/TrashBin");
    if (!controller) throw DesignDataError("the animator controller anim/TrashBin is missing");
    auto* animator = LidHolder(binFigure).AddComponent<platform::anim::Animator>();
    animator->SetController(controller);
    for (BaseNode* node : restaurant.Nodes) {
        if (auto* bin = dynamic_cast<NodeTrashBin*>(node)) bin->Animator = animator;
    }
}

}  // namespace

RunScene RunScene::Build(platform::World& world, platform::GameObject* waiterFigure, platform::GameObject* binFigure,
                         const StandFigures& standFigures) {
    return Build(world, RoomLayout::Load(), waiterFigure, binFigure, standFigures);
}

RunScene RunScene::Build(platform::World& world, const RoomLayout& room, platform::GameObject* waiterFigure,
                         platform::GameObject* binFigure, const StandFigures& standFigures) {
    LoadRunTables();
    StandInProfile();

    platform::GameObject* root = world.CreateObject("Run");
    RunScene scene;
    scene.Screen = FindOrBuildScreen(*root);
    scene.Restaurant = BuildRestaurant(root, room);
    scene.Restaurant->Screen = scene.Screen;
    scene.Restaurant->Combo = scene.Screen->PlayerCombo;
    scene.Screen->Restaurant = scene.Restaurant;
    BuildWalkway(*scene.Restaurant, room);
    if (binFigure) WireBin(*scene.Restaurant, *binFigure);
    BuildFoodStands(root, *scene.Restaurant, room, standFigures);
    scene.Player = BuildPlayer(root, *scene.Restaurant, room, waiterFigure);
    scene.Screen->Player = scene.Player;
    scene.Swipes = platform::GameObject::Create("SwipeManager", root)->AddComponent<SwipeManager>();
    return scene;
}

void RunScene::StartShift() {
    Screen->SetRestaurant();
    Restaurant->OnFinishPrepareRestaurant();
}

}  // namespace Tamri
