#include "app/GameScreen.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerController.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/PowerUpBar.h"
#include "run/Restaurant.h"
#include "ui/DynamicContainer.h"
#include "ui/SlidingNumber.h"
#include "ui/TransitionAnimation.h"

namespace Tamri {

void GameScreen::SetRestaurant() {
    SetScore(0);
    if (Player) Player->PrepareForRestaurant();
    Restaurant->PlayGame();
    if (PlayerPowerUp) PlayerPowerUp->Synchronize();
}

void GameScreen::SetLife(std::int32_t number, bool isSetWidth) {
    livesShown_ = number;
    for (size_t i = 0; i < LifeToggle.size(); ++i) LifeToggle[i]->SetIsOn(static_cast<std::int32_t>(i) < number);
    if (!isSetWidth) return;
    lifeSlots_ = number;
    if (LifeContainer) LifeContainer->SetWidth(number, 0);
}

void GameScreen::SetScore(std::int32_t score) {
    score_ = score;
    if (ScoreSliding) ScoreSliding->SetNumber(static_cast<float>(score));
    SetPowerUpBar(score);
}

void GameScreen::AddScore(std::int32_t score) {
    score_ += score;
    if (ScoreSliding) ScoreSliding->AddToNumber(static_cast<float>(score));
    if (PowerUpBar) PowerUpBar->IncreasePowerup(score);
    ShowPowerUpPanel();
}

void GameScreen::SetPowerUpBar(std::int32_t score) {
    if (PowerUpBar) PowerUpBar->SetPowerup(score);
    ShowPowerUpPanel();
}

// The panel slides in each time the bar fills.
void GameScreen::ShowPowerUpPanel() {
    if (!PlayerPowerUp) return;
    platform::GameObject& panel = PlayerPowerUp->GetGameObject();
    const bool show = PowerUpBar && PowerUpBar->CanUsePowerUp();
    if (show == panel.ActiveSelf()) return;
    panel.SetActive(show);
    if (auto* transition = panel.GetComponent<TransitionAnimation>(); transition && show) transition->Play();
}

void GameScreen::LateUpdate() {
    if (RestaurantLevelLabel && RestaurantLevelLabel->GetText() != RestaurantLevelText) {
        RestaurantLevelLabel->SetText(RestaurantLevelText);
    }
}

void GameScreen::ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                                   const std::map<BlueprintType, std::int32_t>& blueprints) {
    gameOvers_.push_back({score, coin, blueprints});
}

}  // namespace Tamri
