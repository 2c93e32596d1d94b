#include "platform/core/WorkerManager.h"

#include "platform/core/World.h"

namespace platform {

void WorkerManager::Awake() {
    Worker = this;
    jobs_ = &GetWorld().MainLoopJobs();
}

void WorkerManager::OnDestroy() {
    if (Worker == this) Worker = nullptr;
}

void WorkerManager::AddJob(JobQueue::Job job) {
    // Before Awake the world's queue is still the right place.
    (jobs_ ? *jobs_ : GetWorld().MainLoopJobs()).Add(std::move(job));
}

}  // namespace platform
