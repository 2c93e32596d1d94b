#pragma once
// A component that plays sounds: one clip at a time through Play, with loop,
// pause and stop, and any number of overlapping one-shots beside it. The
// volume (0 … 1) applies to what is playing at once, one-shots included.
// Pause, UnPause and Stop act on the one-shots too; IsPlaying tells about the
// clip started by Play. Disabling the component stops everything it plays.
#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace platform::audio {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Takes effect at the next Play; what plays now goes on.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    bool Loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start, replacing what Play started before. Nothing without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    // Plays the clip once at Volume() × volumeScale, overlapping everything else.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    bool CanPlay(const char* operation) const;
    void ForgetFinishedOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace platform::audio
