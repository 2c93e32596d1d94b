/*
 * Runs the login sequence in a headless game against a scripted server and popups that press their
 * own buttons. Each test sets the answers and any stored data, calls Run, then checks the popups
 * shown, the requests recorded and the DataSelf records. Both fakes call back before they return,
 * so neither leaves an answer pending between frames.
 */
#include "server/LoginManager.h"
#include "server/LoginPopups.h"
#include "server/records/RequestChannel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Tamri::Json;

// Answers each request type with its listed answer, "no connection" otherwise.
class Channel : public Tamri::RequestChannel {
public:
    std::map<std::string, Json> answers;
    std::vector<std::pair<std::string, Json>> sent;

    void Post(std::string_view type, Json data, AnswerCallback onAnswer) override {
        // Recorded before the callback runs, so a post made from inside an answer lands after the
        // post that led to it. The order of sent is therefore the order of the posts.
        sent.emplace_back(std::string(type), data);
        const auto answer = answers.find(std::string(type));
        // A post may carry no callback; it is still recorded and counted.
        if (onAnswer) onAnswer(answer == answers.end() ? Json{{"Error", 9001}} : answer->second);
    }
    int Count(const std::string& type) const {
        int count = 0;
        for (const auto& [sentType, data] : sent) count += sentType == type;
        return count;
    }
};

// Presses every popup's button at once and remembers what was shown.
class Popups : public Tamri::LoginPopups {
public:
    std::vector<std::string> shown;
    bool consentAnswer = true;

    void ShowInformation(std::string_view key, std::function<void()> done) override {
        shown.emplace_back(key);
        done();
    }
    void AskConsent(std::function<void(bool)> answer) override {
        shown.emplace_back("Consent");
        answer(consentAnswer);
    }
};

// Wires a LoginManager to the fakes. The popups, the channel and the ceiling callback must be in
// place before Run, because the sequence reaches the player and the server through them.
class Login : public ::testing::Test {
protected:
    Login() {
        platform::PlayGames::SetCurrent(&playGames);
        login = platform::GameObject::Create("Manager")->AddComponent<Tamri::LoginManager>();
        login->Popups = &popups;
        login->Channel = &channel;
        login->SetLoadingCeiling = [this](float ceiling) { ceilings.push_back(ceiling); };
    }
    ~Login() override {
        // The current services point at a member of this fixture, so the pointer is cleared before
        // that member is destroyed.
        platform::PlayGames::SetCurrent(nullptr);
        // Default settings outlive the fixture; without this, a test that turned Play Services off
        // would pass that on to the next one.
        platform::Settings::Default().Set("play_services_available", "true");
        platform::Log::SetEnabled(true);
    }

    void Run() {
        bool done = false;
        login->DoLoginSequence([&] { done = true; });
        // The limit is game time, not real time: 2 seconds are 120 frames at the harness's default
        // of 1/60.
        ASSERT_TRUE(game.StepUntil([&] { return done; }, 2.0));
        platform::Log::SetEnabled(true);
    }

    // Declared first and so constructed first: the harness has reset the clock and made its world
    // before the constructor body creates the manager's game object.
    testsupport::Harness game;
    platform::DesktopPlayGames playGames;
    Channel channel;
    Popups popups;
    Tamri::LoginManager* login = nullptr;
    std::vector<float> ceilings;
};

// With Play Services off the only popup is NoPlayServices. Consent is not asked for, yet it ends
// up stored as true, and neither the login nor the achievements are requested. The ceilings are
// compared as a whole list, so a loading step that is dropped, repeated or moved fails the test.
TEST_F(Login, WithoutNetworkOrPlayServicesANewPlayerReachesTheEndAfterOnePopupOfItsOwn) {
    platform::Settings::Default().Set("play_services_available", "false");
    Run();
    EXPECT_EQ(popups.shown, std::vector<std::string>{"NoPlayServices"});
    EXPECT_FALSE(login->IsLoginSequence());
    EXPECT_FALSE(login->IsPlatformLogin());
    EXPECT_EQ(channel.Count("auth.login"), 0);
    EXPECT_EQ(channel.Count("user.get_achievement"), 0);
    Tamri::DataSelf& data = *Tamri::DataSelf::Instance();
    // Stops the test before the next line reads through Device, should a record not have been
    // made.
    ASSERT_TRUE(data.User && data.Device && data.Time);
    EXPECT_EQ(data.Device->IsConsentData, std::optional<bool>(true));
    EXPECT_EQ(ceilings, (std::vector<float>{0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}));
}

TEST_F(Login, SignedInThePlayerGetsTheServersTokenAndProfileAndIsAskedForConsentOnce) {
    channel.answers = {{"utility.get_time", Json{{"Error", 0}, {"timestamp", 1798200000000}}},
                       {"auth.login", Json{{"Error", 0}, {"token", "server-token"}}},
                       {"user.get_user_profile", Json{{"Error", 0}, {"UserId", "player@localhost"},
                                                      {"TamriCoin", 140}, {"HighScore", 2300}}},
                       {"user.get_achievement", Json{{"Error", 0}, {"Achievement", Json::array()}}}};
    // False is the opposite of what the run without Play Services stores, so the check on
    // IsConsentData shows that the popup's answer was kept.
    popups.consentAnswer = false;
    Run();
    EXPECT_EQ(popups.shown, std::vector<std::string>{"Consent"});
    EXPECT_TRUE(login->IsPlatformLogin());
    EXPECT_EQ(login->ServerToken(), "server-token");
    Tamri::DataSelf& data = *Tamri::DataSelf::Instance();
    EXPECT_EQ(data.User->TamriCoin, 140);
    EXPECT_EQ(data.User->HighScore, 2300);
    EXPECT_EQ(data.Device->ServerToken, "server-token");
    EXPECT_EQ(data.Device->IsConsentData, std::optional<bool>(false));
    EXPECT_EQ(login->ServerTime(), 1798200000000);

    // The next start applies the stored decision without asking.
    popups.shown.clear();
    Run();
    EXPECT_TRUE(popups.shown.empty());
}

// The profile is expected to be read twice and written twice, and the last write carries the
// power-up alone. LuckyDay becomes Freeze both in the local record and in what the server is told.
TEST_F(Login, AProfileTheServerLacksIsMadeFromTheDevicesAndAPowerUpNotOwnedFallsBack) {
    channel.answers = {{"auth.login", Json{{"Error", 0}, {"token", "t"}}},
                       {"user.get_user_profile", Json{{"Error", 2001}}},
                       {"user.set_user_profile", Json{{"Error", 0}}}};
    Tamri::DataSelf& data = *Tamri::DataSelf::Instance();
    data.CreateUser("player@localhost");
    data.User->PowerUp = BlueprintType::LuckyDay;  // not obtained by a new player
    // A decision already stored keeps the consent question out of this run.
    data.Device->IsConsentData = true;
    Run();
    EXPECT_EQ(channel.Count("user.get_user_profile"), 2);
    ASSERT_EQ(channel.Count("user.set_user_profile"), 2);
    EXPECT_EQ(data.User->PowerUp, BlueprintType::Freeze);
    Json told;
    // Each match overwrites told, so the last profile write is the one compared; its 4 is the
    // number of Freeze.
    for (const auto& [type, sentData] : channel.sent) {
        if (type == "user.set_user_profile") told = sentData;
    }
    // Only the power-up, as the text of its number.
    EXPECT_EQ(told, (Json{{"PowerUp", "4"}}));
}

}  // namespace
