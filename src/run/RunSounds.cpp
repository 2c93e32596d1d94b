/*
 * Plays a sound through the installed SoundPlayer, or through a fallback component when there is
 * none. Current finds or creates that component for the current world and preloads the run's
 * clips; Play then looks the clip up and sends it to the one audio source.
 */
#include "run/RunSounds.h"

#include "data/SoundPlayer.h"
#include "platform/assets/AssetSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Tamri {
namespace {

// What the run and its tutorial play.
constexpr Enum::Sound kRunSounds[] = {
    Enum::Sound::BalloonFoodSpawn,
    Enum::Sound::ChildLaughing,
    Enum::Sound::ClickButton,
    Enum::Sound::Combo,
    Enum::Sound::Crash,
    Enum::Sound::CustomerAngry,
    Enum::Sound::CustomerFinishEating,
    Enum::Sound::CustomerNotWantFood,
    Enum::Sound::FoodPlate,
    Enum::Sound::FreezingField,
    Enum::Sound::GranpaWalk,
    Enum::Sound::LuckyDay,
    Enum::Sound::PatientCustomer,
    Enum::Sound::PlayerSkate,
    Enum::Sound::PunkLaughing,
    Enum::Sound::ShinyBlueprint,
    Enum::Sound::SlipUp,
    Enum::Sound::StandSpawnFood,
    Enum::Sound::ThrowFood,
};

}  // namespace

void RunSounds::PlayOneShot(Enum::Sound sound) {
    if (SoundPlayer* player = SoundPlayer::Current()) return player->PlayOneShot(sound);
    Current().Play(sound);
}

// The fallback has no separate channel, so here the sound overlaps as a one-shot just as in
// PlayOneShot.
void RunSounds::PlayClip(Enum::Sound sound) {
    if (SoundPlayer* player = SoundPlayer::Current()) return player->PlayClip(sound);
    Current().Play(sound);
}

RunSounds& RunSounds::Current() {
    // Tests and scene changes replace worlds; a source of a world that is gone reads as empty.
    static platform::Ref<RunSounds> current;
    // The world is compared as well, so an instance still alive in another world is passed over
    // and a new one is created in the current world.
    if (RunSounds* sounds = current.Get(); sounds && &sounds->GetWorld() == &platform::World::Current()) {
        return *sounds;
    }
    platform::GameObject* object = platform::GameObject::Create("Run Sounds");
    auto* sounds = object->AddComponent<RunSounds>();
    sounds->source_ = object->AddComponent<platform::audio::AudioSource>();
    current = sounds;
    for (Enum::Sound sound : kRunSounds) sounds->Load(sound);
    return *sounds;
}

void RunSounds::Play(Enum::Sound sound) {
    auto clip = clips_.find(sound);
    if (clip == clips_.end()) {
        // Load leaves an entry for the sound even when the clip is null, so the second find
        // succeeds and a failed clip is not loaded again on the next play.
        Load(sound);
        clip = clips_.find(sound);
    }
    // A clip that failed to load plays nothing; AudioSource says so once per try.
    if (clip->second) source_->PlayOneShot(clip->second);
}

void RunSounds::Load(Enum::Sound sound) {
    clips_.emplace(sound, platform::audio::AudioClip::Load(platform::AssetSource::Default(), EnumName(sound)));
}

}  // namespace Tamri
