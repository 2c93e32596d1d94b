#pragma once
// The player's records in a fresh world: the shipped tables, storage in a
// temporary data folder under a test pass phrase, a request channel whose
// answers the test writes, and a host that records the popups it was asked for.
#include "platform/core/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/PlayGames.h"
#include "player/DataSelf.h"
#include "player/PlayerPrefManager.h"
#include "server/records/RequestChannel.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace playertest {

using Tamri::Json;

// Answers each post at once with what Answer gives (success by default).
class ScriptedChannel : public Tamri::RequestChannel {
public:
    struct Sent {
        std::string Type;
        Json Data;
        bool Awaited;
    };
    std::vector<Sent> Posts;
    std::function<Json(const std::string& type, const Json& data)> Answer;

    void Post(std::string_view type, Json data, AnswerCallback onAnswer) override {
        Posts.push_back({std::string(type), data, static_cast<bool>(onAnswer)});
        if (onAnswer) onAnswer(Answer ? Answer(std::string(type), data) : Json{{"Error", 0}});
    }
};

class RecordingHost : public Tamri::PlayerHost {
public:
    bool SignedIn = true;
    std::vector<std::string> Popups;
    int ConnectionPopups = 0;
    int VolumeSyncs = 0;
    std::string Language;

    bool IsPlatformLogin() const override { return SignedIn; }
    void ShowInfoPopup(std::string_view key) override { Popups.emplace_back(key); }
    void ShowConnectionPopup() override { ++ConnectionPopups; }
    void SyncVolume() override { ++VolumeSyncs; }
    void SetLanguage(std::string_view name) override { Language = name; }
};

constexpr const char* kPassPhrase = "00112233445566778899aabbccddeeff";

class PlayerFixture : public ::testing::Test {
protected:
    PlayerFixture() {
        platform::Settings::Default().Set("storage_pass_phrase", kPassPhrase);
        platform::PlayGames::SetCurrent(&playGames);
        playGames.SetSignedIn(true);
        testsupport::LoadPlayerTables();
        OpenStorage();
        self = Tamri::DataSelf::Instance();
        self->Request = &channel;
        self->Host = &host;
    }
    ~PlayerFixture() override { platform::PlayGames::SetCurrent(nullptr); }

    // A new process start: the storage read again from the folder.
    void OpenStorage() {
        prefs = std::make_unique<platform::PlayerPrefs>(folder.Path());
        manager = std::make_unique<Tamri::PlayerPrefManager>(*prefs);
        Tamri::DataSelf::Instance()->PlayerPref = manager.get();
    }

    testsupport::Harness game;
    testsupport::TempFolder folder;
    std::unique_ptr<platform::PlayerPrefs> prefs;
    std::unique_ptr<Tamri::PlayerPrefManager> manager;
    ScriptedChannel channel;
    RecordingHost host;
    platform::DesktopPlayGames playGames;
    Tamri::DataSelf* self = nullptr;
};

}  // namespace playertest
