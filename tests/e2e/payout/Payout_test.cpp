// What a shift's end pays and what the services around it keep, played from
// outside as QA plays it: the real executable, headless, driven by scripts
// against the reference server on a free loopback port, each test with a
// fresh player in a data folder of its own. The reward box in the main menu
// after its drawn number of results and its day's limit; the analytics file
// under the player's consent; the advert for another game on every second
// paying result until "not today".
#include "e2e/script/ScriptedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace scripted;

// The design's numbers, as the game reads them.
Json InitData() { return Json::parse(std::ifstream(fs::path(PLATE_TEST_ASSETS) / "data" / "GameInitData.json")); }

void Append(Json& steps, const Json& more) {
    for (const Json& step : more) steps.push_back(step);
}

const Json kAgree = Json::parse(R"([
    {"wait_for": "PopupConsent", "timeout": 15},
    {"tap": "PopupConsent/Content/AgreeButton"},
    {"wait_for": "MainMenu", "timeout": 5}
])");

// The way out of a result, through its interstitial, back to the menu.
const Json kToTheMenu = Json::parse(R"([
    {"tap": "PopupGameOver/Content/MainMenuButton"},
    {"tap": "HouseAdvert/SkipButton"},
    {"wait_for": "MainMenu", "timeout": 10}
])");

// A shift the player only watches: the groups lose patience, the result pays nothing.
Json IdleShift() {
    Json steps = Json::parse(R"([
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "PopupGameOver", "timeout": 600},
        {"expect": {"double_coin_offered": false}}
    ])");
    Append(steps, kToTheMenu);
    return steps;
}

// A shift the bot plays (--autoplay), which pays; before its result the
// advert for another game when one is due, answered by `promotion`.
Json PayingShift(const Json& promotion = nullptr) {
    Json steps = Json::parse(R"([{"tap": "MainMenu/PlayButton"}])");
    if (!promotion.is_null()) {
        steps.push_back({{"wait_for", "PopupCrossPromotion"}, {"timeout", 1800}});
        Append(steps, promotion);
        steps.push_back({{"tap", "PopupCrossPromotion/Content/CloseButton"}});
    }
    steps.push_back({{"wait_for", "PopupGameOver"}, {"timeout", 1800}});
    steps.push_back({{"expect", {{"double_coin_offered", true}}}});
    Append(steps, kToTheMenu);
    return steps;
}

std::vector<std::string> Shown(const Outcome& outcome) {
    std::vector<std::string> shown;
    for (const Json& entry : outcome.report.at("screens")) shown.push_back(entry.at("name"));
    return shown;
}

// Of the results and the adverts before them: "P" for an advert, "R" for a result.
std::string Results(const Outcome& outcome) {
    std::string results;
    for (const std::string& name : Shown(outcome)) {
        if (name == "PopupCrossPromotion") results += 'P';
        if (name == "PopupGameOver") results += 'R';
    }
    return results;
}

class Payout : public Scripted {
protected:
    // A server whose reward box always holds reward (one row of the box's
    // table), judging headless shifts on the game's clock.
    std::string ServerWithReward(const Json& reward, Json overrides = Json::object()) {
        const fs::path tables = folder / "tables" / "data";
        fs::create_directories(tables);
        for (const auto& file : fs::directory_iterator(fs::path(PLATE_TEST_ASSETS) / "data")) {
            fs::copy_file(file.path(), tables / file.path().filename());
        }
        const fs::path boxes = tables / "StaticRewardBox.json";
        Json table = Json::parse(std::ifstream(boxes));
        table["dataArray"] = Json::array({reward});
        table["dataArray"][0]["chance"] = 1.0;
        std::ofstream(boxes) << table.dump(1);
        overrides["assets"] = "tables";
        overrides["run_clock_factor"] = 1000;
        return WithServer(overrides);
    }

    // A player past the guide who has rated the game already: the rate-us
    // question stays out of the way of long scripts.
    std::string Player() {
        data = folder / "player";
        PlayerPastTheTutorial(data, {{"IsAlreadyRate", true}});
        return " --start menu --data-dir " + data.string();
    }

    fs::path data;
};

