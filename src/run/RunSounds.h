#pragma once
// The run's sounds. In the game they go to the installed SoundPlayer (the
// audio manager's routed channels at the player's volumes); a run built
// alone, without the frame around it, plays every Sound as a one-shot of the
// clip named after it from one audio source of the current world. The clips
// of the run's own sounds are loaded together when the first one plays, as
// the audio manager holds them from the start, so that no crash or power-up
// in the middle of a shift reads a file; any other is loaded on first use.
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
    // The power-ups' sounds: restarted on their own channel.
    static void PlayClip(Enum::Sound sound);

private:
    static RunSounds& Current();
    void Play(Enum::Sound sound);
    void Load(Enum::Sound sound);

    platform::audio::AudioSource* source_ = nullptr;
    std::map<Enum::Sound, std::shared_ptr<platform::audio::AudioClip>> clips_;
};

}  // namespace Tamri
