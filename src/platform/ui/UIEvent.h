#pragma once
// A control's event: listeners wired when the screen is built run first and
// stay; listeners added at run time come after them and can be removed by
// their handle, or all at once (RemoveAllListeners), as a popup does when it
// is reset for its next use.
#include "platform/core/Event.h"

namespace platform::ui {

template <class... Args>
class UIEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    // Part of the control from now on; RemoveAllListeners leaves it.
    void AddPersistentListener(Handler handler) { persistent_.Add(std::move(handler)); }
    EventHandle AddListener(Handler handler) { return runtime_.Add(std::move(handler)); }
    bool RemoveListener(EventHandle handle) { return runtime_.Remove(handle); }
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t ListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        persistent_.Raise(args...);
        runtime_.Raise(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace platform::ui
