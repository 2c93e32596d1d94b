#pragma once
// Keeps the SQLite store's write-ahead log short without making requests wait
// for the disk. SQLite would copy the log into the file, and sync both, inside
// whichever commit crossed a thousand pages, while every other writer waits:
// a few milliseconds each time, the tail of the server's latency. Here a
// thread of its own copies the log beside the writers, and only when the log
// has grown long does it hold the write lock for a moment to copy the last
// pages, so the next commit starts the log from its beginning again.
#include "SqliteConnection.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace gamemanager {

class WalCheckpointer {
public:
    // writeMutex: what the store's writers hold while they write.
    WalCheckpointer(const std::string& path, std::mutex& writeMutex);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Takes over the writer's checkpoints: SQLite's own are off from now on.
    void Watch(SqliteConnection& writer);

private:
    // After a commit: the pages now in the log.
    void Committed(int frames);
    void Run();

    SqliteConnection connection_;
    std::mutex& writeMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int frames_ = 0;  // in the log after the last commit
    int copied_ = 0;  // of those, copied into the file
    int attempted_ = -1;  // frames_ when the last copy began
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace gamemanager
