#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the
// world between frames.
//
//   Routine Door::OpenAndClose() {
//       animator->SetTrigger("Open");
//       co_await WaitSeconds(1.5f);      // scaled time: a time scale of 0 holds it
//       co_await WaitUntil([this] { return nobodyInside; });
//       co_await Blink();                 // a sub-routine; resumes when it ends
//   }
//
// A routine runs at once up to its first wait. Member-function coroutines are
// the normal form; a capturing lambda must not be a coroutine (its captures die
// with the lambda object).
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Component;
class RoutineScheduler;

struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitSeconds { float seconds; };
struct WaitRealtime { float seconds; };
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil { std::function<bool()> predicate; };

// Anything with IsDone() can be awaited (asset loads, requests); when it also
// has Result(), co_await yields that result.
template <class T>
concept AwaitableOperation = requires(const T& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
};

enum class WaitKind : std::uint8_t { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    RoutineHandle child;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        RoutineWait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };

    template <class Op>
    struct OperationAwaiter {
        promise_type& promise;
        Op op;
        bool await_ready() const { return op.IsDone(); }
        void await_suspend(Handle) {
            Op copy = op;
            promise.Suspend(RoutineWait{WaitKind::Until, 0, [copy] { return copy.IsDone(); }, {}});
        }
        decltype(auto) await_resume() const {
            if constexpr (requires { op.Result(); }) return op.Result();
        }
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitRealtime w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(RoutineHandle child);
        WaitAwaiter await_transform(Routine child);
        template <AwaitableOperation Op>
        OperationAwaiter<Op> await_transform(Op op) {
            return OperationAwaiter<Op>{*this, std::move(op)};
        }

        void Suspend(RoutineWait wait);

        // Frames come from a pool so that starting routines in play does not
        // reach the heap once the pool is warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* pointer, std::size_t size) noexcept;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace platform
