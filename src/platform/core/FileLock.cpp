/*
 * Opens PATH.lock and blocks in flock until it has the exclusive lock, leaving descriptor_ at -1
 * on failure, which Held() and the destructor both test.
 */
#include "platform/core/FileLock.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileLock::FileLock(const std::string& path) {
    const std::string lockPath = path + ".lock";
    descriptor_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        Log::Warning("Could not open the lock file " + lockPath + ": " + std::strerror(errno));
        return;
    }
    // A signal can interrupt the wait, so EINTR tries again instead of giving up.
    while (::flock(descriptor_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        Log::Warning("Could not lock " + lockPath + ": " + std::strerror(errno));
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform
