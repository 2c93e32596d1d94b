#pragma once
// A vector for work that lists things for a moment (the events due in an
// update, the receivers of one event) and is done with them before it
// returns. It borrows its room from a spare kept per element type and gives
// it back on the way out, so the frame after the first allocates nothing.
// A use inside another (an event's receiver that sets off the same work)
// finds the spare lent out and takes one of its own, which is kept too. The
// spares are the thread's, not the caller's: the object that started the
// work may be gone when it ends, as an animator a receiver destroyed.
#include <utility>
#include <vector>

namespace platform {

template <class T>
class ScratchVector {
public:
    ScratchVector() : items_(Borrow()) {}
    ~ScratchVector() {
        items_.clear();
        try {
            Spares().push_back(std::move(items_));
        } catch (...) {
            // Without room to keep it, it is freed as any vector would be.
        }
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static std::vector<std::vector<T>>& Spares() {
        static thread_local std::vector<std::vector<T>> spares;
        return spares;
    }
    static std::vector<T> Borrow() {
        auto& spares = Spares();
        if (spares.empty()) return {};
        std::vector<T> items = std::move(spares.back());
        spares.pop_back();
        return items;
    }

    std::vector<T> items_;
};

}  // namespace platform
