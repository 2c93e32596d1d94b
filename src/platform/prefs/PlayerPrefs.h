#pragma once
// The key-value preference storage of the device: text values under text
// keys, kept in one file in the game's data folder and written back whole by
// Save, atomically (AtomicFile), so a crash during a save leaves the old or
// the new file.
//
// The file holds one JSON object per line: a header line naming the format,
// then {"key":...,"value":...} per entry. A line that cannot be read (a
// truncated or damaged file, a foreign file) does not cost the others: the
// damaged file is moved aside under a name with the time, a warning is
// logged, the entries that could be read are kept and written back at once.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "player-prefs.jsonl";

    // Reads the file in folder (created when missing) now.
    explicit PlayerPrefs(std::string folder);

    void SetString(const std::string& key, std::string value);
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, std::string>& Entries() const { return values_; }

    // Writes every entry to the disk. False with the reason logged when the
    // disk refuses; the entries stay in memory for the next try.
    bool Save();

    // Keeps a text that could not be used (a record that no longer decrypts)
    // for support, in the folder's "damaged" sub-folder under the name and a
    // digest of the text, so the same text is kept once. The path, or empty
    // when it could not be written.
    std::string KeepAside(std::string_view name, std::string_view text) const;

    const std::string& Folder() const { return folder_; }
    std::string FilePath() const;
    // Where the last damaged file was moved, empty when none was found.
    const std::string& MovedAside() const { return movedAside_; }

private:
    void Load();
    // Reads the lines; false when any of them could not be read.
    bool Parse(const std::string& text);
    void MoveAside();

    std::string folder_;
    std::map<std::string, std::string> values_;
    std::string movedAside_;
};

}  // namespace platform
