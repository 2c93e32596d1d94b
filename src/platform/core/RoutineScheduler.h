#pragma once
// Runs the world's routines: resumes each when its wait is over, in the order
// the routines were started. Waits never end in the frame they began, except a
// wait for another routine, which ends as soon as that routine has.
#include "platform/core/Routine.h"

#include <vector>

namespace platform {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return running_; }

    // After Update: every wait but the end of frame.
    void Tick();
    // After drawing: EndOfFrame waits.
    void TickEndOfFrame();

    void SetWait(std::uint32_t slot, RoutineWait wait);
    // A routine started by another runs on its own, with the same owner.
    RoutineHandle StartChild(std::uint32_t parentSlot, Routine routine);

private:
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        RoutineWait wait;
        std::int64_t waitFrame = 0;
        bool active = false;
        bool executing = false;
        bool stopRequested = false;
    };
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    bool IsReady(const Slot& slot, bool endOfFrame) const;
    void RunPass(bool endOfFrame);
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> freedThisPass_;
    std::vector<Entry> order_;
    size_t running_ = 0;
    int passDepth_ = 0;
};

}  // namespace platform
