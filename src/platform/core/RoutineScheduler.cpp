/*
 * Resumes coroutines held in reusable slots. Start takes the coroutine out of its Routine, gives
 * it a slot and an entry in the start order, and runs it at once to its first wait, which the
 * promise records through SetWait. Each later pass walks the start order and resumes the routines
 * whose wait IsReady finds over; Finish releases the slot and destroys the frame. A slot's
 * generation goes up when its routine ends, so old handles and old order entries stop matching.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// The handle is built before Resume because the routine may end before its first wait, and Finish
// then raises the slot's generation. The caller gets a handle that already reads as not running,
// which makes an await on it go straight through. An empty Routine yields the empty handle.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.owner = owner;
    slot.wait = {};
    slot.active = true;
    slot.stopRequested = false;
    handle.promise().scheduler = this;
    handle.promise().slot = index;
    const RoutineHandle result{index, slot.generation};
    order_.push_back({index, slot.generation});
    ++running_;
    Resume(index);
    return result;
}

RoutineHandle RoutineScheduler::StartChild(std::uint32_t parentSlot, Routine routine) {
    return Start(slots_[parentSlot].owner, std::move(routine));
}

// A routine asked to stop counts as ended even while it is still executing, so whoever waits for
// it need not wait for its last stretch.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.slot >= slots_.size()) return false;
    const Slot& slot = slots_[handle.slot];
    return slot.active && slot.generation == handle.generation && !slot.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = slots_[handle.slot];
    // A coroutine may be destroyed only while suspended, so one that stops itself, directly or
    // through code it calls, is just marked here; Resume finishes it once control comes back.
    if (slot.executing) {
        slot.stopRequested = true;  // it ends at its next wait
    } else {
        Finish(handle.slot);
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].active && slots_[i].owner == owner) Stop({i, slots_[i].generation});
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].active) Stop({i, slots_[i].generation});
    }
}

void RoutineScheduler::SetWait(std::uint32_t slot, RoutineWait wait) {
    slots_[slot].wait = std::move(wait);
    slots_[slot].waitFrame = Time::FrameCount();
}

bool RoutineScheduler::IsReady(const Slot& slot, bool endOfFrame) const {
    const RoutineWait& wait = slot.wait;
    // A wait of 0 seconds begun in frame 10 is over in frame 11 at the earliest.
    const bool laterFrame = Time::FrameCount() > slot.waitFrame;
    if (endOfFrame) return wait.kind == WaitKind::EndOfFrame;
    switch (wait.kind) {
        case WaitKind::None: return false;
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::Seconds: return laterFrame && Time::TimeSinceStart() >= wait.until;
        case WaitKind::Realtime: return laterFrame && Time::RealtimeSinceStartup() >= wait.until;
        case WaitKind::Until: return laterFrame && wait.predicate();
        case WaitKind::Routine: return !IsRunning(wait.child);
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Tick() { RunPass(false); }
void RoutineScheduler::TickEndOfFrame() { RunPass(true); }

void RoutineScheduler::RunPass(bool endOfFrame) {
    ++passDepth_;
    // Routines started during the pass are appended beyond this count; Start has already run them
    // to their first wait, and they are first visited in the next pass.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = order_[i];
        const Slot& slot = slots_[entry.slot];
        // An entry may outlive its routine: if slot 3 ended at generation 1 and was reused, {3, 1}
        // is skipped and {3, 2} is considered. The executing test keeps a nested pass from
        // resuming a routine that is already on the call stack.
        if (!slot.active || slot.generation != entry.generation || slot.executing) continue;
        if (IsReady(slot, endOfFrame)) Resume(entry.slot);
    }
    if (--passDepth_ == 0) Compact();
}

void RoutineScheduler::Resume(std::uint32_t index) {
    slots_[index].executing = true;
    // Cleared before resuming, since the routine sets its next wait from inside resume().
    slots_[index].wait = {};
    Routine::Handle handle = slots_[index].handle;
    handle.resume();
    // The routine may have started others, so the slot is looked up again.
    Slot& slot = slots_[index];
    slot.executing = false;
    if (handle.done() || slot.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    Routine::Handle handle = slot.handle;
    slot.handle = {};
    slot.active = false;
    slot.owner = nullptr;
    slot.wait = {};
    slot.stopRequested = false;
    ++slot.generation;
    --running_;
    // A slot freed mid-pass is reused only after the pass, so that the pass's
    // snapshot of the start order never meets a stranger in an old place.
    if (passDepth_ > 0) freedThisPass_.push_back(index);
    else free_.push_back(index);
    // Destroyed last: destructors of the routine's locals may call back into the scheduler, and by
    // now the slot's state is settled and no longer touched here.
    if (handle) handle.destroy();
}

// Runs only when the outermost pass is over, because passes index order_ by position. Dead entries
// go first, then the slots they named become reusable; the survivors keep their start order.
void RoutineScheduler::Compact() {
    std::erase_if(order_, [this](const Entry& e) {
        return !slots_[e.slot].active || slots_[e.slot].generation != e.generation;
    });
    free_.insert(free_.end(), freedThisPass_.begin(), freedThisPass_.end());
    freedThisPass_.clear();
}

}  // namespace platform
