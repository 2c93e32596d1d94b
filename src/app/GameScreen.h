#pragma once
// The game scene's one screen, as far as the run uses it (it is the run's RunScreen): the run's HUD
// (lives, the sliding score, the level label, the power-up bar and its fire
// panel, the combo counter) and the hand-over of a finished run. Panels, the
// start sequence, the server's confirmation of a run and the game-over popup
// join it with the screens' own work.
//
// The HUD's widgets are set when the HUD is built (BuildRunHud); a screen
// without them keeps the same figures and shows nothing.
#include "app/ScreenBase.h"
#include "data/DesignEnums.h"
#include "run/RunScreen.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::ui {
class Text;
class Toggle;
}  // namespace platform::ui

namespace Tamri {

class DynamicContainer;
class PlayerCombo;
class PlayerController;
class PlayerSinglePowerUp;
class PowerUpBar;
class Restaurant;
class SlidingNumber;

class GameScreen : public ScreenBase, public RunScreen {
public:
    struct GameOver {
        std::int32_t Score = 0;
        std::int32_t Coin = 0;
        std::map<BlueprintType, std::int32_t> Blueprints;
    };

    static GameScreen* GetInstance() { return dynamic_cast<GameScreen*>(ScreenBase::GetInstance()); }

    Tamri::Restaurant* Restaurant = nullptr;
    Tamri::PlayerCombo* PlayerCombo = nullptr;
    Tamri::PlayerController* Player = nullptr;
    // Written by the run ("LEVEL 3"); the level label follows it.
    std::string RestaurantLevelText;
    platform::ui::Text* RestaurantLevelLabel = nullptr;
    Tamri::PlayerSinglePowerUp* PlayerPowerUp = nullptr;
    std::vector<platform::ui::Toggle*> LifeToggle;
    DynamicContainer* LifeContainer = nullptr;
    SlidingNumber* ScoreSliding = nullptr;
    Tamri::PowerUpBar* PowerUpBar = nullptr;

    // Enters the restaurant: the score and the bar start from 0, the waiter
    // takes his place, a run begins and the fire button shows the chosen power-up.
    void SetRestaurant();

    // Shows number lives; with isSetWidth the row is sized to number slots.
    void SetLife(std::int32_t number, bool isSetWidth) override;
    std::int32_t LivesShown() const { return livesShown_; }
    std::int32_t LifeSlots() const { return lifeSlots_; }

    void SetScore(std::int32_t score);
    // Adds to the score and charges the power-up bar.
    void AddScore(std::int32_t score) override;
    // The whole score, even while the display is still counting up to it.
    std::int32_t GetScore() const override { return score_; }
    // Sets the bar's charge for a score; the fire panel is shown exactly while the bar is full.
    void SetPowerUpBar(std::int32_t score) override;
    void SetLevelText(const std::string& text) override { RestaurantLevelText = text; }

    // Hands a finished run to the game-over flow.
    void ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                           const std::map<BlueprintType, std::int32_t>& blueprints) override;
    const std::vector<GameOver>& GameOvers() const { return gameOvers_; }

protected:
    void LateUpdate() override;

private:
    void ShowPowerUpPanel();

    std::int32_t livesShown_ = 0;
    std::int32_t lifeSlots_ = 0;
    std::int32_t score_ = 0;
    std::vector<GameOver> gameOvers_;
};

}  // namespace Tamri
