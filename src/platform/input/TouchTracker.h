#pragma once
// Turns finger reports into the per-frame touches of the game. A finger that
// comes down shows Began for one whole frame at the point it came down; what
// it did later in that same frame (moving, lifting) shows from the next
// frame, so a quick tap is seen as Began and then Ended, never lost. Ended and
// Cancelled touches are reported for one frame and then dropped.
#include "platform/input/Touch.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class TouchTracker {
public:
    void BeginFrame();
    void Down(std::int64_t finger, glm::vec2 position);
    void Move(std::int64_t finger, glm::vec2 position);
    void Up(std::int64_t finger, glm::vec2 position);
    void Cancel(std::int64_t finger);
    void CancelAll();
    void Clear() { tracked_.clear(), touches_.clear(); }

    const std::vector<Touch>& Touches() const { return touches_; }

private:
    struct Tracked {
        std::int64_t finger;
        Touch touch;
        glm::vec2 frameStart;
        bool beganThisFrame = true;
        std::optional<glm::vec2> laterPosition;
        std::optional<TouchPhase> laterEnd;
    };

    Tracked* Find(std::int64_t finger);
    int FreeFingerId() const;
    void End(std::int64_t finger, std::optional<glm::vec2> position, TouchPhase phase);
    void Publish();

    std::vector<Tracked> tracked_;
    std::vector<Touch> touches_;
};

}  // namespace platform
