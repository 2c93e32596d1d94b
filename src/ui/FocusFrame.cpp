/*
 * Builds the focus rim as a hidden child of the object and adds the MenuSelector that shows it and
 * knows which button to press.
 */
#include "ui/FocusFrame.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/MenuSelector.h"

namespace Tamri {
namespace {

constexpr glm::vec4 kFocusGold{1.0f, 0.86f, 0.25f, 1.0f};
// How far the rim stands out of the button, in canvas units.
constexpr float kOutset = 12.0f;
constexpr float kRimBorder = 44.0f;

}  // namespace

MenuSelector& FocusFrame(platform::ui::Button& button, FrameShape shape) {
    return FocusFrame(button.GetGameObject(), &button, shape);
}

MenuSelector& FocusFrame(platform::GameObject& object, platform::ui::Button* click, FrameShape shape) {
    // Repeated calls are cheap and add no second rim; the first call's click and shape stay in
    // force.
    if (auto* existing = object.GetComponent<MenuSelector>()) return *existing;
    auto* frame = platform::GameObject::Create("Focus", &object);
    platform::ui::RectTransform& rect = platform::ui::RectTransformOf(*frame);
    rect.Stretch();
    // Added to the stretched size: 2 x 12 = 24 units more in width and height.
    rect.SetSizeDelta({2 * kOutset, 2 * kOutset});
    auto& image = *frame->AddComponent<platform::ui::Image>();
    if (shape == FrameShape::Round) {
        image.SetSprite("UI_FocusRing");
    } else {
        auto sprite = platform::ui::Sprite::Find("UI_Focus");
        if (sprite) sprite->SetBorder(glm::vec4(kRimBorder));
        image.SetSprite(sprite);
        image.SetType(platform::ui::ImageType::Sliced);
    }
    image.SetColor(kFocusGold);
    // The rim lies over the button and must not catch the pointer presses meant for it.
    image.SetRaycastTarget(false);
    // MenuSelector reads a visible SelectObject as holding the focus, so the rim starts hidden.
    frame->SetActive(false);
    auto& selector = *object.AddComponent<MenuSelector>();
    selector.SelectObject = frame;
    selector.ClickAction = click;
    return selector;
}

}  // namespace Tamri
