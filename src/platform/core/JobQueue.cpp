#include "platform/core/JobQueue.h"

#include "platform/core/Log.h"

#include <exception>

namespace platform {

void JobQueue::Add(Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

size_t JobQueue::RunAll() {
    size_t ran = 0;
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) return ran;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is not held while the job runs, so it may add jobs itself.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("[UNEXPECTED ERROR] Message: ") + e.what());
        }
        ++ran;
    }
}

size_t JobQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace platform
