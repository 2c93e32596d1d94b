/*
 * Runs the end of a game against a scripted server and checks what the player is shown and what
 * the records hold afterwards. ShowPopupGameOver posts the run's figures through the channel, and
 * the answer decides the rest: confirmed figures, zeros with the achievement steps taken back, a
 * retry question, or an advert before the result. Popup state is static and animated, so presses
 * have to wait until the running animation has ended.
 */
#include "app/GameOverFlow.h"
#include "app/PopupCrossPromotion.h"
#include "app/PopupGameOver.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupPrefabs.h"
#include "app/PopupSelection.h"
#include "data/DataStatic.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Button.h"
#include "player/DataSelf.h"
#include "run/Restaurant.h"
#include "server/records/RequestChannel.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Tamri::Json;

// Answers each post with the next code of its list, on the spot.
class ScriptedChannel : public Tamri::RequestChannel {
public:
    std::deque<Json> answers;
    std::vector<Json> sent;

    // Answers before Post returns. The answer is copied and removed before the callback runs, so a
    // callback that posts again gets the next one in the list. An empty list answers error 9001,
    // and an empty callback is skipped.
    void Post(std::string_view type, Json data, AnswerCallback onAnswer) override {
        EXPECT_EQ(type, "transaction.calculate_game");
        sent.push_back(data);
        Json answer = answers.empty() ? Json{{"Error", 9001}} : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (onAnswer) onAnswer(answer);
    }
};

class GameOver : public ::testing::Test {
protected:
    // The popup manager has to be loaded before the result popup is created, because that popup is
    // placed on its canvas. Both loads are asynchronous, so the harness steps until each is done.
    GameOver() {
        platform::GameObject* manager = platform::GameObject::Create("Manager");
        auto* assets = manager->AddComponent<platform::AssetManager>();
        popups = manager->AddComponent<Tamri::PopupManager>();
        popups->StartRoutine(popups->LoadAssetAsync(*assets));
        game.StepUntil([&] { return popups->IsLoaded(); }, 1.0);
        auto instance = assets->InstantiateAsync<Tamri::PopupGameOver>(Tamri::PopupPrefabs::kGameOver, popups->Canvas());
        game.StepUntil([&] { return instance.IsDone(); }, 1.0);
        restaurant = platform::GameObject::Create("Restaurant")->AddComponent<Tamri::Restaurant>();
        restaurant->StageLevel = 4;
        // The progress before the run. Against the 7 and 1 set below, this run made 7 - 2 = 5
        // Customers steps and 1 - 0 = 1 Combo step.
        restaurant->LastAchievementProgress = {{AchievementName::Customers, 2}, {AchievementName::Combo, 0}};
        testsupport::NewPlayer();
        auto& achievement = *Tamri::DataSelf::Instance()->Achievement;
        achievement.Progress[AchievementName::Customers] = 7;
        achievement.Progress[AchievementName::Combo] = 1;
        Tamri::DataSelf::Instance()->User->TamriCoin = 50;
        Tamri::DataSelf::Instance()->User->HighScore = 900;
        flow.Channel = &channel;
        flow.Popups = popups;
        flow.GameOverPopup = instance.Result();
        flow.Restaurant = restaurant;
        // These callbacks read the fixture's flags when they are called, so a test can change
        // signedIn or reachable after construction.
        flow.IsPlatformLogin = [this] { return signedIn; };
        flow.CanConnectToServer = [this](std::function<void(bool)> answer) { answer(reachable); };
        flow.GoToMainMenu = [this] { ++wentToMenu; };
    }

    // Presses the button of whatever popup is on top once its animation is done.
    void Press(const std::string& path) {
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
        platform::GameObject* button = popups->Canvas()->Find(path);
        // A failed assertion here leaves Press only; the test that called it goes on.
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<platform::ui::Button>()->Press();
    }
    // Gives the title of the popup on top, or an empty text when none is open. A title can carry
    // its text key after a colon, as in PopupSelection:Popup/NoConnectionGameOver.
    std::string Top() const {
        const auto& stack = Tamri::PopupBase::PopupStack();
        return stack.empty() ? "" : stack.back()->Title();
    }

    testsupport::Harness game;
    Tamri::PopupManager* popups = nullptr;
    Tamri::Restaurant* restaurant = nullptr;
    ScriptedChannel channel;
    Tamri::GameOverFlow flow;
    bool signedIn = true;
    bool reachable = true;
    int wentToMenu = 0;
};

