#pragma once
// Settings for a whole subtree: its alpha multiplies every graphic below,
// and it can make the controls below inert or let pointers pass through.
// A group that ignores parent groups starts afresh. Animations fade the
// subtree through it: of the colour they give, it keeps the alpha.
#include "platform/anim/ColorTarget.h"
#include "platform/core/Component.h"

namespace platform::ui {

class CanvasGroup : public Component, public anim::ColorTarget {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    glm::vec4 GetColor() const override { return {1.0f, 1.0f, 1.0f, alpha_}; }
    void SetColor(const glm::vec4& color) override { alpha_ = color.a; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether every enabled group from this object up allows controls to act.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform::ui
