/*
 * Checks coroutines run by components. A Host offers small routines that leave traces in steps,
 * ticks and flag; a test starts one with StartRoutine, steps frames and reads the traces. A
 * routine runs at once up to its first wait and is then resumed by the frames, so tick counts are
 * one higher than the number of frames stepped. Its life is tied to the host's object:
 * deactivating or destroying the object ends it, while disabling only the component does not.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::GameObject;
using platform::Routine;

class Host : public platform::Component {
public:
    std::vector<std::string> steps;
    int ticks = 0;
    bool flag = false;

    Routine Seconds(float s) {
        steps.push_back("start");
        co_await platform::WaitSeconds{s};
        steps.push_back("after");
    }
    Routine Realtime(float s) {
        co_await platform::WaitRealtime{s};
        steps.push_back("real");
    }
    // Has no end of its own, so it shows whether something else stopped it. It counts before
    // waiting: one tick at the start, then one per frame.
    Routine Counter() {
        for (;;) {
            ++ticks;
            co_await platform::NextFrame{};
        }
    }
    Routine UntilFlag() {
        // The condition reads flag through this at each check, so a change made after the start is
        // seen.
        co_await platform::WaitUntil{[this] { return flag; }};
        steps.push_back("flag");
    }
    Routine Child() {
        co_await platform::WaitSeconds{0.1f};
        steps.push_back("child");
    }
    Routine Parent() {
        // Holds Parent until Child has finished, unlike StartRoutine in Spawner, which lets the
        // new routine run beside it.
        co_await Child();
        steps.push_back("parent");
    }
    Routine Spawner() {
        StartRoutine(Counter());
        steps.push_back("spawned");
        co_return;
    }
    Routine Throws() {
        co_await platform::NextFrame{};
        throw std::runtime_error("boom");
    }
};

struct RoutineTest : ::testing::Test {
    // Must stand before host, whose initializer already creates an object in the world.
    testsupport::Harness game{0.05f};
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWait) {
    host->StartRoutine(host->Seconds(0.2f));
    EXPECT_EQ(host->steps, std::vector<std::string>{"start"});
    // 0.2 s at 0.05 s a frame is due on the fourth frame, so three must not be enough.
    game.StepFrames(3);
    EXPECT_EQ(host->steps.size(), 1u);
    game.StepFrames(1);
    EXPECT_EQ(host->steps.back(), "after");
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtime) {
    platform::Time::SetTimeScale(0);
    host->StartRoutine(host->Seconds(0.1f));
    host->StartRoutine(host->Realtime(0.1f));
    // Far longer than both waits of 0.1 s, yet game time stands still, so only the realtime one
    // ends.
    game.StepSeconds(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"start", "real"}));
    platform::Time::SetTimeScale(1);
    game.StepSeconds(0.2);
    EXPECT_EQ(host->steps.back(), "after");
}

TEST_F(RoutineTest, StopByHandleAndDeactivationEndRoutines) {
    auto handle = host->StartRoutine(host->Counter());
    game.StepFrames(2);
    // One tick at the start and one in each of the two frames.
    EXPECT_EQ(host->ticks, 3);
    host->StopRoutine(handle);
    game.StepFrames(2);
    EXPECT_EQ(host->ticks, 3);

    host->StartRoutine(host->Counter());
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    game.StepFrames(2);
    // The second counter added only its first tick: deactivation ended it, and activating the
    // object again did not bring it back.
    EXPECT_EQ(host->ticks, 4);
    EXPECT_EQ(game.World().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    host->StartRoutine(host->Counter());
    host->SetEnabled(false);
    game.StepFrames(2);
    // 1 + 2 ticks, so the counter went on in both frames despite the disabled component.
    EXPECT_EQ(host->ticks, 3);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutines) {
    host->StartRoutine(host->Counter());
    GameObject::Destroy(&host->GetGameObject());
    game.StepFrames(1);
    EXPECT_EQ(game.World().Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    host->flag = true;
    host->StartRoutine(host->UntilFlag());
    // The flag is already set, but the condition is not looked at on the frame of the start.
    EXPECT_TRUE(host->steps.empty());
    game.StepFrames(1);
    EXPECT_EQ(host->steps, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, SubRoutineIsAwaitedAndSpawnedRoutineRunsOnItsOwn) {
    host->StartRoutine(host->Parent());
    game.StepSeconds(0.3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"child", "parent"}));

    host->StartRoutine(host->Spawner());
    game.StepFrames(3);
    EXPECT_EQ(host->steps.back(), "spawned");
    // One tick when Spawner started it, then one in each of the 3 frames.
    EXPECT_EQ(host->ticks, 4);  // the counter outlives the routine that started it
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    testsupport::LogCapture logs;
    host->StartRoutine(host->Throws());
    // The first step takes the routine past its wait and into the throw, after which it must be
    // gone from the world's count.
    game.StepFrames(2);
    EXPECT_TRUE(logs.Contains("boom"));
    EXPECT_EQ(game.World().Routines().Count(), 0u);
}

// Outside a log capture, the escaped exception fails the test that let it
// through; an ordinary error line does not.
TEST_F(RoutineTest, AnUnexpectedErrorOutsideALogCaptureFailsTheTest) {
    // Catches the failure that the error raises in this test and passes only if it carries the
    // given text.
    EXPECT_NONFATAL_FAILURE(
        {
            host->StartRoutine(host->Throws());
            game.StepFrames(2);
        },
        "[UNEXPECTED ERROR] Message: boom");
    platform::Log::Error("a plain error line");
    testsupport::LogCapture logs;
    host->StartRoutine(host->Throws());
    game.StepFrames(2);
    EXPECT_TRUE(logs.Contains("boom")) << "a capture takes the line instead of the guard";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsClearly) {
    testsupport::LogCapture logs;
    host->GetGameObject().SetActive(false);
    // The returned handle tests as false, so a caller can tell that nothing was started.
    EXPECT_FALSE(host->StartRoutine(host->Counter()));
    EXPECT_TRUE(logs.Contains("inactive"));
}

}  // namespace
