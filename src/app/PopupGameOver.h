#pragma once
// The end of a shift as the player sees it: the score, the best score, the
// coins earned and one line per kind of blueprint found, confirmed by the
// server (or zeros when they could not be). While a countdown runs the
// player may double the coins by watching a rewarded video (the server
// pays it, once per run); otherwise "play again" stands in that place. Back
// to the menu and play again close the popup through an interstitial
// video, unless the player has just watched one for the coins.
#include "app/PopupBase.h"
#include "data/DesignEnums.h"
#include "platform/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Tamri {

class AdsManager;

class PopupGameOver : public PopupBase {
public:
    struct BlueprintLine {
        platform::GameObject* Object = nullptr;
        platform::ui::Image* Icon = nullptr;
        platform::ui::Text* Amount = nullptr;
    };

    platform::ui::Text* ScoreText = nullptr;
    platform::ui::Text* HighScoreText = nullptr;
    platform::ui::Text* CoinText = nullptr;
    platform::ui::Text* CountdownText = nullptr;
    // One per blueprint kind: at least as many as a run's result can hold.
    std::array<BlueprintLine, 5> BlueprintTexts{};
    // The row of what the run earned: the coins' container, then the shown
    // blueprint lines side by side from its left edge; the row is made as
    // wide as they are, so that its parent centres exactly what is shown.
    platform::ui::RectTransform* ResourceRect = nullptr;
    platform::ui::RectTransform* CoinContainer = nullptr;
    platform::ui::Button* MainMenuButton = nullptr;
    // [0] doubles the coins, [1] (play again) is shown in its place when doubling is not offered.
    std::array<platform::ui::Button*, 2> Buttons{};
    // The videos, wired by the game screen; without it no video is offered or shown.
    AdsManager* Ads = nullptr;
    // What the two ways out lead to, wired by the game screen.
    std::function<void()> OnMainMenu;
    std::function<void()> OnRetry;

    void Show(std::int32_t score, std::int32_t coin, const std::map<BlueprintType, std::int32_t>& blueprints);
    // Closes, first through an interstitial when one is due; callback runs afterwards.
    void Close(std::function<void()> callback);
    void DoubleCoin();
    void GoToMainMenu();
    void RestartGame();
    void SetActiveButtons(bool isDoubleCoinActive);

    // Kept for older callers: the two ways out.
    void PressMainMenu() { GoToMainMenu(); }
    void PressRetry() { RestartGame(); }

    std::int32_t ShownScore() const { return score_; }
    std::int32_t ShownCoin() const { return coin_; }
    // The coins the result showed first, before any doubling.
    std::int32_t EarnedCoin() const { return earnedCoin_; }
    int VisibleBlueprintLines() const { return visibleLines_; }
    bool IsDoubleCoinOffered() const;

private:
    void ShowBlueprints(const std::map<BlueprintType, std::int32_t>& blueprints);
    void LayOutResources();
    platform::Routine Countdown(int seconds, int showing);
    void OnDoubleCoinReward(std::int32_t transactionId);

    std::int32_t score_ = 0;
    std::int32_t coin_ = 0;
    std::int32_t earnedCoin_ = 0;
    int visibleLines_ = 0;
    bool showInterstitialAds_ = false;
    // Each Show is one showing; a countdown of an earlier one must not touch this one.
    int showing_ = 0;
    // The run whose coins were asked to be doubled: one request per run, however often tapped.
    std::int32_t doubledTransaction_ = -1;
};

}  // namespace Tamri
