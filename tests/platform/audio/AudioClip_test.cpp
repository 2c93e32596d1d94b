/*
 * Checks how sound files become clips and how the installed backend treats them. Ogg files are put
 * together byte by byte with just enough structure for the header and length checks, while other
 * tests use the game's own sounds. The backend has to be installed before a clip is loaded,
 * because loading prepares the clip for the current backend: the silent one keeps only the length,
 * the SDL mixer one keeps decoded sound. The mixer tests run on SDL's dummy driver and need no
 * sound hardware.
 */
#include "platform/audio/AudioClip.h"
#include "platform/assets/AssetSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::audio::AudioBackend;
using platform::audio::AudioClip;
using platform::audio::AudioFormat;

class AudioClipTest : public ::testing::Test {
protected:
    // Each test starts on a fresh silent backend, whatever the test before it installed.
    AudioClipTest() { AudioBackend::Install(std::make_unique<platform::audio::NullAudioBackend>()); }

    testsupport::Harness game;
};

// Appends one Ogg page with a single segment: 28 header bytes (4 + 1 + 1 + 8 + 12 + 1 + 1), then
// the body. The body size has to fit the one-byte segment entry and stay below 255, since Ogg
// reads 255 as a packet that continues. The checksum is left at zero.
void AppendPage(std::vector<std::uint8_t>& out, std::uint64_t granule, const std::vector<std::uint8_t>& body) {
    const std::string capture = "OggS";
    out.insert(out.end(), capture.begin(), capture.end());
    out.push_back(0);  // version
    out.push_back(0);  // header type
    // Ogg stores the granule position with its lowest byte first.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
    out.insert(out.end(), 12, 0);  // serial, sequence, checksum
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// Builds a file of three pages: the Vorbis identification header, then two pages of filler bytes
// that hold no real audio. It serves for reading the format, channels, rate and length, not for
// decoding.
std::vector<std::uint8_t> VorbisFile(int channels, int rate, std::uint64_t frames) {
    std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<std::uint8_t>(channels)};
    for (int i = 0; i < 4; ++i) id.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
    // The 12 fixed bytes and 4 rate bytes are padded to 30, the size of a Vorbis identification
    // header.
    id.resize(30, 0);
    std::vector<std::uint8_t> file;
    AppendPage(file, 0, id);
    // The middle page carries half the frame count, so a reader that stopped here would report
    // half the length.
    AppendPage(file, frames / 2, std::vector<std::uint8_t>(40, 7));
    AppendPage(file, frames, std::vector<std::uint8_t>(20, 7));
    return file;
}

TEST_F(AudioClipTest, EverySoundOfTheGameLoadsWithItsLength) {
    const char* sounds[] = {"MainBGM",
                            "ClickButton",
                            "CloseButton",
                            "BalloonFoodSpawn",
                            "ChildLaughing",
                            "Combo",
                            "Crash",
                            "CustomerAngry",
                            "CustomerNotWantFood",
                            "CustomerFinishEating",
                            "FoodPlate",
                            "FreezingField",
                            "GranpaWalk",
                            "LuckyDay",
                            "PatientCustomer",
                            "PlayerSkate",
                            "PunkLaughing",
                            "ShinyBlueprint",
                            "SlipUp",
                            "StandSpawnFood",
                            "ThrowFood",
                            "ThrowObject"};
    // The name is added to the messages because a failure inside the loop would not show which
    // sound it was.
    for (const char* sound : sounds) {
        auto clip = AudioClip::Load(platform::AssetSource::Default(), sound);
        ASSERT_TRUE(clip) << sound;
        EXPECT_EQ(clip->Format(), AudioFormat::Wav);
        EXPECT_EQ(clip->Frequency(), 44100) << sound;
        EXPECT_GT(clip->Length(), 0.05) << sound;
    }
    EXPECT_NEAR(AudioClip::Load(platform::AssetSource::Default(), "ClickButton")->Length(), 0.09, 0.01);
}

TEST_F(AudioClipTest, OggLengthComesFromTheLastPage) {
    std::string error;
    // 44100 frames at 22050 per second give 2.0 s; taking the middle page's 22050 would give 1.0
    // s.
    auto clip = AudioClip::FromBytes(VorbisFile(2, 22050, 44100), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Format(), AudioFormat::Ogg);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0);
}

