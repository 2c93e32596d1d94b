/*
 * Checks AudioSource through the silent backend, which keeps two views: Starts, a record of each
 * sound begun, and Voices, the sounds going on now. The tests act on the source, let the harness
 * advance game time and then compare both views. The source's own clip, started by Play, and its
 * one-shots follow different rules: Play replaces what it started before, one-shots overlap, and
 * only the clip counts for IsPlaying. Pause, Stop and volume reach both kinds.
 */
#include "platform/audio/AudioSource.h"
#include "platform/assets/AssetSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::audio::AudioBackend;
using platform::audio::AudioClip;
using platform::audio::AudioSource;
using platform::audio::NullAudioBackend;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // The backend is owned by AudioBackend once installed; the plain pointer is taken first so
        // the tests can read its records.
        auto null = std::make_unique<NullAudioBackend>();
        backend = null.get();
        AudioBackend::Install(std::move(null));
        source = GameObject::Create("Audio Controller")->AddComponent<AudioSource>();
    }

    // A clip that fails to load is reported with its address but still returned as null, so the
    // test goes on.
    static std::shared_ptr<AudioClip> Clip(const char* address) {
        auto clip = AudioClip::Load(platform::AssetSource::Default(), address);
        EXPECT_TRUE(clip) << address;
        return clip;
    }

    testsupport::Harness game;
    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, TwoOneShotsInOneFrameAreBothRecordedAndOverlap) {
    auto click = Clip("ClickButton");
    auto combo = Clip("Combo");
    // Moves off frame 0, so the frame number in the records is shown to be the current one.
    game.StepFrames(3);
    source->PlayOneShot(click);
    source->PlayOneShot(combo, 0.5f);

    const auto& starts = backend->Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].clip, "ClickButton");
    EXPECT_EQ(starts[1].clip, "Combo");
    for (const auto& start : starts) {
        EXPECT_TRUE(start.oneShot);
        EXPECT_EQ(start.source, source);
        EXPECT_EQ(start.sourceName, "Audio Controller");
        EXPECT_EQ(start.frame, 3);
    }
    EXPECT_FLOAT_EQ(starts[1].volume, 0.5f);
    EXPECT_EQ(backend->Voices().size(), 2u);
    EXPECT_FALSE(source->IsPlaying());  // one-shots are not the source's clip

    // The click (0.09 s) ends on its own, the combo (0.55 s) goes on.
    game.StepSeconds(0.2);
    // After 0.2 s the click is past its 0.09 s, while the combo has about 0.35 s left.
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_EQ(backend->Voices()[0].clip, "Combo");
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopEndsEverything) {
    source->SetClip(Clip("Combo"));  // 0.55 s
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    // Leaves about 0.25 s of the clip. The 2 s spent paused would end it if they counted; the 0.3
    // s after UnPause do end it.
    game.StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->Voices().at(0).paused);

    game.StepSeconds(2.0);  // paused time does not count
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    game.StepSeconds(0.3);
    EXPECT_FALSE(source->IsPlaying());  // 0.6 s played in all

    source->SetLoop(true);
    source->Play();
    // More than five lengths of the 0.55 s clip, so only looping can keep it playing.
    game.StepSeconds(3.0);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Clip("Crash"));
    source->Pause();
    EXPECT_EQ(backend->Voices().size(), 2u);
    for (const auto& voice : backend->Voices()) EXPECT_TRUE(voice.paused);  // one-shots pause with the source
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    EXPECT_TRUE(backend->Voices().empty());
    source->UnPause();  // nothing to resume after a stop
    EXPECT_TRUE(backend->Voices().empty());
}

TEST_F(AudioSourceTest, PlayRestartsAndReplacesWhatPlayStartedBefore) {
    source->SetClip(Clip("PlayerSkate"));
    source->Play();
    source->Pause();
    source->Play();  // a play while paused starts again from the beginning
    EXPECT_TRUE(source->IsPlaying());
    // Two starts on record but one voice left: the second Play ended the paused voice instead of
    // resuming it.
    EXPECT_EQ(backend->Starts().size(), 2u);
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_FALSE(backend->Voices()[0].paused);

    source->SetClip(nullptr);  // a clip that failed to load plays nothing
    // Play with no clip still ends the voice that was playing before.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->Voices().empty());
}

TEST_F(AudioSourceTest, VolumeChangesApplyToPlayingSounds) {
    source->SetClip(Clip("MainBGM"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Clip("LuckyDay"), 0.5f);
    source->SetVolume(0.4f);
    // A copy of the voices as they are now; the checks after later volume changes ask the backend
    // again.
    auto voices = backend->Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.4f);
    // A one-shot sounds at its own scale times the source's volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(voices[1].volume, 0.2f);

    source->SetVolume(0);  // muted, and back to the stored volume
    EXPECT_FLOAT_EQ(backend->Voices()[0].volume, 0.0f);
    // Clamped to 1. The one-shot returns to 0.5 because its own scale outlives the time at volume
    // 0.
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(backend->Voices()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(backend->Voices()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(backend->Starts()[0].volume, 1.0f);  // records keep the volume at the start
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourcePlaysNothing) {
    source->SetClip(Clip("MainBGM"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Clip("Crash"));
    // Deactivating the object ends the looping clip and the one-shot alike.
    source->GetGameObject().SetActive(false);
    EXPECT_TRUE(backend->Voices().empty());

    testsupport::LogCapture logs;
    source->Play();
    source->PlayOneShot(Clip("Crash"));
    // Still the two starts from before the deactivation; each refused call adds a log line
    // instead.
    EXPECT_EQ(backend->Starts().size(), 2u);
    EXPECT_EQ(logs.Count("disabled audio source of 'Audio Controller'"), 2);
}

}  // namespace