// How far the day's limit lets the boxes go, and what the box holds.
struct LimitCase {
    const char* name;
    Json serverSettings;
    Json reward;           // the one row of the server's box table
    int opened;            // boxes opened, each with its notification
    bool refusedByServer;  // the next box comes, and the server refuses it after its video
    Json paid;             // the profile after the boxes: {"coins": n} or {"Life": n}
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class RewardBoxLimit : public Payout, public ::testing::WithParamInterface<LimitCase> {};

// Each box appears in the menu after the number of results it drew (counted
// by the report, one entry per result), opens through a finished rewarded
// video and "transaction.open_rewardbox", shows its reward in the
// notification, and past the day's limit is refused: after its video by the
// server's setting, or not offered any more once the game's own day's count
// (MaxRewardBoxCount, which the server also keeps by default) is reached.
TEST_P(RewardBoxLimit, TheBoxComesAfterItsDrawnResultsPaysInANotificationAndStopsAtTheDaysLimit) {
    const LimitCase& c = GetParam();
    const int mostResults = InitData().at("MaxRewardBoxSpawnChance");
    // The player is made with the server's settings file.
    const std::string server = ServerWithReward(c.reward, c.serverSettings);
    const std::string switches = server + Player();
    const std::string amount = std::to_string(c.reward.at("amount").get<int>());
    Json steps = kAgree;
    steps.push_back({{"expect", {{"reward_box", false}}}});
    auto resultsUntilABox = [&] {
        // The draw is at most mostResults, and the box stops the count while it waits.
        for (int result = 0; result < mostResults; ++result) Append(steps, IdleShift());
        steps.push_back({{"expect", {{"reward_box", true}}}});
        Append(steps, Json::parse(R"([
            {"tap": "MainMenu/RewardButton"},
            {"wait_for": "PopupRewardBox", "timeout": 2},
            {"tap": "PopupRewardBox/Content/ClaimButton"}
        ])"));
    };
    for (int box = 0; box < c.opened; ++box) {
        resultsUntilABox();
        steps.push_back({{"wait_for", "PopupNotification"}, {"timeout", 15}});
        steps.push_back({{"expect", {{"notification_reward", amount}, {"reward_box", false}}}});
        steps.push_back({{"tap", "PopupNotification/Content/CloseButton"}});
        steps.push_back({{"wait_for", "MainMenu"}, {"timeout", 10}});
    }
    if (c.refusedByServer) {
        resultsUntilABox();
        steps.push_back({{"wait_for", "PopupInfo:RewardBoxLimit"}, {"timeout", 15}});
        steps.push_back({{"expect", {{"reward_box", false}}}});
        steps.push_back({{"tap", "PopupInfo/Content/CloseButton"}});
        steps.push_back({{"wait_for", "MainMenu"}, {"timeout", 10}});
    } else {
        for (int result = 0; result < mostResults + 1; ++result) Append(steps, IdleShift());
        steps.push_back({{"expect", {{"reward_box", false}}}});
    }
    const Outcome outcome = Run(steps, switches);
    ASSERT_EQ(outcome.status, 0) << outcome.output;

    // Every box followed its video; only the server's refusal says "RewardBoxLimit".
    const std::vector<std::string> shown = Shown(outcome);
    std::vector<std::string> claims;
    for (auto at = std::find(shown.begin(), shown.end(), "PopupRewardBox"); at != shown.end();
         at = std::find(at + 1, shown.end(), "PopupRewardBox")) {
        ASSERT_GE(shown.end() - at, 3) << outcome.report.at("screens").dump();
        EXPECT_EQ(at[1], "HouseAdvert:rewardedVideo");
        claims.push_back(at[2]);
    }
    std::vector<std::string> expected(c.opened, "PopupNotification");
    if (c.refusedByServer) expected.push_back("PopupInfo:RewardBoxLimit");
    EXPECT_EQ(claims, expected);

    // Result by result: while hidden and claimable the box counts, and it
    // appears exactly at the result that reaches its draw, not before.
    const Json& results = outcome.report.at("reward_box");
    int appeared = 0;
    int counted = 0;
    for (const Json& result : results) {
        SCOPED_TRACE(result.dump());
        const int drawn = result.at("drawn");
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, mostResults);
        if (!result.at("counted")) continue;
        EXPECT_EQ(result.at("count"), ++counted);
        EXPECT_EQ(result.at("shown"), counted == drawn);
        if (counted == drawn) {
            ++appeared;
            counted = 0;
        }
    }
    EXPECT_EQ(appeared, static_cast<int>(expected.size()));
    if (!c.refusedByServer) {
        // Past the game's own count nothing counts any more.
        EXPECT_FALSE(results.back().at("counted"));
    }

