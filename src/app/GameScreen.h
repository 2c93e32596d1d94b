#pragma once
// The game scene's one screen, as far as the run uses it: the lives row, the
// run's score, the level label and the hand-over of a finished run. Panels,
// the start sequence, the server's confirmation of a run and the game-over
// popup join it with the screens' own work.
#include "app/ScreenBase.h"
#include "data/DesignEnums.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tamri {

class PlayerCombo;
class Restaurant;

class GameScreen : public ScreenBase {
public:
    struct GameOver {
        std::int32_t Score = 0;
        std::int32_t Coin = 0;
        std::map<BlueprintType, std::int32_t> Blueprints;
    };

    static GameScreen* GetInstance() { return dynamic_cast<GameScreen*>(ScreenBase::GetInstance()); }

    Tamri::Restaurant* Restaurant = nullptr;
    Tamri::PlayerCombo* PlayerCombo = nullptr;
    std::string RestaurantLevelText;

    // Shows number lives; with isSetWidth the row is sized to number slots.
    void SetLife(std::int32_t number, bool isSetWidth);
    std::int32_t LivesShown() const { return livesShown_; }
    std::int32_t LifeSlots() const { return lifeSlots_; }

    void SetScore(std::int32_t score) { score_ = score; }
    void AddScore(std::int32_t score) { score_ += score; }
    std::int32_t GetScore() const { return score_; }

    // Hands a finished run to the game-over flow.
    void ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                           const std::map<BlueprintType, std::int32_t>& blueprints);
    const std::vector<GameOver>& GameOvers() const { return gameOvers_; }

private:
    std::int32_t livesShown_ = 0;
    std::int32_t lifeSlots_ = 0;
    std::int32_t score_ = 0;
    std::vector<GameOver> gameOvers_;
};

}  // namespace Tamri
