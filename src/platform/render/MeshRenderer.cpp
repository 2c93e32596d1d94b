/*
 * Enrols a renderer in the registry of its type while it is enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material,
                           bool isStatic)
    : mesh_(std::move(mesh)), material_(std::move(material)), static_(isStatic) {}

bool MeshRenderer::IsVisible() const {
    return IsActiveAndEnabled() && mesh_ && !mesh_->Empty() && material_;
}

// The registry is handed a bare pointer, so each Add needs its Remove before the renderer is
// destroyed.
void MeshRenderer::OnEnable() { RenderRegistry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry<MeshRenderer>::Remove(this); }

}  // namespace platform
