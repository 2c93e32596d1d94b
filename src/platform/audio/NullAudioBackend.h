#pragma once
// The backend without a device: every start is recorded for tests and
// headless runs, and each voice keeps time on the real-time clock (the headless
// clock when headless), so a sound ends after its clip's length as it would.
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::audio {

struct AudioStart {
    std::string clip;  // the clip's address
    const AudioSource* source = nullptr;
    std::string sourceName;  // its object's name
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
    std::int64_t frame = 0;
};

struct NullVoice {
    VoiceId id = 0;
    std::string clip;
    const AudioSource* source = nullptr;
    float volume = 1;
    bool paused = false;
};

class NullAudioBackend : public AudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    void Prepare(const AudioClip&) override {}
    VoiceId Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsAlive(VoiceId voice) const override;

    const std::vector<AudioStart>& Starts() const { return starts_; }
    void ClearStarts() { starts_.clear(); }
    // The voices still alive, oldest first.
    std::vector<NullVoice> Voices() const;

private:
    struct Voice {
        NullVoice view;
        bool loop = false;
        double length = 0;
        double playedBeforePause = 0;
        double resumedAt = 0;
    };

    double Played(const Voice& voice) const;
    bool Alive(const Voice& voice) const;
    void ForgetFinished();

    std::vector<AudioStart> starts_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace platform::audio
