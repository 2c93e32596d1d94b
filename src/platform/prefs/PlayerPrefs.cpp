/*
 * Holds the preferences in a map that is read once at construction and written whole by Save. Load
 * hands the text to Parse, which keeps every entry it can read and tells whether the file was
 * intact. If it was not, MoveAside renames it and Save writes a fresh file from the surviving
 * entries. Changes made through SetString reach the disk only with the next Save.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// A file whose header differs in format or version is treated as damaged: it is moved aside,
// though its readable entries are still taken over.
constexpr std::string_view kFormat = "plate-sprint-prefs";
constexpr int kVersion = 1;

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// FNV-1a: a stable digest, so the same damaged text gets the same name.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    // The unsigned char matters: a signed one would extend its sign and flip the upper bits of the
    // hash for bytes above 127. The product wraps at 64 bits, as FNV expects.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

bool IsHeader(const nlohmann::json& line) {
    // value() throws on anything but an object, so is_object must be asked first; a line that
    // failed to parse is no object either.
    return line.is_object() && line.value("format", "") == kFormat && line.value("version", 0) == kVersion;
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::string folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    // An error is ignored here; a folder that cannot be written shows up when Save fails and logs
    // the reason.
    std::filesystem::create_directories(folder_, ignored);
    AtomicFile::RemoveLeftovers(FilePath());
    Load();
}

std::string PlayerPrefs::FilePath() const { return (std::filesystem::path(folder_) / kFileName).string(); }

void PlayerPrefs::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

std::optional<std::string> PlayerPrefs::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void PlayerPrefs::Load() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return;  // a new player: nothing stored yet
    std::ostringstream text;
    text << in.rdbuf();
    if (Parse(text.str())) return;
    MoveAside();
    // No Save in this case: it would overwrite the only copy of the damaged file.
    if (movedAside_.empty()) {
        Log::Warning("[PREFS] The preference file was damaged and could not be moved aside; read " +
                     std::to_string(values_.size()) + " entries from it and left it in place.");
        return;
    }
    Log::Warning("[PREFS] The preference file was damaged; kept it as " + movedAside_ + " and read " +
                 std::to_string(values_.size()) + " entries from it.");
    // What could be read must not depend on the damaged file staying in place.
    Save();
}

bool PlayerPrefs::Parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    // Save ends every line with a newline, so a missing one means the end was cut off. An empty
    // file counts as damaged too.
    bool intact = !text.empty() && text.back() == '\n';
    bool first = true;
    while (std::getline(lines, line)) {
        // With exceptions off, a broken line gives a discarded value, which fails the object
        // checks below.
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (first) {
            first = false;
            if (IsHeader(entry)) continue;
            // A first line that is no header falls through and is still tried as an entry, so a
            // file that lost its header keeps its first entry.
            intact = false;
        }
        if (entry.is_object() && entry.contains("key") && entry["key"].is_string() && entry.contains("value") &&
            entry["value"].is_string()) {
            // If a key occurs twice, the later line wins.
            values_[entry["key"].get<std::string>()] = entry["value"].get<std::string>();
        } else {
            intact = false;
        }
    }
    return intact;
}

void PlayerPrefs::MoveAside() {
    const std::string aside = FilePath() + ".damaged-" + UtcStamp();
    std::error_code error;
    std::filesystem::rename(FilePath(), aside, error);
    // An empty movedAside_ tells Load that the rename failed.
    movedAside_ = error ? std::string() : aside;
}

bool PlayerPrefs::Save() {
    std::string text = nlohmann::json{{"format", kFormat}, {"version", kVersion}}.dump() + "\n";
    // dump throws on text that is not UTF-8. The whole text is built before the file is touched,
    // so one bad entry stops the save and leaves the old file as it was.
    try {
        for (const auto& [key, value] : values_) text += nlohmann::json{{"key", key}, {"value", value}}.dump() + "\n";
    } catch (const nlohmann::json::exception&) {
        Log::Error("[PREFS] The preferences could not be saved: an entry is not UTF-8 text");
        return false;
    }
    std::string error;
    if (AtomicFile::Write(FilePath(), text, &error)) return true;
    Log::Error("[PREFS] The preferences could not be saved: " + error);
    return false;
}

std::string PlayerPrefs::KeepAside(std::string_view name, std::string_view text) const {
    const std::filesystem::path folder = std::filesystem::path(folder_) / "damaged";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / (std::string(name) + "-" + Digest(text) + ".txt")).string();
    // The name carries the digest, so an existing file is taken to hold this text and is not
    // written again.
    if (std::filesystem::exists(path, ignored)) return path;
    std::string error;
    if (AtomicFile::Write(path, text, &error)) return path;
    Log::Error("[PREFS] A damaged entry could not be kept aside: " + error);
    return {};
}

}  // namespace platform
