// A new player taught by the guide, as QA plays it: the real executable,
// headless, against the local server, a fresh data folder, a script that
// does what each step's hint asks (taps, swipes, or on a TV the remote's
// arrows and OK) and the report's tutorial steps read back.
#include "support/BuiltProgram.h"
#include "support/LocalServer.h"
#include "support/ScriptedRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string kServer = "./gamemanager/gamemanager";

// What the player does at each step the hints ask for.
enum class Do { Tap, Swipe, Overlay, PowerUp };
struct Move {
    Do what;
    std::string direction;
};

const std::map<int, Move>& Moves() {
    static const std::map<int, Move> moves = [] {
        std::map<int, Move> m;
        for (int step : {2002, 2003, 2004, 2005, 2006, 2011, 2012, 2016, 2017, 2019, 2026, 2027, 2028, 2029, 2031, 2032,
                         2033, 2037, 2039}) {
            m[step] = {Do::Tap, ""};
        }
        const std::map<int, std::string> swipes = {{2007, "Down"}, {2008, "Left"}, {2009, "Up"},   {2010, "Right"},
                                                   {2013, "Up"},   {2014, "Left"}, {2015, "Down"}, {2018, "Right"},
                                                   {2020, "Up"},   {2021, "Up"},   {2022, "Down"}, {2023, "Left"},
                                                   {2024, "Down"}, {2025, "Down"}, {2038, "Up"}};
        for (const auto& [step, direction] : swipes) m[step] = {Do::Swipe, direction};
        m[2034] = {Do::Overlay, ""};
        m[2035] = {Do::PowerUp, ""};
        for (int step = 3001; step <= 3014; ++step) m[step] = {Do::Tap, ""};
        for (int step = 4001; step <= 4003; ++step) m[step] = {Do::Tap, ""};
        for (int step : {3003, 3005, 3006, 3009, 3010, 3012, 3013, 4002}) m[step] = {Do::Overlay, ""};
        return m;
    }();
    return moves;
}

class Player {
public:
    explicit Player(bool tv) : tv_(tv) {}

    Json Tap(const std::string& target) const { return tv_ ? Json{{"key", "Ok"}} : Json{{"tap", target}}; }

    Json Act(int step) const {
        const Move& move = Moves().at(step);
        switch (move.what) {
            case Do::Swipe:
                return tv_ ? Json{{"key", move.direction}} : Json{{"swipe", move.direction}};
            case Do::Overlay:
                return Tap("TutorialOverlay");
            case Do::PowerUp:
                return Tap("PowerUpPanel/Button");
            case Do::Tap:
                break;
        }
        return Tap("TutorialBox/Content");
    }

    // Waits for each step of first ... last to ask for the player, then does what it asks.
    void Steps(Json& script, int first, int last, const std::set<int>& shots = {}) const {
        for (int step = first; step <= last; ++step) {
            if (!Moves().contains(step)) continue;
            script.push_back({{"wait_for", "Tutorial:" + std::to_string(step)}, {"timeout", 40}});
            if (shots.contains(step)) {
                script.push_back({{"wait", 1.5}});
                script.push_back(
                    {{"screenshot", "tutorial-" + std::string(tv_ ? "tv-" : "") + std::to_string(step) + ".png"}});
            }
            script.push_back(Act(step));
        }
    }

    // From the first start to the story's last page.
    void Start(Json& script) const {
        script.push_back({{"wait_for", "PopupConsent"}, {"timeout", 20}});
        script.push_back(Tap("PopupConsent/Content/AgreeButton"));
        for (int page = 0; page < 3; ++page) {
            script.push_back({{"wait_for", "Tutorial:2001"}, {"timeout", 20}});
            script.push_back(Tap("TutorialStory/NextStoryButton"));
        }
    }

    // The guided shift's successor played to its end, back to the main menu.
    void ToMainMenu(Json& script) const {
        script.push_back({{"wait_for", "PopupGameOver"}, {"timeout", 900}});
        script.push_back(tv_ ? Json{{"key", "Escape"}} : Json{{"tap", "PopupGameOver/Content/MainMenuButton"}});
        script.push_back({{"wait_for", "MainMenu"}, {"timeout", 10}});
    }

private:
    bool tv_;
};

