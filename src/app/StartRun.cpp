#include "app/StartRun.h"

#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "app/Report.h"
#include "app/RunScene.h"
#include "app/RunHud.h"
#include "app/RunRecorder.h"
#include "app/ShiftLoop.h"
#include "platform/app/Paths.h"
#include "platform/services/PlayGames.h"
#include "run/Restaurant.h"
#include "run/RoomLayout.h"

namespace Tamri {
namespace {

// The local account stands for the phone's game service, signed in.
platform::DesktopPlayGames& SignedInPlayGames() {
    static platform::DesktopPlayGames playGames(platform::Paths::UserData("play-games.json"));
    playGames.SetSignedIn(true);
    return playGames;
}

}  // namespace

RunScene StartRun(platform::World& world, GameScene& view) {
    platform::PlayGames::SetCurrent(&SignedInPlayGames());
    // Read once: the view and the run are built from the same room.
    const RoomLayout room = RoomLayout::Load();
    view = GameScene::Build(world, Staging::Run, room);
    RunScene run = RunScene::Build(world, room, view.Waiter, view.Bin, view.StandModels);
    run.Restaurant->LuckyDayEffect = view.LuckyDayEffect;
    run.Restaurant->FloorMesh = view.Floor;
    run.Restaurant->WallMesh = view.Wall;
    // The HUD is the restaurant's panel, as when a shift starts from the menu.
    run.Screen->Interfaces.push_back({Enum::Interface::Restaurant, BuildRunHud(world, *run.Screen)});
    run.Restaurant->GetGameObject().AddComponent<RunRecorder>(run, Report::Current());
    run.Restaurant->GetGameObject().AddComponent<ShiftLoop>(run);
    run.Restaurant->SynchronizeMesh();
    run.StartShift();
    return run;
}

}  // namespace Tamri
