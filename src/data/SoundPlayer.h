#pragma once
// Where the game's sounds go. The audio manager of the frame installs itself
// here when it is made, so that the run and the widgets below the frame play
// through its routed channels and the player's volumes without knowing it.
// With none installed (a run built alone, a widget in a test) the caller
// plays the sound its own way or not at all.
#include "data/Enum.h"

namespace Tamri {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Once, beside everything else, on the one-shot channel.
    virtual void PlayOneShot(Enum::Sound sound) = 0;
    // From its start on the channel the start-up data routes it to,
    // replacing what that channel played.
    virtual void PlayClip(Enum::Sound sound) = 0;

    static SoundPlayer* Current() { return current_; }
    static void SetCurrent(SoundPlayer* player) { current_ = player; }

private:
    static inline SoundPlayer* current_ = nullptr;
};

}  // namespace Tamri
