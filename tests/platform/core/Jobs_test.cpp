/*
 * Checks that jobs handed to WorkerManager from any thread run later on the main loop, when the
 * harness steps a frame. One test floods it from several threads, the other adds a job from within
 * a job.
 */
#include "platform/core/GameObject.h"
#include "platform/core/WorkerManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(WorkerManager, JobsFromManyThreadsAllRunOnTheMainLoopInOrderPerThread) {
    testsupport::Harness game;
    auto* worker = platform::GameObject::Create("worker")->AddComponent<platform::WorkerManager>();
    EXPECT_EQ(platform::WorkerManager::Worker, worker);
    const auto mainThread = std::this_thread::get_id();
    constexpr int kThreads = 8, kJobs = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int j = 0; j < kJobs; ++j) {
                // t and j are captured by value, because the job runs after the loops that own
                // them have ended.
                worker->AddJob([&, t, j] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    // Needs no lock as long as the jobs run one after another on the main thread,
                    // which offMain checks.
                    seen[t].push_back(j);
                });
            }
        });
    }
    // All 8 * 500 = 4000 jobs are queued before the single frame that must run them.
    for (auto& thread : threads) thread.join();
    game.StepFrames(1);
    EXPECT_EQ(offMain.load(), 0);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<size_t>(kJobs));
        for (int j = 0; j < kJobs; ++j) EXPECT_EQ(list[j], j);
    }
}

TEST(WorkerManager, AJobAddedByAJobRunsInTheSameFrame) {
    testsupport::Harness game;
    auto* worker = platform::GameObject::Create("worker")->AddComponent<platform::WorkerManager>();
    int ran = 0;
    worker->AddJob([&] {
        ++ran;
        worker->AddJob([&] { ++ran; });
    });
    game.StepFrames(1);
    EXPECT_EQ(ran, 2);
}

}  // namespace
