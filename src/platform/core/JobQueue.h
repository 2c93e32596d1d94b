#pragma once
// A first-in first-out queue of actions for the main loop. Add may be called
// from any thread; RunAll runs on the main loop until the queue is empty,
// including jobs that running jobs add.
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class JobQueue {
public:
    using Job = std::function<void()>;

    void Add(Job job);
    // Returns how many jobs ran.
    size_t RunAll();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<Job> jobs_;
};

}  // namespace platform
