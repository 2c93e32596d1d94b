#pragma once
// The run's HUD on its own canvas, wired into the game screen: the score and
// the level at the top left with the combo badge under them, the lives at the
// top centre, the power-up bar at the bottom and the fire panel at the bottom
// right, and under them all the markers over the room (balloons, patience
// bars, faces, score numbers, blueprints) of the screen's restaurant.
//
// Build it once the screen exists; it replaces the screen's combo counter
// with the HUD's.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Tamri {

class GameScreen;

// The most lives the row can show.
inline constexpr int kHudLifeSlots = 10;

platform::GameObject* BuildRunHud(platform::World& world, GameScreen& screen);

}  // namespace Tamri
