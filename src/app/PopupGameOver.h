#pragma once
// The end of a shift as the player sees it: the score, the coins earned and
// the blueprints found, confirmed by the server (or zeros when they could not
// be), with a button back to the main menu and one to play again. The
// doubled-coin offer and the reward box join it with the game-over screen's
// own work.
#include "app/PopupBase.h"
#include "data/DesignEnums.h"

#include <cstdint>
#include <functional>
#include <map>

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Tamri {

class PopupGameOver : public PopupBase {
public:
    platform::ui::Text* ScoreText = nullptr;
    platform::ui::Text* CoinText = nullptr;
    platform::ui::Text* BlueprintText = nullptr;
    platform::ui::Button* MainMenuButton = nullptr;
    platform::ui::Button* RetryButton = nullptr;
    // What the two buttons lead to, wired by the game screen.
    std::function<void()> OnMainMenu;
    std::function<void()> OnRetry;

    void Show(std::int32_t score, std::int32_t coin, const std::map<BlueprintType, std::int32_t>& blueprints);
    void Close() { DeactivatePopup(); }

    void PressMainMenu();
    void PressRetry();

    std::int32_t ShownScore() const { return score_; }
    std::int32_t ShownCoin() const { return coin_; }

private:
    std::int32_t score_ = 0;
    std::int32_t coin_ = 0;
};

}  // namespace Tamri
