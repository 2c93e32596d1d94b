#pragma once
// All of the game's sound: three channels on the child "Audio Controller"
// (one-shots that overlap, restartable effects such as the power-ups, and the
// music), one clip per Sound loaded at start-up by the sound's name, and the
// routing of each sound to its channel by the start-up data. The channels
// take the device record's volumes (SyncVolume) and fall silent while an
// advert plays (Mute). Installed as the game's SoundPlayer while it lives.
#include "data/Enum.h"
#include "data/SoundPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <map>
#include <memory>

namespace platform {
class AssetManager;
}
namespace platform::audio {
class AudioClip;
class AudioSource;
}  // namespace platform::audio

namespace Tamri {

class GameInitData;

class AudioManager : public platform::Component, public SoundPlayer {
public:
    // Every clip, in the order of Sound, each load awaited before the next;
    // a missing clip is kept as none and plays nothing.
    platform::Routine LoadAssetAsync(platform::AssetManager& assets);

    std::shared_ptr<platform::audio::AudioClip> GetClip(Enum::Sound sound) const;
    platform::audio::AudioSource& Channel(Enum::AudioSource channel) const;
    // The channel the routing sends sound to, its clip set to the sound's.
    // Throws DesignDataError for a sound the routing does not name.
    platform::audio::AudioSource& GetAudioSource(Enum::Sound sound);
    void PlayClip(Enum::Sound sound) override;
    void PlayOneShot(Enum::Sound sound) override;

    void SetVolume(Enum::AudioSource channel, float volume);
    // Music at DeviceData.BGM, both effect channels at DeviceData.SFX.
    void SyncVolume();
    void Mute();

    // The main theme, looping on its channel; after sign-in.
    void PlayTheme();
    // Held where it is while a scene changes.
    void PauseTheme();

    // The routing table; the catalogue's start-up data unless a test sets one.
    const GameInitData* Routing = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const GameInitData& RoutingTable() const;

    std::map<Enum::AudioSource, platform::audio::AudioSource*> channels_;
    std::map<Enum::Sound, std::shared_ptr<platform::audio::AudioClip>> clips_;
};

}  // namespace Tamri
