#include "app/Manager.h"

#include "app/AdsManager.h"
#include "app/AnalyticsData.h"
#include "app/AudioManager.h"
#include "app/FramePrefabs.h"
#include "app/GameHost.h"
#include "app/HouseAdvert.h"
#include "app/PopupManager.h"
#include "app/RequestErrorPopups.h"
#include "app/SceneManager.h"
#include "platform/app/Paths.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/WorkerManager.h"
#include "platform/services/Analytics.h"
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
    Ads = self.AddComponent<AdsManager>();
    // Collected beside the player's records, and nothing before consent.
    platform::Analytics::SetEventFile(platform::Paths::UserData("analytics.jsonl"));
    WireLogin();
    host_ = std::make_unique<GameHost>(*Login, *Popup, *Request, *Audio);
    DataSelf& records = *DataSelf::Instance();
    records.Request = Request;
    records.Host = host_.get();
    if (platform::Facebook::IsInitialized()) platform::Facebook::ActivateApp();
    else platform::Facebook::Init([] { platform::Facebook::ActivateApp(); });
}

// The sign-in reaches the popups and the channel through these.
void Manager::WireLogin() {
    Login->Popups = Popup;
    Login->Channel = Request;
    Login->InitializeChannel = [this](const std::string& userId) { Request->Initialize(userId); };
    Login->SetChannelToken = [this](const std::string& token) { Request->SetServerToken(token); };
    Login->ApplyConsent = [this](bool isConsent) {
        AnalyticsData::SetConsent(isConsent);
        Ads->SetConsent(isConsent);
    };
    Request->SetLoginSequenceQuery([this] { return Login->IsLoginSequence(); });
}

platform::Routine Manager::LoadAssetsAsync() {
    FramePrefabs::Register();
    FrontLoading = co_await Assets->InstantiateAsync(FramePrefabs::kLoadingFront, &GetGameObject());
    if (FrontLoading) FrontLoading->SetActive(false);
    Request->SetFrontLoading(FrontLoading);
    co_await Request->LoadAssetAsync(*Assets);
    co_await Scene->LoadAssetAsync(*Assets);
    co_await Popup->LoadAssetAsync(*Assets);
    co_await Audio->LoadAssetAsync(*Assets);
    requestPopups_ = std::make_unique<RequestErrorPopups>(*Popup);
    Request->SetPopups(requestPopups_.get());
    Scene->SetLoadingObject(FrontLoading);
    Login->FrontLoading = FrontLoading;
    HouseAdvert::Build(GetGameObject());
    Ads->FrontLoading = FrontLoading;
    Ads->Popups = Popup;
    Ads->Mute = [this] { Audio->Mute(); };
    Ads->SyncVolume = [this] { Audio->SyncVolume(); };
    Ads->Initialize();
    loaded_ = true;
}

}  // namespace Tamri
