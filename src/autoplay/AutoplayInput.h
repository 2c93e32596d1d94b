#pragma once
// The autoplay bot's hands on the device: it swipes across the touch screen
// as a player's finger would (down, then up a good way off in the swipe's
// direction), or on a TV presses the remote's arrow keys, and presses OK for
// the power-up. Everything goes through the input queue, so the game reads it
// exactly as it reads a player. One gesture is under way at a time.
#include "data/Enum.h"

namespace Tamri {

class AutoplayInput {
public:
    explicit AutoplayInput(bool remote) : remote(remote) {}

    // Frames from sending a swipe until the game has raised it: a finger
    // lands in the first and lifts in the second; a key is read at once.
    int LatencyFrames() const { return remote ? 1 : 2; }
    bool Ready() const { return framesLeft == 0; }
    // Once per frame, after the frame's input has been read.
    void NextFrame();

    void Swipe(Enum::SelectDirection direction);
    void PressOk();

private:
    bool remote;
    int framesLeft = 0;
};

}  // namespace Tamri
