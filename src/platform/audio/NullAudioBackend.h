#pragma once
// The backend without a device: every start is recorded for tests (a headless
// game switches the record off: it would only grow), and each voice keeps time
// on the real-time clock (the headless clock when headless), so a sound ends
// after its clip's length as it would. Voices live in a vector in the order
// they started, whose room is kept: a warm game starts sounds without allocating.
#include "platform/audio/AudioBackend.h"

#include <cstdint>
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
    // Sounds are only timed, by the length read at load.
    void Prepare(const AudioClip& clip) override;
    VoiceId Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsAlive(VoiceId voice) const override;

    const std::vector<AudioStart>& Starts() const { return starts_; }
    void ClearStarts() { starts_.clear(); }
    // Whether starts are recorded (Starts, and the clip names of Voices); on unless switched off.
    static void SetRecording(bool on);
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

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    std::vector<AudioStart> starts_;
    std::vector<Voice> voices_;  // by id, which grows with every start
};

}  // namespace platform::audio
