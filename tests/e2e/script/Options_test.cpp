// The options, the pause and the rate-us question, driven as QA drives them:
// scripts through the real executable, the records read back after a restart.
#include "ScriptedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using namespace scripted;

// Offline and without Play services: the two notices of the start, then the menu.
const char* kOfflineStart = R"([
    {"wait_for": "PopupInfo:NoPlayServices", "timeout": 15},
    {"tap": "PopupInfo/Content/CloseButton"},
    {"wait_for": "PopupInfo:NoConnection", "timeout": 15},
    {"tap": "PopupInfo/Content/CloseButton"},
    {"wait_for": "MainMenu", "timeout": 5}
])";

// Run always points the game at the data folder inside the test's own folder, so two Run calls in
// one test share their records, and the second call acts as the restart. The base class empties
// that folder first, so the first call of each test starts as a new player.
class Options : public Scripted {
protected:
    // WithServer writes settings.json and starts the server on the first call and reuses both
    // later, so this may be called repeatedly. Its returned switches are dropped because they name
    // the server's address, which an offline run must not get.
    std::string Settings() {
        WithServer();  // for its settings only
        return "--settings " + (folder / "settings.json").string();
    }
    std::string Offline() { return Settings() + " --server none --play-services off"; }

    // then must hold a JSON array. Its steps follow the five of the start, and a failure counts
    // from one over the joined list: the first step given here is reported as step 6.
    Json OfflineStart(const char* then) {
        Json steps = Json::parse(kOfflineStart);
        for (const Json& step : Json::parse(then)) steps.push_back(step);
        return steps;
    }

    // The player's user record changed outside the game, as support would.
    void EditUser(const Json& change) {
        // Needs an earlier Run in the same test, which creates the player's records, and no game
        // running meanwhile. The data folder below has to be the one Run uses, or the next start
        // would not see the change.
        const std::string records = (folder / "records.json").string();
        const std::string where = " --data-dir " + (folder / "data").string() + " " + Settings();
        const std::string program = testsupport::BuiltProgramCommand(PLATE_EXECUTABLE);
        // An ASSERT here returns from this helper alone; the calling test is marked failed but
        // goes on.
        ASSERT_EQ(std::system((program + " save export" + where + " > " + records).c_str()), 0);
        Json saved = Json::parse(std::ifstream(records));
        // Merges by key: the fields named in change are replaced, and the user's other fields keep
        // their exported values.
        saved["User"].update(change);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the import reads it.
        std::ofstream(records) << saved.dump();
        ASSERT_EQ(std::system((program + " save import " + records + where + " > /dev/null").c_str()), 0);
    }

    // Compares the whole name, including what follows a colon: "PopupInfo" does not match an entry
    // "PopupInfo:NoConnection".
    static bool Showed(const Outcome& outcome, const std::string& name) {
        const Json& screens = outcome.report.at("screens");
        return std::any_of(screens.begin(), screens.end(), [&](const Json& entry) { return entry.at("name") == name; });
    }
};

// Besides the values, this checks that Back goes one level at a time: from the credits or the
// privacy page to the options, and from the opt-out question to the consent page before the
// options. PopupOption has to stay open throughout, until its close button is tapped.
TEST_F(Options, TheVolumeAndTheLanguageChosenInTheOptionsOutliveARestart) {
    const Outcome first = Run(Json::parse(R"([
        {"wait_for": "PopupConsent", "timeout": 15},
        {"tap": "PopupConsent/Content/AgreeButton"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"expect": {"music_volume": 100, "sound_volume": 100, "language": "English"}},
        {"tap": "MainMenu/OptionsButton"},
        {"wait_for": "PopupOption", "timeout": 2},
        {"tap": "PopupOption/Content/OptionPage/MusicSlider"},
        {"expect": {"music_volume": 50, "sound_volume": 100}},
        {"tap": "PopupOption/Content/OptionPage/LanguageButton"},
        {"expect": {"language": "Indonesian"}},
        {"tap": "PopupOption/Content/OptionPage/CreditsButton"},
        {"key": "Back"},
        {"expect": {"popup": "PopupOption"}},
        {"tap": "PopupOption/Content/OptionPage/PrivacyButton"},
        {"wait": 1},
        {"key": "Back"},
        {"expect": {"popup": "PopupOption"}},
        {"tap": "PopupOption/Content/OptionPage/ConsentButton"},
        {"tap": "PopupOption/Content/ConsentPage/ConsentSetting/ConsentToggle"},
        {"wait_for": "PopupSelection:Consent/OptOutQuestion", "timeout": 2},
        {"key": "Back"},
        {"wait": 0.5},
        {"key": "Back"},
        {"expect": {"popup": "PopupOption"}},
        {"tap": "PopupOption/Content/OptionPage/CloseButton"},
        {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}}
    ])"), WithServer());
    // Status 0 means the script ran to its end. A step that cannot be done gives 3, and the output
    // printed here names that step.
    ASSERT_EQ(first.status, 0) << first.output;

    // The same data folder in a new process: 50 and Indonesian differ from the starting 100 and
    // English, so they can only come from what the first run saved.
    const Outcome second = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 15},
        {"expect": {"music_volume": 50, "sound_volume": 100, "language": "Indonesian"}}
    ])"), WithServer() + " --start menu");
    ASSERT_EQ(second.status, 0) << second.output;
}