TEST_F(AudioClipTest, BadFilesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> notVorbis = VorbisFile(1, 44100, 10);
    // The first page's header takes 28 bytes and the packet type byte comes next, so index 29 is
    // the 'v'.
    notVorbis[28 + 1] = 'x';  // the identification header no longer says "vorbis"
    // Ends right after the "fmt " tag, so the file has a valid RIFF/WAVE start but no format data.
    std::vector<std::uint8_t> brokenWav = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The cases go from bytes with no known signature, including no bytes at all, to files with
    // the right signature that break off or hold the wrong stream. Each reason is searched for
    // within the error, so the message may say more.
    const Case cases[] = {
        {{'I', 'D', '3', 4, 0, 0}, "neither a WAV nor an OGG file"},
        {{}, "neither a WAV nor an OGG file"},
        {brokenWav, "not a readable WAV file"},
        {notVorbis, "an Ogg file without a Vorbis stream"},
        {{'O', 'g', 'g', 'S', 0, 0}, "not a readable Ogg Vorbis file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromBytes(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The silent backend only times sounds: a clip it prepared keeps its length, not its file.
TEST_F(AudioClipTest, ASilentBackendKeepsTheLengthAndLetsTheFileGo) {
    const auto clip = AudioClip::Load(platform::AssetSource::Default(), "CustomerAngry");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->HoldsEncodedBytes());
    EXPECT_GT(clip->Length(), 0.0);
    // The bytes can still be had although the clip does not hold them.
    EXPECT_FALSE(clip->EncodedBytes().empty());
}

TEST_F(AudioClipTest, MissingAddressLoadsNothing) {
    EXPECT_FALSE(AudioClip::Load(platform::AssetSource::Default(), "NoSuchSound"));
}

// The device path, on SDL's silent dummy driver that tests run with.
class SdlMixerTest : public AudioClipTest {
protected:
    // The base constructor has already run and the test body has not, so the variable is set
    // before any test here opens a device. It applies to the whole process.
    SdlMixerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlMixerTest, WithoutARealDeviceTheNullBackendIsChosenAndLoggedOnce) {
    std::string why;
    // By default Open turns the dummy driver down and names it in the reason; the tests below pass
    // true to accept it.
    EXPECT_FALSE(platform::audio::SdlMixerAudioBackend::Open(&why));
    EXPECT_NE(why.find("dummy"), std::string::npos);

    // With nothing installed, Current has to choose a backend itself. The second call must reuse
    // that choice, which is why the log line is counted once.
    AudioBackend::Install(nullptr);
    testsupport::LogCapture logs;
    EXPECT_EQ(AudioBackend::Current().Name(), "null");
    EXPECT_EQ(AudioBackend::Current().Name(), "null");
    EXPECT_EQ(logs.Count("[AUDIO] No audio device"), 1);
    AudioBackend::Install(std::make_unique<platform::audio::NullAudioBackend>());
}

TEST_F(SdlMixerTest, VoicesPlayPauseAndStopOnMixerChannels) {
    std::string why;
    auto device = platform::audio::SdlMixerAudioBackend::Open(&why, true);
    ASSERT_TRUE(device) << why;
    // Ownership moves into Install on the next line, so a plain pointer is kept for calling the
    // mixer directly.
    auto* mixer = device.get();
    AudioBackend::Install(std::move(device));
    auto theme = AudioClip::Load(platform::AssetSource::Default(), "MainBGM");
    ASSERT_TRUE(theme);
    ASSERT_TRUE(theme->GetDecoded());  // decoded once, at load

    const auto voice = mixer->Start({theme.get(), nullptr, 0.5f, true, false});
    // The test takes id 0 as a sound that did not start.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer->IsAlive(voice));
    mixer->Pause(voice);
    EXPECT_TRUE(mixer->IsAlive(voice));
    mixer->Resume(voice);
    // Reaches a voice that is already playing; the call only has to go through, as no volume is
    // read back.
    mixer->SetVolume(voice, 0.2f);
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsAlive(voice));

    std::vector<platform::audio::VoiceId> many;
    for (int i = 0; i < 20; ++i) many.push_back(mixer->Start({theme.get(), nullptr, 0.1f, true, true}));
    EXPECT_GE(mixer->ChannelCount(), 20);  // channels are added when all are busy
    // Adding channels must not cut off the voices started earlier.
    for (auto id : many) EXPECT_TRUE(mixer->IsAlive(id));
}

// The decoded sound holds as much as the file again: a clip of the game's
// assets lets the file go once decoded and reads it again, the same, when asked.
TEST_F(SdlMixerTest, ADecodedClipLetsItsFileGoAndReadsItAgain) {
    std::string why;
    auto device = platform::audio::SdlMixerAudioBackend::Open(&why, true);
    ASSERT_TRUE(device) << why;
    // Must come before Load, or the clip would be prepared for the silent backend and have no
    // decoded sound.
    AudioBackend::Install(std::move(device));
    const auto& assets = platform::AssetSource::Default();
    auto clip = AudioClip::Load(assets, "CustomerAngry");
    ASSERT_TRUE(clip && clip->GetDecoded());
    EXPECT_FALSE(clip->HoldsEncodedBytes());
    EXPECT_EQ(clip->EncodedBytes(), assets.ReadBytes(*assets.Resolve("CustomerAngry")));

    auto made = AudioClip::FromBytes(*assets.ReadBytes(*assets.Resolve("CustomerAngry")), &why);
    ASSERT_TRUE(made);
    // A clip made from bytes is handed to the backend here by the test, whereas Load did this by
    // itself above.
    AudioBackend::Current().Prepare(*made);
    EXPECT_TRUE(made->GetDecoded());
    EXPECT_TRUE(made->HoldsEncodedBytes());  // nothing to read it from again
    AudioBackend::Install(std::make_unique<platform::audio::NullAudioBackend>());
}

}  // namespace