    const Json& profile = outcome.report.at("profile");
    for (const auto& [field, value] : c.paid.items()) {
        if (field == "coins") EXPECT_EQ(profile.at("coins"), value);
        else EXPECT_EQ(profile.at("upgrades").at(field).at("BlueprintAmount"), value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Payout, RewardBoxLimit,
    ::testing::Values(
        LimitCase{"ServerSettingOfOne", {{"reward_box_limit", 1}},
                  {{"rewardtype", "TamriCoin"}, {"amount", 150}}, 1, true, {{"coins", 150}}},
        LimitCase{"ServerSettingOfNone", {{"reward_box_limit", 0}},
                  {{"rewardtype", "TamriCoin"}, {"amount", 150}}, 0, true, {{"coins", 0}}},
        LimitCase{"TheDaysMaxRewardBoxCount", Json::object(),
                  {{"rewardtype", "BlueprintLife"}, {"amount", 2}}, InitData().at("MaxRewardBoxCount").get<int>(),
                  false, {{"Life", 2 * InitData().at("MaxRewardBoxCount").get<int>()}}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The options' consent page: switched on at once, off only after a yes.
Json Consent(bool on) {
    Json steps = Json::parse(R"([
        {"tap": "MainMenu/OptionsButton"},
        {"wait_for": "PopupOption", "timeout": 2},
        {"tap": "PopupOption/Content/OptionPage/ConsentButton"},
        {"tap": "PopupOption/Content/ConsentPage/ConsentSetting/ConsentToggle"}
    ])");
    if (!on) {
        Append(steps, Json::parse(R"([
            {"wait_for": "PopupSelection:Consent/OptOutQuestion", "timeout": 2},
            {"tap": "PopupSelection/Content/ConfirmButton"},
            {"wait": 0.5}
        ])"));
    }
    Append(steps, Json::parse(R"([
        {"key": "Back"},
        {"wait": 0.5},
        {"tap": "PopupOption/Content/OptionPage/CloseButton"},
        {"wait": 0.5},
        {"expect": {"popup": ""}}
    ])"));
    return steps;
}

Json ExpectLines(int lines) { return Json::array({{{"expect", {{"analytics_lines", lines}}}}}); }

// The only events are the advert's ("CrossPromotion": "Show" as it opens,
// "Click" on its play button), so every second paying result sends one. A
// player who declines at the first start is counted by no line; once agreed
// in the options, each event is a line; withdrawn there, the file goes and
// no line comes back.
TEST_F(Payout, NoAnalyticsLineIsWrittenWithoutConsentAndWhatWasKeptGoesWithIt) {
    const std::string server = WithFastRunServer();
    const std::string switches = server + Player() + " --autoplay";
    Json steps = Json::parse(R"([{"wait_for": "PopupConsent", "timeout": 15}])");
    Append(steps, ExpectLines(0));
    Append(steps, Json::parse(R"([
        {"tap": "PopupConsent/Content/DisagreeButton"},
        {"wait_for": "MainMenu", "timeout": 5}
    ])"));
    Append(steps, PayingShift());
    Append(steps, PayingShift(ExpectLines(0)));
    Append(steps, Consent(true));
    Append(steps, PayingShift());
    Json played = ExpectLines(1);
    played.push_back({{"tap", "PopupCrossPromotion/Content/PlayButton"}});
    Append(played, ExpectLines(2));
    Append(steps, PayingShift(played));
    Append(steps, Consent(false));
    Append(steps, ExpectLines(0));
    Append(steps, PayingShift());
    Append(steps, PayingShift(ExpectLines(0)));
    const Outcome outcome = Run(steps, switches);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Results(outcome), "RPRRPRRPR");
    EXPECT_FALSE(fs::exists(data / "analytics.jsonl"));
}

// The device's local calendar day, as "not today" counts it.
int LocalDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year * 1000 + local.tm_yday;
}

// How the advert for another game was answered, and which results it came before.
struct PromotionCase {
    const char* name;
    Json answer;               // the steps on the first advert before its close button
    const char* firstStart;    // four paying results: "R" a result, "P" the advert before it
    const char* secondStart;   // two more the same day, after a restart
};

void PrintTo(const PromotionCase& c, std::ostream* out) { *out << c.name; }

class CrossPromotion : public Payout, public ::testing::WithParamInterface<PromotionCase> {};

// Every second paying result comes after the advert; "not today" keeps it
// away for the rest of the day, also after a restart (the count starts
// afresh with the process, the day is kept in the device's record).
TEST_P(CrossPromotion, EverySecondPayingResultComesAfterTheAdvertUntilNotToday) {
    const PromotionCase& c = GetParam();
    const int day = LocalDay();
    const std::string server = WithFastRunServer();
    const std::string switches = server + Player() + " --autoplay";
    // One paying shift per "R" of the pattern, the advert awaited where a "P" stands before it.
    auto shiftsFor = [](const char* results, const Json& firstAnswer) {
        Json steps = Json::array();
        bool answered = false;
        for (const char* at = results; *at; ++at) {
            if (*at != 'R') continue;
            if (at == results || at[-1] != 'P') {
                Append(steps, PayingShift());
                continue;
            }
            Append(steps, PayingShift(answered ? Json::array() : firstAnswer));
            answered = true;
        }
        return steps;
    };
    Json steps = kAgree;
    Append(steps, shiftsFor(c.firstStart, c.answer));
    const Outcome first = Run(steps, switches);
    // Past the local midnight "not today" has rightly run out.
    if (LocalDay() != day) GTEST_SKIP() << "the day turned over during the test";
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Results(first), c.firstStart);

    Json again = Json::parse(R"([{"wait_for": "MainMenu", "timeout": 15}])");
    Append(again, shiftsFor(c.secondStart, Json::array()));
    const Outcome second = Run(again, switches);
    if (LocalDay() != day) GTEST_SKIP() << "the day turned over during the test";
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Results(second), c.secondStart);
}

