// The game on a TV, played with the remote's keys alone: the arrows, OK and
// the back key take the player from the main menu into every screen it opens
// and back out, into a shift, through its pause and out of the exit question;
// and a new player's whole way from a cold start: the guided first shift with
// its power-up fired by OK, a volume changed, and after a restart every screen
// and page, a finished achievement claimed, and a shift paused and left.
#include "ServedGame.h"
#include "data/Enum.h"

#include <set>

namespace {

using namespace screentests;
using OnATv = ServedGame;

Json Key(const char* key) { return {{"key", key}}; }
Json WaitFor(const std::string& view, double seconds = 10) { return {{"wait_for", view}, {"timeout", seconds}}; }

// A moment after each key, as a hand on a remote leaves one: the focus moves at the end of the frame the key came in.
Json Paced(const Json& steps) {
    Json paced = Json::array();
    for (const Json& step : steps) {
        paced.push_back(step);
        if (step.contains("key")) paced.push_back({{"wait", 0.05}});
    }
    return paced;
}

// A new player on a server whose clock confirms headless shifts.
class ColdStartOnATv : public ServedGame {
protected:
    ColdStartOnATv() { WithFastRunClock(); }
};

TEST_F(OnATv, EveryScreenOfTheMainMenuIsReachedAndLeftWithArrowsOkAndBack) {
    ASSERT_NO_FATAL_FAILURE(SignUp());
    // The focus starts on play; the screens give it back where it was.
    const Outcome outcome = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 20},
        {"wait": 0.5},
        {"key": "Up"}, {"key": "Ok"},
        {"wait_for": "Achievement", "timeout": 10},
        {"key": "Right"}, {"key": "Down"}, {"key": "Left"},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"key": "Down"}, {"key": "Left"}, {"key": "Ok"},
        {"wait_for": "Shop", "timeout": 10},
        {"wait": 0.5},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"key": "Right"}, {"key": "Right"}, {"key": "Ok"},
        {"wait_for": "Upgrade", "timeout": 10},
        {"wait": 0.5},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"key": "Up"}, {"key": "Right"}, {"key": "Ok"},
        {"wait_for": "PopupOption", "timeout": 5},
        {"key": "Back"},
        {"wait": 0.5},
        {"expect": {"screen": "MainMenu", "popup": ""}},
        {"key": "Back"},
        {"wait_for": "PopupSelection:Popup/ExitGame", "timeout": 5},
        {"key": "Ok"},
        {"wait": 0.5},
        {"expect": {"screen": "MainMenu", "popup": ""}},
        {"key": "Down"}, {"key": "Left"}, {"key": "Ok"},
        {"wait_for": "Restaurant", "timeout": 10},
        {"wait": 3},
        {"key": "Back"},
        {"wait_for": "PopupPause", "timeout": 5},
        {"expect": {"time_scale": 0}},
        {"key": "Back"},
        {"wait": 1},
        {"expect": {"screen": "Restaurant", "time_scale": 1}}
    ])"), true, "--start menu --tv");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::vector<std::string> shown = Shown(outcome);
    for (const char* screen : {"Achievement", "Shop", "Upgrade", "PopupOption", "PopupSelection:Popup/ExitGame",
                               "Restaurant", "PopupPause"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), screen), shown.end()) << screen;
    }
}


