#pragma once
// Something the interface draws: an image or a text. Its colour (with alpha)
// is its own; the tint is the look a control gives it (pressed, disabled) and
// multiplies the colour when drawn. A graphic that is a raycast target can be
// hit by pointers, whatever its alpha. Animations tint and fade it through its
// colour.
#include "platform/anim/ColorTarget.h"
#include "platform/core/Component.h"
#include "platform/ui/TextureSource.h"
#include "platform/ui/UIMesh.h"

#include <glm/glm.hpp>

#include <memory>

namespace platform::ui {

class RectTransform;

class Graphic : public Component, public anim::ColorTarget {
public:
    const glm::vec4& Color() const { return color_; }
    glm::vec4 GetColor() const override { return color_; }
    void SetColor(const glm::vec4& color) override { color_ = color; }
    // Keeps the colour, changes only its alpha.
    void SetAlpha(float alpha) { color_.a = alpha; }
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& GetRectTransform() const;

    // The triangles in the element's own space, for a drawing at pixelsPerUnit
    // screen pixels per unit; answers the texture they sample (null: plain white).
    virtual std::shared_ptr<const TextureSource> BuildMesh(UIMesh& mesh, float pixelsPerUnit) const = 0;

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace platform::ui
