/*
 * Runs the frame around the game in simulated time: the loading bar, the splash, a scene change
 * and the root manager with its parts. Each test builds or fetches an object, steps the harness by
 * a known time and reads the state at that moment, so the step lengths are chosen to fall on
 * either side of a deadline. The scene tests replace the builder of the Game scene with one that
 * only counts its calls and creates one object, which makes a scene load visible as a rise of the
 * counter.
 */
#include "app/FramePrefabs.h"
#include "app/LoadingUI.h"
#include "app/Manager.h"
#include "server/RequestManager.h"
#include "app/PopupManager.h"
#include "app/SceneManager.h"
#include "app/SplashScreen.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/WorkerManager.h"
#include "platform/services/Facebook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamri::Enum;
using Tamri::SceneManager;

TEST(LoadingScreen, StopsAtItsCeilingAndEndsOnlyOnceTheCeilingIsOne) {
    testsupport::Harness game;
    Tamri::LoadingUI& loading = Tamri::FramePrefabs::BuildLoadingScreen(game.World());
    int done = 0;
    loading.Initialize([&] { ++done; });
    loading.MaxProgress = 0.3f;
    // Three seconds is longer than the two a whole bar needs, so only the ceiling can be what
    // holds it at 0.3.
    game.StepSeconds(3);
    EXPECT_NEAR(loading.Progress(), 0.3f, 0.01f);
    // The last step that fits under the ceiling: the bar never passes it.
    EXPECT_LE(loading.Progress(), 0.3f);
    // The label is compared with the progress really reached, which may lie a step below the
    // ceiling.
    EXPECT_EQ(loading.ProgressText->GetText(), platform::Format("{0:N0} %", loading.Progress() * 100.0f));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(loading.IsShown());
    loading.MaxProgress = 1.0f;
    // The rest of the bar at its own pace: 70 % of the two seconds.
    game.StepSeconds(1.3);
    // The rest takes 1.4 seconds: after 1.3 the callback must not have run, after 1.5 it must have
    // run exactly once.
    EXPECT_EQ(done, 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(loading.IsShown());
}

TEST(LoadingScreen, ALongFrameNearTheEndStillEndsIt) {
    // With frames of 0.3 seconds each step is worth 0.15 of a two-second bar: six steps give 0.90
    // and a seventh would give 1.05. A bar that merely refused steps past its ceiling would stay
    // at 0.90 for good, so the last step has to be cut short instead.
    testsupport::Harness game(0.3f);
    Tamri::LoadingUI& loading = Tamri::FramePrefabs::BuildLoadingScreen(game.World());
    bool done = false;
    loading.Initialize([&] { done = true; });
    loading.MaxProgress = 1.0f;
    EXPECT_TRUE(game.StepUntil([&] { return done; }, 5.0));
}

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        // The builder is kept outside the fixture and captures `this`, so the destructor has to
        // remove it before the counter it writes to is gone.
        SceneManager::SetSceneBuilder(Enum::Scene::Game, [this](platform::World& world) {
            ++gameBuilds;
            world.CreateObject("GameRoot");
        });
    }
    ~Scenes() override {
        SceneManager::SetSceneBuilder(Enum::Scene::Game, nullptr);
        // The settings are shared by the whole process, and the splash test leaves them at its
        // last status, UnavailableMissing.
        platform::Settings::Default().Set("firebase_status", "Available");
    }

    testsupport::Harness game;
    int gameBuilds = 0;
};

TEST_F(Scenes, TheSplashFadesInHoldsFadesOutThenLoadsTheGameWhateverFirebaseSays) {
    for (const char* status : {"Available", "UnavailableMissing"}) {
        SCOPED_TRACE(status);
        platform::Settings::Default().Set("firebase_status", status);
        // A new capture for each pass, so that a message logged under one status cannot satisfy or
        // break the checks of the next.
        testsupport::LogCapture log;
        game.World().LoadScene(Tamri::FramePrefabs::BuildSplashScene);
        // The counter runs on through both passes, so each pass measures against its own starting
        // value.
        const int before = gameBuilds;
        auto* splash = game.World().Find("Splash")->GetComponent<Tamri::SplashScreen>();
        game.StepSeconds(0.5);
        // Half a second gives half the opacity, so the background needs about a second to fade in,
        // and the logo does not start before then.
        EXPECT_NEAR(splash->Background->Color().a, 0.5f, 0.05f);
        EXPECT_EQ(splash->Logo->Color().a, 0.0f);
        game.StepSeconds(2.1);  // the logo is in, shown
        EXPECT_EQ(splash->Logo->Color().a, 1.0f);
        game.StepSeconds(1.9);  // the show ends, halfway out
        EXPECT_LT(splash->Logo->Color().a, 0.6f);
        EXPECT_EQ(gameBuilds, before);
        // This reaches 5.2 seconds in all. At 4.5 the logo was still fading and the game not yet
        // built; now the fade has ended and the load has replaced the splash's objects.
        game.StepSeconds(0.7);
        EXPECT_EQ(gameBuilds, before + 1);
        EXPECT_EQ(game.World().Find("Splash"), nullptr);
        EXPECT_TRUE(log.Contains(std::string("Firebase CheckAndFixDependenciesAsync. Result:") + status));
        // The warning appears for every status but Available, while the game is loaded in both
        // cases.
        EXPECT_EQ(log.Contains("Could not resolve all Firebase dependencies"), std::string(status) != "Available");
    }
}

