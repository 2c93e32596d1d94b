#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform::audio {

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
    if (!start.clip) return 0;
    ForgetFinished();
    AudioStart record;
    record.clip = start.clip->Address();
    record.source = start.source;
    if (start.source) record.sourceName = start.source->GetGameObject().Name();
    record.volume = start.volume;
    record.loop = start.loop;
    record.oneShot = start.oneShot;
    record.frame = Time::FrameCount();
    starts_.push_back(record);

    const VoiceId id = NextVoiceId();
    Voice voice;
    voice.view = {id, record.clip, start.source, start.volume, false};
    voice.loop = start.loop;
    voice.length = start.clip->Length();
    voice.resumedAt = Time::RealtimeSinceStartup();
    voices_.emplace(id, voice);
    return id;
}

void NullAudioBackend::SetVolume(VoiceId id, float volume) {
    if (auto it = voices_.find(id); it != voices_.end() && Alive(it->second)) it->second.view.volume = volume;
}

void NullAudioBackend::Pause(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !Alive(it->second) || it->second.view.paused) return;
    it->second.playedBeforePause = Played(it->second);
    it->second.view.paused = true;
}

void NullAudioBackend::Resume(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !it->second.view.paused) return;
    it->second.view.paused = false;
    it->second.resumedAt = Time::RealtimeSinceStartup();
}

void NullAudioBackend::Stop(VoiceId id) { voices_.erase(id); }

bool NullAudioBackend::IsAlive(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && Alive(it->second);
}

std::vector<NullVoice> NullAudioBackend::Voices() const {
    std::vector<NullVoice> alive;
    for (const auto& [id, voice] : voices_) {
        if (Alive(voice)) alive.push_back(voice.view);
    }
    return alive;
}

double NullAudioBackend::Played(const Voice& voice) const {
    if (voice.view.paused) return voice.playedBeforePause;
    return voice.playedBeforePause + (Time::RealtimeSinceStartup() - voice.resumedAt);
}

bool NullAudioBackend::Alive(const Voice& voice) const { return voice.loop || Played(voice) < voice.length; }

void NullAudioBackend::ForgetFinished() {
    std::erase_if(voices_, [this](const auto& entry) { return !Alive(entry.second); });
}

}  // namespace platform::audio
