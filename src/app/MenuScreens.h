#pragma once
// The meta-game screens and popups that the main menu and the run's HUD open
// (the shop, the upgrade room, the achievements, the options, the reward box,
// the pause) are built above the frame, in screens/. Each registers here,
// under the name of the button that opens it, how it is built into the game
// scene; the builder hands back the opener. A button whose screen has not
// registered is shown disabled, never dead. One entry is no button's: the
// rate-us question ("RateUs"), which the game screen asks each time the
// camera is back at the main menu.
#include "platform/core/World.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tamri {

class GameScreen;

class MenuScreens {
public:
    using Opener = std::function<void()>;
    using Builder = std::function<Opener(platform::World&, GameScreen&)>;

    // Registers the screen opened by the button named button ("ShopButton").
    static void Register(const std::string& button, Builder builder);
    static void Clear();

    // Builds every registered screen into the game scene; the openers by button.
    static std::map<std::string, Opener> BuildAll(platform::World& world, GameScreen& screen);

private:
    static std::vector<std::pair<std::string, Builder>>& Registered();
};

}  // namespace Tamri
