// plate-sprint: reads the command line, then runs the frame loop.
#include "autoplay/AutoplayBot.h"
#include "app/AccountCommand.h"
#include "app/CommandLine.h"
#include "app/DataCommand.h"
#include "app/GameScene.h"
#include "app/Report.h"
#include "app/RequiredAssets.h"
#include "app/ScreenLog.h"
#include "app/PlayerStorage.h"
#include "app/SaveCommand.h"
#include "app/ScriptPlayer.h"
#include "app/SessionReport.h"
#include "app/StartGame.h"
#include "app/StartRun.h"
#include "data/DesignDataError.h"
#include "screens/Screens.h"
#include "tutorial/Tutorial.h"
#include "platform/app/App.h"
#include "platform/app/Paths.h"
#include "platform/app/ProcessFigures.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/UISystem.h"
#include "app/RunScene.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kNoServer = "http://127.0.0.1:1";

// Exit status 2 marks a bad command line, settings file or script file; Stop uses 1 for a run that
// could not go on.
int Fail(const std::string& message) {
    std::fprintf(stderr, "plate-sprint: %s\n%s", message.c_str(), Tamri::CommandLine::Usage().c_str());
    return 2;
}

// A failure of the run itself, not of the command line: no usage text.
int Stop(const std::string& message) {
    std::fprintf(stderr, "plate-sprint: %s\n", message.c_str());
    return 1;
}

// The tester's switches are settings of this run, above the file and the environment.
void ApplySwitches(const Tamri::CommandLine& options) {
    // Must run after the settings file is loaded, because these values are set over it. An empty
    // option leaves the setting as it was.
    platform::Settings& settings = platform::Settings::Default();
    // "none": a closed port on this machine, so every request meets a real refused connection.
    // The reference server answers the content server's forms (the privacy policy) too.
    if (!options.server.empty()) {
        const std::string server = options.server == "none" ? kNoServer : options.server;
        settings.Set("server_url", server);
        settings.Set("content_url", server);
    }
    if (!options.playServices.empty()) {
        settings.Set("play_services_available", options.playServices == "on" ? "true" : "false");
    }
    if (!options.language.empty()) settings.Set("language", options.language);
    if (!options.tutorial.empty()) settings.Set("tutorial", options.tutorial);
    // Read last and from the merged settings rather than from an option, so the level can come
    // from whichever source holds it.
    if (settings.GetOr("log_level", "info") == "debug") platform::Log::SetLowestLevel(platform::LogLevel::Debug);
}

}  // namespace

