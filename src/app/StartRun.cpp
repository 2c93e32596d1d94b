#include "app/StartRun.h"

#include "app/GameScene.h"
#include "platform/app/Paths.h"
#include "platform/services/PlayGames.h"
#include "run/RunScene.h"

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
    view = GameScene::Build(world, Staging::Run);
    RunScene run = RunScene::Build(world, view.Waiter, view.Bin);
    run.StartShift();
    return run;
}

}  // namespace Tamri
