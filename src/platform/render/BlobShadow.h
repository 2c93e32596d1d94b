#pragma once
// A soft dark disc on the floor under its object: the shadow of characters
// and moving things. It stays on the floor when the object rises, and grows
// fainter the higher the object is.
#include "platform/core/Component.h"

namespace platform {

class BlobShadow : public Component {
public:
    explicit BlobShadow(float radius = 0.4f, float opacity = 0.35f) : radius_(radius), opacity_(opacity) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }
    // The height of the floor the shadow falls on.
    static constexpr float kFloorHeight = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float radius_;
    float opacity_;
};

}  // namespace platform