TEST_F(ColdStartOnATv, ANewPlayersWholeWayIsPlayedWithArrowsOkAndBackAlone) {
    // From the splash: the consent question, the story, the guided shift to its end, and the options.
    Json first = Json::array({WaitFor("PopupConsent", 30), Key("Ok")});
    for (int page = 0; page < 3; ++page) first.insert(first.end(), {WaitFor("Tutorial:2001", 20), Key("Ok")});
    for (const auto& [step, key] : GuidedShiftKeys()) {
        first.insert(first.end(), {WaitFor("Tutorial:" + std::to_string(step), 40), Key(key)});
    }
    for (const Json& step : Json::parse(R"([
        {"wait_for": "PopupGameOver", "timeout": 900},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"wait": 0.5},
        {"expect": {"focus": "PlayButton"}},
        {"key": "Up"}, {"key": "Right"}, {"key": "Right"},
        {"expect": {"focus": "OptionsButton"}},
        {"key": "Ok"},
        {"wait_for": "PopupOption", "timeout": 5},
        {"key": "Left"}, {"wait": 0.05}, {"key": "Left"}, {"wait": 0.05}, {"key": "Left"},
        {"expect": {"music_volume": 85}},
        {"key": "Back"},
        {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}}
    ])")) {
        first.push_back(step);
    }
    // Seeded: the same shifts, and so the same reward box (none waits after them), every time.
    const Outcome guided = Run(Paced(first), true, "--tv --seed 3");
    ASSERT_EQ(guided.status, 0) << guided.output;
    // The guide waits at 2035 until the power-up is fired: OK fired it.
    std::set<int> steps;
    for (const Json& entry : guided.report.at("tutorial_steps")) steps.insert(entry.at("step").get<int>());
    EXPECT_TRUE(steps.contains(2036)) << "the power-up fired by OK";
    userId = guided.report.at("profile").at("user_id");
    // A finished achievement to claim; the rooms' own guides are another test's.
    Change([](PlayerState& state) {
        Complete(state.daily[0]);
        state.profile.TutorialStatus = static_cast<std::int32_t>(Tamri::Enum::TutorialStatus::Done);
    });

    // A restart: the volume as it was left; every screen, page and popup and back; a claim; a paused shift.
    const Outcome played = Run(Paced(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 30},
        {"wait": 0.5},
        {"expect": {"music_volume": 85, "focus": "PlayButton", "reward_box": false}},
        {"key": "Up"}, {"expect": {"focus": "AchievementButton"}}, {"key": "Ok"},
        {"wait_for": "Achievement", "timeout": 10},
        {"wait": 0.5},
        {"expect": {"focus": "ClaimButton"}},
        {"key": "Ok"},
        {"wait_for": "PopupNotification", "timeout": 10},
        {"key": "Ok"},
        {"wait": 0.5},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"key": "Down"}, {"key": "Left"}, {"expect": {"focus": "ShopButton"}}, {"key": "Ok"},
        {"wait_for": "Shop", "timeout": 10},
        {"wait": 0.5},
        {"key": "Down"}, {"key": "Ok"}, {"wait": 0.5},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"key": "Right"}, {"key": "Right"}, {"expect": {"focus": "UpgradeButton"}}, {"key": "Ok"},
        {"wait_for": "Upgrade", "timeout": 10},
        {"wait": 0.5},
        {"key": "Back"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"key": "Up"}, {"key": "Right"}, {"expect": {"focus": "OptionsButton"}}, {"key": "Ok"},
        {"wait_for": "PopupOption", "timeout": 5},
        {"key": "Down"}, {"key": "Down"}, {"key": "Down"}, {"key": "Down"},
        {"expect": {"focus": "CreditsButton"}}, {"key": "Ok"}, {"wait": 0.3},
        {"expect": {"focus": "CreditBackButton"}}, {"key": "Back"}, {"wait": 0.3},
        {"expect": {"popup": "PopupOption", "focus": "CreditsButton"}},
        {"key": "Right"}, {"expect": {"focus": "PrivacyButton"}}, {"key": "Ok"}, {"wait": 1},
        {"expect": {"focus": "PolicyBackButton"}}, {"key": "Down"}, {"key": "Back"}, {"wait": 0.3},
        {"expect": {"popup": "PopupOption", "focus": "PrivacyButton"}},
        {"key": "Right"}, {"expect": {"focus": "ConsentButton"}}, {"key": "Ok"}, {"wait": 0.3},
        {"expect": {"focus": "ConsentToggle"}}, {"key": "Ok"},
        {"wait_for": "PopupSelection:Consent/OptOutQuestion", "timeout": 3},
        {"key": "Back"}, {"wait": 0.5},
        {"expect": {"popup": "PopupOption", "focus": "ConsentToggle"}},
        {"key": "Back"}, {"wait": 0.3},
        {"expect": {"popup": "PopupOption", "focus": "ConsentButton"}},
        {"key": "Back"}, {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}},
        {"key": "Back"},
        {"wait_for": "PopupSelection:Popup/ExitGame", "timeout": 5},
        {"key": "Ok"}, {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}},
        {"key": "Down"}, {"key": "Left"}, {"expect": {"focus": "PlayButton"}}, {"key": "Ok"},
        {"wait_for": "Restaurant", "timeout": 10},
        {"wait": 3},
        {"key": "Back"},
        {"wait_for": "PopupPause", "timeout": 5},
        {"expect": {"time_scale": 0, "focus": "ResumeButton"}},
        {"key": "Left"}, {"expect": {"focus": "MainMenuButton"}}, {"key": "Ok"},
        {"wait_for": "MainMenu", "timeout": 10},
        {"expect": {"time_scale": 1, "popup": ""}}
    ])")), true, "--tv --seed 3");
    ASSERT_EQ(played.status, 0) << played.output;
    EXPECT_EQ(Popups(played), (std::vector<std::string>{"PopupNotification", "PopupOption",
                                                        "PopupSelection:Consent/OptOutQuestion",
                                                        "PopupSelection:Popup/ExitGame", "PopupPause"}));
    EXPECT_TRUE(State().daily[0].IsClaimed) << "the finished achievement was claimed by OK";
}

}  // namespace
