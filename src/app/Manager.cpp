/*
 * Creates the game's service components on one object and connects them to each other. OnAwake
 * adds them, joins the sign-in to the popups and the request channel, and gives the player's
 * records their request manager and host. LoadAssetsAsync then loads the assets one manager after
 * another and hands out the shared loading front.
 */
#include "app/Manager.h"

#include "app/AudioManager.h"
#include "app/FramePrefabs.h"
#include "app/GameHost.h"
#include "app/PopupManager.h"
#include "app/RequestErrorPopups.h"
#include "app/SceneManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/WorkerManager.h"
#include "platform/services/Facebook.h"
#include "player/DataSelf.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"

namespace Tamri {

Manager::Manager() = default;
Manager::~Manager() = default;

void Manager::OnAwake() {
    platform::GameObject& self = GetGameObject();
    Assets = self.AddComponent<platform::AssetManager>();
    Scene = self.AddComponent<SceneManager>();
    Popup = self.AddComponent<PopupManager>();
    Request = self.AddComponent<RequestManager>();
    Login = self.AddComponent<LoginManager>();
    Audio = self.AddComponent<AudioManager>();
    Worker = self.AddComponent<platform::WorkerManager>();
    WireLogin();
    // The host is built from dereferenced components, so it must come after they are added.
    host_ = std::make_unique<GameHost>(*Login, *Popup, *Request, *Audio);
    DataSelf& records = *DataSelf::Instance();
    records.Request = Request;
    records.Host = host_.get();
    // Activation has to wait for initialisation, so on a first start it runs from the Init
    // callback.
    if (platform::Facebook::IsInitialized()) platform::Facebook::ActivateApp();
    else platform::Facebook::Init([] { platform::Facebook::ActivateApp(); });
}

// The sign-in reaches the popups and the channel through these.
void Manager::WireLogin() {
    Login->Popups = Popup;
    Login->Channel = Request;
    Login->InitializeChannel = [this](const std::string& userId) { Request->Initialize(userId); };
    Login->SetChannelToken = [this](const std::string& token) { Request->SetServerToken(token); };
    Request->SetLoginSequenceQuery([this] { return Login->IsLoginSequence(); });
}

platform::Routine Manager::LoadAssetsAsync() {
    FramePrefabs::Register();
    // One front object serves the request, scene and login managers, so it is created first and
    // kept hidden.
    FrontLoading = co_await Assets->InstantiateAsync(FramePrefabs::kLoadingFront, &GetGameObject());
    if (FrontLoading) FrontLoading->SetActive(false);
    Request->SetFrontLoading(FrontLoading);
    co_await Request->LoadAssetAsync(*Assets);
    co_await Scene->LoadAssetAsync(*Assets);
    co_await Popup->LoadAssetAsync(*Assets);
    co_await Audio->LoadAssetAsync(*Assets);
    // Made after the popup manager's assets have loaded, since it works through that manager.
    requestPopups_ = std::make_unique<RequestErrorPopups>(*Popup);
    Request->SetPopups(requestPopups_.get());
    Scene->SetLoadingObject(FrontLoading);
    Login->FrontLoading = FrontLoading;
    // Set last, once every load above has finished and the front is handed out.
    loaded_ = true;
}

}  // namespace Tamri
