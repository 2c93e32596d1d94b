/*
 * Holds the process's one audio backend and opens it on the first call to Current: a recording one
 * when headless or without a device, SDL_mixer's otherwise. SetHeadless therefore counts only if
 * called before that opening.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/core/Log.h"

#include <string>

namespace platform::audio {
namespace {

std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

bool headless = false;

std::unique_ptr<AudioBackend> OpenDefault() {
    if (headless) {
        Log::Info("[AUDIO] Headless: sounds are recorded, not played.");
        return std::make_unique<NullAudioBackend>();
    }
    std::string why;
    if (auto device = SdlMixerAudioBackend::Open(&why)) return device;
    Log::Warning("[AUDIO] No audio device (" + why + "); sounds are recorded but not heard.");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioBackend& AudioBackend::Current() {
    auto& backend = Slot();
    if (!backend) backend = OpenDefault();
    return *backend;
}

// Destroys the previous backend, ending references obtained from Current; after installing null,
// the next Current opens the default again.
void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

void AudioBackend::SetHeadless(bool on) { headless = on; }

VoiceId AudioBackend::NextVoiceId() {
    // Counted across backends, so ids stay distinct after a swap; the first is 1.
    static VoiceId last = 0;
    return ++last;
}

}  // namespace platform::audio
