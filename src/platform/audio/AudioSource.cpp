/*
 * Turns the calls on a component into voices of the current backend. The voice from Play is held
 * apart from the one-shots, so a new Play replaces only the former, while volume, pause and stop
 * reach both. Only ids are kept, and a sound may end by itself, so the backend is asked whether an
 * id is still alive.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform::audio {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.SetVolume(voice_, volume_);
    // The scale is kept with each one-shot so its volume can be worked out afresh: volume 0.5 with
    // scale 1.5 gives 0.75, and volume 1 is capped at 1.
    for (const OneShot& shot : oneShots_) backend.SetVolume(shot.voice, std::min(1.0f, volume_ * shot.volumeScale));
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    paused_ = false;
    // Without a clip the former voice has still been stopped.
    if (!clip_) return;
    voice_ = backend.Start({clip_.get(), this, volume_, loop_, false});
}

void AudioSource::Pause() {
    if (paused_) return;
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Pause(voice_);
    for (const OneShot& shot : oneShots_) backend.Pause(shot.voice);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Resume(voice_);
    for (const OneShot& shot : oneShots_) backend.Resume(shot.voice);
    paused_ = false;
}

void AudioSource::Stop() {
    // Cleared before the early return, since Pause sets the flag even when nothing plays.
    paused_ = false;
    if (!voice_ && oneShots_.empty()) return;
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Stop(voice_);
    for (const OneShot& shot : oneShots_) backend.Stop(shot.voice);
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return voice_ && !paused_ && AudioBackend::Current().IsAlive(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Warning("[AUDIO] PlayOneShot on '" + GetGameObject().Name() + "' was given no clip.");
        return;
    }
    // Dropping ended one-shots at each new one keeps the list from growing with every sound ever
    // played.
    ForgetFinishedOneShots();
    const float scale = std::max(0.0f, volumeScale);
    const VoiceId voice =
        AudioBackend::Current().Start({clip.get(), this, std::min(1.0f, volume_ * scale), false, true});
    // Id 0 means that nothing started, so there is nothing to follow.
    if (voice) oneShots_.push_back({voice, scale});
}

// Also reached on destruction, since RunDestroy calls RunDisable first.
void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(const char* operation) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("[AUDIO] ") + operation + " on the disabled audio source of '" + GetGameObject().Name() +
                 "' is ignored.");
    return false;
}

void AudioSource::ForgetFinishedOneShots() {
    const AudioBackend& backend = AudioBackend::Current();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.IsAlive(shot.voice); });
}

}  // namespace platform::audio
