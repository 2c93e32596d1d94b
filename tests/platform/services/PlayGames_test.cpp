#include "platform/services/PlayGames.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

using platform::DesktopPlayGames;
namespace fs = std::filesystem;

struct DesktopPlayGamesTest : ::testing::Test {
    // The process id keeps test runs going on side by side apart. Forked children still share the
    // name, because it is built before the fork.
    fs::path file = fs::temp_directory_path() / ("plate-playgames-" + std::to_string(::getpid()) + ".json");
    ~DesktopPlayGamesTest() override {
        fs::remove(file);
        // Removing a file that does not exist only returns false, so tests that never write one
        // end cleanly too.
        fs::remove(file.string() + ".lock");
    }
};

TEST_F(DesktopPlayGamesTest, CallsFailUntilSignedInAndAreAllRecorded) {
    DesktopPlayGames service;
    std::vector<bool> answers;
    auto record = [&](bool success) { answers.push_back(success); };
    service.IncrementAchievement("single", 1, record);
    service.SetSignedIn(true);
    service.IncrementAchievement("single", 1, record);
    service.IncrementAchievement("", 1, record);  // an id that was never configured
    // Read right after the calls, so each callback has to run before its call returns.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(service.CountCalls(), 3);
    EXPECT_EQ(service.CountCalls(DesktopPlayGames::CallKind::Increment, "single"), 2);
    // The last argument filters by step count, and the refused call counts too: two calls with 1
    // step, none with 2.
    EXPECT_EQ(service.CountCalls(DesktopPlayGames::CallKind::Increment, "single", 1), 2);
    EXPECT_EQ(service.CountCalls(DesktopPlayGames::CallKind::Increment, "single", 2), 0);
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
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next service opens it. A bare number under the id is expected to read as 0 steps, not 3.
    std::ofstream(file) << "{\"achievements\": {\"family\": 3}}";
    DesktopPlayGames broken(file.string());
    EXPECT_EQ(broken.AchievementSteps("family"), 0);
}

// Two games on one machine share the file: both processes report at once, and
// every step and the best score of either must be in the file afterwards.
TEST_F(DesktopPlayGamesTest, TwoProcessesReportingAtOnceLoseNoUpdate) {
    constexpr int kReports = 150;
    // The score ranges, 1000 to 1149 and 5000 to 5149, do not overlap, so the best is 5149 however
    // the writes interleave.
    const std::vector<std::int64_t> bases{1000, 5000};
    std::vector<pid_t> children;
    for (std::int64_t base : bases) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, which skips the destructors of the service and the
        // fixture. The shared file is therefore not deleted under the other process, and each
        // report has to reach it without help from a destructor.
        if (child == 0) {
            // Each process opened the file before the other wrote, as two games started together do.
            DesktopPlayGames service(file.string());
            service.SetSignedIn(true);
            for (int i = 0; i < kReports; ++i) {
                service.IncrementAchievement("shared", 1, nullptr);
                service.ReportScore(base + i, "high", nullptr);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const DesktopPlayGames after(file.string());
    EXPECT_EQ(after.AchievementSteps("shared"), 2 * kReports);
    EXPECT_EQ(after.BestScore("high"), 5000 + kReports - 1);
}

TEST_F(DesktopPlayGamesTest, TheCurrentServiceIsTheInstalledOne) {
    DesktopPlayGames service;
    // The service is a local, so it is taken out again before it goes out of scope.
    platform::PlayGames::SetCurrent(&service);
    EXPECT_EQ(&platform::PlayGames::Current(), &service);
    platform::PlayGames::SetCurrent(nullptr);
    EXPECT_NE(&platform::PlayGames::Current(), &service);
}

}  // namespace
