#pragma once
// The files under the assets folder, read through SDL's file layer so that the
// same code reads from inside an APK. The build writes index.txt, one relative
// path per line, because an APK's folder cannot be listed. An address is a
// relative path, with or without its extension, or a file's bare name when that
// name is unique.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class AssetSource {
public:
    // The source the game reads from; its root is set at start (--assets).
    static AssetSource& Default();

    // Reads root/index.txt; returns false (and logs) when the index is missing.
    bool SetRoot(std::string root);
    const std::string& Root() const { return root_; }

    // The relative path of an address, or nothing (unknown or ambiguous).
    std::optional<std::string> Resolve(std::string_view address) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relativePath) const;
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    std::string FullPath(std::string_view relativePath) const;
    const std::vector<std::string>& Files() const { return files_; }

private:
    std::string root_;
    std::vector<std::string> files_;
    std::unordered_map<std::string, std::string> byAddress_;
    std::unordered_map<std::string, std::vector<std::string>> byStem_;
};

}  // namespace platform
