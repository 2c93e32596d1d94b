#pragma once
// Where sounds go: the SDL_mixer device, or the null backend that records what
// was played. One backend serves the process. It is chosen on first use: the
// device when one can be opened, else the null backend (logged once). Headless
// runs and tests install the null backend themselves.
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::audio {

class AudioClip;
class AudioSource;

// One playing sound. Ids are unique for the whole process, so an id kept from
// a replaced backend is simply not alive in the new one.
using VoiceId = std::uint64_t;

struct VoiceStart {
    const AudioClip* clip = nullptr;
    const AudioSource* source = nullptr;
    float volume = 1;  // 0 … 1
    bool loop = false;
    bool oneShot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    static AudioBackend& Current();
    // Replaces the backend; null lets the next use choose again.
    static void Install(std::unique_ptr<AudioBackend> backend);
    // The frame loop says whether it runs headless: then the default backend
    // records sounds instead of opening the audio device.
    static void SetHeadless(bool headless);

    virtual std::string_view Name() const = 0;
    // Decodes the clip into the backend's form once; later calls do nothing.
    virtual void Prepare(const AudioClip& clip) = 0;
    // 0 when nothing could be started.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Started and neither stopped nor finished; a paused voice is alive.
    virtual bool IsAlive(VoiceId voice) const = 0;

protected:
    static VoiceId NextVoiceId();
};

}  // namespace platform::audio
