/*
 * Registers how the two scenes are built and assembles the game scene. StartGame stores a builder
 * for each scene and loads the first; the game builder goes through BuildGameScene to Build, which
 * creates the view, the run that uses it, then the HUD, guide, screens and menu, and begins the
 * start-up sequence. A DesignDataError on the way is logged and kept in a flag that
 * GameSceneFailed reports.
 */
#include "app/StartGame.h"

#include "app/FramePrefabs.h"
#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "app/MainMenu.h"
#include "app/MenuScreens.h"
#include "app/Report.h"
#include "app/RunHud.h"
#include "app/RunRecorder.h"
#include "app/RunScene.h"
#include "app/SceneManager.h"
#include "app/TutorialDriver.h"
#include "data/DesignDataError.h"
#include "platform/app/App.h"
#include "platform/app/Paths.h"
#include "platform/core/Log.h"
#include "platform/services/PlayGames.h"
#include "run/Restaurant.h"

namespace Tamri {
namespace {

// Nothing sets this back to false, so one failed build counts for the rest of the process.
bool failed = false;

// The local account stands for the phone's game service; the sign-in signs it in.
platform::DesktopPlayGames& LocalPlayGames() {
    static platform::DesktopPlayGames playGames(platform::Paths::UserData("play-games.json"));
    return playGames;
}

void Build(platform::World& world, const OnGameScene& onGameScene) {
    platform::PlayGames::SetCurrent(&LocalPlayGames());
    GameScene view = GameScene::Build(world, Staging::Run);
    // The run takes the view's waiter, bin and stand models, so the view has to be built first.
    RunScene run = RunScene::Build(world, view.Waiter, view.Bin, view.StandModels);
    run.Restaurant->LuckyDayEffect = view.LuckyDayEffect;
    run.Restaurant->FloorMesh = view.Floor;
    run.Restaurant->WallMesh = view.Wall;
    run.Restaurant->GetGameObject().AddComponent<RunRecorder>(run, Report::Current());
    GameScreen& screen = *run.Screen;
    platform::GameObject* hud = BuildRunHud(world, screen);
    screen.Interfaces.push_back({Enum::Interface::Restaurant, hud});
    // Before the screens, so that they can mark their controls for the guide as they are built.
    screen.Tutorial = TutorialDriver::Build(world, screen);
    screen.ScreenOpeners = MenuScreens::BuildAll(world, screen);
    BuildMainMenu(world, screen);
    screen.MainCameraAnimator = view.Rig;
    view.Rig->Snap(Enum::CameraPosition::MainMenu);
    screen.LoadingUI = &FramePrefabs::BuildLoadingScreen(world);
    screen.SetActiveUI(Enum::Interface::Empty);
    screen.BeginStartUp();
    // Called last, so the callback gets a run whose screen is already wired; an empty function is
    // skipped.
    if (onGameScene) onGameScene(run);
}

}  // namespace

void BuildGameScene(platform::World& world, const OnGameScene& onGameScene) {
    try {
        Build(world, onGameScene);
    } catch (const DesignDataError& e) {
        platform::Log::Error(e.what());
        failed = true;
        // With no current App there is nothing to quit, and the log and the flag alone carry the
        // failure.
        if (platform::App* app = platform::App::Current()) app->RequestQuit();
    }
}

bool GameSceneFailed() { return failed; }

void StartGame(platform::World& world, FirstScene first, OnGameScene onGameScene) {
    SceneManager::SetSceneBuilder(Enum::Scene::Splash, FramePrefabs::BuildSplashScene);
    // The callback is captured by value because, after a splash, this builder runs when StartGame
    // has already returned.
    SceneManager::SetSceneBuilder(Enum::Scene::Game,
                                  [onGameScene](platform::World& game) { BuildGameScene(game, onGameScene); });
    SceneManager::LoadScene(world, first == FirstScene::Splash ? Enum::Scene::Splash : Enum::Scene::Game);
}

}  // namespace Tamri
