// Every screen and popup of the game read as a player reads it: in English and
// in Indonesian, on a 16:9 TV frame and on a tall phone frame, no label on
// screen may lose a line, break a word, run past its box or onto the rounded
// sides of its button, or be cut by a mask or the screen's edge (the script
// field "clipped_text"). With PLATE_SCREENSHOTS set to a folder, each view is
// also photographed there, for a person to look at. The new player's guide
// (its story, and every hint of the first shift, the upgrade room and the shop) is
// read the same way.
#include "ServedGame.h"

#include <cctype>
#include <cstdlib>
#include <ostream>

namespace {

using namespace screentests;

struct Frame {
    const char* size;
    const char* language;
};

void PrintTo(const Frame& frame, std::ostream* out) { *out << frame.size << " " << frame.language; }

std::string FrameName(const ::testing::TestParamInfo<Frame>& info) {
    std::string name = std::string(info.param.size) + "_" + info.param.language;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// A script of views: each is checked once it has settled.
class Tour {
public:
    Tour(std::string shots, std::string frame) : shots_(std::move(shots)), frame_(std::move(frame)) {}

    Tour& View(const std::string& name) { return Wait(0.6).Check(name); }
    // At once: for a view that does not stay.
    Tour& Check(const std::string& name) {
        steps_.push_back({{"expect", {{"clipped_text", Json::array()}}}});
        if (!shots_.empty()) steps_.push_back({{"screenshot", shots_ + "/" + frame_ + "-" + name + ".png"}});
        return *this;
    }
    Tour& Tap(const std::string& path) { return Add({{"tap", path}}); }
    Tour& Key(const std::string& key) { return Add({{"key", key}}); }
    Tour& Wait(double seconds) { return Add({{"wait", seconds}}); }
    Tour& WaitFor(const std::string& view, double seconds = 10) {
        return Add({{"wait_for", view}, {"timeout", seconds}});
    }
    const Json& Steps() const { return steps_; }

private:
    Tour& Add(Json step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    std::string shots_;
    std::string frame_;
    Json steps_ = Json::array();
};

class Readable : public ServedGame, public ::testing::WithParamInterface<Frame> {
protected:
    Readable() {
        // The developer's tuning panel is a view of the options too.
        const fs::path settings = folder / "settings.json";
        Json values = Json::parse(std::ifstream(settings));
        values["developer_tuning"] = "true";
        std::ofstream(settings) << values.dump();
        const char* shots = std::getenv("PLATE_SCREENSHOTS");
        if (shots) fs::create_directories(shots);
        shotsFolder = shots ? fs::absolute(shots).string() : "";
    }

    Tour NewTour() const { return Tour(shotsFolder, std::string(GetParam().size) + "-" + GetParam().language); }
    Outcome Play(const Tour& tour, const std::string& more = "") {
        return Run(tour.Steps(), true,
                   std::string("--size ") + GetParam().size + " --language " + GetParam().language + " " + more);
    }

    std::string shotsFolder;
};

TEST_P(Readable, EveryScreenAndPopupShowsEachOfItsLabelsWhole) {
    // A first start: the loading screen, the consent question, then the menu.
    Tour first = NewTour();
    first.WaitFor("Loading", 20).Wait(0.3).Check("loading");
    first.WaitFor("PopupConsent", 20).View("consent").Tap("PopupConsent/Content/AgreeButton").WaitFor("MainMenu", 20);
    const Outcome signedUp = Play(first);
    ASSERT_EQ(signedUp.status, 0) << signedUp.output;
    userId = signedUp.report.at("profile").at("user_id");
    // Coins to buy with, an achievement to claim, and a rate-us question due after the next game.
    Change([](PlayerState& state) {
        state.profile.TamriCoin = 5000;
        state.profile.PlayGameCount = 4;
        Complete(state.daily[0]);
    });

    Tour tour = NewTour();
    tour.WaitFor("MainMenu", 20).Wait(0.5).View("main-menu");
    tour.Tap("MainMenu/ShopButton").WaitFor("Shop").View("shop-hats");
    for (const char* tab : {"Dress", "Shoes", "FoodStand", "Table", "Floor", "Wall"}) {
        tour.Tap(std::string("Shop/Categories/") + tab + "Tab").Wait(0.3).WaitFor("Shop").View(std::string("shop-") + tab);
    }
    tour.Tap("Shop/Categories/FoodStandTab").Wait(0.5).WaitFor("Shop");
    tour.Tap("FoodStands/StandInternationalTab").Wait(0.5).WaitFor("Shop").View("shop-international-stand");
    tour.Tap("Shop/Categories/HatTab").Wait(0.5).WaitFor("Shop");
    tour.Tap("ShopItem2/BuyButton").WaitFor("PopupSelection:Popup/BuyQuestion", 5).View("shop-buy-question");
    tour.Key("Escape").Wait(0.5).Key("Escape").WaitFor("MainMenu");
    tour.Tap("MainMenu/UpgradeButton").WaitFor("Upgrade").View("upgrade-power-ups");
    tour.Tap("UpgradeTab").View("upgrade-upgrades").Key("Escape").WaitFor("MainMenu");
    tour.Tap("MainMenu/AchievementButton").WaitFor("Achievement").View("achievements");
    tour.Tap("Box1/ClaimButton").WaitFor("PopupNotification", 10).View("achievement-claimed");
    tour.Tap("PopupNotification/Content/CloseButton").Wait(0.5).Key("Escape").WaitFor("MainMenu");
    tour.Tap("MainMenu/OptionsButton").WaitFor("PopupOption").View("options");
    tour.Tap("PopupOption/Content/OptionPage/CreditsButton").View("options-credits").Key("Escape");
    tour.Tap("PopupOption/Content/OptionPage/PrivacyButton").Wait(1).View("options-privacy").Key("Escape");
    tour.Tap("PopupOption/Content/OptionPage/ConsentButton").View("options-consent");
    tour.Tap("PopupOption/Content/ConsentPage/ConsentSetting/ConsentToggle")
        .WaitFor("PopupSelection:Consent/OptOutQuestion", 3)
        .View("options-opt-out-question");
    tour.Key("Escape").Wait(0.5).Key("Escape").Wait(0.3);
    tour.Tap("PopupOption/Content/OptionPage/TuningButton").WaitFor("PopupTuning", 3).View("tuning").Key("Escape");
    tour.Wait(0.5).Tap("PopupOption/Content/OptionPage/CloseButton").Wait(0.5);
    tour.Key("Escape").WaitFor("PopupSelection:Popup/ExitGame", 5).View("exit-question").Key("Escape").Wait(0.5);
    // A shift left alone: its HUD, its pause, and the end it comes to.
    tour.Tap("MainMenu/PlayButton").WaitFor("Restaurant").Wait(2).View("shift");
    tour.Tap("RunHud/PauseButton").WaitFor("PopupPause", 3).View("pause").Key("Escape");
    tour.WaitFor("PopupInfo:CheatDetected", 600).View("result-refused").Tap("PopupInfo/Content/CloseButton");
    tour.WaitFor("PopupGameOver", 5).View("game-over").Tap("PopupGameOver/Content/MainMenuButton");
    // An advert may come first: OK skips it (and presses nothing on a phone's menu).
    tour.Wait(1).Key("Ok");
    tour.WaitFor("PopupRateUs", 10).View("rate-us").Tap("PopupRateUs/Content/LaterButton").WaitFor("MainMenu");
    const Outcome played = Play(tour, "--start menu");
    ASSERT_EQ(played.status, 0) << played.output;

    // Offline and without Play services: the two notices, and the sign-in offered.
    Tour offline = NewTour();
    offline.WaitFor("PopupInfo:NoPlayServices", 15).View("no-play-services").Tap("PopupInfo/Content/CloseButton");
    offline.WaitFor("PopupInfo:NoConnection", 15).View("no-connection").Tap("PopupInfo/Content/CloseButton");
    offline.WaitFor("MainMenu", 5).Tap("MainMenu/OptionsButton").WaitFor("PopupOption").View("options-signed-out");
    const Outcome alone = Play(offline, "--server none --play-services off --start menu");
    ASSERT_EQ(alone.status, 0) << alone.output;
}

// The guide's story, each hint of the first shift (played by the remote, on a
// TV frame and a phone frame alike), of the upgrade room and of the shop.
TEST_P(Readable, EachPageAndHintOfANewPlayersGuideShowsWhole) {
    WithFastRunClock();
    Tour tour = NewTour();
    tour.WaitFor("PopupConsent", 30).Key("Ok").Wait(0.05);
    for (int page = 1; page <= 3; ++page) {
        tour.WaitFor("Tutorial:2001", 20).View("story-" + std::to_string(page)).Key("Ok").Wait(0.05);
    }
    for (const auto& [step, key] : GuidedShiftKeys()) {
        tour.WaitFor("Tutorial:" + std::to_string(step), 40).View("guide-" + std::to_string(step)).Key(key).Wait(0.05);
    }
    tour.WaitFor("PopupGameOver", 900).Key("Back").WaitFor("MainMenu");
    // From play, one step right: the upgrade room, whose guide starts as it opens.
    tour.Key("Right").Wait(0.05).Key("Ok");
    for (int step = 3001; step <= 3014; ++step) {
        tour.WaitFor("Tutorial:" + std::to_string(step), 40).View("guide-" + std::to_string(step)).Key("Ok").Wait(0.05);
    }
    // Back, and two steps left past play: the shop and its guide.
    tour.WaitFor("Upgrade").Wait(0.5).Key("Back").WaitFor("MainMenu").Key("Left").Wait(0.05).Key("Left").Wait(0.05);
    tour.Key("Ok");
    for (int step = 4001; step <= 4003; ++step) {
        tour.WaitFor("Tutorial:" + std::to_string(step), 40).View("guide-" + std::to_string(step)).Key("Ok").Wait(0.05);
    }
    tour.WaitFor("Shop");
    const Outcome guided = Play(tour, "--tv");
    ASSERT_EQ(guided.status, 0) << guided.output;
}

INSTANTIATE_TEST_SUITE_P(TvAndPhone, Readable,
                         ::testing::Values(Frame{"1920x1080", "en"}, Frame{"1920x1080", "id"},
                                           Frame{"2340x1080", "en"}, Frame{"2340x1080", "id"}),
                         FrameName);

}  // namespace
