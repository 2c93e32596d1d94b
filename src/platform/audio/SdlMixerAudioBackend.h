#pragma once
// The sound device through SDL_mixer: every voice is a mixer channel with its
// own volume, so one-shots overlap; channels are added when all are busy.
#include "platform/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

class SdlMixerAudioBackend : public AudioBackend {
public:
    // Null, with the reason in *why, when no device can be opened. SDL's dummy
    // and disk drivers count as no device unless allowSilentDriver is set.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string* why, bool allowSilentDriver = false);
    ~SdlMixerAudioBackend() override;

    std::string_view Name() const override { return "SDL_mixer"; }
    void Prepare(const AudioClip& clip) override;
    VoiceId Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsAlive(VoiceId voice) const override;

    int ChannelCount() const { return static_cast<int>(channelVoice_.size()); }

private:
    SdlMixerAudioBackend(int frequency, unsigned format, int channels);

    int ChannelOf(VoiceId voice) const;
    int FreeChannel();

    int frequency_;
    unsigned format_;
    int channels_;
    std::vector<VoiceId> channelVoice_;  // which voice each mixer channel plays
};

}  // namespace platform::audio
