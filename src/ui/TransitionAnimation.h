#pragma once
// A slide of an interface element by Distance in one direction over
// Duration seconds of game time. Every play starts from the origin, the
// element's placement when it is first played (or reset), so a pooled
// element slides the same way each time it is shown.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <glm/glm.hpp>

#include <optional>

namespace platform::ui {
class RectTransform;
}

namespace Tamri {

class TransitionAnimation : public platform::Component {
public:
    enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    Direction Type = Direction::Up;
    float Distance = 0;
    float Duration = 0;
    // The element that slides; its own object's rectangle when not set.
    platform::ui::RectTransform* Rect = nullptr;

    void Play();
    void ResetAnimation();
    bool IsPlaying() const;
    // From 0 when a play starts to 1 when it has arrived.
    float Progress() const;

private:
    platform::ui::RectTransform& Target();
    glm::vec2 Origin();
    platform::Routine Slide(glm::vec2 origin, glm::vec2 target);

    std::optional<glm::vec2> origin_;
    float elapsed_ = 0;
    bool played_ = false;
    platform::RoutineHandle routine_;
};

}  // namespace Tamri
