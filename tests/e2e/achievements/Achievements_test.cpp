// The achievement screen against the real server, as a player meets it: the
// game runs with its window (drawn offscreen, in real time) while the test
// plays the server's side of the day, writing the player's stored state the
// way the server's own runs would have: achievements completed by shifts, and
// a claim or a completion that the screen has not heard of yet.
#include "PlayerState.h"
#include "SqliteStorage.h"
#include "data/Enum.h"
#include "server/records/RecordJson.h"
#include "support/BuiltProgram.h"
#include "support/PipedProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using gamemanager::PlayerState;

const std::string kServer = "./gamemanager/gamemanager";

struct Outcome {
    int status = -1;
    std::string output;
    Json report;
};

class Achievements : public ::testing::Test {
protected:
    Achievements() {
        folder = fs::temp_directory_path() / ("plate-achievements-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path settings = folder / "settings.json";
        const std::string write = testsupport::BuiltProgramCommand(kServer) + " --write-settings " +
                                  settings.string() + " > /dev/null";
        if (std::system(write.c_str()) != 0) throw std::runtime_error("the server's settings were not written");
        server = std::make_unique<testsupport::PipedProcess>(
            kServer, std::vector<std::string>{"--settings", settings.string(), "--port", "0"});
        const std::string port = server->Line();
        if (port.empty()) throw std::runtime_error("the server printed no port");
        switches = "--settings " + settings.string() + " --server http://127.0.0.1:" + std::to_string(std::stoi(port)) +
                   "/ --data-dir " + (folder / "data").string();
    }
    ~Achievements() override {
        server->Signal(SIGTERM);
        server->Wait();
        fs::remove_all(folder);
    }

    // headless: at the fixed frame time, as fast as it goes; else in real time.
    Outcome Run(const Json& steps, bool headless, const std::string& more = "") {
        const fs::path script = folder / "script.json";
        const fs::path report = folder / "report.json";
        const fs::path log = folder / "output.txt";
        std::ofstream(script) << steps.dump(1);
        const std::string command = testsupport::BuiltProgramCommand(PLATE_EXECUTABLE) +
                                    (headless ? " --headless" : "") + " --script " + script.string() +
                                    " --report " + report.string() + " " + switches + " " + more + " > " +
                                    log.string() + " 2>&1";
        Outcome outcome;
        const int raw = std::system(command.c_str());
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        outcome.output = text.str();
        if (fs::exists(report)) outcome.report = Json::parse(std::ifstream(report));
        return outcome;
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
    void SignUp() {
        const Outcome first = Run(Json::parse(R"([
            {"wait_for": "PopupConsent", "timeout": 15},
            {"tap": "PopupConsent/Content/AgreeButton"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])"), true);
        ASSERT_EQ(first.status, 0) << first.output;
        userId = first.report.at("profile").at("user_id");
    }

    static void Complete(Tamri::AchievementItem& item) {
        item.Progress = item.Amount;
        item.IsCompleted = true;
    }

    fs::path folder;
    std::unique_ptr<testsupport::PipedProcess> server;
    std::string switches;
    std::string userId;
};

std::vector<std::string> Popups(const Outcome& outcome) {
    std::vector<std::string> popups;
    for (const Json& entry : outcome.report.at("screens")) {
        const std::string name = entry.at("name");
        if (name.rfind("Popup", 0) == 0) popups.push_back(name);
    }
    return popups;
}

TEST_F(Achievements, AClaimPaysOnceAndTheServersRefusalsAreShownAsTheyCome) {
    ASSERT_NO_FATAL_FAILURE(SignUp());
    // Three of today's five are done; the first pays what its row says.
    std::int32_t reward = 0;
    Change([&](PlayerState& state) {
        ASSERT_EQ(state.daily.size(), 5u);
        for (int i = 0; i < 3; ++i) Complete(state.daily[static_cast<size_t>(i)]);
        reward = state.daily[0].RewardAmount;
    });
    // As soon as the first claim has landed, the second is claimed elsewhere
    // (another device) and the third turns out not to have counted: the
    // screen, showing what it fetched, learns both from the server's answers.
    auto claims = std::async(std::launch::async, [&] {
        return Run(Json::parse(R"([
            {"wait_for": "MainMenu", "timeout": 20},
            {"tap": "MainMenu/AchievementButton"},
            {"wait_for": "Achievement", "timeout": 10},
            {"tap": "Box1/ClaimButton"},
            {"wait_for": "PopupNotification", "timeout": 10},
            {"tap": "PopupNotification/Content/CloseButton"},
            {"wait": 3},
            {"tap": "Box2/ClaimButton"},
            {"wait_for": "PopupInfo:Achievement/AlreadyRedeem", "timeout": 10},
            {"tap": "PopupInfo/Content/CloseButton"},
            {"wait": 1},
            {"tap": "Box3/ClaimButton"},
            {"wait_for": "PopupInfo:Achievement/Unfinish", "timeout": 10},
            {"tap": "PopupInfo/Content/CloseButton"},
            {"wait": 1},
            {"key": "Escape"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])"), false, "--start menu");
    });
    bool changed = false;
    while (claims.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (changed || !State().daily[0].IsClaimed) continue;
        Change([](PlayerState& state) {
            state.daily[1].IsClaimed = true;
            state.daily[2].Progress = 0;
            state.daily[2].IsCompleted = false;
        });
        changed = true;
    }
    const Outcome outcome = claims.get();
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(changed);
    EXPECT_EQ(Popups(outcome), (std::vector<std::string>{"PopupNotification", "PopupInfo:Achievement/AlreadyRedeem",
                                                         "PopupInfo:Achievement/Unfinish"}));
    EXPECT_EQ(outcome.report.at("profile").at("coins"), reward);
    EXPECT_EQ(State().profile.TamriCoin, reward);
}

TEST_F(Achievements, TheSpecialAchievementIsRevealedOnceAndPaysItsBlueprints) {
    ASSERT_NO_FATAL_FAILURE(SignUp());
    // The reveal, then (the special one done in a shift) a second visit claims it.
    const Outcome reveal = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 20},
        {"tap": "MainMenu/AchievementButton"},
        {"wait_for": "Achievement", "timeout": 10},
        {"tap": "SpecialBox/Mystery/RevealButton"},
        {"wait": 1},
        {"tap": "SpecialBox/Revealed/ClaimButton"}
    ])"), true, "--start menu");
    // The fresh special one is not done: its claim button is not there to tap.
    EXPECT_EQ(reveal.status, 3) << reveal.output;
    EXPECT_NE(reveal.output.find("no shown object at that path"), std::string::npos) << reveal.output;
    const PlayerState revealed = State();
    ASSERT_TRUE(revealed.special);
    Change([](PlayerState& state) { Complete(*state.special); });
    const auto kind = revealed.special->RewardType;
    const Outcome claim = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 20},
        {"tap": "MainMenu/AchievementButton"},
        {"wait_for": "Achievement", "timeout": 10},
        {"expect": {"popup": ""}},
        {"tap": "SpecialBox/Revealed/ClaimButton"},
        {"wait_for": "PopupNotification", "timeout": 10},
        {"tap": "PopupNotification/Content/CloseButton"},
        {"wait": 0.5}
    ])"), true, "--start menu");
    ASSERT_EQ(claim.status, 0) << claim.output;
    const PlayerState paid = State();
    EXPECT_TRUE(paid.special->IsClaimed);
    EXPECT_EQ(paid.BlueprintStock().at(Tamri::Enum::RewardTypeToBlueprintType(kind)), revealed.special->RewardAmount);
}

}  // namespace
