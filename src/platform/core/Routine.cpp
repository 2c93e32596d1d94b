#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

#include <array>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace platform {
namespace {

// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

// Never destroyed: frames freed during static destruction still find it, and
// pooled frames stay reachable for leak checkers.
std::array<std::vector<void*>, kClasses>& FreeFrames() {
    static auto* frames = new std::array<std::vector<void*>, kClasses>();
    return *frames;
}

std::size_t SizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = SizeClass(size);
    if (cls >= kClasses) return ::operator new(size);
    auto& list = FreeFrames()[cls];
    if (!list.empty()) {
        void* frame = list.back();
        list.pop_back();
        return frame;
    }
    return ::operator new(cls * kGranule);
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size) noexcept {
    const std::size_t cls = SizeClass(size);
    if (cls >= kClasses) {
        ::operator delete(pointer);
        return;
    }
    try {
        FreeFrames()[cls].push_back(pointer);
    } catch (...) {
        ::operator delete(pointer);
    }
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("[UNEXPECTED ERROR] Message: ") + e.what());
    } catch (...) {
        Log::Error("[UNEXPECTED ERROR] Message: unknown exception in a routine");
    }
}

void Routine::promise_type::Suspend(RoutineWait wait) { scheduler->SetWait(slot, std::move(wait)); }

void Routine::WaitAwaiter::await_suspend(Handle) noexcept { promise.Suspend(std::move(wait)); }

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    return {*this, {WaitKind::Seconds, Time::TimeSinceStart() + w.seconds, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealtime w) {
    return {*this, {WaitKind::Realtime, Time::RealtimeSinceStartup() + w.seconds, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return {*this, {WaitKind::NextFrame, 0, {}, {}}}; }

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return {*this, {WaitKind::EndOfFrame, 0, {}, {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    return {*this, {WaitKind::Until, 0, std::move(w.predicate), {}}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle child) {
    WaitAwaiter awaiter{*this, {WaitKind::Routine, 0, {}, child}};
    awaiter.ready = !scheduler->IsRunning(child);
    return awaiter;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine child) {
    const RoutineHandle handle = scheduler->StartChild(slot, std::move(child));
    return await_transform(handle);
}

}  // namespace platform
