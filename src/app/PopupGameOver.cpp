#include "app/PopupGameOver.h"

#include "platform/ui/Text.h"

#include <string>

namespace Tamri {

void PopupGameOver::Show(std::int32_t score, std::int32_t coin,
                         const std::map<BlueprintType, std::int32_t>& blueprints) {
    score_ = score;
    coin_ = coin;
    std::int32_t found = 0;
    for (const auto& [type, count] : blueprints) found += count;
    if (ScoreText) ScoreText->SetText(std::to_string(score));
    if (CoinText) CoinText->SetText("+" + std::to_string(coin));
    if (BlueprintText) BlueprintText->SetText("+" + std::to_string(found));
    ActivatePopup();
}

void PopupGameOver::PressMainMenu() {
    Close();
    if (OnMainMenu) OnMainMenu();
}

void PopupGameOver::PressRetry() {
    Close();
    if (OnRetry) OnRetry();
}

}  // namespace Tamri
