#pragma once
// The game as QA drives it, for the script tests: the real executable run
// headless with a script against a fresh reference server on loopback, its
// exit status, its output and its report read back.
#include "support/BuiltProgram.h"
#include "support/LocalServer.h"
#include "support/ScriptedRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace scripted {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline const std::string kServer = "./gamemanager/gamemanager";

using Outcome = testsupport::ScriptOutcome;

class Scripted : public ::testing::Test {
protected:
    Scripted() {
        // A parameterised test's name holds a '/': one folder all the same.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = fs::temp_directory_path() / ("plate-script-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~Scripted() override { fs::remove_all(folder); }

    // The game against a fresh local server.
    std::string WithServer(const Json& overrides = Json::object()) {
        if (!server) {
            testsupport::LocalServer::WriteSettings(kServer, folder / "settings.json", overrides);
            server = std::make_unique<testsupport::LocalServer>(kServer, folder / "settings.json");
        }
        return "--settings " + (folder / "settings.json").string() + " --server " + server->Url();
    }

    // A server that judges a headless shift on the game's clock, so that a
    // played shift is confirmed rather than refused as too quick.
    std::string WithFastRunServer() { return WithServer({{"run_clock_factor", 1000}}); }

    // A player of data whose records say the tutorial is behind them: made
    // offline as a new player, then changed through the save command, the
    // way QA prepares a device. The first start with a server takes it there.
    // change: more of the player's fields ({"IsAlreadyRate": true}).
    void PlayerPastTheTutorial(const fs::path& data, const Json& change = Json::object()) {
        const std::string settings = "--settings " + (folder / "settings.json").string();
        const Outcome made = Run(Json::parse(R"([
            {"wait_for": "PopupInfo:NoPlayServices", "timeout": 15}, {"tap": "PopupInfo/Content/CloseButton"},
            {"wait_for": "PopupInfo:NoConnection", "timeout": 15}, {"tap": "PopupInfo/Content/CloseButton"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])"),
                                 settings + " --server none --play-services off --data-dir " + data.string());
        ASSERT_EQ(made.status, 0) << made.output;
        const std::string save = testsupport::BuiltProgramCommand(PLATE_EXECUTABLE) + " save ";
        const std::string where = " --data-dir " + data.string() + " " + settings;
        const fs::path records = folder / "records.json";
        ASSERT_EQ(std::system((save + "export User" + where + " > " + records.string() + " 2>/dev/null").c_str()), 0);
        Json user = Json::parse(std::ifstream(records));
        user["User"]["TutorialStatus"] = 1;  // Done
        user["User"].update(change);
        std::ofstream(records) << user.dump();
        ASSERT_EQ(std::system((save + "import " + records.string() + where + " > /dev/null 2>&1").c_str()), 0);
    }

    // steps null: no script at all (the bot alone plays). The player's
    // records of each test stay in its own folder; the player is past the
    // first-run tutorial, whose own tests are in e2e/tutorial/.
    Outcome Run(const Json& steps, const std::string& switches = "") {
        return testsupport::RunScript(
            PLATE_EXECUTABLE, folder, steps,
            "--headless --tutorial off --data-dir " + (folder / "data").string() + " " + switches);
    }

    fs::path folder;
    std::unique_ptr<testsupport::LocalServer> server;
};

}  // namespace scripted
