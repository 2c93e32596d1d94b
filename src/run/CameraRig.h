#pragma once
// Moves the main camera between the five views of CameraPosition. A move
// eases in and out over MoveSeconds of real time, so that a paused game
// never leaves the screen between two panels; when it ends the rig raises
// OnFinishAnimating with the position reached (the game screen runs its
// stored camera action then). A new move started during one starts from
// where the camera is.
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace Tamri {

struct CameraView {
    glm::vec3 Position{0.0f};
    glm::vec3 LookAt{0.0f, 0.0f, 1.0f};
    float FieldOfView = 40.0f;  // vertical, degrees
};

class CameraRig : public platform::Component {
public:
    static constexpr float kDefaultMoveSeconds = 1.2f;

    explicit CameraRig(std::array<CameraView, 5> views, float moveSeconds = kDefaultMoveSeconds);

    const CameraView& ViewOf(Enum::CameraPosition position) const;
    // The position reached, or being moved to.
    Enum::CameraPosition Position() const { return target_; }
    bool IsMoving() const { return moving_; }
    float MoveSeconds() const { return moveSeconds_; }

    // Puts the camera at the view at once, without an event.
    void Snap(Enum::CameraPosition position);
    // Starts a move; false when the camera already rests at that position (nothing happens then).
    // Asking again for the position being moved to lets that move go on.
    bool MoveTo(Enum::CameraPosition position);

    platform::Event<Enum::CameraPosition> OnFinishAnimating;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        float fieldOfView;
    };

    static Pose PoseOf(const CameraView& view);
    Pose Current() const;
    void Apply(const Pose& pose);

    std::array<CameraView, 5> views_;
    float moveSeconds_;
    Enum::CameraPosition target_ = Enum::CameraPosition::Restaurant;
    bool moving_ = false;
    float elapsed_ = 0.0f;
    Pose from_{};
};

}  // namespace Tamri
