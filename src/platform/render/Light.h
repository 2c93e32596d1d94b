#pragma once
// The one directional light of a scene, shining along its object's forward
// axis, with a sky and a ground colour for the ambient light that fills the
// shade. The first enabled light of the world is used.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace platform {

class Light : public Component {
public:
    const glm::vec3& Color() const { return color_; }
    void SetColor(const glm::vec3& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    const glm::vec3& AmbientSky() const { return ambientSky_; }
    const glm::vec3& AmbientGround() const { return ambientGround_; }
    void SetAmbient(const glm::vec3& sky, const glm::vec3& ground);
    // The way the light travels.
    glm::vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 color_{1.0f};
    float intensity_ = 1.0f;
    glm::vec3 ambientSky_{0.45f};
    glm::vec3 ambientGround_{0.3f};
};

}  // namespace platform
