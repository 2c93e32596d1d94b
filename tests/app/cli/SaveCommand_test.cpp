// `plate-sprint save`: a backup exported and imported back, and wrong input
// refused with a message and nothing written.
#include "app/SaveCommand.h"
#include "platform/core/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/Encryption.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The two folders keep input apart from output: `folder` is the data folder the command works on,
// `other` holds the files a test writes for import. A file made by WriteFile therefore never
// appears where the tests look for saved preferences.
class SaveCommandTest : public ::testing::Test {
protected:
    SaveCommandTest() { platform::Settings::Default().Set("storage_pass_phrase", "0123456789abcdef0123456789abcdef"); }

    // Takes the arguments by value because it appends to them: {"export"} runs as export
    // --data-dir <folder>, and the caller's list stays as it was. Only standard output is
    // captured, so a message sent to standard error is not in `out`.
    int Run(std::vector<std::string> args, std::string* out = nullptr) {
        args.push_back("--data-dir");
        args.push_back(folder.Path());
        testing::internal::CaptureStdout();
        const int status = Tamri::RunSaveCommand(args);
        // Read even when the caller wants no output, since this call also ends the capture and
        // GoogleTest allows just one at a time.
        const std::string printed = testing::internal::GetCapturedStdout();
        if (out) *out = printed;
        return status;
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (fs::path(other.Path()) / name).string();
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    std::string PrefsFile() const { return (fs::path(folder.Path()) / platform::PlayerPrefs::kFileName).string(); }

    testsupport::TempFolder folder;
    testsupport::TempFolder other;
};

TEST_F(SaveCommandTest, ABackupExportedAndImportedComesBackWhole) {
    const std::string backup = WriteFile("backup.json", R"({
        "User": {"UserId": "g-7", "TamriCoin": 4200, "HighScore": 98765, "PowerUp": 0,
                 "Inventory": {"StandNational": "SN02"}, "Storage": {"SN02": {"ItemId": "SN02", "IsPurchased": true}},
                 "Upgrade": {"Life": {"Type": 3, "Level": 4, "BlueprintAmount": 2, "AlreadyObtain": true}}},
        "Device": {"BGM": 0.5, "SFX": 0.25, "Language": 20, "IsConsentData": false},
        "Achievement": {"Progress": {"Combo": 2}, "Completed": [], "Claimed": [], "CurrentDay": 200}})");
    std::string out;
    ASSERT_EQ(Run({"import", backup}, &out), 0);
    EXPECT_NE(out.find("Imported 3 records"), std::string::npos);
    // Stored encrypted, never in the clear.
    std::ifstream file(PrefsFile());
    const std::string stored((std::istreambuf_iterator<char>(file)), {});
    // 98765 is the HighScore of the backup, so finding its digits here would mean the record was
    // stored as plain text.
    EXPECT_EQ(stored.find("98765"), std::string::npos);

    ASSERT_EQ(Run({"export"}, &out), 0);
    const auto records = nlohmann::json::parse(out);
    EXPECT_EQ(records["User"]["HighScore"], 98765);
    EXPECT_EQ(records["User"]["Upgrade"]["Life"]["Level"], 4);
    EXPECT_EQ(records["Device"]["Language"], 20);
    EXPECT_EQ(records["Achievement"]["Progress"]["Combo"], 2);

    ASSERT_EQ(Run({"export", "Device"}, &out), 0);
    EXPECT_EQ(nlohmann::json::parse(out).size(), 1u);
    ASSERT_EQ(Run({"path"}, &out), 0);
    EXPECT_EQ(out, PrefsFile() + "\n");
}

TEST_F(SaveCommandTest, WrongInputIsRefusedAndWritesNothing) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"no command", {}},
        {"unknown command", {"delete"}},
        {"unknown key", {"export", "Users"}},
        {"import without a file", {"import"}},
        {"missing file", {"import", (fs::path(other.Path()) / "none.json").string()}},
        {"not JSON", {"import", WriteFile("a.json", "{User:")}},
        {"not an object", {"import", WriteFile("b.json", "[1]")}},
        {"unknown record", {"import", WriteFile("c.json", R"({"Profile": {}})")}},
        {"a member of the wrong kind",
         {"import", WriteFile("d.json", R"({"Device": {"BGM": 1}, "User": {"TamriCoin": "many"}})")}},
        {"an undefined power-up", {"import", WriteFile("e.json", R"({"User": {"PowerUp": 17}})")}},
    };
    // In the case of the wrong kind, Device is valid and only User is bad, so an import that
    // stored each record as soon as it was checked would leave a file behind. The cases share one
    // data folder, which must still be empty of preferences after each of them.
    for (const auto& [name, args] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(args), 1);
        EXPECT_FALSE(fs::exists(PrefsFile()));
    }
}

TEST_F(SaveCommandTest, ExportSaysWhichRecordCannotBeRead) {
    {
        // The inner block ends the life of these preferences before the command opens the same
        // folder. User holds text that was never encrypted, while Device is encrypted properly and
        // must still be readable.
        platform::PlayerPrefs prefs(folder.Path());
        prefs.SetString("User", "damaged");
        prefs.SetString("Device", Tamri::Encryption::Encrypt(R"({"BGM":0.5})"));
        ASSERT_TRUE(prefs.Save());
    }
    std::string out;
    // One unreadable record makes the status 1, yet the output is still valid JSON with the
    // records that could be read.
    EXPECT_EQ(Run({"export"}, &out), 1);
    const auto records = nlohmann::json::parse(out);
    EXPECT_FALSE(records.contains("User"));
    EXPECT_EQ(records["Device"]["BGM"], 0.5);
    EXPECT_TRUE(fs::exists(fs::path(folder.Path()) / "damaged"));
}

}  // namespace