using Outcome = testsupport::ScriptOutcome;

class Tutorial : public ::testing::Test {
protected:
    Tutorial() {
        folder = fs::temp_directory_path() / ("plate-tutorial-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Its run clock fast enough for a headless shift.
        testsupport::LocalServer::WriteSettings(kServer, folder / "settings.json", {{"run_clock_factor", 1000}});
        server = std::make_unique<testsupport::LocalServer>(kServer, folder / "settings.json");
    }
    ~Tutorial() override {
        server.reset();
        fs::remove_all(folder);
    }

    // One start of the game on the same player's records; steps null: the bot alone plays.
    Outcome Run(const Json& steps, const std::string& switches = "") {
        return testsupport::RunScript(PLATE_EXECUTABLE, folder, steps,
                                      "--headless --start menu --data-dir " + (folder / "data").string() +
                                          " --settings " + (folder / "settings.json").string() + " --server " +
                                          server->Url() + " " + switches);
    }

    // A start killed outright (SIGKILL) once the script has made its mark,
    // a picture it writes just before waiting for good.
    int RunKilledAtMark(Json steps) {
        const fs::path mark = folder / "mark.png";
        steps.push_back({{"screenshot", mark.string()}});
        steps.push_back({{"wait", 1000000}});
        const fs::path script = folder / "script.json";
        std::ofstream(script) << steps.dump(1);
        testsupport::PipedProcess game(
            PLATE_EXECUTABLE,
            {"--headless", "--start", "menu", "--script", script.string(), "--data-dir", (folder / "data").string(),
             "--settings", (folder / "settings.json").string(), "--server", server->Url()});
        // Its output is read on, so that a full pipe never holds it up.
        std::thread drain([&game] { game.Rest(); });
        for (int i = 0; i < 1200 && !fs::exists(mark); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        game.Signal(SIGKILL);
        const int status = game.Wait();
        drain.join();
        return fs::exists(mark) ? status : 0;
    }

    static std::vector<int> StepsShown(const Outcome& outcome) {
        std::vector<int> steps;
        double last = -1;
        for (const Json& entry : outcome.report.value("tutorial_steps", Json::array())) {
            EXPECT_GE(entry.at("game_seconds").get<double>(), last) << "the steps are listed in the order they came";
            last = entry.at("game_seconds").get<double>();
            const int step = entry.at("step").get<int>();
            // A room's first step waits, unshown, until its room is opened, and is listed again then.
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        return steps;
    }

    static std::vector<int> Range(int first, int last) {
        std::vector<int> steps;
        for (int step = first; step <= last; ++step) steps.push_back(step);
        return steps;
    }

    fs::path folder;
    std::unique_ptr<testsupport::LocalServer> server;
};

TEST_F(Tutorial, ANewPlayerFollowingTheHintsGoesThroughEverySectionToTheEnd) {
    const Player player(false);
    Json script = Json::array();
    player.Start(script);
    player.Steps(script, 2002, 2039, {2003, 2013, 2024, 2029, 2035});
    script.push_back({{"wait_for", "Restaurant"}, {"timeout", 10}});
    script.push_back({{"expect", {{"tutorial_status", "Intro"}}}});
    player.ToMainMenu(script);
    script.push_back({{"tap", "MainMenu/UpgradeButton"}});
    player.Steps(script, 3001, 3014, {3011});
    script.push_back({{"wait_for", "Upgrade"}, {"timeout", 10}});
    script.push_back({{"expect", {{"tutorial_status", "Upgrade"}}}});
    script.push_back({{"tap", "Upgrade/CloseButton"}});
    script.push_back({{"wait_for", "MainMenu"}, {"timeout", 10}});
    script.push_back({{"tap", "MainMenu/ShopButton"}});
    player.Steps(script, 4001, 4003, {4003});
    script.push_back({{"wait_for", "Shop"}, {"timeout", 10}});
    script.push_back({{"expect", {{"tutorial_status", "Done"}, {"tutorial_step", 5001}}}});
    const Outcome outcome = Run(script, "--size 1280x720");
    ASSERT_EQ(outcome.status, 0) << outcome.output;

    std::vector<int> expected = Range(2001, 2039);
    for (int step : Range(3001, 3014)) expected.push_back(step);
    for (int step : Range(4001, 4003)) expected.push_back(step);
    expected.push_back(5001);
    EXPECT_EQ(StepsShown(outcome), expected);
    for (int step : {2003, 2013, 2024, 2029, 2035, 3011, 4003}) {
        EXPECT_TRUE(fs::exists("tutorial-" + std::to_string(step) + ".png")) << step;
    }
}

TEST_F(Tutorial, OnATelevisionTheRemotesArrowsAndOkAloneTakeANewPlayerThroughTheFirstShift) {
    const Player remote(true);
    Json script = Json::array();
    remote.Start(script);
    remote.Steps(script, 2002, 2039, {2015});
    script.push_back({{"wait_for", "Restaurant"}, {"timeout", 10}});
    script.push_back({{"expect", {{"tutorial_status", "Intro"}, {"tutorial_step", 3001}}}});
    const Outcome outcome = Run(script, "--tv --size 1920x1080");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::vector<int> expected = Range(2001, 2039);
    expected.push_back(3001);
    EXPECT_EQ(StepsShown(outcome), expected);
}

// The rooms with the remote: from the main menu's play button the shop is one
// step left, and back from the shop (its button keeping the focus) the upgrade
// room two steps right, past play.
TEST_F(Tutorial, OnATelevisionTheRemoteAloneTakesANewPlayerThroughBothRoomsToTheEnd) {
    const Player remote(true);
    Json script = Json::array();
    remote.Start(script);
    remote.Steps(script, 2002, 2039);
    remote.ToMainMenu(script);
    script.push_back({{"key", "Left"}});
    script.push_back({{"key", "Ok"}});
    remote.Steps(script, 4001, 4003, {4002});
    script.push_back({{"wait_for", "Shop"}, {"timeout", 10}});
    script.push_back({{"expect", {{"tutorial_status", "Shop"}, {"tutorial_step", 5001}}}});
    script.push_back({{"wait", 1}});
    script.push_back({{"key", "Escape"}});
    script.push_back({{"wait_for", "MainMenu"}, {"timeout", 10}});
    for (int i = 0; i < 2; ++i) script.push_back({{"key", "Right"}});
    script.push_back({{"key", "Ok"}});
    remote.Steps(script, 3001, 3014, {3006});
    script.push_back({{"wait_for", "Upgrade"}, {"timeout", 10}});
    script.push_back({{"expect", {{"tutorial_status", "Done"}, {"tutorial_step", 5001}}}});
    const Outcome outcome = Run(script, "--tv --size 1920x1080");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::vector<int> expected = Range(2001, 2039);
    expected.push_back(3001);
    // The shop's last step ends at the last section; the upgrade room takes the guide from there.
    for (int step : Range(4001, 4003)) expected.push_back(step);
    expected.push_back(5001);
    for (int step : Range(3001, 3014)) expected.push_back(step);
    expected.push_back(5001);
    EXPECT_EQ(StepsShown(outcome), expected) << outcome.report["tutorial_steps"].dump();
}

TEST_F(Tutorial, APlayerWhoDoesNotSwipeOrSwipesWrongIsAskedAgainAndNeverStuck) {
    const Player player(false);
    Json script = Json::array();
    player.Start(script);
    player.Steps(script, 2002, 2006);
    script.push_back({{"wait_for", "Tutorial:2007"}, {"timeout", 20}});
    script.push_back({{"swipe", "Up"}});
    script.push_back({{"swipe", "Right"}});
    script.push_back({{"wait", 30}});
    // Still the same step, its hint still up and waiting.
    script.push_back({{"wait_for", "Tutorial:2007"}, {"timeout", 1}});
    script.push_back({{"expect", {{"tutorial_step", 2007}}}});
    player.Steps(script, 2007, 2010);
    script.push_back({{"wait_for", "Tutorial:2011"}, {"timeout", 20}});
    const Outcome outcome = Run(script);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
}

// The bot as a new player: nobody tells it the steps, it does what each hint shows.
class TutorialBot : public Tutorial, public ::testing::WithParamInterface<std::string> {};

TEST_P(TutorialBot, PlaysANewPlayersFirstShiftByTheHints) {
    const Outcome outcome = Run(nullptr, "--autoplay --seconds 240 " + GetParam());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    std::vector<int> expected = Range(2001, 2039);
    expected.push_back(3001);
    EXPECT_EQ(StepsShown(outcome), expected);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTelevision, TutorialBot, ::testing::Values("", "--tv"));

// A game ended mid-section keeps only the sections finished: an unfinished
// intro starts again from its first step, a finished one never again, and an
// unfinished room section starts again on the next visit.
TEST_F(Tutorial, AGameEndedMidSectionStartsThatSectionAgainAfterARestart) {
    const Player player(false);
    Json first = Json::array();
    player.Start(first);
    player.Steps(first, 2002, 2020);
    first.push_back({{"wait_for", "Tutorial:2021"}, {"timeout", 20}});
    first.push_back({{"expect", {{"tutorial_status", "NotYet"}}}});
    const Outcome quitMidIntro = Run(first);
    ASSERT_EQ(quitMidIntro.status, 0) << quitMidIntro.output;

    Json second = Json::array();
    for (int page = 0; page < 3; ++page) {
        second.push_back({{"wait_for", "Tutorial:2001"}, {"timeout", 20}});
        second.push_back({{"tap", "TutorialStory/NextStoryButton"}});
    }
    player.Steps(second, 2002, 2039);
    second.push_back({{"wait_for", "Restaurant"}, {"timeout", 10}});
    second.push_back({{"expect", {{"tutorial_status", "Intro"}}}});
    const Outcome intro = Run(second);
    ASSERT_EQ(intro.status, 0) << intro.output;
    EXPECT_EQ(StepsShown(intro).front(), 2001) << "the unfinished intro starts again from its first step";

    Json third = Json::array();
    third.push_back({{"wait_for", "MainMenu"}, {"timeout", 20}});
    third.push_back({{"wait", 2}});
    third.push_back({{"expect", {{"screen", "MainMenu"}, {"tutorial_step", 0}, {"tutorial_status", "Intro"}}}});
    third.push_back({{"tap", "MainMenu/UpgradeButton"}});
    player.Steps(third, 3001, 3005);
    third.push_back({{"wait_for", "Tutorial:3006"}, {"timeout", 20}});
    const Outcome quitMidRoom = Run(third);
    ASSERT_EQ(quitMidRoom.status, 0) << quitMidRoom.output;

    Json fourth = Json::array();
    fourth.push_back({{"wait_for", "MainMenu"}, {"timeout", 20}});
    fourth.push_back({{"tap", "MainMenu/UpgradeButton"}});
    player.Steps(fourth, 3001, 3014);
    fourth.push_back({{"wait_for", "Upgrade"}, {"timeout", 10}});
    fourth.push_back({{"expect", {{"tutorial_status", "Upgrade"}, {"tutorial_step", 4001}}}});
    const Outcome room = Run(fourth);
    ASSERT_EQ(room.status, 0) << room.output;
    std::vector<int> expected = Range(3001, 3014);
    expected.push_back(4001);
    EXPECT_EQ(StepsShown(room), expected) << "the room's section starts again from its first step";
}

// Killed outright in the middle of the upgrade room's section: the intro,
// finished before, stays finished; the room's section starts again.
TEST_F(Tutorial, AGameKilledMidSectionKeepsTheSectionsItHadFinished) {
    const Player player(false);
    Json script = Json::array();
    player.Start(script);
    player.Steps(script, 2002, 2039);
    player.ToMainMenu(script);
    script.push_back({{"tap", "MainMenu/UpgradeButton"}});
    player.Steps(script, 3001, 3006);
    script.push_back({{"wait_for", "Tutorial:3007"}, {"timeout", 20}});
    ASSERT_EQ(RunKilledAtMark(script), -SIGKILL) << "the game made its mark and was killed";

    Json again = Json::array();
    again.push_back({{"wait_for", "MainMenu"}, {"timeout", 20}});
    again.push_back({{"wait", 2}});
    again.push_back({{"expect", {{"tutorial_status", "Intro"}, {"tutorial_step", 0}}}});
    again.push_back({{"tap", "MainMenu/UpgradeButton"}});
    again.push_back({{"wait_for", "Tutorial:3001"}, {"timeout", 20}});
    const Outcome outcome = Run(again);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace
