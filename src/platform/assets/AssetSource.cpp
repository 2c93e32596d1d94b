/*
 * Turns addresses into relative paths with tables built from index.txt, and reads files through
 * SDL. SetRoot has to run before Resolve can find anything, and each call replaces the tables.
 * Reading goes straight to the path under the root without consulting the tables, which lets
 * SetRoot read the index itself the same way.
 */
#include "platform/assets/AssetSource.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <sstream>

namespace platform {
namespace {

std::string WithoutExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/notes" stays whole, while
    // "ui/menu.json" becomes "ui/menu".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string Stem(const std::string& path) {
    const std::string bare = WithoutExtension(path);
    const size_t slash = bare.rfind('/');
    return slash == std::string::npos ? bare : bare.substr(slash + 1);
}

}  // namespace

AssetSource& AssetSource::Default() {
    static AssetSource source;
    return source;
}

bool AssetSource::SetRoot(std::string root) {
    root_ = std::move(root);
    // Emptied before the index is read, so a missing index leaves no addresses from an earlier
    // root.
    files_.clear();
    byAddress_.clear();
    byStem_.clear();
    const auto index = ReadText("index.txt");
    if (!index) {
        Log::Error("Asset index not found in '" + root_ + "'. Build the game so that the assets are copied.");
        return false;
    }
    std::istringstream lines(*index);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line == "index.txt") continue;
        files_.push_back(line);
        byAddress_[line] = line;
        // Files that differ only in extension share this key and the later line takes it; their
        // full paths remain distinct keys.
        byAddress_[WithoutExtension(line)] = line;
        byStem_[Stem(line)].push_back(line);
    }
    return true;
}

std::optional<std::string> AssetSource::Resolve(std::string_view address) const {
    const std::string key(address);
    // Path keys win over bare names: with menu.json and ui/menu.json indexed, "menu" gives the
    // first without being ambiguous.
    if (auto it = byAddress_.find(key); it != byAddress_.end()) return it->second;
    auto it = byStem_.find(key);
    if (it == byStem_.end()) return std::nullopt;
    if (it->second.size() > 1) {
        Log::Error("Asset address '" + key + "' is ambiguous; use its path, for example '" +
                   WithoutExtension(it->second.front()) + "'.");
        return std::nullopt;
    }
    return it->second.front();
}

std::string AssetSource::FullPath(std::string_view relativePath) const {
    return root_.empty() ? std::string(relativePath) : root_ + "/" + std::string(relativePath);
}

std::optional<std::vector<std::uint8_t>> AssetSource::ReadBytes(std::string_view relativePath) const {
    const std::string path = FullPath(relativePath);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const Sint64 size = SDL_RWsize(file);
    // SDL reports a negative size when it cannot tell the length; then, and for size 0, the file
    // is read in chunks until nothing more comes.
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        const size_t read = SDL_RWread(file, bytes.data(), 1, bytes.size());
        // Trims the buffer to what really arrived, so a short read leaves no zero padding at the
        // end.
        bytes.resize(read);
    } else {
        std::uint8_t chunk[4096];
        for (size_t n; (n = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    }
    SDL_RWclose(file);
    return bytes;
}

std::optional<std::string> AssetSource::ReadText(std::string_view relativePath) const {
    auto bytes = ReadBytes(relativePath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace platform
