// The game's sound channels: each sound on the channel the start-up data
// routes it to, the player's volumes on every channel, the theme looping and
// held by a change of scene, and the run's sounds going the same way.
#include "app/AudioManager.h"
#include "data/DesignDataError.h"
#include "data/GameInitData.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"
#include "run/RunSounds.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tamri::Enum;
using platform::audio::AudioStart;

// Sets up a manager with its clips loaded and the routing read from the GameInitData asset, over a
// backend that records starts and voices instead of needing a sound device.
class Audio : public ::testing::Test {
protected:
    Audio() {
        auto backend = std::make_unique<platform::audio::NullAudioBackend>();
        // Install takes the ownership, so the plain pointer is taken before the move; the tests
        // read the recorded sounds through it.
        null = backend.get();
        platform::audio::AudioBackend::Install(std::move(backend));
        testsupport::NewPlayer();
        routing = Tamri::GameInitData::FromJson(
            platform::TextAsset::Load(platform::AssetSource::Default(), "GameInitData")->Text());
        platform::GameObject* object = platform::GameObject::Create("Manager");
        auto* assets = object->AddComponent<platform::AssetManager>();
        audio = object->AddComponent<Tamri::AudioManager>();
        // The manager holds only a pointer; the fixture's member stays in place for the whole
        // test.
        audio->Routing = &routing;
        bool loaded = false;
        // The routine gets what it needs as parameters, not captures: captures live in the lambda
        // object, which is gone after this statement, while the coroutine goes on. The references
        // stay valid because the constructor waits below.
        audio->StartRoutine([](Tamri::AudioManager& manager, platform::AssetManager& store, bool& done)
                                -> platform::Routine {
            co_await manager.LoadAssetAsync(store);
            done = true;
        }(*audio, *assets, loaded));
        // Loading spreads over frames, so the harness steps until the flag is set, with a limit of
        // 5 so that a load that never ends cannot hang the test.
        game.StepUntil([&] { return loaded; }, 5);
    }

    // The recorded starts of one clip, in the order they were made. It covers sounds started
    // earlier in the test, not just those still playing.
    std::vector<AudioStart> StartsOf(const std::string& clip) const {
        std::vector<AudioStart> found;
        std::copy_if(null->Starts().begin(), null->Starts().end(), std::back_inserter(found),
                     [&](const AudioStart& start) { return start.clip == clip; });
        return found;
    }

    // Declared first, so the harness exists before the constructor's body creates objects and is
    // destroyed after the other members.
    testsupport::Harness game;
    platform::audio::NullAudioBackend* null = nullptr;
    Tamri::GameInitData routing;
    Tamri::AudioManager* audio = nullptr;
};

// Goes through the whole Sound enumeration, so a sound added without a clip or a route fails here
// under its own name.
TEST_F(Audio, EverySoundHasItsClipAndTheRoutingSendsItToItsChannel) {
    for (const auto& [sound, name] : Tamri::EnumValues<Enum::Sound>()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NE(audio->GetClip(sound), nullptr);
        // Compares addresses: it must be the very same channel, not one with equal settings.
        EXPECT_EQ(&audio->GetAudioSource(sound), &audio->Channel(routing.GetAudioType(sound)));
    }
    // The loop takes its expected channel from the same routing data, so wrong data would agree
    // with itself; these two pin known channels.
    EXPECT_EQ(&audio->GetAudioSource(Enum::Sound::LuckyDay), &audio->Channel(Enum::AudioSource::SFX));
    EXPECT_EQ(&audio->GetAudioSource(Enum::Sound::MainBGM), &audio->Channel(Enum::AudioSource::BGM));
}

