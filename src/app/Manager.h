#pragma once
// The root manager: one persistent object that carries every other manager
// as a plain component, added in a fixed order when it wakes, and that loads
// their assets at start (the blocking overlay, the scene data, the popups).
// Managers whose subsystems are not part of the game yet join this object
// when they are.
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

#include <memory>

namespace platform {
class AssetManager;
class GameObject;
class WorkerManager;
}  // namespace platform

namespace Tamri {

class AudioManager;
class GameHost;
class LoginManager;
class PopupManager;
class RequestErrorPopups;
class RequestManager;
class SceneManager;

class Manager : public platform::Singleton<Manager> {
public:
    platform::AssetManager* Assets = nullptr;
    SceneManager* Scene = nullptr;
    PopupManager* Popup = nullptr;
    RequestManager* Request = nullptr;
    LoginManager* Login = nullptr;
    AudioManager* Audio = nullptr;
    platform::WorkerManager* Worker = nullptr;
    // The blocking overlay shown while a front request or a sign-in runs.
    platform::GameObject* FrontLoading = nullptr;

    // Awaited by the game screen's start sequence; true when done.
    platform::Routine LoadAssetsAsync();
    bool IsLoaded() const { return loaded_; }

    Manager();
    ~Manager() override;

protected:
    void OnAwake() override;

private:
    void WireLogin();

    bool loaded_ = false;
    std::unique_ptr<RequestErrorPopups> requestPopups_;
    std::unique_ptr<GameHost> host_;
};

}  // namespace Tamri
