#include "platform/services/PlayGames.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

using platform::DesktopPlayGames;
namespace fs = std::filesystem;

struct DesktopPlayGamesTest : ::testing::Test {
    fs::path file = fs::temp_directory_path() / ("plate-playgames-" + std::to_string(::getpid()) + ".json");
    ~DesktopPlayGamesTest() override { fs::remove(file); }
};

TEST_F(DesktopPlayGamesTest, CallsFailUntilSignedInAndAreAllRecorded) {
    DesktopPlayGames service;
    std::vector<bool> answers;
    auto record = [&](bool success) { answers.push_back(success); };
    service.IncrementAchievement("single", 1, record);
    service.SetSignedIn(true);
    service.IncrementAchievement("single", 1, record);
    service.IncrementAchievement("", 1, record);  // an id that was never configured
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(service.Calls().size(), 3u);
    EXPECT_EQ(service.CountCalls(DesktopPlayGames::CallKind::Increment, "single"), 2);
    EXPECT_EQ(service.AchievementSteps("single"), 1);
}

TEST_F(DesktopPlayGamesTest, KeepsTheBestScoreAndProgressThatNeverGoesBack) {
    DesktopPlayGames service;
    service.SetSignedIn(true);
    service.ReportScore(500, "high", nullptr);
    service.ReportScore(300, "high", nullptr);
    service.ReportProgress("combo", 100, nullptr);
    service.ReportProgress("combo", 40, nullptr);
    EXPECT_EQ(service.BestScore("high"), 500);
    EXPECT_EQ(service.AchievementProgress("combo"), 100);
}

TEST_F(DesktopPlayGamesTest, TheLocalFileCarriesTheStateToTheNextStart) {
    {
        DesktopPlayGames service(file.string());
        service.SetSignedIn(true);
        service.IncrementAchievement("family", 2, nullptr);
        service.ReportScore(1239, "high", nullptr);
    }
    DesktopPlayGames again(file.string());
    EXPECT_EQ(again.AchievementSteps("family"), 2);
    EXPECT_EQ(again.BestScore("high"), 1239);
    std::ofstream(file) << "{\"achievements\": {\"family\": 3}}";
    DesktopPlayGames broken(file.string());
    EXPECT_EQ(broken.AchievementSteps("family"), 0);
}

TEST_F(DesktopPlayGamesTest, TheCurrentServiceIsTheInstalledOne) {
    DesktopPlayGames service;
    platform::PlayGames::SetCurrent(&service);
    EXPECT_EQ(&platform::PlayGames::Current(), &service);
    platform::PlayGames::SetCurrent(nullptr);
    EXPECT_NE(&platform::PlayGames::Current(), &service);
}

}  // namespace
