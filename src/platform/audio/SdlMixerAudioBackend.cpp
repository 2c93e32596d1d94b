/*
 * Plays voices on SDL_mixer channels and maps voice ids to channels through channelVoice_, where
 * the index is the channel and 0 means no voice. Open starts the audio subsystem and the device,
 * and the destructor shuts both down. Start makes sure the clip is decoded for this device, takes
 * an idle channel and notes the new id there. The other voice calls find the channel again through
 * ChannelOf and do nothing once the sound has ended.
 */
#include "platform/audio/SdlMixerAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform::audio {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kChannelStep = 16;
// Channels grow from 16 in steps of 16 up to this limit; beyond it Start refuses the sound.
constexpr int kMaxChannels = 256;

// A clip decoded for one device format; a device opened later with another
// format decodes it again.
class MixChunk : public AudioClip::Decoded {
public:
    // Takes ownership of the chunk. The other values record the device format it was decoded for,
    // which Prepare compares.
    MixChunk(Mix_Chunk* chunk, int frequency, unsigned format, int channels)
        : chunk(chunk), frequency(frequency), format(format), channels(channels) {}
    ~MixChunk() override { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk;
    int frequency;
    unsigned format;
    int channels;
};

// Maps 0 … 1 to the mixer's 0 … 128, rounded to the nearest step: 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Each failure after the subsystem has started quits it again, so a failed Open leaves no
// initialisation behind.
std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string* why, bool allowSilentDriver) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string_view name = driver ? driver : "";
    // These drivers open without trouble but nothing is heard: dummy discards the sound and disk
    // writes it to a file.
    if (!allowSilentDriver && (name == "dummy" || name == "disk")) {
        *why = "the audio driver is '" + std::string(name) + "'";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Not fatal, as WAV clips still play without the Ogg decoder.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning(std::string("[AUDIO] OGG clips cannot be decoded: ") + Mix_GetError());
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Asks for the format the device really runs at, which need not be the one requested; decoded
    // clips are matched against it.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(frequency, format, channels));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int frequency, unsigned format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {
    // Sized by the count the mixer reports, so each slot has a channel behind it.
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Channels are halted before the device closes; the last call pairs with the SDL_InitSubSystem
    // in Open.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::Prepare(const AudioClip& clip) {
    // The cast gives null when nothing is decoded yet or the form belongs to another kind of
    // backend; both lead to decoding.
    if (auto* decoded = dynamic_cast<MixChunk*>(clip.GetDecoded());
        decoded && decoded->frequency == frequency_ && decoded->format == format_ && decoded->channels == channels_) {
        return;
    }
    const auto& bytes = clip.EncodedBytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        Log::Error("[AUDIO] Clip '" + clip.Address() + "' could not be decoded: " + Mix_GetError());
        // Clears any form made for another device format, so Start finds no chunk and returns 0.
        // The next Start tries to decode again.
        clip.SetDecoded(nullptr);
        return;
    }
    clip.SetDecoded(std::make_unique<MixChunk>(chunk, frequency_, format_, channels_));
}

VoiceId SdlMixerAudioBackend::Start(const VoiceStart& start) {
    if (!start.clip) return 0;
    // Needed for a clip made by FromBytes or loaded under an earlier backend; otherwise it returns
    // at once.
    Prepare(*start.clip);
    auto* decoded = dynamic_cast<MixChunk*>(start.clip->GetDecoded());
    if (!decoded) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("[AUDIO] All " + std::to_string(kMaxChannels) + " channels are busy; '" + start.clip->Address() +
                     "' is not played.");
        return 0;
    }
    // A channel keeps the volume of its last sound, so the new one is set before playing.
    Mix_Volume(channel, MixerVolume(start.volume));
    // The argument counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, decoded->chunk, start.loop ? -1 : 0) < 0) {
        Log::Error("[AUDIO] '" + start.clip->Address() + "' could not be played: " + Mix_GetError());
        return 0;
    }
    const VoiceId id = NextVoiceId();
    // Overwrites the id of the sound that ended here, so that old id no longer leads to this
    // channel.
    channelVoice_[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerAudioBackend::Pause(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioBackend::Resume(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<size_t>(channel)] = 0;
    }
}

bool SdlMixerAudioBackend::IsAlive(VoiceId voice) const { return ChannelOf(voice) >= 0; }

int SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
    // Idle slots hold 0, so a search for 0 would match one of them.
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    const int channel = static_cast<int>(it - channelVoice_.begin());
    // A paused channel still counts as playing in SDL_mixer.
    return Mix_Playing(channel) ? channel : -1;
}

// Takes the first idle channel, else adds a step: with 16 busy it asks for 32 and returns channel
// 16. Gives -1 at the limit or when the mixer adds none.
int SdlMixerAudioBackend::FreeChannel() {
    for (size_t i = 0; i < channelVoice_.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    if (channelVoice_.size() >= kMaxChannels) return -1;
    const size_t first = channelVoice_.size();
    const int count = Mix_AllocateChannels(static_cast<int>(first) + kChannelStep);
    channelVoice_.resize(static_cast<size_t>(count), 0);
    return count > static_cast<int>(first) ? static_cast<int>(first) : -1;
}

}  // namespace platform::audio
