#include "WalCheckpointer.h"

#include <pthread.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>

namespace gamemanager {
namespace {

// Pages of log (4 KiB each) copied at a time beside the writers, and the
// length at which the log starts over. A start-over holds the writers for
// about two disk syncs, so it comes only every few thousand commits.
constexpr int kCopyFrames = 1000;
constexpr int kRestartFrames = 4000;

}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& path, std::mutex& writeMutex)
    : connection_(path), writeMutex_(writeMutex) {
    // The thread takes no signals: the program waits for its own (SIGTERM
    // stops the server) on the threads it chose.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    thread_ = std::thread([this] { Run(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Watch(SqliteConnection& writer) {
    // A connection finds the log at its first read; until then it has none to copy.
    connection_.Execute("SELECT COUNT(*) FROM sqlite_master");
    sqlite3_wal_hook(
        writer.Handle(),
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<WalCheckpointer*>(self)->Committed(frames);
            return SQLITE_OK;
        },
        this);
}

void WalCheckpointer::Committed(int frames) {
    std::lock_guard lock(mutex_);
    // A shorter log than before: it started over (here or in another process).
    if (frames < frames_) copied_ = 0;
    frames_ = frames;
    if (frames_ - copied_ >= kCopyFrames) wake_.notify_one();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Once more only after another commit, should a reader of old pages have held it back.
        wake_.wait(lock, [&] { return stopping_ || (frames_ - copied_ >= kCopyFrames && frames_ != attempted_); });
        if (stopping_) return;
        attempted_ = frames_;
        const bool restart = frames_ >= kRestartFrames;
        lock.unlock();
        int logged = 0;
        int copied = 0;
        // Busy (another process checkpoints, a reader holds old pages) only
        // means less was copied this time.
        sqlite3_wal_checkpoint_v2(connection_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
        if (restart) {
            std::lock_guard writers(writeMutex_);
            sqlite3_wal_checkpoint_v2(connection_.Handle(), nullptr, SQLITE_CHECKPOINT_RESTART, &logged, &copied);
        }
        lock.lock();
        // What was copied, of the log as it was; a log that started over since counts from nothing.
        copied_ = restart ? frames_ : std::max(copied_, std::min(copied, frames_));
    }
}

}  // namespace gamemanager
