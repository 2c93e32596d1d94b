#pragma once
// The guide's own camera: it rides on the main camera, sees only what is
// highlighted for the current step (the layer "TutorialHighlight3D") and
// draws after the interface, so a highlighted table, stand or guest shows
// bright over the dimming of the box and the overlay.
#include "platform/core/Component.h"

namespace platform {
class Camera;
}

namespace Tamri {

class TutorialCamera : public platform::Component {
public:
    // Above the interface pass.
    static constexpr float DEPTH = 20.0f;

    platform::Camera* Main = nullptr;
    platform::Camera* Own = nullptr;

    // Puts the camera on main, drawing only layer.
    static TutorialCamera& Build(platform::Camera& main, int layer);

protected:
    // The main camera's lens may change between views; the guide's follows it.
    void LateUpdate() override;
};

}  // namespace Tamri