TEST_F(GameOver, AConfirmedResultTakesTheServersFiguresAndSendsOnlyThisRunsSteps) {
    // The server's figures differ from the run's 500 points and 15 coins, so the checks can tell
    // whose were used. The new balance is 50 + 12 = 62.
    channel.answers = {Json{{"Error", 0}, {"TransactionId", 31}, {"TamriCoin", 12}, {"Score", 480},
                            {"BlueprintCount", {{"Food", 1}}}, {"UserTamriCoin", 62}, {"UserHighScore", 950}}};
    flow.ShowPopupGameOver(500, 15, {{BlueprintType::Food, 1}, {BlueprintType::Life, 0}});
    ASSERT_EQ(channel.sent.size(), 1u);
    // Compared as text, so the order of the keys counts too. The achievement steps are
    // differences, not totals, and a blueprint count of zero is sent as well.
    EXPECT_EQ(channel.sent[0].dump(),
              R"({"StageLevel":4,"Score":500,"BlueprintCount":{"Food":1,"Life":0},)"
              R"("AchievementCount":{"Customers":5,"Combo":1}})");
    EXPECT_EQ(Top(), "PopupGameOver");
    EXPECT_EQ(flow.GameOverPopup->ShownScore(), 480);
    EXPECT_EQ(flow.GameOverPopup->ShownCoin(), 12);
    EXPECT_EQ(Tamri::DataSelf::Instance()->User->TamriCoin, 62);
    EXPECT_EQ(Tamri::DataSelf::Instance()->User->HighScore, 950);
    EXPECT_EQ(Tamri::DataStatic::Instance()->TransactionId, 31);
}

struct FailureCase {
    const char* name;
    bool signedIn;
    bool reachable;
    std::vector<int> codes;
    std::vector<std::string> presses;  // the buttons pressed, in order, before the result shows
    int requests;
};

TEST_F(GameOver, AResultThatCannotBeConfirmedShowsZerosAndTakesTheRunsStepsBack) {
    // Signed out and offline, nothing is sent at all. Code 2505 puts an info popup before the
    // result, while 1002 goes straight to it. Code 9001 depends on the connection: with the server
    // reachable the flow repeats the request by itself, six requests in all, then informs the
    // player; unreachable, it asks, and confirming sends the second request, which here gets 2505.
    const FailureCase cases[] = {
        {"signed out, offline", false, false, {}, {"PopupInfo/Content/CloseButton"}, 0},
        {"cheat", true, true, {2505}, {"PopupInfo/Content/CloseButton"}, 1},
        {"other error", true, true, {1002}, {}, 1},
        {"lost answers, server up", true, true, {9001, 9001, 9001, 9001, 9001, 9001},
         {"PopupInfo/Content/CloseButton"}, 6},
        {"server down, retried once", true, false, {9001, 2505},
         {"PopupSelection/Content/ConfirmButton", "PopupInfo/Content/CloseButton"}, 2},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        signedIn = c.signedIn;
        reachable = c.reachable;
        channel.sent.clear();
        channel.answers.clear();
        for (int code : c.codes) channel.answers.push_back(Json{{"Error", code}});
        auto& progress = Tamri::DataSelf::Instance()->Achievement->Progress;
        // The previous case took this back to 2, so the run's progress has to be set again.
        progress[AchievementName::Customers] = 7;
        flow.ShowPopupGameOver(500, 15, {{BlueprintType::Food, 2}});
        for (const std::string& press : c.presses) Press(press);
        EXPECT_EQ(static_cast<int>(channel.sent.size()), c.requests);
        EXPECT_EQ(Top(), "PopupGameOver");
        EXPECT_EQ(flow.GameOverPopup->ShownScore(), 0);
        EXPECT_EQ(flow.GameOverPopup->ShownCoin(), 0);
        EXPECT_EQ(progress.at(AchievementName::Customers), 2);
        EXPECT_EQ(Tamri::DataSelf::Instance()->User->TamriCoin, 50);
        // Leaves the result and waits for its animation, so the next case starts without an open
        // popup.
        Press("PopupGameOver/Content/MainMenuButton");
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
    }
}

