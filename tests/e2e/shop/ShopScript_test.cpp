// The shop and the upgrade room played from outside, as QA plays them: the
// real executable, headless, driven by scripts against the reference server
// on a free port. The server's database is given coins and blueprints between
// starts, the way an operator would, since headless shifts earn little.
#include "SqliteStorage.h"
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
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Plays one player through the shop in five starts of the game: sign-up, a preview without coins,
// purchases with coins, a start with no server, and a restart. The fixture makes a temporary
// folder with settings, altered tables and the game's data, and all the starts share it, so each
// begins from what the last one left. Scripts are JSON arrays of steps, joined with Append and run
// by Play, and the returned report is compared with the expected items and looks. Grant edits the
// database directly, so the test calls it only between the scopes of two servers.
constexpr const char* kPlayer = "player@localhost";
// The server asks more for the party crown and for PatientCustomer than the
// game's tables say, so the game's own check lets the purchase go and the
// server refuses it.
constexpr const char* kDearOnServer = "PT05";
constexpr const char* kHardOnServer = "PatientCustomer";

using Outcome = testsupport::ScriptOutcome;

// Owns the folder that the servers and the game's starts share. Servers are locals of the test
// body, so they are gone before the destructor removes the folder.
class ShopScript : public ::testing::Test {
protected:
    ShopScript() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("plate-shop-" + std::to_string(::getpid()));
        // A process id can come round again, so leftovers under the same name are cleared first.
        fs::remove_all(folder);
        fs::create_directories(folder / "tables" / "data");
        // The settings must be written before ServeTables, which reads them back to change one
        // entry.
        testsupport::LocalServer::WriteSettings(GAMEMANAGER_EXE, Settings());
        ServeTables();
    }
    ~ShopScript() override { fs::remove_all(folder); }

    fs::path Settings() const { return folder / "settings.json"; }

    // The game's tables, but for one price.
    void ServeTables() {
        // The tables are copied so that the edits below leave the shared assets as they are.
        // copy_file throws if the target exists, hence the freshly emptied folder.
        for (const auto& file : fs::directory_iterator(fs::path(PLATE_TEST_ASSETS) / "data")) {
            fs::copy_file(file.path(), folder / "tables" / "data" / file.path().filename());
        }
        const fs::path shopFile = folder / "tables" / "data" / "StaticShop.json";
        // The temporary input stream closes at the end of this statement, before the same file is
        // opened again for writing.
        Json shop = Json::parse(std::ifstream(shopFile));
        for (Json& row : shop.at("dataArray")) {
            // It must stay above what the player holds when he taps the crown: 47,100 of the
            // 60,000 coins, after eight purchases.
            if (row.at("itemid") == kDearOnServer) row["price"] = 99999;
        }
        std::ofstream(shopFile) << shop.dump(1);
        const fs::path upgradeFile = folder / "tables" / "data" / "StaticUpgrade.json";
        Json upgrade = Json::parse(std::ifstream(upgradeFile));
        for (Json& row : upgrade.at("dataArray")) {
            // The test grants 6 blueprints of this kind, far below 99, so the server has a reason
            // to refuse.
            if (row.at("blueprinttype") == kHardOnServer) row["amount"] = 99;
        }
        std::ofstream(upgradeFile) << upgrade.dump(1);
        Json settings = Json::parse(std::ifstream(Settings()));
        settings["assets"] = "tables";
        std::ofstream(Settings()) << settings.dump(1);
    }

    // What an operator grants: coins, and blueprints of some kinds. The
    // player is past the first-run guide, which would otherwise take him
    // into a shift at the first menu.
    void Grant(int coins, const std::map<std::string, int>& blueprints) {
        // Opens the database file itself, not through a server, so the player's record must
        // already be there: value() throws if the sign-up has not stored one.
        gamemanager::SqliteStorage storage((folder / "gamemanager.sqlite3").string());
        storage.Transact([&](gamemanager::StorageTransaction& t) {
            Json document = Json::parse(t.LoadPlayer(kPlayer).value());
            Json& profile = document.at("profile");
            // The amount replaces the balance and is not added to it; Grant(0, {}) therefore
            // empties the purse.
            profile["TamriCoin"] = coins;
            profile["TutorialStatus"] = 1;
            // Only the kinds named are touched. For those the blueprint count is overwritten and
            // the other fields of the entry stay.
            for (const auto& [kind, amount] : blueprints) profile["Upgrade"][kind]["BlueprintAmount"] = amount;
            t.SavePlayer(kPlayer, document.dump());
        });
    }

    // Past the first-run tutorial: its own tests are in e2e/tutorial/.
    Outcome Play(const Json& steps, const std::string& server, const std::string& switches = "") {
        // The data folder is the same at each start, so what the game keeps on the device carries
        // over. Passing "none" as the server gives a start without one.
        return testsupport::RunScript(PLATE_EXECUTABLE, folder, steps,
                                      "--headless --tutorial off --data-dir " + (folder / "data").string() +
                                          " --settings " + Settings().string() + " --server " + server + " " +
                                          switches);
    }

    fs::path folder;
    // Kept in the fixture because each server gets a pointer to it, and so that it can be read
    // after a server's scope has ended.
    std::string serverLog;
};

