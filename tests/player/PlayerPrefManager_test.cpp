// The storage front: keys, the normal and the old-layout reading, and what a
// damaged entry costs (nothing lost, nothing stopped). Also a save killed at
// random moments, by a real child process, again and again.
#include "PlayerFixture.h"
#include "player/Encryption.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace playertest {
namespace {

using Tamri::AchievementData;
using Tamri::DeviceData;
using Tamri::PlayerPrefManager;
using Tamri::UserData;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are for an exact comparison. A file that cannot be opened
// gives an empty string, which simply matches no stored text.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerPrefManagerTest : public PlayerFixture {
protected:
    // Encrypts any JSON text as a stored record, past the record types, so that a test can store
    // shapes the current types would not write. The text is not saved to the folder; the manager
    // sees it because it works on the same prefs object.
    void StoreJson(const std::string& key, const std::string& json) {
        prefs->SetString(key, Tamri::Encryption::Encrypt(json));
    }
};

// The key is the place where a player's record already lies. A renamed type that changed its key
// would no longer find the stored record, so these names have to stay.
TEST_F(PlayerPrefManagerTest, KeysAreTheTypeNamesWithoutData) {
    EXPECT_EQ(PlayerPrefManager::GetKey<UserData>(), "User");
    EXPECT_EQ(PlayerPrefManager::GetKey<DeviceData>(), "Device");
    EXPECT_EQ(PlayerPrefManager::GetKey<AchievementData>(), "Achievement");
}

TEST_F(PlayerPrefManagerTest, AnAbsentOrNullRecordLoadsAsNothingAndIsNotKeptAside) {
    EXPECT_FALSE(manager->LoadTable<UserData>());
    self->Device.reset();
    self->Save<DeviceData>();
    // Saving a record that is not there writes the JSON text null. The entry then exists and
    // decrypts, but holds no record, and that counts as a normal state and not as damage.
    EXPECT_EQ(manager->LoadText("Device"), "null");
    EXPECT_FALSE(manager->LoadTable<DeviceData>());
    EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / "damaged"));
}

TEST_F(PlayerPrefManagerTest, SavingTwiceGivesTwoTextsOfTheSameRecord) {
    testsupport::NewPlayer("twice");
    self->Save<UserData>();
    const std::string first = *prefs->GetString("User");
    self->Save<UserData>();
    const std::string second = *prefs->GetString("User");
    EXPECT_NE(first, second);
    EXPECT_EQ(Tamri::Encryption::Decrypt(first), Tamri::Encryption::Decrypt(second));
}

TEST_F(PlayerPrefManagerTest, StoredEmptyListsReplaceTheConstructorsCollections) {
    StoreJson("Achievement", R"({"Progress":{},"Completed":[],"Claimed":[],"CurrentDay":12,"SpecialReward":null})");
    const auto record = manager->LoadTable<AchievementData>();
    ASSERT_TRUE(record);
    // Empty collections are a valid record with nothing in it, which is not the same as no record.
    EXPECT_TRUE(record->Progress.empty() && record->Completed.empty() && record->Claimed.empty());
    EXPECT_EQ(record->CurrentDay, 12);
}

TEST_F(PlayerPrefManagerTest, AnOlderLayoutOfPlainValuesStillLoads) {
    // Numbers and a truth value written as quoted text, and a token written as a number: each has
    // to be converted to its member's type, so 12345 becomes the text "12345".
    StoreJson("Device", R"({"BGM":"0.5","SFX":1,"Language":"14","ServerToken":12345,"IsConsentData":"true"})");
    const auto device = manager->LoadTable<DeviceData>();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->BGM, 0.5f);
    EXPECT_EQ(device->Language, 14);
    EXPECT_EQ(device->ServerToken, "12345");
    EXPECT_EQ(device->IsConsentData, std::optional<bool>(true));
}

