#pragma once
// A shift that can be played by hand: the room of the layout file with its
// walkway and walls, the waiter on it, the swipe detector and the game
// screen, wired as the game scene wires them. This is what a "--start run"
// mode builds; the drawn restaurant passes in its waiter, bin and stands so
// that what the player steers is what he sees.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "run/FoodStandBuilder.h"

namespace Tamri {

class GameScreen;
class PlayerController;
class Restaurant;
struct RoomLayout;
class SwipeManager;

struct RunScene {
    Tamri::Restaurant* Restaurant = nullptr;
    PlayerController* Player = nullptr;
    SwipeManager* Swipes = nullptr;
    GameScreen* Screen = nullptr;

    // Reads the run's design tables (unless they are loaded) from the
    // default assets and builds the run of room in world: the waiter moves
    // waiterFigure (a new figure when null), the trash-bin node opens the
    // lid of binFigure (when given), and the stands take up the looks of
    // standFigures (building their own for a side without). Without a loaded
    // profile the player is a stand-in who has played the tutorial and has
    // the first dish of each stand. Throws DesignDataError when an asset is missing or broken.
    static RunScene Build(platform::World& world, const RoomLayout& room, platform::GameObject* waiterFigure,
                          platform::GameObject* binFigure, const StandFigures& standFigures);
    // The same, reading the room from the default assets first.
    static RunScene Build(platform::World& world, platform::GameObject* waiterFigure = nullptr,
                          platform::GameObject* binFigure = nullptr, const StandFigures& standFigures = {});

    // Starts a shift as the game screen does on entering the restaurant: the
    // waiter at his place, PlayGame, and swipes connected.
    void StartShift();
};

}  // namespace Tamri
