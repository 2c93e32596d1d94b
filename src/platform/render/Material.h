#pragma once
// How a surface looks: a colour (its alpha is the opacity), an optional
// texture, an emission added after lighting, how it blends and whether the
// light shades it. Materials are shared: changing one changes every renderer
// that uses it (a renderer's own tint changes only that renderer).
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class BlendMode { Opaque, Transparent, Additive };

class Material {
public:
    explicit Material(std::string name = "Material", const glm::vec4& color = glm::vec4(1.0f));

    const std::string& Name() const { return name_; }
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    const std::shared_ptr<platform::Texture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<platform::Texture> texture) { texture_ = std::move(texture); }
    const glm::vec3& Emission() const { return emission_; }
    void SetEmission(const glm::vec3& emission) { emission_ = emission; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    bool Lit() const { return lit_; }
    void SetLit(bool lit) { lit_ = lit; }
    bool DoubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }

    // Drawn in the transparent pass: blended, or opaque but faded by its alpha.
    bool IsTransparent() const { return blend_ != BlendMode::Opaque || color_.a < 1.0f; }
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    glm::vec4 color_;
    std::shared_ptr<platform::Texture> texture_;
    glm::vec3 emission_{0.0f};
    BlendMode blend_ = BlendMode::Opaque;
    bool lit_ = true;
    bool doubleSided_ = false;
    std::uint64_t id_;
};

}  // namespace platform
