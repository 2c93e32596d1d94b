#pragma once
// An exclusive advisory lock between processes, held on a small companion
// file (PATH.lock) for as long as the object lives. Processes that change
// the same file take it around their read-modify-write, so that none of
// them writes back a copy older than another's change.
#include <string>

namespace platform {

class FileLock {
public:
    // Waits until the lock is free. Held() is false (and a warning logged)
    // when the lock file cannot be opened; the caller goes on unlocked then.
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace platform
