/*
 * Assembles a playable run from the loaded tables, the player's records and a room layout. Build
 * first makes sure the data exists, then creates the restaurant, walkway, stands and player under
 * one "Run" object and links them to the game screen. The returned RunScene holds plain pointers
 * to those parts, and StartShift uses them to begin play. Missing tables, a missing bin controller
 * or a bin without a lid raise DesignDataError, which nothing here catches.
 */
#include "app/RunScene.h"

#include "app/GameScreen.h"
#include "data/DataStatic.h"
#include "data/DesignDataError.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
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
    // The tables live in the DataStatic singleton, so building the scene again reuses them and
    // does not read the files a second time.
    if (data.IsRunTablesLoaded()) return;
    data.SetRunTables(RestaurantBaseData::FromJson(ReadAsset("RestaurantBaseData")),
                      StaticStage::FromJson(ReadAsset("StaticStage")), StaticGroup::FromJson(ReadAsset("StaticGroup")));
}

// The tables the player's records are made from, when the whole catalogue
// has not been loaded by the start sequence.
void LoadPlayerTables() {
    DataStatic& data = *DataStatic::Instance();
    if (data.IsInitialized()) return;
    // Each table is tested by itself, so one that was filled earlier is kept and only the empty
    // ones are read.
    if (data.StaticShop.dataArray.empty()) data.StaticShop = StaticShop::FromJson(ReadAsset("StaticShop"));
    if (data.StaticUpgrade.dataArray.empty()) data.StaticUpgrade = StaticUpgrade::FromJson(ReadAsset("StaticUpgrade"));
    if (data.StaticAchievement.dataArray.empty()) {
        data.StaticAchievement = StaticAchievement::FromJson(ReadAsset("StaticAchievement"));
    }
}

// Sign-in loads or makes the player's records; a shift started straight away
// does what sign-in does without the server: the device's records, else a new
// player, the device's clock, and a new daily set when the day has changed.
// It plays as a player past the first-run tutorial, whose run would keep
// swipes off.
void StartPlayer() {
    DataSelf& self = *DataSelf::Instance();
    // Records already in memory win over the device's, so building the scene again keeps the
    // current player. Only when the device has none either is a new player made, with an empty
    // string as the argument.
    if (!self.User) {
        self.LoadDataFromDevice();
        if (self.User) {
            self.CompleteRecords();
        } else {
            self.CreateUser("");
        }
    }
    if (!self.Time) self.CreateTime(GameTime::DeviceNow());
    if (self.Achievement && !self.Achievement->IsOfToday()) {
        // Logged before the reset, while the old progress can still be written out.
        platform::Log::Info("RESET ACHIEVEMENT. " + ToJson(*self.Achievement).dump());
        self.Achievement->ResetFull();
    }
    UserData& user = *self.User;
    if (user.HasNeverPlayedTutorial()) user.TutorialStatus = static_cast<std::int32_t>(Enum::TutorialStatus::Done);
}

GameScreen* FindOrBuildScreen(platform::GameObject& root) {
    // An existing screen is reused as it is, with the counter it already has. Only a screen made
    // here gets its own PlayerCombo, which stands in until a HUD brings the visible one.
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
    // Only direct children are tried, so a lid path that starts deeper in the figure ends in the
    // error below.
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
    // All the bin nodes share this one animator, so there is a single lid to move whichever of
    // them is used.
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
    // The order matters: a new player's records are made from the tables, so both loads come
    // before StartPlayer.
    LoadRunTables();
    LoadPlayerTables();
    StartPlayer();

    platform::GameObject* root = world.CreateObject("Run");
    RunScene scene;
    scene.Screen = FindOrBuildScreen(*root);
    scene.Restaurant = BuildRestaurant(root, room);
    scene.Restaurant->Screen = scene.Screen;
    scene.Restaurant->Overlays = scene.Screen;
    // This is the screen's counter as of now; BuildRunHud later swaps in its own and updates the
    // restaurant as well.
    scene.Restaurant->Combo = scene.Screen->PlayerCombo;
    scene.Screen->Restaurant = scene.Restaurant;
    BuildWalkway(*scene.Restaurant, room);
    // The figure is optional: without one the bins get no animator here, and the lid and
    // controller checks are skipped.
    if (binFigure) WireBin(*scene.Restaurant, *binFigure);
    BuildFoodStands(root, *scene.Restaurant, room, standFigures);
    scene.Player = BuildPlayer(root, *scene.Restaurant, room, waiterFigure);
    scene.Screen->Player = scene.Player;
    scene.Swipes = platform::GameObject::Create("SwipeManager", root)->AddComponent<SwipeManager>();
    return scene;
}

// Both pointers are used unchecked, so call this on a scene that Build returned. The screen is set
// up before the restaurant is told that preparation is over.
void RunScene::StartShift() {
    Screen->SetRestaurant();
    Restaurant->OnFinishPrepareRestaurant();
}

}  // namespace Tamri
