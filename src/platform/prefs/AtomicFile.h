#pragma once
// Replacing a file so that a crash at any moment leaves either the old file or
// the new one, never a mix or a stump: the new text goes to a temporary file
// of its own in the same folder, is flushed and synced to the disk, then
// renamed over the old one, and the folder itself is synced so the rename
// survives a power cut.
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
public:
    // False with a reason when the folder cannot be written; the old file is
    // then untouched. The file is readable by its owner only.
    static bool Write(const std::string& path, std::string_view text, std::string* error);
    // Removes temporary files that a process killed during a write left behind.
    static void RemoveLeftovers(const std::string& path);
};

}  // namespace platform
