#pragma once
// Build-time settings (server addresses, credentials, keys, ids) read at start
// from a JSON file of name → value. An environment variable PLATE_SPRINT_<NAME>
// (the name in upper case) overrides the file; Set (the command line) overrides
// both. Values are secrets more often than not: never log them.
//
// Revision counts the changes made through LoadFile and Set, so that a value
// asked for in every frame can be read once and kept until the next change;
// the environment is read at each Get, and a kept value sees a variable
// changed while the game runs only after the next change of the settings.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    static Settings& Default();

    // False with a reason when the file cannot be read or is not a JSON object.
    bool LoadFile(const std::string& path, std::string* error);
    void Set(std::string name, std::string value);
    std::optional<std::string> Get(std::string_view name) const;
    std::string GetOr(std::string_view name, std::string fallback) const;
    const std::string& Path() const { return path_; }
    std::uint64_t Revision() const { return revision_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> overrides_;
    std::string path_;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
