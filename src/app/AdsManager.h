#pragma once
// The game's side of the advertising service: an interstitial when a result
// closes, a rewarded video that doubles a run's coins or opens a reward box.
// It shows a placement only when it is ready, blocks the screen until the
// video starts, and turns the service's callbacks, which come from outside
// the main loop, into jobs on it: the close action runs before the reward
// action, each once, and a video that does not finish pays nothing, then
// or later. The consent reaches the service as its "gdpr" and "privacy"
// metadata.
#include "platform/core/Component.h"
#include "platform/services/Advertising.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
}

namespace Tamri {

class PopupManager;

class AdsManager : public platform::Component, public platform::Advertising::Listener {
public:
    static constexpr const char* ADS_INTERSTITIAL = "video";
    static constexpr const char* ADS_REWARDED_VIDEO = "rewardedVideo";

    // Wired by the root manager.
    platform::GameObject* FrontLoading = nullptr;
    PopupManager* Popups = nullptr;
    // The game's sound while a video plays: silenced at its start, back at its
    // end (the audio manager's, wired by the root manager).
    std::function<void()> Mute;
    std::function<void()> SyncVolume;

    // The game id comes from the setting "ads_game_id"; with none the service stays off.
    void Initialize();
    void ShowInterstitialAd(std::function<void()> onClose);
    void ShowRewardedVideoAd(std::function<void()> onReward, std::function<void()> onClose);
    void SetConsent(bool isConsent);
    void HandleError(std::function<void()> onFailed);

    void OnAdsReady(const std::string& placement) override;
    void OnAdsError(const std::string& message) override;
    void OnAdsStart(const std::string& placement) override;
    void OnAdsFinish(const std::string& placement, platform::Advertising::ShowResult result) override;

protected:
    void OnDestroy() override;

private:
    static std::string GameId();
    void SetFrontLoading(bool shown);
    void RunOnMainLoop(std::function<void()> job);

    std::function<void()> onReward_;
    std::function<void()> onClose_;
    bool playing_ = false;
};

}  // namespace Tamri
