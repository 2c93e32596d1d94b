/*
 * Write builds the new content in a temporary file beside the target and renames it only once the
 * data is synced. A failure before the rename removes the temporary file and reports the errno
 * text. RemoveLeftovers finds such files by their name and reads the writer's process id from it.
 */
#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// Each process writes its own temporary file, so two processes saving at once
// (the game and a "save import") never write into the same one.
std::string TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }

// Reads errno, so it must run before any clean-up call that could overwrite it.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// write may take only part of the text, so the loop drops what was written and goes on; an
// interrupted call is repeated.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Best effort: the rename has already happened, so a failure here is not reported. A bare file
// name has no parent and means the current folder.
void SyncFolder(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string* error) {
    const std::string temporary = TemporaryPrefix(path) + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + temporary);
    // The sync must precede the rename, or a power cut could leave the new name on incomplete
    // data.
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        Fail(error, "cannot write " + temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // A failed close skips the rename, so the old file stays.
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

void AtomicFile::RemoveLeftovers(const std::string& path) {
    const std::filesystem::path file(path);
    // Must match what TemporaryPrefix appends.
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // A writer that is still running keeps its file; only a dead one's is removed.
        const std::string pid = name.substr(prefix.size());
        char* end = nullptr;
        const long owner = std::strtol(pid.c_str(), &end, 10);
        // Signal 0 sends nothing and only asks whether the process exists. A suffix that is not a
        // positive number names no writer, so that file is removed too.
        if (end && *end == '\0' && owner > 0 && ::kill(static_cast<pid_t>(owner), 0) == 0) continue;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace platform
