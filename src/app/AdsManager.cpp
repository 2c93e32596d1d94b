#include "app/AdsManager.h"

#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/WorkerManager.h"

namespace Tamri {

using platform::Advertising;

// The desktop's service is the house's own adverts, on unless a setting empties the id.
std::string AdsManager::GameId() { return platform::Settings::Default().GetOr("ads_game_id", "house"); }

void AdsManager::Initialize() {
    if (!GameId().empty()) Advertising::Initialize(GameId(), this);
}

void AdsManager::OnDestroy() {
    if (Advertising::IsInitialized()) Advertising::Initialize(GameId(), nullptr);
}

void AdsManager::ShowInterstitialAd(std::function<void()> onClose) {
    // One video at a time: a second press of OK while one plays asks for nothing.
    if (playing_) return;
    if (!Advertising::IsReady(ADS_INTERSTITIAL)) {
        if (onClose) onClose();
        return;
    }
    onClose_ = std::move(onClose);
    SetFrontLoading(true);
    playing_ = true;
    Advertising::Show(ADS_INTERSTITIAL);
}

void AdsManager::ShowRewardedVideoAd(std::function<void()> onReward, std::function<void()> onClose) {
    if (playing_) return;
    if (!Advertising::IsReady(ADS_REWARDED_VIDEO)) {
        HandleError(std::move(onClose));
        return;
    }
    onReward_ = std::move(onReward);
    onClose_ = std::move(onClose);
    SetFrontLoading(true);
    playing_ = true;
    Advertising::Show(ADS_REWARDED_VIDEO);
}

void AdsManager::SetConsent(bool isConsent) {
    if (GameId().empty()) return;
    const std::string value = isConsent ? "True" : "False";
    Advertising::SetMetaData("gdpr", "consent", value);
    Advertising::SetMetaData("privacy", "consent", value);
}

void AdsManager::HandleError(std::function<void()> onFailed) {
    if (Popups) {
        PopupInfo& info = Popups->Info().SetKeyText("Ads/NoFill");
        if (onFailed) info.SetButtonListener(std::move(onFailed));
        info.Show();
    }
    SetFrontLoading(false);
}

void AdsManager::OnAdsReady(const std::string& placement) {
    RunOnMainLoop([placement] { platform::Log::Info(placement + " ADS READY."); });
}

void AdsManager::OnAdsError(const std::string& message) {
    RunOnMainLoop([this, message] {
        playing_ = false;
        SetFrontLoading(false);
        platform::Log::Warning("[ADS] There is Error. Message : " + message);
    });
}

void AdsManager::OnAdsStart(const std::string&) {
    RunOnMainLoop([this] {
        if (Mute) Mute();
        SetFrontLoading(false);
    });
}

// Two jobs: the close action first, then what the result asks for.
void AdsManager::OnAdsFinish(const std::string&, Advertising::ShowResult result) {
    RunOnMainLoop([this] {
        playing_ = false;
        if (SyncVolume) SyncVolume();
        auto close = std::move(onClose_);
        onClose_ = nullptr;
        if (close) close();
        SetFrontLoading(false);
    });
    if (result == Advertising::ShowResult::Finished) {
        RunOnMainLoop([this] {
            auto reward = std::move(onReward_);
            onReward_ = nullptr;
            if (reward) reward();
        });
        return;
    }
    // A reward kept past a video that did not pay would pay with the next
    // one, even an interstitial: it goes with the video it was offered for.
    RunOnMainLoop([this] { onReward_ = nullptr; });
    if (result == Advertising::ShowResult::Failed) RunOnMainLoop([this] { HandleError(nullptr); });
}

void AdsManager::SetFrontLoading(bool shown) {
    if (FrontLoading) FrontLoading->SetActive(shown);
}

// The service calls from its own thread; only the job queue may be touched there.
void AdsManager::RunOnMainLoop(std::function<void()> job) {
    if (platform::WorkerManager::Worker) platform::WorkerManager::Worker->AddJob(std::move(job));
}

}  // namespace Tamri
