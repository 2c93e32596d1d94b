#pragma once
// The base of the controls: whether it can be used (its own flag and every
// canvas group above), and its look by state, shown on its target graphic
// (the graphic of its own object unless set): tinted (ColorTint) or with
// another sprite (SpriteSwap) while pressed or while it cannot be used.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Sprite.h"

#include <glm/glm.hpp>

#include <memory>

namespace platform::ui {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

struct SpriteState {
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    void SetSpriteState(SpriteState sprites);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void UpdateLook();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState sprites_;
    std::shared_ptr<Sprite> normalSprite_;
    bool swapped_ = false;
    Ref<Graphic> target_;
    bool targetChosen_ = false;
};

}  // namespace platform::ui
