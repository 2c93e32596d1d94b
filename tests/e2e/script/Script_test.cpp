// The game driven from outside, as QA drives it: the real executable run
// headless with a script, its exit status and its report read back.
#include "ScriptedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace scripted;

TEST_F(Scripted, FromTheSplashToTheMainMenuIntoAShiftAndThroughTheExitQuestion) {
    const Outcome outcome = Run(Json::parse(R"([
        {"wait_for": "PopupConsent", "timeout": 15},
        {"tap": "PopupConsent/Content/AgreeButton"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"expect": {"screen": "MainMenu", "popup": "", "signed_in": true}},
        {"key": "Escape"},
        {"wait_for": "PopupSelection:Popup/ExitGame", "timeout": 1},
        {"wait": 0.5},
        {"key": "Escape"},
        {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}},
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "Restaurant", "timeout": 5},
        {"expect": {"lives": 3, "score": 0}}
    ])"), WithServer());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::vector<std::string> shown;
    for (const Json& entry : outcome.report.at("screens")) shown.push_back(entry.at("name"));
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"Splash", "Loading", "PopupConsent", "MainMenu", "PopupSelection:Popup/ExitGame"}));
    EXPECT_TRUE(outcome.report.at("profile").contains("coins"));
}

struct FailingCase {
    const char* steps;
    const char* message;
};

TEST_F(Scripted, AStepThatCannotBeDoneEndsTheGameWithStatusThreeNamingIt) {
    const FailingCase cases[] = {
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"tap": "MainMenu/NoSuchButton"}])",
         "step 4 {\"tap\":\"MainMenu/NoSuchButton\"}: no shown object at that path"},
        // A popup's buttons, once it has closed.
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"tap": "PopupInfo/Content/CloseButton"}])",
         "the button is disabled"},
        {R"([{"wait_for": "PopupGameOver", "timeout": 1}])", "not shown within"},
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"expect": {"coins": -5}}])", "'coins' is 0, not -5"},
        {R"([{"wait_for": "MainMenu", "timeout": 15}, {"key": "Escape"}, {"wait": 0.5},
             {"tap": "MainMenu/PlayButton"}])", "covered by"},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.steps);
        // Without Play services the sign-in asks nothing but one popup, closed by the script.
        Json steps = Json::parse(R"([{"wait_for": "PopupInfo:NoPlayServices", "timeout": 15},
                                     {"tap": "PopupInfo/Content/CloseButton"}])");
        for (const Json& step : Json::parse(c.steps)) steps.push_back(step);
        const Outcome outcome = Run(steps, "--start menu --play-services off " + WithServer());
        EXPECT_EQ(outcome.status, 3);
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
}

std::vector<std::string> Shown(const Outcome& outcome) {
    std::vector<std::string> shown;
    for (const Json& entry : outcome.report.at("screens")) shown.push_back(entry.at("name"));
    return shown;
}

std::vector<std::string> Popups(const Outcome& outcome) {
    std::vector<std::string> popups;
    for (const std::string& name : Shown(outcome)) {
        if (name.rfind("Popup", 0) == 0) popups.push_back(name);
    }
    return popups;
}