Json Steps(const char* text) { return Json::parse(text); }

// Adds the steps one by one, since pushing the whole array would nest it as a single step. The two
// arguments must be different arrays, because growing the one being walked would invalidate the
// loop.
void Append(Json& steps, const Json& more) {
    for (const Json& step : more) steps.push_back(step);
}

// Buys the second item of a tab and waits for the server to confirm it and the equip.
Json BuySecondItem(const std::string& tab) {
    Json steps = Json::array();
    steps.push_back({{"tap", tab}});
    steps.push_back({{"wait_for", "Shop"}, {"timeout", 5}});
    // Items count from 0, so ShopItem1 is the second, such as PT02 among the hats. The last wait
    // is a fixed second, not an event: it leaves time for the reply before the next tap.
    Append(steps, Steps(R"([{"tap": "ShopItem1/BuyButton"},
        {"wait_for": "PopupSelection:Popup/BuyQuestion", "timeout": 3},
        {"tap": "PopupSelection/Content/ConfirmButton"}, {"wait": 1.0}])"));
    return steps;
}

std::vector<std::string> Shown(const Outcome& outcome) {
    std::vector<std::string> shown;
    for (const Json& entry : outcome.report.at("screens")) shown.push_back(entry.at("name"));
    return shown;
}

bool WasShown(const Outcome& outcome, const std::string& name) {
    // Held in a local because begin and end must come from the same vector; two calls to Shown
    // would give two.
    const auto shown = Shown(outcome);
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

// Used both as the items the profile should hold and as the looks on screen. Each inner pair
// starts with a string, so nlohmann builds an object from the list, not an array.
const Json kSecondItems = {
    {"Hat", "PT02"},   {"Dress", "PM02"}, {"Shoes", "PB02"}, {"StandNational", "SN02"}, {"StandInternational", "SI02"},
    {"Table", "RT02"}, {"Floor", "RF02"}, {"Wall", "RW02"}};

// The phases depend on each other, so a failed script ends the test by ASSERT. Each online phase
// but the last has its own scope, which stops its server before the database is edited or the game
// starts offline.
TEST_F(ShopScript, EveryCategoryIsBoughtWornInTheMenuAndTheNextShiftRefusedPurchasesChangeNothingAndARestartKeepsIt) {
    {
        testsupport::LocalServer server(GAMEMANAGER_EXE, Settings(), &serverLog);
        const Outcome signUp = Play(Steps(R"([
            {"wait_for": "PopupConsent", "timeout": 15},
            {"tap": "PopupConsent/Content/AgreeButton"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])"),
                                    server.Url());
        ASSERT_EQ(signUp.status, 0) << signUp.output;
    }
    // Without coins the remote's confirm key on a locked item only previews
    // it, and no purchase reaches the server.
    Grant(0, {});
    {
        testsupport::LocalServer server(GAMEMANAGER_EXE, Settings(), &serverLog);
        // Eight presses of Down lead to the second hat. Only Hat changes to PT02, the other seven
        // looks keep their first items, and the empty popup shows that no purchase was asked
        // about.
        const Outcome first = Play(Steps(R"([
            {"wait_for": "MainMenu", "timeout": 15},
            {"tap": "MainMenu/ShopButton"},
            {"wait_for": "Shop", "timeout": 5},
            {"key": "Down"}, {"key": "Down"}, {"key": "Down"}, {"key": "Down"}, {"key": "Down"},
            {"key": "Down"}, {"key": "Down"}, {"key": "Down"},
            {"key": "Enter"}, {"wait": 0.5},
            {"expect": {"popup": "", "coins": 0, "looks": {"Hat": "PT02", "Dress": "PM01", "Shoes": "PB01",
                        "StandNational": "SN01", "StandInternational": "SI01", "Table": "RT01", "Floor": "RF01",
                        "Wall": "RW01"}}},
            {"key": "Escape"},
            {"wait_for": "MainMenu", "timeout": 5}
        ])"),
                                   server.Url(), "--tv");
        ASSERT_EQ(first.status, 0) << first.output;
    }
    // The looks cannot tell a preview from a purchase, so the server's log is searched for the
    // request.
    EXPECT_EQ(serverLog.find("transaction.buy_item"), std::string::npos) << serverLog;

    Grant(60000, {{"Life", 3}, {"LuckyDay", 4}, {kHardOnServer, 6}});
    {
        testsupport::LocalServer server(GAMEMANAGER_EXE, Settings(), &serverLog);
        Json steps = Steps(R"([{"wait_for": "MainMenu", "timeout": 15}, {"tap": "MainMenu/ShopButton"},
                               {"wait_for": "Shop", "timeout": 5}])");
        for (const char* tab : {"HatTab", "DressTab", "ShoesTab", "FoodStandTab"}) {
            Append(steps, BuySecondItem(std::string("Categories/") + tab));
        }
        // This tab lies inside the food stand page, so it has to follow FoodStandTab, which opens
        // that page on the national stand.
        Append(steps, BuySecondItem("FoodStands/StandInternationalTab"));
        for (const char* tab : {"TableTab", "FloorTab", "WallTab"}) {
            Append(steps, BuySecondItem(std::string("Categories/") + tab));
        }
        // The server asks more for the crown than the device believes: refused, nothing changes.
        Append(steps, Steps(R"([{"tap": "Categories/HatTab"}, {"wait_for": "Shop", "timeout": 5},
            {"tap": "ShopItem4/BuyButton"},
            {"wait_for": "PopupSelection:Popup/BuyQuestion", "timeout": 3},
            {"tap": "PopupSelection/Content/ConfirmButton"},
            {"wait_for": "PopupInfo:Shop/NotEnoughMoney", "timeout": 5},
            {"tap": "PopupInfo/Content/CloseButton"},
            {"wait": 0.5},
            {"screenshot": "shop-hats.png"},
            {"tap": "Shop/CloseButton"},
            {"wait_for": "MainMenu", "timeout": 5},
            {"tap": "MainMenu/UpgradeButton"},
            {"wait_for": "Upgrade", "timeout": 5},
            {"tap": "UpgradeBox1/BuyGroup/BuyButton"},
            {"wait_for": "PopupSelection:Popup/CheckUpgrade", "timeout": 3},
            {"tap": "PopupSelection/Content/ConfirmButton"}, {"wait": 1.0},
            {"tap": "UpgradeBox1/EquipButton"}, {"wait": 0.5},
            {"tap": "UpgradeBox2/BuyGroup/BuyButton"},
            {"wait_for": "PopupSelection:Popup/CheckUpgrade", "timeout": 3},
            {"tap": "PopupSelection/Content/ConfirmButton"},
            {"wait_for": "PopupInfo:Shop/NotValidUpgrade", "timeout": 5},
            {"tap": "PopupInfo/Content/CloseButton"}, {"wait": 0.5},
            {"tap": "Upgrade/UpgradeTab"},
            {"tap": "UpgradeBox0/BuyGroup/BuyButton"},
            {"wait_for": "PopupSelection:Popup/CheckUpgrade", "timeout": 3},
            {"tap": "PopupSelection/Content/ConfirmButton"}, {"wait": 1.0},
            {"screenshot": "upgrade-room.png"},
            {"key": "Escape"},
            {"wait_for": "MainMenu", "timeout": 5}, {"wait": 2.0},
            {"screenshot": "shop-looks-menu.png"},
            {"tap": "MainMenu/PlayButton"},
            {"wait_for": "Restaurant", "timeout": 5},
            {"expect": {"lives": 4}},
            {"wait": 0.5},
            {"screenshot": "shop-looks-run.png"}
        ])"));
        const Outcome second = Play(steps, server.Url());
        ASSERT_EQ(second.status, 0) << second.output;
        const Json& profile = second.report.at("profile");
        // Had the refused crown gone through, Hat would be PT05 here and not PT02.
        EXPECT_EQ(profile.at("items"), kSecondItems);
        // 800 to 2,500 for each second item, 1,500 for LuckyDay, 1,000 for the second life.
        EXPECT_EQ(profile.at("coins"), 60000 - 900 - 1200 - 800 - 2500 - 2500 - 2000 - 1500 - 1500 - 1500 - 1000);
        EXPECT_EQ(profile.at("upgrades").at("Life").at("Level"), 2);
        EXPECT_TRUE(profile.at("upgrades").at("LuckyDay").at("AlreadyObtain"));
        EXPECT_EQ(profile.at("power_up"), "LuckyDay");
        EXPECT_FALSE(profile.at("upgrades").at(kHardOnServer).at("AlreadyObtain"));
        // A refused upgrade must not use up blueprints, so all 6 granted are still there.
        EXPECT_EQ(profile.at("upgrades").at(kHardOnServer).at("BlueprintAmount"), 6);
        for (const char* shot : {"shop-hats.png", "upgrade-room.png", "shop-looks-menu.png", "shop-looks-run.png"}) {
            // The names are relative, so the pictures are looked for in the working directory,
            // outside the fixture's folder. file_size throws if one is missing.
            EXPECT_GT(fs::file_size(shot), 10000u) << shot;
        }
    }

    // Without the server a purchase cannot be confirmed: the popup says so
    // and the figures stay the server's last. A preview lasts until the menu.
    Json offlineSteps = Steps(R"([
        {"wait_for": "PopupInfo", "timeout": 15}, {"tap": "PopupInfo/Content/CloseButton"},
        {"wait_for": "MainMenu", "timeout": 15},
        {"tap": "MainMenu/ShopButton"}, {"wait_for": "Shop", "timeout": 5},
        {"tap": "ShopItem3/ClickButton"},
        {"tap": "ShopItem2/BuyButton"},
        {"wait_for": "PopupSelection:Popup/BuyQuestion", "timeout": 3},
        {"tap": "PopupSelection/Content/ConfirmButton"},
        {"wait_for": "PopupInfo:NoConnection", "timeout": 15},
        {"tap": "PopupInfo/Content/CloseButton"}, {"wait": 0.5}
    ])");
    Json previewed = kSecondItems;
    // ShopItem3 is the fourth hat, PT04, tapped for preview only. The failed purchase of ShopItem2
    // leaves that preview in place.
    previewed["Hat"] = "PT04";
    offlineSteps.push_back({{"expect", {{"looks", previewed}}}});
    Append(offlineSteps, Steps(R"([{"key": "Escape"}, {"wait_for": "MainMenu", "timeout": 5}])"));
    // Back in the menu the bought hat, PT02, is worn again.
    offlineSteps.push_back({{"expect", {{"looks", kSecondItems}}}});
    const Outcome offline = Play(offlineSteps, "none");
    ASSERT_EQ(offline.status, 0) << offline.output;
    EXPECT_EQ(offline.report.at("profile").at("items"), kSecondItems);

    // A new start shows the same looks and the same shift.
    testsupport::LocalServer server(GAMEMANAGER_EXE, Settings(), &serverLog);
    const Outcome restart = Play(Steps(R"([
        {"wait_for": "MainMenu", "timeout": 15}, {"wait": 2.0},
        {"expect": {"looks": {"Hat": "PT02", "Dress": "PM02", "Shoes": "PB02", "StandNational": "SN02",
                              "StandInternational": "SI02", "Table": "RT02", "Floor": "RF02", "Wall": "RW02"}}},
        {"screenshot": "shop-looks-restart.png"},
        {"tap": "MainMenu/PlayButton"}, {"wait_for": "Restaurant", "timeout": 5},
        {"expect": {"lives": 4}}
    ])"),
                                 server.Url());
    ASSERT_EQ(restart.status, 0) << restart.output;
    EXPECT_EQ(restart.report.at("profile").at("items"), kSecondItems);
    // The offline start opened with a PopupInfo; with the server back, none may appear.
    EXPECT_FALSE(WasShown(restart, "PopupInfo"));
}

}  // namespace
