// The preference file: what a save leaves on the disk, and what a damaged,
// truncated or foreign file still gives back.
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/AtomicFile.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using platform::PlayerPrefs;
namespace fs = std::filesystem;

// Reads in binary so that damaged files can be compared byte for byte. A file that is empty or
// cannot be opened gives an empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. The folder
// must already exist.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<fs::path> Files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to make comparisons
    // stable.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(PlayerPrefs, KeepsEntriesAcrossInstancesInAnOwnerOnlyFile) {
    testsupport::TempFolder folder;
    {
        // The inner scope ends this instance before the next one is made, so the values checked
        // below must come from the disk.
        PlayerPrefs prefs(folder.Path());
        prefs.SetString("User", "abc+/=");
        prefs.SetString("Device", "line\nbreak \"quoted\"");
        ASSERT_TRUE(prefs.Save());
    }
    PlayerPrefs again(folder.Path());
    EXPECT_EQ(again.GetString("User"), "abc+/=");
    EXPECT_EQ(again.GetString("Device"), "line\nbreak \"quoted\"");
    EXPECT_FALSE(again.HasKey("Achievement"));
    EXPECT_EQ(again.GetString("Achievement"), std::nullopt);
    EXPECT_TRUE(again.MovedAside().empty());
    EXPECT_EQ(Files(folder.Path()), std::vector<fs::path>{"player-prefs.jsonl"});  // no temporary file left
    struct stat info {};
    ASSERT_EQ(stat(again.FilePath().c_str(), &info), 0);
    // The mask keeps the permission bits alone: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PlayerPrefs, ADamagedFileIsMovedAsideAndWhatCouldBeReadIsKept) {
    const std::string header = R"({"format":"plate-sprint-prefs","version":1})";
    const std::string user = R"({"key":"User","value":"U"})";
    const std::string device = R"({"key":"Device","value":"D"})";
    // The file content to start from and the keys that must survive it. Keys are listed in the
    // order Entries gives them, with Device before User although the files hold User first.
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> kept;
    };
    // Any departure from the full format counts as damage, even when no entry is lost. Without its
    // last newline the file still gives both entries, while the line cut after 20 characters ends
    // inside "value" and loses Device.
    const std::vector<Case> cases = {
        {"cut in the last line", header + "\n" + user + "\n" + device.substr(0, 20), {"User"}},
        {"last newline missing", header + "\n" + user + "\n" + device, {"Device", "User"}},
        {"garbage between entries", header + "\n" + user + "\n\x01\xff{{\n" + device + "\n", {"Device", "User"}},
        {"entry of the wrong shape", header + "\n" + R"({"key":"User","value":5})" + "\n" + device + "\n", {"Device"}},
        {"no header", user + "\n" + device + "\n", {"Device", "User"}},
        {"foreign file", "[settings]\nvolume=3\n", {}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        Write(fs::path(folder.Path()) / PlayerPrefs::kFileName, c.file);
        // The capture has to exist before PlayerPrefs is constructed, since loading, moving the
        // file aside and logging all happen in the constructor.
        testsupport::LogCapture log;
        PlayerPrefs prefs(folder.Path());
        std::vector<std::string> kept;
        for (const auto& [key, value] : prefs.Entries()) kept.push_back(key);
        EXPECT_EQ(kept, c.kept);
        ASSERT_FALSE(prefs.MovedAside().empty());
        EXPECT_EQ(Read(prefs.MovedAside()), c.file);  // the damaged file, byte for byte
        EXPECT_TRUE(log.Contains("[PREFS] The preference file was damaged"));
        // What could be read was written back whole: the next start finds no damage.
        PlayerPrefs next(folder.Path());
        EXPECT_TRUE(next.MovedAside().empty());
        EXPECT_EQ(next.Entries(), prefs.Entries());
    }
}

TEST(PlayerPrefs, AFailedSaveKeepsTheEntriesAndSaysWhy) {
    testsupport::TempFolder folder;
    // An ordinary file stands where the folder should be, so nothing can be created beneath it and
    // the save has to fail.
    const fs::path blocker = fs::path(folder.Path()) / "not-a-folder";
    Write(blocker, "x");
    testsupport::LogCapture log;
    PlayerPrefs prefs(blocker.string());
    prefs.SetString("User", "U");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetString("User"), "U");
    EXPECT_TRUE(log.Contains("[PREFS] The preferences could not be saved"));
}

TEST(PlayerPrefs, KeepsADamagedTextAsideOnceAndRemovesDeadWritersLeftovers) {
    testsupport::TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / PlayerPrefs::kFileName;
    Write(file.string() + ".tmp-999999999", "half a save");
    // Constructing the instance is enough to clear the leftover; no save is needed.
    PlayerPrefs prefs(folder.Path());
    EXPECT_FALSE(fs::exists(file.string() + ".tmp-999999999"));

    const std::string first = prefs.KeepAside("User", "damaged text");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Read(first), "damaged text");
    // The same text under the same key gives back the first path and writes no second copy, while
    // a different text gets its own file. Three calls therefore leave two files.
    EXPECT_EQ(prefs.KeepAside("User", "damaged text"), first);
    EXPECT_NE(prefs.KeepAside("User", "other damaged text"), first);
    EXPECT_EQ(Files(fs::path(folder.Path()) / "damaged").size(), 2u);
}

TEST(AtomicFile, ReplacesTheWholeFile) {
    testsupport::TempFolder folder;
    const std::string path = (fs::path(folder.Path()) / "f").string();
    std::string error;
    ASSERT_TRUE(platform::AtomicFile::Write(path, "a long first text", &error)) << error;
    // The second text is shorter on purpose: written over the first without replacing it, it would
    // leave "shortg first text".
    ASSERT_TRUE(platform::AtomicFile::Write(path, "short", &error)) << error;
    EXPECT_EQ(Read(path), "short");
}

}  // namespace
