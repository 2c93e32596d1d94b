/*
 * Hands out the shared materials, each built on the first call to its function and kept in a local
 * static. Later calls return the same object, so a setting changed through one caller's pointer
 * shows on every model using it.
 */
#include "run/models/ModelMaterials.h"

namespace Tamri::ModelMaterials {

std::shared_ptr<platform::Material> Painted() {
    static const auto material = std::make_shared<platform::Material>("Painted");
    return material;
}

std::shared_ptr<platform::Material> Glowing() {
    // The lambda applies the settings before the static is set, so no caller receives a
    // half-configured material.
    static const auto material = [] {
        auto m = std::make_shared<platform::Material>("Glowing");
        m->SetLit(false);
        m->SetEmission(glm::vec3(0.08f));
        return m;
    }();
    return material;
}

std::shared_ptr<platform::Material> Steam() {
    static const auto material = [] {
        auto m = std::make_shared<platform::Material>("Steam");
        m->SetTexture(platform::Texture::SoftDisc());
        m->SetBlend(platform::BlendMode::Transparent);
        m->SetLit(false);
        return m;
    }();
    return material;
}

std::shared_ptr<platform::Material> Sparkle() {
    static const auto material = [] {
        auto m = std::make_shared<platform::Material>("Sparkle");
        m->SetTexture(platform::Texture::Sparkle());
        m->SetBlend(platform::BlendMode::Transparent);
        m->SetLit(false);
        return m;
    }();
    return material;
}

}  // namespace Tamri::ModelMaterials
