// The achievement screen against the real server, as a player meets it,
// while the test plays the server's side of the day: achievements completed
// by shifts, and a claim or a completion the screen has not heard of yet.
#include "ServedGame.h"
#include "data/Enum.h"

#include <chrono>
#include <future>

namespace {

using namespace screentests;
using Achievements = ServedGame;

TEST_F(Achievements, AClaimPaysOnceAndTheServersRefusalsAreShownAsTheyCome) {
    ASSERT_NO_FATAL_FAILURE(SignUp());
    // Three of today's five are done; the first pays what its row says.
    std::int32_t reward = 0;
    Change([&](PlayerState& state) {
        ASSERT_EQ(state.daily.size(), 5u);
        for (int i = 0; i < 3; ++i) Complete(state.daily[static_cast<size_t>(i)]);
        reward = state.daily[0].RewardAmount;
    });
    // As soon as the first claim has landed, the second is claimed elsewhere
    // (another device) and the third turns out not to have counted: the
    // screen, showing what it fetched, learns both from the server's answers.
    auto claims = std::async(std::launch::async, [&] {
        return Run(Json::parse(R"([
            {"wait_for": "MainMenu", "timeout": 120},
            {"tap": "MainMenu/AchievementButton"},
            {"wait_for": "Achievement", "timeout": 60},
            {"tap": "Box1/ClaimButton"},
            {"wait_for": "PopupNotification", "timeout": 60},
            {"tap": "PopupNotification/Content/CloseButton"},
            {"wait": 3},
            {"tap": "Box2/ClaimButton"},
            {"wait_for": "PopupInfo:Achievement/AlreadyRedeem", "timeout": 60},
            {"tap": "PopupInfo/Content/CloseButton"},
            {"wait": 1},
            {"tap": "Box3/ClaimButton"},
            {"wait_for": "PopupInfo:Achievement/Unfinish", "timeout": 60},
            {"tap": "PopupInfo/Content/CloseButton"},
            {"wait": 1},
            {"key": "Escape"},
            {"wait_for": "MainMenu", "timeout": 60}
        ])"), false, "--start menu");
    });
    bool changed = false;
    while (claims.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (changed || !State().daily[0].IsClaimed) continue;
        Change([](PlayerState& state) {
            state.daily[1].IsClaimed = true;
            state.daily[2].Progress = 0;
            state.daily[2].IsCompleted = false;
        });
        changed = true;
    }
    const Outcome outcome = claims.get();
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(changed);
    EXPECT_EQ(Popups(outcome), (std::vector<std::string>{"PopupNotification", "PopupInfo:Achievement/AlreadyRedeem",
                                                         "PopupInfo:Achievement/Unfinish"}));
    EXPECT_EQ(outcome.report.at("profile").at("coins"), reward);
    EXPECT_EQ(State().profile.TamriCoin, reward);
}

TEST_F(Achievements, TheSpecialAchievementIsRevealedOnceAndPaysItsBlueprints) {
    ASSERT_NO_FATAL_FAILURE(SignUp());
    // The reveal, then (the special one done in a shift) a second visit claims it.
    const Outcome reveal = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 20},
        {"tap": "MainMenu/AchievementButton"},
        {"wait_for": "Achievement", "timeout": 10},
        {"tap": "SpecialBox/Mystery/RevealButton"},
        {"wait": 1},
        {"tap": "SpecialBox/Revealed/ClaimButton"}
    ])"), true, "--start menu");
    // The fresh special one is not done: its claim button is not there to tap.
    EXPECT_EQ(reveal.status, 3) << reveal.output;
    EXPECT_NE(reveal.output.find("no shown object at that path"), std::string::npos) << reveal.output;
    const PlayerState revealed = State();
    ASSERT_TRUE(revealed.special);
    Change([](PlayerState& state) { Complete(*state.special); });
    const auto kind = revealed.special->RewardType;
    // This time on a TV, with the remote: up from play to the achievements,
    // right, right and down from the first box to the special one, OK.
    const Outcome claim = Run(Json::parse(R"([
        {"wait_for": "MainMenu", "timeout": 20},
        {"wait": 0.5},
        {"key": "Up"}, {"key": "Ok"},
        {"wait_for": "Achievement", "timeout": 10},
        {"expect": {"popup": ""}},
        {"wait": 0.5},
        {"key": "Right"}, {"key": "Right"}, {"key": "Down"}, {"key": "Ok"},
        {"wait_for": "PopupNotification", "timeout": 10},
        {"key": "Ok"},
        {"wait": 0.5},
        {"expect": {"popup": "", "screen": "Achievement"}}
    ])"), true, "--start menu --tv");
    ASSERT_EQ(claim.status, 0) << claim.output;
    const PlayerState paid = State();
    EXPECT_TRUE(paid.special->IsClaimed);
    EXPECT_EQ(paid.BlueprintStock().at(Tamri::Enum::RewardTypeToBlueprintType(kind)), revealed.special->RewardAmount);
}

}  // namespace
