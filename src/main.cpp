// plate-sprint: reads the command line, then runs the frame loop.
#include "autoplay/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/Report.h"
#include "app/StartRun.h"
#include "data/DesignDataError.h"
#include "platform/app/App.h"
#include "platform/app/Paths.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/UISystem.h"
#include "app/RunScene.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "plate-sprint: %s\n%s", message.c_str(), Tamri::CommandLine::Usage().c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (options.seed) platform::Random::Seed(*options.seed);
    platform::AndroidBridge::SetTelevision(options.tv);
    if (!options.settingsFile.empty()) {
        std::string error;
        if (!platform::Settings::Default().LoadFile(options.settingsFile, &error)) return Fail(error);
    }
    const std::string assets =
        options.assetsDir.empty() ? platform::Paths::BesideExecutable("assets") : options.assetsDir;
    if (!platform::AssetSource::Default().SetRoot(assets)) return 1;

    platform::AppConfig config;
    config.headless = options.headless;
    config.frameTime = options.frameTime;
    config.seconds = options.seconds;
    config.screenshotFile = options.screenshotFile;
    config.screenshotAt = options.screenshotAt;
    platform::App app(config);
    if (!app.Open()) return 1;
    bool ran = false;
    {
        platform::World world;
        platform::SdlInputSource::Attach(app);
        platform::Input::Attach(world);
        // Gone before the world and while the GL context still exists.
        platform::ui::UISystem ui(
            world, app.GetWindow() ? platform::ui::UIDrawing::ScreenPass : platform::ui::UIDrawing::None);
        try {
            if (options.start == "run") {
                Tamri::GameScene view;
                const Tamri::RunScene run = Tamri::StartRun(world, view);
                if (options.autoplay) Tamri::AutoplayBot::Attach(run, options.tv);
            } else {
                Tamri::GameScene::Build(world, options.demo ? Tamri::Staging::Sample : Tamri::Staging::None);
            }
        } catch (const Tamri::DesignDataError& e) {
            std::fprintf(stderr, "plate-sprint: %s\n", e.what());
            return 1;
        }
        ran = app.Run(world);
    }
    const auto& stats = app.Stats();
    platform::Log::Info("Ran " + std::to_string(stats.frames) + " frames.");
    if (!options.reportFile.empty()) {
        Tamri::Report::Current().SetProcess(stats.gameSeconds, stats.wallSeconds, stats.frames);
        std::string error;
        if (!Tamri::Report::Current().Write(options.reportFile, &error)) return Fail(error);
    }
    return ran ? 0 : 1;
}
