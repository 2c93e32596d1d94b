/*
 * Changes scenes by queueing a registered builder as a main-loop job. ChangeScene starts a routine
 * that pauses the theme, shows the loading object if the scene wants it, waits out the minimum
 * time, calls LoadScene and then runs the caller's callback. Builders and the active scene are
 * shared by the whole process, while the times and flags belong to the component.
 */
#include "app/SceneManager.h"

#include "app/AudioManager.h"
#include "data/SceneData.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <memory>

namespace Tamri {
namespace {

// Created on first use, so a builder can be registered at any moment of the start-up.
std::map<Enum::Scene, SceneManager::Builder>& Builders() {
    static std::map<Enum::Scene, SceneManager::Builder> builders;
    return builders;
}

Enum::Scene& Active() {
    static Enum::Scene active = Enum::Scene::Splash;
    return active;
}

}  // namespace

void SceneManager::SetSceneBuilder(Enum::Scene scene, Builder builder) { Builders()[scene] = std::move(builder); }

Enum::Scene SceneManager::ActiveScene() { return Active(); }

void SceneManager::LoadScene(platform::World& world, Enum::Scene scene) {
    // The world is captured by reference and must outlive the job.
    world.MainLoopJobs().Add([&world, scene] {
        auto builder = Builders().find(scene);
        if (builder == Builders().end()) {
            platform::Log::Error("The scene " + EnumName(scene) + " has no builder.");
            return;
        }
        // Set before the build, because a SceneManager that wakes during it copies ActiveScene
        // into its own current scene.
        Active() = scene;
        world.LoadScene(builder->second);
    });
}

// The scene list is design data; a store without it keeps the defaults (and
// has logged the miss), a broken one ends the routine with its error.
platform::Routine SceneManager::LoadAssetAsync(platform::AssetManager& assets) {
    auto asset = co_await assets.LoadAssetAsync<platform::TextAsset>("SceneData");
    if (!asset) co_return;
    const Tamri::SceneData data = Tamri::SceneData::FromJson(asset->Text());
    sceneData_.LoadingTimeMin = data.LoadingTimeMin;
    sceneData_.Dictionary = data.Dictionary;
}

void SceneManager::ChangeScene(Enum::Scene nextScene, std::function<void()> callback) {
    callback_ = std::move(callback);
    // A scene missing from the dictionary changes without the loading object.
    const auto flag = sceneData_.Dictionary.find(nextScene);
    StartRoutine(ChangeSceneRoutine(nextScene, flag != sceneData_.Dictionary.end() && flag->second));
}

// The building of a scene is the load's activation: it waits, as a held-back
// load does, until the loading object has been shown long enough.
platform::Routine SceneManager::ChangeSceneRoutine(Enum::Scene nextScene, bool showLoading) {
    if (auto* audio = GetGameObject().GetComponent<AudioManager>()) audio->PauseTheme();
    if (showLoading && loadingObject_) loadingObject_->SetActive(true);
    co_await platform::NextFrame{};
    auto loaded = std::make_shared<bool>(false);
    bool activated = false;
    while (!*loaded) {
        if (!activated) {
            timer_ += platform::Time::DeltaTime();
            // With a minimum of 2 seconds and frames of 0.5, the fourth pass starts the load;
            // without a loading object the first pass does.
            if (timer_ >= sceneData_.LoadingTimeMin || !showLoading) {
                timer_ = 0;
                activated = true;
                LoadScene(GetWorld(), nextScene);
                // Added behind LoadScene's own job. The flag is shared, so the job can still write
                // it if the routine has gone.
                GetWorld().MainLoopJobs().Add([loaded] { *loaded = true; });
            }
        }
        co_await platform::NextFrame{};
    }
    currentScene_ = nextScene;
    if (showLoading && loadingObject_) loadingObject_->SetActive(false);
    if (auto callback = std::move(callback_)) {
        // Cleared before the call, so a callback that starts another ChangeScene does not lose the
        // new one.
        callback_ = nullptr;
        callback();
    }
}

}  // namespace Tamri