// On a TV: the options by the arrows from the play button (up to the top row, right along it), a volume slid by
// the remote's left key while its caption holds the focus, and back out.
TEST_F(Options, TheRemoteSlidesAVolumeThatOutlivesARestart) {
    // Each Left takes 5 off the focused volume: two presses bring the music from 100 to 90, then
    // Down moves to the sound and one press brings it to 95. Different results for the two show
    // that neither slider moves the other.
    const Outcome first = Run(Json::parse(R"([
        {"wait_for": "PopupInfo:NoPlayServices", "timeout": 15}, {"key": "Enter"},
        {"wait_for": "PopupInfo:NoConnection", "timeout": 15}, {"key": "Enter"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"key": "Up"}, {"wait": 0.05}, {"key": "Right"}, {"wait": 0.05}, {"key": "Right"}, {"wait": 0.05},
        {"key": "Ok"},
        {"wait_for": "PopupOption", "timeout": 2},
        {"key": "Left"}, {"wait": 0.05}, {"key": "Left"}, {"wait": 0.05},
        {"expect": {"music_volume": 90, "sound_volume": 100}},
        {"key": "Down"}, {"wait": 0.05}, {"key": "Left"}, {"wait": 0.05},
        {"expect": {"music_volume": 90, "sound_volume": 95}},
        {"key": "Back"}, {"wait": 0.5},
        {"expect": {"popup": "", "screen": "MainMenu"}}
    ])"), Offline() + " --tv");
    ASSERT_EQ(first.status, 0) << first.output;
    // Started without the TV switch, so the volumes set by remote must also hold for a game driven
    // by taps.
    const Outcome second = Run(OfflineStart(R"([{"expect": {"music_volume": 90, "sound_volume": 95}}])"), Offline());
    ASSERT_EQ(second.status, 0) << second.output;
}

// Script waits run on while the time scale is 0, so the 30 seconds would cost lives if the shift
// were still moving. Back both resumes and pauses. Leaving for the menu must put the time scale
// back to 1, or the menu would inherit the stopped clock.
TEST_F(Options, ThePauseHoldsTheShiftUntilResumedAndLeavesItWithoutAGameOver) {
    // This run only creates the records that EditUser then changes.
    ASSERT_EQ(Run(Json::parse(kOfflineStart), Offline()).status, 0);
    EditUser({{"TutorialStatus", 1}});
    const Outcome outcome = Run(OfflineStart(R"([
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "Restaurant", "timeout": 5},
        {"wait": 1},
        {"tap": "RunHud/PauseButton"},
        {"wait_for": "PopupPause", "timeout": 2},
        {"expect": {"time_scale": 0, "lives": 3}},
        {"wait": 30},
        {"expect": {"popup": "PopupPause", "lives": 3, "time_scale": 0}},
        {"key": "Back"},
        {"wait": 0.5},
        {"expect": {"popup": "", "time_scale": 1, "screen": "Restaurant"}},
        {"key": "Back"},
        {"wait_for": "PopupPause", "timeout": 2},
        {"tap": "PopupPause/Content/MainMenuButton"},
        {"wait_for": "MainMenu", "timeout": 5},
        {"expect": {"time_scale": 1, "popup": ""}}
    ])"), Offline());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // The last step sees just the popup open at the end; the report's list also catches a game
    // over that came and went on the way out.
    EXPECT_FALSE(Showed(outcome, "PopupGameOver"));
}

// With five games to go the menu opens without a popup. The question appears on the return from a
// shift, even one left through the pause, and by then the count reads 0. Being asked does not
// count as having rated: that flag turns true only after the rate button.
TEST_F(Options, TheRateUsQuestionComesBackAtTheMenuAfterItsGamesAndRatingOpensTheStore) {
    ASSERT_EQ(Run(Json::parse(kOfflineStart), Offline()).status, 0);
    EditUser({{"TutorialStatus", 1}, {"PlayGameCount", 5}});
    const Outcome outcome = Run(OfflineStart(R"([
        {"expect": {"games_to_rate": 5, "popup": ""}},
        {"tap": "MainMenu/PlayButton"},
        {"wait_for": "Restaurant", "timeout": 5},
        {"key": "Back"},
        {"wait_for": "PopupPause", "timeout": 2},
        {"tap": "PopupPause/Content/MainMenuButton"},
        {"wait_for": "PopupRateUs", "timeout": 5},
        {"expect": {"games_to_rate": 0, "rated": false}},
        {"tap": "PopupRateUs/Content/RateButton"},
        {"wait": 0.5},
        {"expect": {"rated": true, "popup": "", "opened_url": "market://details?id="}}
    ])"), Offline());
    ASSERT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace
