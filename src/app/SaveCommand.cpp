/*
 * Runs the words after "save" as one command on the player's stored records and turns every
 * outcome into an exit status. The options are taken out first and applied to the settings and the
 * data directory, since everything later asks those for its folder. The path command then only
 * prints, while export and import go through a PlayerPrefManager over the prefs of that folder.
 * Import passes its input through the table of readers into a list of checked texts, and only that
 * list reaches the storage. Messages go to stderr, so stdout carries nothing but the result.
 */
#include "app/SaveCommand.h"

#include "platform/app/Paths.h"
#include "platform/core/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/AchievementData.h"
#include "player/DeviceData.h"
#include "player/PlayerPrefManager.h"
#include "player/StoragePassPhrase.h"
#include "player/UserData.h"
#include "server/records/RecordJson.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace Tamri {
namespace {

constexpr const char* kUsage =
    "Usage: plate-sprint save path | export [KEY] | import FILE  [--data-dir DIR] [--settings FILE]\n"
    "  KEY is User, Device or Achievement; FILE holds what export prints.\n";

// The first of the words is the command and the rest are its arguments. An empty dataDir or
// settingsFile means the option was not given, and the platform's own choice then stays.
struct SaveOptions {
    std::vector<std::string> words;
    std::string dataDir;
    std::string settingsFile;
};

// Returns 1 so that a caller can end with "return Fail(...)"; Export instead keeps the value and
// goes on.
int Fail(const std::string& message) {
    std::fprintf(stderr, "plate-sprint save: %s\n", message.c_str());
    return 1;
}

// The normal reading of each record, so an import holds nothing the game cannot read.
const std::map<std::string, std::function<Json(const Json&)>>& Readers() {
    // Each reader turns JSON into the record type and back, so what gets stored is the type's own
    // writing of the record, not the text of the file. The keys come from GetKey, the same names
    // the storage is asked for.
    static const std::map<std::string, std::function<Json(const Json&)>> readers{
        {PlayerPrefManager::GetKey<UserData>(), [](const Json& j) { return ToJson(FromJson<UserData>(j)); }},
        {PlayerPrefManager::GetKey<DeviceData>(), [](const Json& j) { return ToJson(FromJson<DeviceData>(j)); }},
        {PlayerPrefManager::GetKey<AchievementData>(),
         [](const Json& j) { return ToJson(FromJson<AchievementData>(j)); }},
    };
    return readers;
}

// Options may stand before, between or after the words: "export --data-dir d User" gives the words
// export and User and the data directory d. Any other argument, even one that begins with dashes,
// is kept as a word and judged by the command. An option given twice keeps its last value.
bool ParseOptions(const std::vector<std::string>& args, SaveOptions& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" || args[i] == "--settings") {
            if (i + 1 >= args.size()) {
                error = args[i] + " needs a value";
                return false;
            }
            std::string& value = args[i] == "--data-dir" ? options.dataDir : options.settingsFile;
            // Stepping i here consumes the value; without it the directory or file name would also
            // be taken as a word.
            value = args[++i];
        } else {
            options.words.push_back(args[i]);
        }
    }
    return true;
}

// words still begins with "export", so one word means all three records and two words mean the
// single KEY.
int Export(PlayerPrefManager& storage, const std::vector<std::string>& words) {
    std::vector<std::string> keys;
    if (words.size() > 2) return Fail("export takes at most one KEY");
    if (words.size() == 2) {
        if (!Readers().count(words[1])) return Fail("'" + words[1] + "' is not User, Device or Achievement");
        keys.push_back(words[1]);
    } else {
        for (const char* key : {"User", "Device", "Achievement"}) keys.emplace_back(key);
    }
    Json records = Json::object();
    int status = 0;
    for (const std::string& key : keys) {
        // A record that was never stored is left out and is no error: a folder with none of them
        // prints {} and gives status 0.
        if (!storage.Prefs().HasKey(key)) continue;
        const auto text = storage.LoadText(key);
        // With exceptions turned off, text that is not JSON comes back as a discarded value, which
        // the next check handles together with text that could not be loaded. A stored "null" is
        // valid JSON and is exported as null.
        Json json = text ? Json::parse(*text, nullptr, false) : Json(nullptr);
        if (!text || json.is_discarded()) {
            // Only the status remembers the failure. The loop goes on, so one unreadable record
            // does not keep the others from being printed, yet the command still ends with 1.
            status = Fail("the stored " + key + " record cannot be read; its text is kept in " +
                          storage.Prefs().Folder() + "/damaged");
            continue;
        }
        records[key] = std::move(json);
    }
    std::printf("%s\n", records.dump(2).c_str());
    return status;
}

// Every record is read before anything is opened, so wrong input writes nothing.
bool ReadImport(const std::vector<std::string>& words, std::vector<std::pair<std::string, std::string>>& checked,
                std::string& error) {
    if (words.size() != 2) {
        error = "import needs exactly one FILE";
        return false;
    }
    std::ifstream in(words[1], std::ios::binary);
    if (!in) {
        error = "cannot read '" + words[1] + "'";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A syntax error yields a discarded value, which is not an object, so it ends in the same
    // message as a list, a number or an empty object.
    const Json records = Json::parse(text.str(), nullptr, false);
    if (!records.is_object() || records.empty()) {
        error = "'" + words[1] + "' is not a JSON object of records by key (User, Device, Achievement)";
        return false;
    }
    for (const auto& [key, record] : records.items()) {
        // One unknown key refuses the whole file, including records already checked, because the
        // caller drops the list when this returns false.
        auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            error = "'" + key + "' is not User, Device or Achievement";
            return false;
        }
        try {
            // A null record skips its reader and is stored as the text "null", so an export that
            // holds a null can be imported again. Anything else must pass its reader, whose
            // exceptions are turned into a message naming the record.
            checked.emplace_back(key, record.is_null() ? "null" : reader->second(record).dump());
        } catch (const std::exception& e) {
            error = "the " + key + " record does not read: " + e.what();
            return false;
        }
    }
    return true;
}

// Expects the list that ReadImport filled. All records are handed to the storage before the one
// Save at the end, and a record that fails to encrypt returns before that Save is called.
int Import(PlayerPrefManager& storage, const std::vector<std::pair<std::string, std::string>>& checked) {
    for (const auto& [key, json] : checked) {
        if (!storage.StoreText(key, json, false)) return Fail("the " + key + " record could not be encrypted");
    }
    if (!storage.Prefs().Save()) return Fail("the records could not be written to " + storage.Prefs().FilePath());
    std::printf("Imported %zu records into %s\n", checked.size(), storage.Prefs().FilePath().c_str());
    return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args) {
    SaveOptions options;
    std::string error;
    // ParseOptions gives a text only for an option without its value; with no words at all the
    // error is still empty and gets the question below.
    if (!ParseOptions(args, options, error) || options.words.empty()) {
        if (error.empty()) error = "which save command?";
        std::fputs(kUsage, stderr);
        return Fail(error);
    }
    if (!options.settingsFile.empty() && !platform::Settings::Default().LoadFile(options.settingsFile, &error)) {
        return Fail(error);
    }
    // Has to come before DataDirectory is read on the next line, or the command would work on the
    // default folder.
    if (!options.dataDir.empty()) platform::Paths::SetDataDirectory(options.dataDir);
    const std::string folder = platform::Paths::DataDirectory();
    const std::string& command = options.words[0];
    // Answered before the pass phrase is ensured or the prefs are opened. The path is just folder
    // and file name joined, so it is printed whether or not the file exists.
    if (command == "path") {
        if (options.words.size() != 1) return Fail("path takes no argument");
        std::printf("%s\n", (std::filesystem::path(folder) / platform::PlayerPrefs::kFileName).string().c_str());
        return 0;
    }
    if (command != "export" && command != "import") {
        std::fputs(kUsage, stderr);
        return Fail("'" + command + "' is not a save command");
    }
    std::vector<std::pair<std::string, std::string>> checked;
    if (command == "import" && !ReadImport(options.words, checked, error)) return Fail(error);
    // Reached only by export and by an import whose input has been checked. The pass phrase is
    // settled for this folder before the storage is made, as both commands need it for the
    // encrypted records.
    if (!StoragePassPhrase::EnsureSetting(folder, &error)) return Fail(error);
    platform::PlayerPrefs prefs(folder);
    PlayerPrefManager storage(prefs);
    return command == "export" ? Export(storage, options.words) : Import(storage, checked);
}

}  // namespace Tamri
