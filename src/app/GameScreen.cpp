#include "app/GameScreen.h"

namespace Tamri {

void GameScreen::SetLife(std::int32_t number, bool isSetWidth) {
    livesShown_ = number;
    if (isSetWidth) lifeSlots_ = number;
}

void GameScreen::ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                                   const std::map<BlueprintType, std::int32_t>& blueprints) {
    gameOvers_.push_back({score, coin, blueprints});
}

}  // namespace Tamri