TEST_F(GameOver, LeavingTheRetryQuestionGoesStraightToTheMenu) {
    // No answer is scripted, so the channel replies 9001, and with the server unreachable that
    // leads to the retry question.
    reachable = false;
    flow.ShowPopupGameOver(100, 3, {});
    EXPECT_EQ(Top(), "PopupSelection:Popup/NoConnectionGameOver");
    Press("PopupSelection/Content/RejectButton");
    EXPECT_EQ(wentToMenu, 1);
    EXPECT_EQ(Top(), "");
}

// Paying results of a device with Play services: every second one comes
// after the advert for another game, which counts as shown (under consent)
// and, switched off for today, stays away for the rest of the day.
TEST_F(GameOver, EverySecondPayingResultComesAfterTheCrossPromotionUntilItIsSwitchedOffForToday) {
    testsupport::TempFolder data;
    platform::Analytics::SetEventFile(data.Path() + "/analytics.jsonl");
    platform::Analytics::SetEnabled(true);
    auto cross = popups->GetGameObject().GetComponent<platform::AssetManager>()->InstantiateAsync<Tamri::PopupCrossPromotion>(
        Tamri::PopupPrefabs::kCrossPromotion, popups->Canvas());
    game.StepUntil([&] { return cross.IsDone(); }, 1.0);
    flow.CrossPromotionPopup = cross.Result();
    Tamri::DataStatic& data_ = *Tamri::DataStatic::Instance();
    data_.IsDeviceHasPlayServices = true;
    // With 2, the advert is due on every second paying result. Below, the first 10 coins count
    // one, 0 coins count nothing, and the next 10 make two, so the advert comes up.
    data_.CrossPromotionAdsCount = 2;
    data_.CrossPromotionData.Data = {{Tamri::PromotedGame::OjekDash, "com.example.ojek", true}};
    data_.CrossPromotionData.Initialize("com.example.own");
    Tamri::DataSelf::Instance()->Device.emplace();
    auto result = [&](int coins) {
        channel.answers = {Json{{"Error", 0}, {"TransactionId", 1}, {"TamriCoin", coins}, {"Score", 100}}};
        flow.ShowPopupGameOver(100, coins, {});
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
        return Top();
    };
    auto leave = [&] {
        Press("PopupGameOver/Content/MainMenuButton");
        game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
    };
    EXPECT_EQ(result(10), "PopupGameOver");
    leave();
    EXPECT_EQ(result(0), "PopupGameOver");  // a result without coins does not count
    leave();
    ASSERT_EQ(result(10), "PopupCrossPromotion");
    Press("PopupCrossPromotion/Content/PlayButton");
    EXPECT_EQ(platform::AndroidBridge::LastOpenedUrl(), "market://details?id=com.example.ojek");
    // Switches the advert off for today; closing it then brings up the result that was held back.
    Press("PopupCrossPromotion/Content/ShowToggle");
    Press("PopupCrossPromotion/Content/CloseButton");
    game.StepUntil([] { return !Tamri::PopupBase::AlredyTriggerClose; }, 2.0);
    EXPECT_EQ(Top(), "PopupGameOver");
    leave();
    EXPECT_EQ(result(10), "PopupGameOver");
    leave();
    EXPECT_EQ(result(10), "PopupGameOver");  // due, but not again today
    leave();

    std::ifstream lines(platform::Analytics::EventFile());
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) events.push_back(Json::parse(line).at("parameters").dump());
    // One Show and one Click: the second time the advert was due it stayed away and left no event.
    EXPECT_EQ(events, (std::vector<std::string>{R"({"Show":"OjekDash"})", R"({"Click":"OjekDash"})"}));
    platform::Analytics::SetEnabled(false);
    EXPECT_FALSE(std::filesystem::exists(platform::Analytics::EventFile()));
    // DataStatic is a shared instance, so the flag is set back for the tests that follow.
    data_.IsDeviceHasPlayServices = false;
}

TEST(CrossPromotionDay, ASwitchedOffAdvertStaysAwayForTheRestOfThatLocalDayOnly) {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    struct Case {
        const char* name;
        Tamri::DateTime shown;
        bool suppressed;
    };
    // Two days back is another local date at any hour, so that verdict does not depend on when the
    // test runs.
    const Case cases[] = {
        {"never", Tamri::kZeroDateTime, false},
        {"a moment ago", now - seconds(1), true},
        {"two days ago", now - days(2), false},
        // Its day of the year is later than today's, but it was last year.
        {"a year and a day ago", now - days(364), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tamri::PopupCrossPromotion::IsSuppressed(c.shown, now), c.suppressed) << c.name;
    }
}

}  // namespace
