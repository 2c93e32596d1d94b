/*
 * Plays the game's sounds through one audio source per channel. Awake creates the sources and
 * LoadAssetAsync fills the clip map; a sound then takes its channel from the routing table and its
 * clip from the map, while one-shots skip the routing. Awake must run before a channel is looked
 * up, because at() throws on a missing key.
 */
#include "app/AudioManager.h"

#include "data/DataStatic.h"
#include "data/GameInitData.h"
#include "platform/assets/AssetManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "player/DataSelf.h"

namespace Tamri {

void AudioManager::Awake() {
    platform::GameObject* controller = platform::GameObject::Create("Audio Controller", &GetGameObject());
    for (const auto& [channel, name] : EnumValues<Enum::AudioSource>()) {
        auto* source = controller->AddComponent<platform::audio::AudioSource>();
        source->SetVolume(1.0f);
        channels_[channel] = source;
    }
    SoundPlayer::SetCurrent(this);
}

void AudioManager::OnDestroy() {
    // Another manager may have become current since; its registration must stay.
    if (SoundPlayer::Current() == this) SoundPlayer::SetCurrent(nullptr);
}

platform::Routine AudioManager::LoadAssetAsync(platform::AssetManager& assets) {
    for (const auto& [sound, name] : EnumValues<Enum::Sound>()) {
        // Clips load one after another, and GetClip gives null for a sound whose turn has not
        // come.
        clips_[sound] = co_await assets.LoadAssetAsync<platform::audio::AudioClip>(std::string(name));
    }
}

std::shared_ptr<platform::audio::AudioClip> AudioManager::GetClip(Enum::Sound sound) const {
    auto clip = clips_.find(sound);
    return clip == clips_.end() ? nullptr : clip->second;
}

platform::audio::AudioSource& AudioManager::Channel(Enum::AudioSource channel) const { return *channels_.at(channel); }

const GameInitData& AudioManager::RoutingTable() const {
    // A table set in Routing takes precedence over the shared game data.
    return Routing ? *Routing : DataStatic::Instance()->InitData;
}

platform::audio::AudioSource& AudioManager::GetAudioSource(Enum::Sound sound) {
    platform::audio::AudioSource& channel = Channel(RoutingTable().GetAudioType(sound));
    // Sounds routed to the same channel share its source, so the new clip replaces the one set
    // before.
    channel.SetClip(GetClip(sound));
    return channel;
}

void AudioManager::PlayClip(Enum::Sound sound) { GetAudioSource(sound).Play(); }

// One-shots do not ask the routing table: they always overlap on their own channel.
void AudioManager::PlayOneShot(Enum::Sound sound) {
    if (auto clip = GetClip(sound)) Channel(Enum::AudioSource::OneShot).PlayOneShot(clip);
}

void AudioManager::SetVolume(Enum::AudioSource channel, float volume) { Channel(channel).SetVolume(volume); }

void AudioManager::SyncVolume() {
    const auto& device = DataSelf::Instance()->Device;
    if (!device) return;
    SetVolume(Enum::AudioSource::BGM, device->BGM);
    SetVolume(Enum::AudioSource::SFX, device->SFX);
    // One-shots have no level of their own and follow the effects setting.
    SetVolume(Enum::AudioSource::OneShot, device->SFX);
}

void AudioManager::Mute() {
    // Only the volumes change, nothing is paused; SyncVolume brings the levels back from the
    // device data.
    for (auto& [channel, source] : channels_) source->SetVolume(0.0f);
}

void AudioManager::PlayTheme() {
    platform::audio::AudioSource& theme = GetAudioSource(Enum::Sound::MainBGM);
    theme.SetLoop(true);
    theme.Play();
}

// Whichever channel holds the theme; before the catalogue is read (the
// splash's change of scene) there is no routing to ask and no theme playing.
void AudioManager::PauseTheme() {
    const auto theme = GetClip(Enum::Sound::MainBGM);
    // Without this check a channel that holds no clip could match the null theme and be paused.
    if (!theme) return;
    for (auto& [channel, source] : channels_) {
        if (source->Clip() == theme) source->Pause();
    }
}

}  // namespace Tamri
