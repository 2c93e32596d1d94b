/*
 * Checks small helpers: one-shot callbacks, clock text, range mapping, random identifiers and a
 * countdown that can be paused. The first groups are plain calls compared with fixed results. The
 * countdown needs a running world, so its fixture builds a harness with a fixed frame length,
 * attaches a component that hosts the routine, and steps frames while changing the pause flag or
 * the global time scale.
 */
#include "data/Util.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using Tamri::Util;

// The slot has to be emptied before the callback runs, not after, or the callback that "a" stores
// from inside would be wiped. The call with "b" uses up that stored one, so the call with "c"
// finds the slot empty and adds nothing.
TEST(ExecuteCallback, RunsOnceAndKeepsACallbackStoredWhileRunning) {
    std::function<void(int, std::string)> callback;
    std::vector<std::string> calls;
    Util::ExecuteCallback(callback, 1, "none stored");  // nothing to run
    callback = [&](int n, std::string text) {
        calls.push_back(std::to_string(n) + text);
        callback = [&](int m, std::string) { calls.push_back("next" + std::to_string(m)); };
    };
    Util::ExecuteCallback(callback, 1, "a");
    ASSERT_TRUE(callback);  // the one stored while running
    Util::ExecuteCallback(callback, 2, "b");
    Util::ExecuteCallback(callback, 3, "c");
    EXPECT_EQ(calls, (std::vector<std::string>{"1a", "next2"}));

    std::function<void()> plain = [&] { calls.push_back("plain"); };
    Util::ExecuteCallback(plain);
    // The slot was emptied by the call before, so this one does nothing and the list stays at
    // three entries.
    Util::ExecuteCallback(plain);
    EXPECT_EQ(calls.back(), "plain");
    EXPECT_EQ(calls.size(), 3u);
}

// Padding sets a least width and never cuts: 1234 at width 2 stays whole. The minus sign counts
// towards the width, so -5 at width 3 gets one zero.
TEST(TimeText, MinutesSecondsAndPadding) {
    EXPECT_EQ(Util::TimeFormatMinuteSecond(0), "00:00");
    EXPECT_EQ(Util::TimeFormatMinuteSecond(65), "01:05");
    EXPECT_EQ(Util::TimeFormatMinuteSecond(6005), "100:05");  // minutes are not limited to 59
    EXPECT_EQ(Util::TimePadding(7, 3), "007");
    EXPECT_EQ(Util::TimePadding(1234, 2), "1234");
    EXPECT_EQ(Util::TimePadding(-5, 3), "-05");
}

// The target range comes first, then the source range, then the value. 12.5 lies a quarter of the
// way from 10 to 20 and so maps to 25 of 0 to 100. The target may run downwards: a quarter of the
// way from 1 to -1 is 0.5.
TEST(MapToNewRange, HeldAtTheEndsLinearBetween) {
    EXPECT_FLOAT_EQ(Util::MapToNewRange(0, 100, 10, 20, 5), 0);
    EXPECT_FLOAT_EQ(Util::MapToNewRange(0, 100, 10, 20, 25), 100);
    EXPECT_FLOAT_EQ(Util::MapToNewRange(0, 100, 10, 20, 12.5f), 25);
    EXPECT_FLOAT_EQ(Util::MapToNewRange(1, -1, 0, 1, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Util::MapToNewRange(3, 7, 2, 2, 2), 3);  // an empty source range divides by nothing
}

// The digits come without hyphens, so the version digit sits at index 12. The set drops
// duplicates, so any repeated identifier would leave fewer than 100 entries.
TEST(GetNewGUID, ThirtyTwoLowerCaseDigitsEachTimeNew) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = Util::GetNewGUID();
        ASSERT_EQ(guid.size(), 32u);
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
        EXPECT_EQ(guid[12], '4') << guid;  // version 4
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

class Host : public platform::Component {};

// Members are built in declaration order, so the harness must stand before the host that is
// created in its world. A frame is 0.125 s, which a float holds exactly, so sums such as four
// frames making 0.5 s carry no rounding error.
struct PauseableRoutineTest : ::testing::Test {
    testsupport::Harness game{0.125f};
    Host* host = platform::GameObject::Create("host")->AddComponent<Host>();
    bool paused = false;
    int completed = 0;

    // The time scale is set through a static call rather than on the fixture, so it is put back to
    // 1 for whatever test runs next.
    ~PauseableRoutineTest() override { platform::Time::SetTimeScale(1); }

    platform::RoutineHandle Start(float duration) {
        return host->StartRoutine(Util::CreatePauseableRoutine(
            duration, [this] { return paused; }, [this] { ++completed; }));
    }
};

// Only four frames count: two before the pause, and two after the scale is back at 1. 4 x 0.125 s
// reaches 0.5 s on the last of them. The ten paused and ten stopped frames add nothing, and the
// completion runs once before the routine leaves the list.
TEST_F(PauseableRoutineTest, CountsOnlyFramesThatAreNotPausedNorStopped) {
    Start(0.5f);
    game.StepFrames(2);  // 0.25 s
    paused = true;
    game.StepFrames(10);
    paused = false;
    platform::Time::SetTimeScale(0);
    game.StepFrames(10);
    platform::Time::SetTimeScale(1);
    game.StepFrames(1);  // 0.375 s
    EXPECT_EQ(completed, 0);
    game.StepFrames(1);  // 0.5 s
    EXPECT_EQ(completed, 1);
    game.StepFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game.World().Routines().Count(), 0u);
}

// Lacking either function, the routine is over inside StartRoutine, so the count is zero before
// any frame is stepped. A completion given without a condition is not called, even after the 0.1 s
// have passed.
TEST_F(PauseableRoutineTest, WithoutConditionOrCompletionItEndsAtOnce) {
    host->StartRoutine(Util::CreatePauseableRoutine(0.1f, nullptr, [this] { ++completed; }));
    host->StartRoutine(Util::CreatePauseableRoutine(0.1f, [] { return false; }, nullptr));
    EXPECT_EQ(game.World().Routines().Count(), 0u);
    game.StepFrames(4);
    EXPECT_EQ(completed, 0);
}

// Four frames are 0.5 s, twice the duration, so only the deactivated object can explain why the
// completion did not run.
TEST_F(PauseableRoutineTest, EndsWithItsHost) {
    Start(0.25f);
    host->GetGameObject().SetActive(false);
    game.StepFrames(4);
    EXPECT_EQ(completed, 0);
}

}  // namespace
