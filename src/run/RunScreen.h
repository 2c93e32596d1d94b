#pragma once
// What a shift tells the screen it is played on, and nothing more. The run sits
// below the app, so it never includes the game screen: the screen implements
// this and hands itself to the restaurant when it builds the run. Every call is
// a figure the player must see change at once, or the hand-over of a finished
// run; the screen decides how it shows them.
#include "data/DesignEnums.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamri {

class RunScreen {
public:
    virtual ~RunScreen() = default;

    // Lives left: at the start of a run (isSetWidth sizes the row to that many
    // slots, as upgrades change the count) and after each life lost.
    virtual void SetLife(std::int32_t number, bool isSetWidth) = 0;

    // A served group's final score: the screen keeps the run's score, which
    // also charges the power-up bar.
    virtual void AddScore(std::int32_t score) = 0;

    // The run's whole score, read once at game over for the coins and the leaderboard.
    virtual std::int32_t GetScore() const = 0;

    // Firing a power-up empties the bar (0); the fire panel follows the bar.
    virtual void SetPowerUpBar(std::int32_t score) = 0;

    // The stage level changed; text is the label to show ("LEVEL 3").
    virtual void SetLevelText(const std::string& text) = 0;

    // The last life is gone: the result goes to the game-over flow, which
    // confirms it with the server and offers the popup.
    virtual void ShowPopupGameOver(std::int32_t score, std::int32_t coin,
                                   const std::map<BlueprintType, std::int32_t>& blueprints) = 0;
};

}  // namespace Tamri
