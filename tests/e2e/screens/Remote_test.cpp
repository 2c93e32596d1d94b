// The game on a TV, played with the remote's keys alone: the arrows, OK and
// the back key take the player from the main menu into every screen it opens
// and back out, into a shift, through its pause and out of the exit question.
#include "ServedGame.h"

namespace {

using namespace screentests;
using OnATv = ServedGame;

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

}  // namespace
