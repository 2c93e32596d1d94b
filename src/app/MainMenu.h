#pragma once
// The main menu as the player meets it, over the restaurant seen from the
// door: the coins and the best score at the top left, the achievements, the
// leaderboard and the options at the top right, the big play button at the
// bottom with the shop to its left and the upgrade room to its right, and
// the reward box beside play while one waits. Buttons whose screens are not
// part of the game yet are shown, greyed and inert, in their places. Every
// button is reachable by the remote (its MenuSelector) and by a tap; each is named
// for a script ("MainMenu/PlayButton").
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Tamri {

class GameScreen;

inline constexpr const char* kMainMenu = "MainMenu";

// The main menu panel on a canvas of its own, hidden until the screen shows it.
platform::GameObject* BuildMainMenu(platform::World& world, GameScreen& screen);

}  // namespace Tamri