TEST_F(Scenes, AChangeShowsTheLoadingObjectForItsMinimumAndKeepsThePersistentObjects) {
    Tamri::Manager& manager = *Tamri::Manager::Instance();
    // Made a child of the manager's object so that it outlives the change of scene, and switched
    // off first so that the change itself must turn it on.
    platform::GameObject* loadingObject = platform::GameObject::Create("Loading", &manager.GetGameObject());
    loadingObject->SetActive(false);
    manager.Scene->SetLoadingObject(loadingObject);
    // An ordinary object of the old scene, there to show that the change destroys what does not
    // belong to the manager.
    platform::GameObject* doomed = game.World().CreateObject("SplashLeftover");
    (void)doomed;
    bool called = false;
    manager.Scene->ChangeScene(Enum::Scene::Game, [&] { called = true; });
    // The scene builds at once, so only the minimum display time can delay it: nothing is built
    // after 1.0 second, everything is done after 2.2.
    game.StepSeconds(1.0);
    EXPECT_TRUE(loadingObject->ActiveSelf());
    EXPECT_EQ(gameBuilds, 0);
    game.StepSeconds(1.2);
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(loadingObject->ActiveSelf());
    EXPECT_EQ(manager.Scene->CurrentScene(), Enum::Scene::Game);
    EXPECT_EQ(game.World().Find("SplashLeftover"), nullptr);
    // The same address shows that the manager was carried over and not built again.
    EXPECT_EQ(Tamri::Manager::Instance(), &manager);
}

TEST(RootManager, AddsItsManagersInOrderAndLoadsTheOverlayAndThePopups) {
    testsupport::Harness game;
    // Cleared before the first call of Instance() in this test, so the single activation counted
    // below comes from setting up the manager.
    platform::Facebook::Reset();
    Tamri::Manager& manager = *Tamri::Manager::Instance();
    std::vector<std::string> order;
    // The component list is walked as it stands, so the names come out in the order the parts were
    // added. Components of other kinds add no name.
    for (const auto& component : manager.GetGameObject().Components()) {
        if (component.get() == &manager) continue;
        if (dynamic_cast<platform::AssetManager*>(component.get())) order.push_back("Assets");
        if (dynamic_cast<SceneManager*>(component.get())) order.push_back("Scene");
        if (dynamic_cast<Tamri::PopupManager*>(component.get())) order.push_back("Popup");
        if (dynamic_cast<Tamri::RequestManager*>(component.get())) order.push_back("Request");
        if (dynamic_cast<Tamri::LoginManager*>(component.get())) order.push_back("Login");
        if (dynamic_cast<platform::WorkerManager*>(component.get())) order.push_back("Worker");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Assets", "Scene", "Popup", "Request", "Login", "Worker"}));
    EXPECT_EQ(platform::Facebook::Activations(), 1);
    // Loading is a routine that advances with the frames, so the overlay and popups can be read
    // only after stepping until IsLoaded().
    manager.StartRoutine(manager.LoadAssetsAsync());
    ASSERT_TRUE(game.StepUntil([&] { return manager.IsLoaded(); }, 1.0));
    ASSERT_NE(manager.FrontLoading, nullptr);
    EXPECT_EQ(manager.FrontLoading->Name(), "LoadingFront");
    EXPECT_FALSE(manager.FrontLoading->ActiveSelf());
    EXPECT_TRUE(manager.Popup->IsLoaded());
    // One PopupInfo instance is there before any popup has been asked for.
    EXPECT_EQ(manager.Assets->InstanceCount("PopupInfo"), 1u);
    // The request channel's two indicators follow its counts.
    using Loading = Tamri::RequestManager::Loading;
    ASSERT_NE(manager.Request->BackLoading(), nullptr);
    EXPECT_EQ(manager.Request->BackLoading()->Name(), "LoadingBack");
    EXPECT_FALSE(manager.Request->BackLoading()->ActiveSelf());
    // Each true must be matched by a false for the same indicator. Both are raised together here,
    // then one call each brings them back to hidden.
    manager.Request->SetActiveLoading(Loading::Front, true);
    manager.Request->SetActiveLoading(Loading::Back, true);
    EXPECT_TRUE(manager.FrontLoading->ActiveSelf());
    EXPECT_TRUE(manager.Request->BackLoading()->ActiveSelf());
    manager.Request->SetActiveLoading(Loading::Front, false);
    manager.Request->SetActiveLoading(Loading::Back, false);
    EXPECT_FALSE(manager.FrontLoading->ActiveSelf());
    EXPECT_FALSE(manager.Request->BackLoading()->ActiveSelf());
}

}  // namespace