TEST_F(PlayerPrefManagerTest, ADamagedEntryGivesNothingIsKeptAsideAndStaysUntilTheNextChange) {
    const std::string otherDevice = [] {
        // The pass phrase is a global setting. It is put back before the lambda returns, or the
        // texts encrypted below would also belong to the other device.
        platform::Settings::Default().Set("storage_pass_phrase", "ffeeddccbbaa99887766554433221100");
        std::string text = Tamri::Encryption::Encrypt(R"({"BGM":0.3})");
        platform::Settings::Default().Set("storage_pass_phrase", kPassPhrase);
        return text;
    }();
    const std::string good = Tamri::Encryption::Encrypt(R"({"BGM":0.3})");
    // The texts fail at different depths: encoding, cipher, JSON syntax, the outer shape, then
    // single members. In the old-layout case "0.5" alone would load, as the test above shows; it
    // is the member Music that makes the record unreadable.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not Base64", "this is not a record"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"another device's pass phrase", otherDevice},
        {"not JSON", Tamri::Encryption::Encrypt("{\"BGM\":0.3")},
        {"an array", Tamri::Encryption::Encrypt("[1,2]")},
        {"an old layout with a member the record lost", Tamri::Encryption::Encrypt(R"({"BGM":"0.5","Music":true})")},
        {"a member of the wrong kind", Tamri::Encryption::Encrypt(R"({"BGM":"loud"})")},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        prefs->SetString("Device", stored);
        testsupport::LogCapture log;
        EXPECT_FALSE(manager->LoadTable<DeviceData>());
        EXPECT_TRUE(log.Contains("[PREFS] The stored Device record cannot be read"));
        bool kept = false;
        // The copies of earlier rounds lie in the same folder and their file names are not assumed
        // here, so the copy is looked for by its content.
        for (const auto& entry : fs::directory_iterator(fs::path(folder.Path()) / "damaged")) {
            kept = kept || Read(entry.path()) == stored;
        }
        EXPECT_TRUE(kept);
        // Reading must not change the entry itself; the copy is kept in addition to it.
        EXPECT_EQ(prefs->GetString("Device"), stored);
    }
    // Profile and achievements: lists, maps and enumerations cannot be read as an old layout.
    StoreJson("User", R"({"UserId":"u","PowerUp":"Freezy"})");
    EXPECT_FALSE(manager->LoadTable<UserData>());
    StoreJson("Achievement", R"({"Completed":"Combo"})");
    EXPECT_FALSE(manager->LoadTable<AchievementData>());
}

// A child process saves ever newer profiles (HighScore counts up) until it
// is killed; the file it leaves must always read, holding a profile at least
// as new as the last one seen. The kill waits for the child's first finished
// save, so that it lands amid saves however slow the machine (an emulator
// takes longer than the kill's delay to start saving).
TEST_F(PlayerPrefManagerTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
    // A fixed seed repeats the same delays in every run, though the exact moment of the kill still
    // depends on the scheduler.
    std::mt19937 random(7);
    std::int64_t lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        int saved[2];
        // Made before the fork so that both processes share it: the child reports its first save
        // on one end, the parent waits on the other.
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            platform::PlayerPrefs store(folder.Path());
            PlayerPrefManager front(store);
            UserData user;
            user.UserId = "killed";
            const auto previous = front.LoadText("User");
            // Goes on from the profile the last round left, so HighScore rises across rounds and
            // an older record coming back would show. In the first round there is none and it
            // starts at zero.
            if (previous) user.HighScore = Tamri::Json::parse(*previous).value("HighScore", 0);
            bool told = false;
            // Has no way out: the child must end by the kill and not run on into the test
            // framework.
            for (;;) {
                ++user.HighScore;
                front.StoreText("User", Tamri::ToJson(user).dump(), true);
                // One byte is enough. Once it is written the pipe is left alone, so it cannot fill
                // up and block the saves.
                if (!told) told = write(saved[1], "s", 1) == 1;
            }
        }
        // The parent must drop its own writing end. Otherwise, if the child died before its first
        // save, the read below would wait for ever instead of returning 0.
        close(saved[1]);
        char firstSave = 0;
        const bool savedOnce = read(saved[0], &firstSave, 1) == 1;
        close(saved[0]);
        // Between 2000 and 21999 microseconds.
        if (savedOnce) std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nobody writes to the folder while it is
        // read below. The assertions come after this, so a failed round leaves no child running.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(savedOnce) << "the child never saved, round " << round;

        // Must exist before OpenStorage to catch what reading the folder logs.
        testsupport::LogCapture log;
        OpenStorage();
        EXPECT_TRUE(prefs->MovedAside().empty()) << "round " << round;
        EXPECT_FALSE(log.Contains("[PREFS]")) << "round " << round;
        const auto user = manager->LoadTable<UserData>();
        ASSERT_TRUE(user) << "a record once saved is never lost, round " << round;
        EXPECT_EQ(user->UserId, "killed");
        EXPECT_GE(user->HighScore, lastSeen);
        lastSeen = user->HighScore;
    }
    // Shows that real counts were read back; with zeros alone the comparisons above would pass
    // too.
    EXPECT_GT(lastSeen, 0);
}

}  // namespace
}  // namespace playertest
