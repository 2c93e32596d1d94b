#pragma once
// The occasional reward box: after a drawn number of game overs (1 to the
// start-up data's MaxRewardBoxSpawnChance) a box waits in the main menu;
// opening it plays a rewarded video and then asks the server to open one box
// ("transaction.open_rewardbox"), whose reward shows in a notification. A
// player may open MaxRewardBoxCount boxes a day; past that the device says
// so before any video, and the server after one. The box in the menu is the
// main menu's "RewardButton", whose visibility this popup owns; it is not
// stored, so a restart starts the count afresh.
#include "app/PopupBase.h"
#include "server/records/RecordJson.h"

#include <cstdint>
#include <functional>

namespace platform {
class GameObject;
}

namespace Tamri {

class AdsManager;
class PopupManager;
class RequestChannel;

class PopupRewardBox : public PopupBase {
public:
    // Wired by its builder (BuildRewardBox) or a test.
    platform::GameObject* RewardObject = nullptr;
    AdsManager* Ads = nullptr;
    PopupManager* Popups = nullptr;
    RequestChannel* Channel = nullptr;
    std::function<bool()> IsPlatformLogin;
    // The connection popup of a signed-out player, then `then`.
    std::function<void(std::function<void()> then)> ShowPopupBasedOnInternetConnection;
    std::function<void()> GoToMainMenuAfterClaimReward;

    void Initialize();
    // At each game over, before its result is sent.
    void CheckRewardBox();
    bool IsRewardActive() const;
    void Show() { ActivatePopup(); }
    void Close() { DeactivatePopup(); }
    void ClaimReward();
    bool CanClaimReward() const;

    int Count() const { return count_; }
    int ChanceCount() const { return chanceCount_; }

private:
    void SetSpawnChance();
    void SetRewardObject(bool shown);
    void Record(bool counted, int drawn, int count) const;
    void OnSuccessClaim();
    void OnAnswer(const Json& answer);
    void AfterClaim(const std::string& reward, int rewardType);
    void ShowLimitOrError(std::int32_t code);
    std::function<void()> BackToMenu();

    int count_ = 0;
    int chanceCount_ = 1;
};

}  // namespace Tamri