// Headless, a shift's minutes pass in a second of the server's clock, so the
// server judges a fresh player's level out of reach and refuses the result:
// the refusal is shown, the result is zeros, and the figures stay the server's.
TEST_F(Scripted, AShiftFromTheMenuIsJudgedByTheServerAndTheFiguresOutliveARestart) {
    const std::string switches = WithServer() + " --data-dir " + (folder / "player").string();
    const Outcome first = Run(Json::parse(R"([
        {"wait_for": "PopupConsent", "timeout": 15},
        {"tap": "PopupConsent/Content/AgreeButton"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"expect": {"signed_in": true, "user_id": "player@localhost"}},
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "PopupInfo:CheatDetected", "timeout": 600},
        {"tap": "PopupInfo/Content/CloseButton"},
        {"wait_for": "PopupGameOver", "timeout": 5},
        {"tap": "PopupGameOver/Content/MainMenuButton"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"expect": {"coins": 0, "high_score": 0}}
    ])"), switches);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Popups(first), (std::vector<std::string>{"PopupConsent", "PopupInfo:CheatDetected", "PopupGameOver"}));
    const Json& profile = first.report.at("profile");

    // A second start asks nothing, and the menu shows what the server confirmed.
    Json expectSame = Json::parse(R"([{"wait_for": "Loading", "timeout": 10}, {"wait_for": "MainMenu", "timeout": 10}])");
    expectSame.push_back({{"expect", {{"coins", profile.at("coins")}, {"high_score", profile.at("high_score")},
                                      {"signed_in", true}}}});
    const Outcome second = Run(expectSame, switches + " --start menu");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(Popups(second).empty());
}

TEST_F(Scripted, WithoutServerAndPlayServicesTheMenuComesAfterExactlyTwoPopups) {
    WithServer();  // for its settings only
    const std::string switches = "--settings " + (folder / "settings.json").string() +
                                 " --server none --play-services off --data-dir " + (folder / "fresh").string();
    const Outcome outcome = Run(Json::parse(R"([
        {"wait_for": "PopupInfo:NoPlayServices", "timeout": 15},
        {"tap": "PopupInfo/Content/CloseButton"},
        {"wait_for": "PopupInfo:NoConnection", "timeout": 15},
        {"tap": "PopupInfo/Content/CloseButton"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"expect": {"signed_in": false, "popup": ""}}
    ])"), switches);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Popups(outcome), (std::vector<std::string>{"PopupInfo:NoPlayServices", "PopupInfo:NoConnection"}));
}

// The script is the player between shifts and the bot plays the shift: the
// result is confirmed, and a second start, signed in by the stored token,
// reaches the main menu within the loading screen's own time and shows it.
TEST_F(Scripted, APlayedShiftFromTheMenuIsConfirmedAndItsFiguresOutliveARestart) {
    const fs::path data = folder / "player";
    const std::string switches = WithFastRunServer() + " --data-dir " + data.string();
    PlayerPastTheTutorial(data);
    const Outcome first = Run(Json::parse(R"([
        {"wait_for": "PopupConsent", "timeout": 15},
        {"tap": "PopupConsent/Content/AgreeButton"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"expect": {"signed_in": true, "coins": 0, "high_score": 0}},
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "Restaurant", "timeout": 5},
        {"wait_for": "PopupGameOver", "timeout": 1800},
        {"tap": "PopupGameOver/Content/MainMenuButton"},
        {"tap": "HouseAdvert/SkipButton"},
        {"wait_for": "MainMenu", "timeout": 5}
    ])"), switches + " --start menu --autoplay");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Popups(first), (std::vector<std::string>{"PopupConsent", "PopupGameOver"}));
    const Json& profile = first.report.at("profile");
    EXPECT_GT(profile.at("coins").get<int>(), 0);
    EXPECT_GT(profile.at("high_score").get<int>(), 0);

    Json again = Json::parse(R"([{"wait_for": "MainMenu", "timeout": 10}])");
    again.push_back({{"expect", {{"coins", profile.at("coins")}, {"high_score", profile.at("high_score")},
                                 {"signed_in", true}, {"popup", ""}}}});
    const Outcome second = Run(again, switches + " --start menu");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(Popups(second).empty());
    // The loading screen's two seconds at the least, and no more than 0.3 s of waiting beyond them.
    EXPECT_LE(second.report.at("wall_seconds").get<double>(), 2.0 + 0.3);
}

// What was shown on the way from shift to shift, without the screens the bot
// looked at in between (the menu it came back to is the menu it left).
std::vector<std::string> ShiftFlow(const std::vector<std::string>& shown) {
    const std::vector<std::string> flow{"Loading", "PopupConsent", "MainMenu", "Restaurant", "PopupGameOver"};
    std::vector<std::string> kept;
    for (const std::string& name : shown) {
        if (std::find(flow.begin(), flow.end(), name) == flow.end()) continue;
        if (name == "MainMenu" && !kept.empty() && kept.back() == name) continue;
        kept.push_back(name);
    }
    return kept;
}

