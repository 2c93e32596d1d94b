/*
 * Keeps a light registered while it is enabled, and reads its direction from the transform at each
 * call, so turning the object turns the light.
 */
#include "platform/render/Light.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

void Light::SetAmbient(const glm::vec3& sky, const glm::vec3& ground) {
    ambientSky_ = sky;
    ambientGround_ = ground;
}

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::OnEnable() { RenderRegistry<Light>::Add(this); }
void Light::OnDisable() { RenderRegistry<Light>::Remove(this); }

}  // namespace platform
