#include "app/Manager.h"

#include "app/FramePrefabs.h"
#include "app/PopupManager.h"
#include "app/RequestErrorPopups.h"
#include "app/SceneManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/WorkerManager.h"
#include "platform/services/Facebook.h"
#include "server/RequestManager.h"

namespace Tamri {

Manager::Manager() = default;
Manager::~Manager() = default;

void Manager::OnAwake() {
    platform::GameObject& self = GetGameObject();
    Assets = self.AddComponent<platform::AssetManager>();
    Scene = self.AddComponent<SceneManager>();
    Popup = self.AddComponent<PopupManager>();
    Worker = self.AddComponent<platform::WorkerManager>();
    Request = self.AddComponent<RequestManager>();
    if (platform::Facebook::IsInitialized()) platform::Facebook::ActivateApp();
    else platform::Facebook::Init([] { platform::Facebook::ActivateApp(); });
}

platform::Routine Manager::LoadAssetsAsync() {
    FramePrefabs::Register();
    FrontLoading = co_await Assets->InstantiateAsync(FramePrefabs::kLoadingFront, &GetGameObject());
    if (FrontLoading) FrontLoading->SetActive(false);
    Request->SetFrontLoading(FrontLoading);
    co_await Request->LoadAssetAsync(*Assets);
    co_await Scene->LoadAssetAsync(*Assets);
    co_await Popup->LoadAssetAsync(*Assets);
    requestPopups_ = std::make_unique<RequestErrorPopups>(*Popup);
    Request->SetPopups(requestPopups_.get());
    Scene->SetLoadingObject(FrontLoading);
    loaded_ = true;
}

}  // namespace Tamri
