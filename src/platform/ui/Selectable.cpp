/*
 * Turns a control's state into a look on its target graphic. Setters and pointer events change the
 * state and call UpdateLook, which works out the whole look again, with unusable taking precedence
 * over pressed. It also runs each LateUpdate, so repeated calls must leave the remembered normal
 * sprite intact.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform::ui {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Otherwise the control would look held down when it is made usable again.
    if (!interactable) pressed_ = false;
    UpdateLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    // Once a target has been set, even to null, the object's own graphic is no longer used
    // instead.
    if (!targetChosen_) return GetGameObject().GetComponent<Graphic>();
    return target_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = TargetGraphic()) old->SetTint(glm::vec4(1.0f));
    target_ = graphic;
    targetChosen_ = true;
    UpdateLook();
}

void Selectable::SetTransition(Transition transition) {
    // UpdateLook writes a tint only for ColorTint, so one left by the old transition would stay
    // without this reset.
    if (Graphic* g = TargetGraphic()) g->SetTint(glm::vec4(1.0f));
    transition_ = transition;
    UpdateLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateLook();
}

void Selectable::SetSpriteState(SpriteState sprites) {
    sprites_ = std::move(sprites);
    UpdateLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateLook();
}

void Selectable::OnEnable() { UpdateLook(); }

// A disabled control shows its normal look, as if it had never been touched.
void Selectable::OnDisable() {
    pressed_ = false;
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    graphic->SetTint(glm::vec4(1.0f));
    if (auto* image = dynamic_cast<Image*>(graphic); image && swapped_) image->SetSprite(normalSprite_);
    swapped_ = false;
}

// A canvas group above may have changed; the look follows within the frame.
void Selectable::LateUpdate() { UpdateLook(); }

void Selectable::UpdateLook() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    const bool usable = IsInteractable();
    if (transition_ == Transition::ColorTint) {
        graphic->SetTint(!usable ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
    }
    auto* image = dynamic_cast<Image*>(graphic);
    if (!image) return;
    const std::shared_ptr<Sprite>& wanted =
        transition_ != Transition::SpriteSwap ? nullptr : !usable ? sprites_.disabled : pressed_ ? sprites_.pressed : nullptr;
    if (wanted) {
        // Only the first swap stores the sprite. Going from pressed to disabled would otherwise
        // save the pressed picture as the normal one.
        if (!swapped_) normalSprite_ = image->GetSprite();
        swapped_ = true;
        image->SetSprite(wanted);
    } else if (swapped_) {
        image->SetSprite(normalSprite_);
        swapped_ = false;
    }
}

}  // namespace platform::ui
