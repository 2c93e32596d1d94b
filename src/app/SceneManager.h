#pragma once
// The two scenes of the game by build index (Splash 0, Game 1) and the change
// from one to the other. A scene is a builder that fills the world; loading
// one destroys every root that is not persistent (the managers survive) and
// builds the next. ChangeScene shows the loading object for at least
// LoadingTimeMin seconds when the scene's show-loading flag asks for it; the
// splash loads the game scene directly with LoadScene.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

#include <functional>
#include <map>

namespace platform {
class AssetManager;
class GameObject;
}  // namespace platform

namespace Tamri {

class SceneManager : public platform::Component {
public:
    struct SceneData {
        float LoadingTimeMin = 2.0f;
        std::map<Enum::Scene, bool> Dictionary{{Enum::Scene::Splash, false}, {Enum::Scene::Game, true}};
    };
    using Builder = std::function<void(platform::World&)>;

    static void SetSceneBuilder(Enum::Scene scene, Builder builder);
    // Builds the scene in the world's job phase of this frame, outside every
    // component's own update, so the caller may be one of the objects it ends.
    static void LoadScene(platform::World& world, Enum::Scene scene);
    // The scene built last.
    static Enum::Scene ActiveScene();

    platform::Routine LoadAssetAsync(platform::AssetManager& assets);
    void SetLoadingObject(platform::GameObject* loadingObject) { loadingObject_ = loadingObject; }
    void ChangeScene(Enum::Scene nextScene, std::function<void()> callback);

    Enum::Scene CurrentScene() const { return currentScene_; }
    const SceneData& Data() const { return sceneData_; }

protected:
    void Awake() override { currentScene_ = ActiveScene(); }

private:
    platform::Routine ChangeSceneRoutine(Enum::Scene nextScene, bool showLoading);

    SceneData sceneData_;
    platform::Ref<platform::GameObject> loadingObject_;
    Enum::Scene currentScene_ = Enum::Scene::Splash;
    std::function<void()> callback_;
    float timer_ = 0;
};

}  // namespace Tamri
