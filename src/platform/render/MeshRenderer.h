#pragma once
// Draws a mesh with a material at its object's transform, on its object's
// layer. Mesh and material are shared and can be swapped at any time (the
// shop does). A static renderer is merged with the other static renderers of
// its material and layer into one draw; the merge is redone when one of them
// changes, so static suits furniture that stays put, not things that move.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>

namespace platform {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material,
                 bool isStatic = false);

    const std::shared_ptr<platform::Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<platform::Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<platform::Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<platform::Material> material) { material_ = std::move(material); }
    // A colour factor for this renderer alone (flash, tint, fade); an alpha
    // below 1 draws it in the transparent pass.
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    bool IsStatic() const { return static_; }
    void SetStatic(bool isStatic) { static_ = isStatic; }

    // Enabled, active in the hierarchy, with a mesh that has triangles and a material.
    bool IsVisible() const;
    bool IsTransparent() const { return material_ && (material_->IsTransparent() || tint_.a < 1.0f); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<platform::Mesh> mesh_;
    std::shared_ptr<platform::Material> material_;
    glm::vec4 tint_{1.0f};
    bool static_ = false;
};

}  // namespace platform
