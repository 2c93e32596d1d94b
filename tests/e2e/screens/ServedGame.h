#pragma once
// The game against a local server of its own, driven by scripts, and the
// server's stored players within the test's reach: the test plays the
// server's side of the day, writing a player's state the way the server's
// own shifts and other devices would.
#include "PlayerState.h"
#include "SqliteStorage.h"
#include "server/records/RecordJson.h"
#include "support/BuiltProgram.h"
#include "support/LocalServer.h"
#include "support/ScriptedRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace screentests {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using gamemanager::PlayerState;

const std::string kServer = "./gamemanager/gamemanager";

using Outcome = testsupport::ScriptOutcome;

class ServedGame : public ::testing::Test {
protected:
    ServedGame() {
        // A parameterised test's name has a slash: one folder each, not one inside another.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = fs::temp_directory_path() / ("plate-achievements-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path settings = folder / "settings.json";
        testsupport::LocalServer::WriteSettings(kServer, settings);
        server = std::make_unique<testsupport::LocalServer>(kServer, settings);
        switches = "--settings " + settings.string() + " --server " + server->Url() + " --data-dir " +
                   (folder / "data").string() + " --tutorial off";
    }
    ~ServedGame() override {
        server.reset();
        fs::remove_all(folder);
    }

    // headless: at the fixed frame time, as fast as it goes; else in real time.
    Outcome Run(const Json& steps, bool headless, const std::string& more = "") {
        return testsupport::RunScript(PLATE_EXECUTABLE, folder, steps,
                                      std::string(headless ? "--headless " : "") + switches + " " + more);
    }

    // The player's state as the server keeps it, changed in one transaction
    // (the server's own requests wait for it, as for each other).
    void Change(const std::function<void(PlayerState&)>& change) {
        gamemanager::SqliteStorage storage((folder / "gamemanager.sqlite3").string());
        storage.Transact([&](gamemanager::StorageTransaction& tx) {
            const auto document = tx.LoadPlayer(userId);
            ASSERT_TRUE(document) << "the server keeps no player " << userId;
            auto state = Tamri::FromJson<PlayerState>(Json::parse(*document));
            change(state);
            tx.SavePlayer(userId, Tamri::ToJson(state).dump());
        });
    }
    PlayerState State() {
        std::string document;
        gamemanager::SqliteStorage storage((folder / "gamemanager.sqlite3").string());
        storage.Transact([&](gamemanager::StorageTransaction& tx) { document = tx.LoadPlayer(userId).value_or("{}"); });
        return Tamri::FromJson<PlayerState>(Json::parse(document));
    }

    // A first start: consent given, signed in, the day's set drawn by the server.
    // Every start is a player past the guided first shift (--tutorial off).
    void SignUp() {
        const Outcome first = Run(Json::parse(R"([
            {"wait_for": "PopupConsent", "timeout": 15},
            {"tap": "PopupConsent/Content/AgreeButton"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])"),
                                  true);
        ASSERT_EQ(first.status, 0) << first.output;
        userId = first.report.at("profile").at("user_id");
    }

    // A server that judges a headless shift's minutes, which pass in a second
    // of its clock, by a fast clock: a new player's shifts are confirmed.
    void WithFastRunClock() {
        const fs::path settings = folder / "settings.json";
        server.reset();
        fs::remove(settings);
        testsupport::LocalServer::WriteSettings(kServer, settings, {{"run_clock_factor", 1000}});
        server = std::make_unique<testsupport::LocalServer>(kServer, settings);
        switches = "--settings " + settings.string() + " --server " + server->Url() + " --data-dir " +
                   (folder / "data").string();
    }

    static void Complete(Tamri::AchievementItem& item) {
        item.Progress = item.Amount;
        item.IsCompleted = true;
    }

    fs::path folder;
    std::unique_ptr<testsupport::LocalServer> server;
    std::string switches;
    std::string userId;
};

std::vector<std::string> Popups(const Outcome& outcome);
// What the guided first shift asks of a remote at each of its steps that
// wait for the player: OK (2035: fire the power-up), or an arrow to turn.
const std::map<int, const char*>& GuidedShiftKeys();
std::vector<std::string> Shown(const Outcome& outcome);

}  // namespace screentests
