#pragma once
// The game as a player starts it: the splash scene, then the game scene with
// the restaurant behind the main menu, the run's HUD, the loading screen and
// the game screen's start sequence. StartGame registers both scenes and
// builds the first (the splash, or the game scene at once for tests and
// tools that skip it).
#include "platform/core/World.h"

#include <functional>

namespace Tamri {

struct RunScene;
// Called once the game scene holds its run (the bot attaches here).
using OnGameScene = std::function<void(const RunScene&)>;


enum class FirstScene { Splash, Game };

void StartGame(platform::World& world, FirstScene first, OnGameScene onGameScene = {});

// Builds the game scene into world. A broken design table or layout is
// logged with its record's name and ends the application with a failure.
void BuildGameScene(platform::World& world, const OnGameScene& onGameScene = {});

// Whether building the game scene failed.
bool GameSceneFailed();

}  // namespace Tamri