TEST_F(Audio, OneShotsOverlapWhilePowerUpSoundsRestartOnTheirChannel) {
    audio->PlayOneShot(Enum::Sound::Combo);
    // No frame is stepped between the two calls, so both starts must carry the same frame number,
    // and neither may swallow the other.
    audio->PlayOneShot(Enum::Sound::Combo);
    const auto combos = StartsOf("Combo");
    ASSERT_EQ(combos.size(), 2u) << "two one-shots in one frame both sound";
    EXPECT_EQ(combos[0].frame, combos[1].frame);
    EXPECT_EQ(combos[0].source, &audio->Channel(Enum::AudioSource::OneShot));

    // The run plays through the manager once it is there.
    Tamri::RunSounds::PlayClip(Enum::Sound::FreezingField);
    // Both sounds go to one channel, so the start of the second must end the first. LuckyDay is
    // therefore found as an ordinary start, and FreezingField no longer among the voices.
    Tamri::RunSounds::PlayClip(Enum::Sound::LuckyDay);
    const auto lucky = StartsOf("LuckyDay");
    ASSERT_EQ(lucky.size(), 1u);
    EXPECT_EQ(lucky[0].source, &audio->Channel(Enum::AudioSource::SFX));
    EXPECT_FALSE(lucky[0].oneShot);
    const auto voices = null->Voices();
    EXPECT_EQ(std::count_if(voices.begin(), voices.end(), [](const auto& v) { return v.clip == "FreezingField"; }), 0)
        << "the second power-up sound replaces the first on their channel";
}

// Mute must silence the channels without losing the player's settings, so a second SyncVolume
// brings them back. The values 0.25 and 0.5 are exact in a float, which allows plain equality.
TEST_F(Audio, TheChannelsTakeThePlayersVolumesAgainAfterAMute) {
    auto& device = Tamri::DataSelf::Instance()->Device.emplace();
    device.BGM = 0.25f;
    device.SFX = 0.5f;
    audio->SyncVolume();
    audio->Mute();
    for (Enum::AudioSource channel : {Enum::AudioSource::OneShot, Enum::AudioSource::SFX, Enum::AudioSource::BGM}) {
        EXPECT_EQ(audio->Channel(channel).Volume(), 0.0f);
    }
    audio->SyncVolume();
    EXPECT_EQ(audio->Channel(Enum::AudioSource::BGM).Volume(), 0.25f);
    EXPECT_EQ(audio->Channel(Enum::AudioSource::SFX).Volume(), 0.5f);
    // There is no separate setting for one-shots: their channel follows the SFX volume.
    EXPECT_EQ(audio->Channel(Enum::AudioSource::OneShot).Volume(), 0.5f);
    audio->PlayOneShot(Enum::Sound::ClickButton);
    // The start itself must carry the volume too, not just the channel.
    EXPECT_EQ(StartsOf("ClickButton").back().volume, 0.5f);
}

// A pause must keep the voice, marked as paused, and not remove it: the test first asserts that
// the voice is still there and then looks at its flag.
TEST_F(Audio, TheThemeLoopsOnTheMusicChannelAndASceneChangeHoldsIt) {
    audio->PlayTheme();
    const auto theme = StartsOf("MainBGM");
    ASSERT_EQ(theme.size(), 1u);
    EXPECT_TRUE(theme[0].loop);
    EXPECT_EQ(theme[0].source, &audio->Channel(Enum::AudioSource::BGM));
    audio->PauseTheme();
    const auto voices = null->Voices();
    const auto playing = std::find_if(voices.begin(), voices.end(), [](const auto& v) { return v.clip == "MainBGM"; });
    ASSERT_NE(playing, voices.end());
    EXPECT_TRUE(playing->paused);
}

TEST_F(Audio, ASoundTheRoutingLacksFailsToPlayOnAChannelButStillPlaysOnce) {
    Tamri::GameInitData lacking;
    // Routes the theme alone, so LuckyDay has a clip but no channel.
    lacking.AudioTypeData = {{Enum::AudioSource::BGM, {Enum::Sound::MainBGM}}};
    audio->Routing = &lacking;
    EXPECT_THROW(audio->PlayClip(Enum::Sound::LuckyDay), Tamri::DesignDataError);
    audio->PlayOneShot(Enum::Sound::LuckyDay);
    // Exactly one start: the one-shot, which needs no route. The PlayClip that threw must not have
    // started anything.
    EXPECT_EQ(StartsOf("LuckyDay").size(), 1u);
}

}  // namespace
