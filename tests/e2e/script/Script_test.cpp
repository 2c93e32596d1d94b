// The game driven from outside, as QA drives it: the real executable run
// headless with a script, its exit status and its report read back.
#include "support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Outcome {
    int status = -1;
    std::string output;
    Json report;
};

class Scripted : public ::testing::Test {
protected:
    Scripted() {
        folder = fs::temp_directory_path() / ("plate-script-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~Scripted() override { fs::remove_all(folder); }

    Outcome Run(const Json& steps, const std::string& switches = "") {
        const fs::path script = folder / "script.json";
        const fs::path report = folder / "report.json";
        const fs::path log = folder / "output.txt";
        std::ofstream(script) << steps.dump(1);
        // The player's records of each test stay in its own folder.
        const std::string command = testsupport::GameProcess::ShellCommand() + " --headless --script " +
                                    script.string() + " --report " + report.string() + " --data-dir " +
                                    (folder / "data").string() + " " + switches + " > " + log.string() + " 2>&1";
        Outcome outcome;
        const int raw = std::system(command.c_str());
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        outcome.output = text.str();
        if (fs::exists(report)) outcome.report = Json::parse(std::ifstream(report));
        return outcome;
    }

    fs::path folder;
};

TEST_F(Scripted, FromTheSplashToTheMainMenuIntoAShiftAndThroughTheExitQuestion) {
    const Outcome outcome = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 15},
        {"expect": {"screen": "MainMenu", "popup": ""}},
        {"key": "Escape"},
        {"wait_for": "PopupSelection:Popup/ExitGame", "timeout": 1},
        {"wait": 0.5},
        {"key": "Escape"},
        {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}},
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "Restaurant", "timeout": 5},
        {"expect": {"lives": 3, "score": 0}}
    ])"));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::vector<std::string> shown;
    for (const Json& entry : outcome.report.at("screens")) shown.push_back(entry.at("name"));
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"Splash", "Loading", "MainMenu", "PopupSelection:Popup/ExitGame"}));
    EXPECT_TRUE(outcome.report.at("profile").contains("coins"));
}

struct FailingCase {
    const char* steps;
    const char* message;
};

TEST_F(Scripted, AStepThatCannotBeDoneEndsTheGameWithStatusThreeNamingIt) {
    const FailingCase cases[] = {
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"tap": "MainMenu/NoSuchButton"}])",
         "step 2 {\"tap\":\"MainMenu/NoSuchButton\"}: no shown object at that path"},
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"tap": "MainMenu/ShopButton"}])", "the button is disabled"},
        {R"([{"wait_for": "PopupGameOver", "timeout": 1}])", "not shown within"},
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"expect": {"coins": -5}}])", "'coins' is 0, not -5"},
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"key": "Escape"}, {"wait": 0.5},
             {"tap": "MainMenu/PlayButton"}])", "covered by"},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.steps);
        const Outcome outcome = Run(Json::parse(c.steps), "--start menu");
        EXPECT_EQ(outcome.status, 3);
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
}

TEST_F(Scripted, AScriptThatCannotBeReadIsRefusedBeforeTheGameStarts) {
    const Outcome outcome = Run(Json::parse(R"([{"jump": 1}])"));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find("step 1 {\"jump\":1}: unknown action 'jump'"), std::string::npos) << outcome.output;
}

}  // namespace
