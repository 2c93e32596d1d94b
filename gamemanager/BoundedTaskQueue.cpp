/*
 * Passes tasks to a fixed set of worker threads through one queue under one mutex. Adding blocks
 * while the queue is full, workers sleep while it is empty, and each side wakes the other through
 * its own condition variable. Shutting down sets the stop flag, wakes both sides and joins the
 * workers after they have emptied the queue.
 */
#include "BoundedTaskQueue.h"

namespace gamemanager {

BoundedTaskQueue::BoundedTaskQueue(std::size_t threads, std::size_t capacity) : capacity_(capacity) {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

BoundedTaskQueue::~BoundedTaskQueue() { shutdown(); }

void BoundedTaskQueue::enqueue(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return tasks_.size() < capacity_ || stopping_; });
    tasks_.push_back(std::move(task));
    ready_.notify_one();
}

void BoundedTaskQueue::shutdown() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call, such as the destructor's after an explicit shutdown, finds no threads
        // left and returns.
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
    }
    ready_.notify_all();
    room_.notify_all();
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

void BoundedTaskQueue::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return !tasks_.empty() || stopping_; });
            // Connections already accepted are still answered before the workers end.
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        room_.notify_one();
        // Runs without the lock, so other workers can take tasks meanwhile.
        task();
    }
}

}  // namespace gamemanager