int main(int argc, char** argv) {
    // The subcommands are matched before the option parser sees the arguments, and each ends the
    // process with its own status. The command word must come first; argv + 2 hands over only what
    // follows it.
    if (argc >= 2 && std::string(argv[1]) == "save") {
        return Tamri::RunSaveCommand(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc >= 2 && std::string(argv[1]) == "data") {
        return Tamri::RunDataCommand(std::vector<std::string>(argv + 2, argv + argc),
                                     platform::Paths::BesideExecutable("assets"));
    }
    if (argc >= 2 && std::string(argv[1]) == "account") {
        return Tamri::RunAccountCommand(std::vector<std::string>(argv + 2, argv + argc));
    }
    Tamri::CommandLine options;
    try {
        options = Tamri::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Tamri::CommandLineError& e) {
        return Fail(e.message);
    }
    if (options.help) {
        std::fputs(Tamri::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Seeded before the script, the world and the scenes are made, so their draws come from the
    // seeded sequence. Without the option the generator is left alone.
    if (options.seed) platform::Random::Seed(*options.seed);
    platform::AndroidBridge::SetTelevision(options.tv);
    if (!options.settingsFile.empty()) {
        std::string error;
        if (!platform::Settings::Default().LoadFile(options.settingsFile, &error)) return Fail(error);
    }
    ApplySwitches(options);
    // The override has to precede the DataDirectory() call below, which would otherwise give the
    // storage the default place.
    if (!options.dataDir.empty()) platform::Paths::SetDataDirectory(options.dataDir);
    // Declared ahead of the app and the world, so it is destroyed after both.
    const Tamri::PlayerStorage storage(platform::Paths::DataDirectory());
    std::vector<Tamri::ScriptStep> script;
    // Loaded before a window opens, so a faulty script ends with status 2 and the usage text
    // instead of failing in mid-run.
    if (!options.scriptFile.empty()) {
        try {
            script = Tamri::ScriptStep::LoadFile(options.scriptFile);
        } catch (const Tamri::ScriptError& e) {
            return Fail(e.message);
        }
    }
    const std::string assets =
        options.assetsDir.empty() ? platform::Paths::BesideExecutable("assets") : options.assetsDir;
    // The asset root must be set before FindProblem, which looks through this same source.
    if (!platform::AssetSource::Default().SetRoot(assets)) return 1;
    if (auto problem = Tamri::RequiredAssets::FindProblem(platform::AssetSource::Default())) return Stop(*problem);

    // Found before the run, not after minutes of it: the report is written once now.
    if (!options.reportFile.empty()) {
        std::string error;
        if (!Tamri::Report::Current().Write(options.reportFile, &error)) return Stop(error);
    }

    platform::AppConfig config;
    config.width = options.width;
    config.height = options.height;
    config.headless = options.headless;
    config.frameTime = options.frameTime;
    config.seconds = options.seconds;
    config.screenshotFile = options.screenshotFile;
    config.screenshotAt = options.screenshotAt;
    // Taken from the script while it is still filled; it is moved into the player further down.
    config.offscreenPictures = !script.empty();
    platform::App app(config);
    if (!app.Open()) return 1;
    // Stays false unless app.Run is reached and reports success; the final exit status depends on
    // it.
    bool ran = false;
    {
        // The inner block ends the world and the UI before the app, which was declared outside it.
        // The figures read after the block come from the app alone.
        platform::World world;
        app.AttachInput();
        platform::Input::Attach(world);
        // Gone before the world and while the GL context still exists.
        platform::ui::UISystem ui(
            world, app.GetWindow() ? platform::ui::UIDrawing::ScreenPass : platform::ui::UIDrawing::None);
        Tamri::ScreenLog::FollowPopups();
        // Tests the file name and not the list, so a script file with no steps still attaches a
        // player.
        if (!options.scriptFile.empty()) Tamri::ScriptPlayer::Attach(world, std::move(script));
        try {
            // Three ways in: "run" goes straight to a shift, "room" or the demo builds only the
            // scene, and other values start the whole game. "run" is tested first, so it wins over
            // the demo option.
            if (options.start == "run") {
                Tamri::GameScene view;
                const Tamri::RunScene run = Tamri::StartRun(world, view);
                if (options.autoplay) Tamri::AutoplayBot::Attach(run, options.tv);
            } else if (options.start == "room" || options.demo) {
                Tamri::GameScene::Build(world, options.demo ? Tamri::Staging::Sample : Tamri::Staging::None);
            } else {
                // Stays an empty function without autoplay, so StartGame is handed no bot to
                // attach.
                Tamri::OnGameScene bot;
                // With a script, the script is the player between shifts and the bot plays each shift.
                if (options.autoplay) bot = [tv = options.tv, menus = options.scriptFile.empty()](const Tamri::RunScene& run) {
                    Tamri::AutoplayBot::Attach(run, tv, menus);
                };
                Tamri::RegisterScreens();
                Tamri::RegisterTutorial();
                Tamri::StartGame(world, options.start == "menu" ? Tamri::FirstScene::Game : Tamri::FirstScene::Splash,
                                 bot);
            }
        } catch (const Tamri::DesignDataError& e) {
            // Returning from here still unwinds the UI, then the world, then the app. A requested
            // report keeps what the early write put there.
            return Stop(e.what());
        }
        ran = app.Run(world);
        // Has to happen inside the block, while the world it reads from still exists.
        Tamri::AddSessionToReport(Tamri::Report::Current(), world);
    }
    const auto& stats = app.Stats();
    platform::Log::Info("Ran " + std::to_string(stats.frames) + " frames.");
    if (!options.reportFile.empty()) {
        // The process figures are known only now, so the report goes to the same path a second
        // time with them included.
        Tamri::Report::Current().SetProcess(stats.gameSeconds, stats.wallSeconds, stats.frames, stats.stopSignal);
        Tamri::Report::Current().SetResources(stats.firstFrameWallSeconds, platform::ProcessFigures::PeakResidentMegabytes());
        std::string error;
        if (!Tamri::Report::Current().Write(options.reportFile, &error)) return Stop(error);
    }
    // From here the order sets which status wins: a script failure comes before a stop signal, and
    // both before the plain result. The report has been written by then in each case.
    if (!Tamri::ScriptPlayer::LastFailure().empty()) {
        std::fprintf(stderr, "plate-sprint: %s\n", Tamri::ScriptPlayer::LastFailure().c_str());
        return Tamri::ScriptPlayer::kFailureExitStatus;
    }
    // The shell's convention for a process ended by a signal, now that the report is out.
    if (stats.stopSignal != 0) return 128 + stats.stopSignal;
    // Zero needs both a successful run and no failed game scene.
    return ran && !Tamri::GameSceneFailed() ? 0 : 1;
}