// With no script the bot does it all: it agrees to the consent question,
// taps play, plays the shift and answers the result, on a phone by taps and
// on a TV by the remote's keys.
TEST_F(Scripted, TheBotFromTheMenuAnswersThePopupsAndPlaysItsShifts) {
    for (const bool tv : {false, true}) {
        SCOPED_TRACE(tv ? "tv" : "phone");
        server.reset();
        fs::remove(folder / "settings.json");
        const fs::path data = folder / (tv ? "tv" : "phone");
        const std::string switches = WithFastRunServer() + " --data-dir " + data.string();
        PlayerPastTheTutorial(data);
        const Outcome outcome = Run(nullptr, switches + " --start menu --autoplay --seconds 3000" +
                                                       (tv ? " --tv" : ""));
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        const std::vector<std::string> shown = ShiftFlow(Shown(outcome));
        // Between the shifts it looks round the screens and back, and pauses each shift once.
        const Json& visits = outcome.report.at("autoplay_visits");
        EXPECT_GE(visits.value("Achievement", 0), 1) << visits.dump();
        EXPECT_GE(visits.value("PopupOption", 0), 1) << visits.dump();
        EXPECT_GE(visits.value("Pause", 0), 1) << visits.dump();
        // The first result leads back to the menu, the second straight into the
        // next shift, in the restaurant the camera never left.
        const std::vector<std::string> expected{"Loading", "PopupConsent", "MainMenu", "Restaurant", "PopupGameOver",
                                                "MainMenu", "Restaurant", "PopupGameOver"};
        ASSERT_GE(shown.size(), expected.size()) << outcome.report.at("screens").dump();
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + expected.size()), expected)
            << outcome.report.at("screens").dump();
        // "Play again" leads into the next shift, on a TV by the remote once the
        // double-coin offer has gone.
        ASSERT_GT(shown.size(), expected.size()) << outcome.report.at("screens").dump();
        EXPECT_EQ(shown[expected.size()], "PopupGameOver");
        // Each way out of a result passes an interstitial.
        const std::vector<std::string> all = Shown(outcome);
        EXPECT_GE(std::count(all.begin(), all.end(), "HouseAdvert:video"), 2);
        EXPECT_GT(outcome.report.at("profile").at("high_score").get<int>(), 0);
    }
}

struct DoubleCoinCase {
    const char* adsResult;  // how the house advert ends ("" as the player lets it: to its end)
    bool doubled;
};

