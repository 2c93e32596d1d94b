#pragma once
// A multicast event: handlers run in the order they were added. Adding or
// removing while the event is being raised is safe: a handler removed during a
// raise is not called afterwards, one added during a raise waits for the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) {
        const EventHandle handle{++lastId_};
        entries_.push_back({handle.id, std::make_shared<const Handler>(std::move(handler))});
        return handle;
    }

    // Returns whether the handle was still registered.
    bool Remove(EventHandle handle) {
        for (auto& entry : entries_) {
            if (entry.id == handle.id && entry.handler) {
                entry.handler = nullptr;
                ++removed_;
                if (raising_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& entry : entries_) entry.handler = nullptr;
        removed_ = entries_.size();
        if (raising_ == 0) Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Held: the handler may remove itself while it runs. Holding it
            // shares it instead of copying it, so a raise does not allocate.
            if (entries_[i].handler) {
                const std::shared_ptr<const Handler> handler = entries_[i].handler;
                (*handler)(args...);
            }
        }
        if (--raising_ == 0 && removed_ > 0) Compact();
    }

    size_t Count() const { return entries_.size() - removed_; }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Handler> handler;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
    size_t removed_ = 0;
    int raising_ = 0;
};

}  // namespace platform
