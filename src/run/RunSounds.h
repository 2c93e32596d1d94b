#pragma once
// The run's sounds until the game's audio manager takes them over: every
// Sound plays as a one-shot of the clip named after it, from one audio source
// of the current world. Clips load on first use and stay with that source.
#include "data/Enum.h"
#include "platform/core/Component.h"

#include <map>
#include <memory>

namespace platform::audio {
class AudioClip;
class AudioSource;
}  // namespace platform::audio

namespace Tamri {

class RunSounds : public platform::Component {
public:
    static void PlayOneShot(Enum::Sound sound);

private:
    static RunSounds& Current();
    void Play(Enum::Sound sound);

    platform::audio::AudioSource* source_ = nullptr;
    std::map<Enum::Sound, std::shared_ptr<platform::audio::AudioClip>> clips_;
};

}  // namespace Tamri