// The rewarded video doubles the run's coins when it is watched to the end,
// not when it is skipped or fails, and never twice for one run, however
// often the button is pressed.
TEST_F(Scripted, TheRunsCoinsAreDoubledOnceAfterAFinishedRewardedVideoOnly) {
    const DoubleCoinCase cases[] = {{"", true}, {"skipped", false}, {"failed", false}};
    // The server's records stay in the test's folder: each case adds to the coins of the one before.
    int before = 0;
    for (const DoubleCoinCase& c : cases) {
        SCOPED_TRACE(c.adsResult);
        server.reset();
        fs::remove(folder / "settings.json");
        const fs::path data = folder / (std::string("player-") + c.adsResult);
        const std::string switches = WithFastRunServer() + " --data-dir " + data.string();
        PlayerPastTheTutorial(data);
        const bool failed = c.adsResult == std::string("failed");
        Json steps = Json::parse(R"([
            {"wait_for": "PopupConsent", "timeout": 15},
            {"tap": "PopupConsent/Content/AgreeButton"},
            {"wait_for": "MainMenu", "timeout": 5},
            {"tap": "MainMenu/PlayButton"},
            {"wait_for": "PopupGameOver", "timeout": 1800},
            {"expect": {"double_coin_offered": true}},
            {"tap": "PopupGameOver/Content/DoubleCoinButton"}
        ])");
        // A failed video says so; otherwise the player presses again at once, while the video starts.
        const Json next = failed ? Json::parse(R"([{"wait_for": "PopupInfo:Ads/NoFill", "timeout": 2},
                                                   {"tap": "PopupInfo/Content/CloseButton"}])")
                                 : Json::parse(R"([{"key": "Enter"}, {"wait": 7}])");
        const Json end = Json::parse(R"([
            {"expect": {"double_coin_offered": false}},
            {"wait": 1},
            {"tap": "PopupGameOver/Content/MainMenuButton"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])");
        for (const Json& step : next) steps.push_back(step);
        for (const Json& step : end) steps.push_back(step);
        // How every advert ends, as the settings' environment override sets it.
        if (*c.adsResult) ::setenv("PLATE_SPRINT_ADS_RESULT", c.adsResult, 1);
        const Outcome outcome = Run(steps, switches + " --start menu --autoplay");
        ::unsetenv("PLATE_SPRINT_ADS_RESULT");
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        const Json& result = outcome.report.at("game_over");
        const int earned = result.at("earned_coins");
        ASSERT_GT(earned, 0);
        const int expected = c.doubled ? 2 * earned : earned;
        EXPECT_EQ(result.at("coins").get<int>(), expected);
        const int coins = outcome.report.at("profile").at("coins").get<int>();
        EXPECT_EQ(coins - before, expected);
        before = coins;
        const std::vector<std::string> shown = Shown(outcome);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "HouseAdvert:rewardedVideo"), failed ? 0 : 1);
        // After the rewarded video no interstitial follows on the way out.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "HouseAdvert:video"), 0);
    }
}

// The bot opens each reward box it finds in the menu: the first pays out in a
// notification after its video; past the server's daily limit of one the
// next is refused after its video, and the figures stay as they were.
TEST_F(Scripted, AWaitingRewardBoxOpensThroughAVideoAndIsRefusedPastTheDaysLimit) {
    const fs::path data = folder / "player";
    const std::string switches =
        WithServer({{"run_clock_factor", 1000}, {"reward_box_limit", 1}}) + " --data-dir " + data.string();
    PlayerPastTheTutorial(data);
    const Outcome outcome = Run(nullptr, switches + " --start menu --autoplay --seconds 5000");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::vector<std::string> shown = Shown(outcome);
    std::vector<std::vector<std::string>> claims;
    for (auto at = std::find(shown.begin(), shown.end(), "PopupRewardBox"); at != shown.end() && shown.end() - at >= 3;
         at = std::find(at + 1, shown.end(), "PopupRewardBox")) {
        claims.emplace_back(at + 1, at + 3);
    }
    ASSERT_GE(claims.size(), 2u) << outcome.report.at("screens").dump();
    EXPECT_EQ(claims[0], (std::vector<std::string>{"HouseAdvert:rewardedVideo", "PopupNotification"}));
    EXPECT_EQ(claims[1], (std::vector<std::string>{"HouseAdvert:rewardedVideo", "PopupInfo:RewardBoxLimit"}));
    // The bot agreed to collection: each advert for another game was counted as shown.
    const auto promotions = std::count(shown.begin(), shown.end(), "PopupCrossPromotion");
    ASSERT_GT(promotions, 0);
    std::ifstream lines(data / "analytics.jsonl");
    int counted = 0;
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line);
        EXPECT_EQ(event.at("event"), "CrossPromotion");
        counted += event.at("parameters").contains("Show");
    }
    EXPECT_EQ(counted, promotions);
}

TEST_F(Scripted, AScriptThatCannotBeReadIsRefusedBeforeTheGameStarts) {
    const Outcome outcome = Run(Json::parse(R"([{"jump": 1}])"));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find("step 1 {\"jump\":1}: unknown action 'jump'"), std::string::npos) << outcome.output;
}

}  // namespace
