#pragma once
// Hands work to the main loop: AddJob may be called from any thread (the
// advertising callbacks arrive on others); the jobs run on the main loop in
// the world's job phase, every frame, until none is left.
#include "platform/core/Component.h"
#include "platform/core/JobQueue.h"

namespace platform {

class WorkerManager : public Component {
public:
    static inline WorkerManager* Worker = nullptr;

    void AddJob(JobQueue::Job job);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    JobQueue* jobs_ = nullptr;
};

}  // namespace platform
