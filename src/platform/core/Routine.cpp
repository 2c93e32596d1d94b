#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace platform {
namespace {

// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

// A dry class doubles its frames in one block, the first holding kFirstBlockBytes or
// kFirstFrames frames, whichever is more: a game's routines reach their most at once step by
// step (one more group seated, one more customer eating), and growing by one frame would
// allocate at each step in the middle of play. A shift at a high level holds 17 of its most
// common frames (192 bytes) at once, well inside the first block of that class.
constexpr std::size_t kFirstBlockBytes = 8192;
constexpr std::size_t kFirstFrames = 4;

struct SizeClassPool {
    std::vector<void*> free;    // room for every frame of the class, so freeing never allocates
    std::vector<void*> blocks;  // kept, so that the frames stay reachable for leak checkers
    std::size_t frames = 0;
};

// Never destroyed: frames freed during static destruction still find it.
std::array<SizeClassPool, kClasses>& Pools() {
    static auto* pools = new std::array<SizeClassPool, kClasses>();
    return *pools;
}

std::size_t SizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

void Grow(SizeClassPool& pool, std::size_t cls) {
    const std::size_t frameBytes = cls * kGranule;
    const std::size_t first = std::max(kFirstFrames, kFirstBlockBytes / frameBytes);
    const std::size_t count = std::max(first, pool.frames);
    pool.free.reserve(pool.frames + count);
    pool.blocks.reserve(pool.blocks.size() + 1);
    auto* block = static_cast<std::byte*>(::operator new(count * frameBytes));
    pool.blocks.push_back(block);
    for (std::size_t i = 0; i < count; ++i) pool.free.push_back(block + i * frameBytes);
    pool.frames += count;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = SizeClass(size);
    if (cls >= kClasses) return ::operator new(size);
    auto& pool = Pools()[cls];
    if (pool.free.empty()) Grow(pool, cls);
    void* frame = pool.free.back();
    pool.free.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size) noexcept {
    const std::size_t cls = SizeClass(size);
    if (cls >= kClasses) {
        ::operator delete(pointer);
        return;
    }
    Pools()[cls].free.push_back(pointer);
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
