/*
 * Simulates playback by keeping a time account for each voice instead of making sound. No update
 * step is needed: whether a voice is alive is worked out from the clock whenever it is asked for.
 * Start drops finished voices and appends the new one, which keeps the vector sorted by id for the
 * binary search in Find.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform::audio {

namespace {

// Shared by all instances, as SetRecording is static.
bool recording = true;

}  // namespace

void NullAudioBackend::SetRecording(bool on) { recording = on; }

void NullAudioBackend::Prepare(const AudioClip& clip) { clip.LetEncodedBytesGo(); }

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
    if (!start.clip) return 0;
    // Ended voices are removed only here, or by Stop; until then the other methods must check
    // Alive.
    ForgetFinished();
    const VoiceId id = NextVoiceId();
    Voice voice;
    if (recording) {
        AudioStart record;
        record.clip = start.clip->Address();
        record.source = start.source;
        if (start.source) record.sourceName = start.source->GetGameObject().Name();
        record.volume = start.volume;
        record.loop = start.loop;
        record.oneShot = start.oneShot;
        record.frame = Time::FrameCount();
        starts_.push_back(record);
        // The name is copied only while recording, which spares a string copy otherwise.
        voice.view.clip = record.clip;
    }
    voice.view.id = id;
    voice.view.source = start.source;
    voice.view.volume = start.volume;
    voice.loop = start.loop;
    voice.length = start.clip->Length();
    voice.resumedAt = Time::RealtimeSinceStartup();
    voices_.push_back(std::move(voice));
    return id;
}

// With ids 3, 5 and 9, a search for 6 lands on 9 and gives null. The pointer holds only until
// voices_ changes.
NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                               [](const Voice& voice, VoiceId wanted) { return voice.view.id < wanted; });
    return it != voices_.end() && it->view.id == id ? &*it : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    return const_cast<NullAudioBackend*>(this)->Find(id);
}

void NullAudioBackend::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id); voice && Alive(*voice)) voice->view.volume = volume;
}

void NullAudioBackend::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !Alive(*voice) || voice->view.paused) return;
    // Must be taken before the paused flag is set, because Played returns the stored value for a
    // paused voice. Started at 10 and paused at 12, it stores 2; resumed at 20, it has played 3 by
    // 21.
    voice->playedBeforePause = Played(*voice);
    voice->view.paused = true;
}

void NullAudioBackend::Resume(VoiceId id) {
    Voice* voice = Find(id);
    // Resuming a voice that is not paused would move resumedAt and lose the time played since.
    if (!voice || !voice->view.paused) return;
    voice->view.paused = false;
    voice->resumedAt = Time::RealtimeSinceStartup();
}

void NullAudioBackend::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) voices_.erase(voices_.begin() + (voice - voices_.data()));
}

bool NullAudioBackend::IsAlive(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && Alive(*voice);
}

std::vector<NullVoice> NullAudioBackend::Voices() const {
    std::vector<NullVoice> alive;
    for (const Voice& voice : voices_) {
        if (Alive(voice)) alive.push_back(voice.view);
    }
    return alive;
}

double NullAudioBackend::Played(const Voice& voice) const {
    if (voice.view.paused) return voice.playedBeforePause;
    return voice.playedBeforePause + (Time::RealtimeSinceStartup() - voice.resumedAt);
}

// A loop ends only by Stop. A clip of length 0 is over at once, since 0 < 0 is false.
bool NullAudioBackend::Alive(const Voice& voice) const { return voice.loop || Played(voice) < voice.length; }

void NullAudioBackend::ForgetFinished() {
    std::erase_if(voices_, [this](const Voice& voice) { return !Alive(voice); });
}

}  // namespace platform::audio