INSTANTIATE_TEST_SUITE_P(
    Payout, CrossPromotion,
    ::testing::Values(PromotionCase{"Closed", Json::array(), "RPRRPR", "RPR"},
                      PromotionCase{"NotToday", Json::parse(R"([{"tap": "PopupCrossPromotion/Content/ShowToggle"}])"),
                                    "RPRRR", "RR"}),
    [](const ::testing::TestParamInfo<PromotionCase>& info) { return std::string(info.param.name); });

// On a TV, what the player does while the double-coin offer stands, and the
// keys that then take "play again" into the next shift.
struct RemoteCase {
    const char* name;
    Json duringOffer;
    Json playAgain;
    Json settings;  // the game's, beside the server's in the shared file
};

void PrintTo(const RemoteCase& c, std::ostream* out) { *out << c.name; }

class RemoteAfterTheOffer : public Payout, public ::testing::WithParamInterface<RemoteCase> {};

// The result opens with the focus on the offer; once the offer has gone (its
// countdown run out, or its video watched) the focus is on "play again",
// where the offer stood, and OK plays the next shift (through the
// interstitial, skipped with OK, when no video was watched).
TEST_P(RemoteAfterTheOffer, OkPlaysAgainOnceTheDoubleCoinOfferHasGone) {
    const RemoteCase& c = GetParam();
    Json settings = c.settings;
    settings["run_clock_factor"] = 1000;
    const std::string server = WithServer(settings);
    const std::string switches = server + Player() + " --autoplay --tv";
    Json steps = Json::parse(R"([
        {"wait_for": "PopupConsent", "timeout": 15},
        {"key": "Ok"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"wait": 0.5},
        {"expect": {"focus": "PlayButton"}},
        {"key": "Ok"},
        {"wait_for": "PopupGameOver", "timeout": 1800},
        {"expect": {"focus": "DoubleCoinButton", "double_coin_offered": true}}
    ])");
    Append(steps, c.duringOffer);
    steps.push_back({{"expect", {{"focus", "RetryButton"}, {"double_coin_offered", false}}}});
    Append(steps, c.playAgain);
    Append(steps, Json::parse(R"([
        {"wait": 1},
        {"expect": {"popup": "", "screen": "Restaurant"}},
        {"wait_for": "PopupCrossPromotion", "timeout": 1800}
    ])"));
    const Outcome outcome = Run(steps, switches);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::vector<std::string> shown = Shown(outcome);
    // The next shift's end: the second paying result, after its advert.
    const auto firstResult = std::find(shown.begin(), shown.end(), "PopupGameOver");
    const auto nextEnd = std::find(firstResult, shown.end(), "PopupCrossPromotion");
    ASSERT_NE(nextEnd, shown.end());
    EXPECT_EQ(std::find(firstResult, nextEnd, "MainMenu"), nextEnd) << "the menu came between";
}

INSTANTIATE_TEST_SUITE_P(
    Payout, RemoteAfterTheOffer,
    ::testing::Values(RemoteCase{"TheCountdownRunsOut", Json::parse(R"([{"wait": 6}])"),
                                 Json::parse(R"([{"key": "Ok"}, {"wait": 0.5}, {"key": "Ok"}])"), Json::object()},
                      RemoteCase{"TheVideoIsWatched", Json::parse(R"([{"key": "Ok"}, {"wait": 7}])"),
                                 Json::parse(R"([{"key": "Ok"}])"), Json::object()},
                      // The focus comes back from the popup that says so; no interstitial follows a try.
                      RemoteCase{"TheVideoFails",
                                 Json::parse(R"([{"key": "Ok"}, {"wait_for": "PopupInfo:Ads/NoFill", "timeout": 2},
                                                 {"key": "Ok"}, {"wait": 0.5}])"),
                                 Json::parse(R"([{"key": "Ok"}])"),
                                 {{"ads_result", "failed"}}}),
    [](const ::testing::TestParamInfo<RemoteCase>& info) { return std::string(info.param.name); });

}  // namespace
