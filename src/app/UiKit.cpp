/*
 * Builds small UI pieces under a given parent or on a given rectangle. Box, Centred and Fill
 * create and place the rectangle, Picture, Sliced and Label add what is drawn in it, and
 * ShadowedLabel and CaptionButton combine these. Pictures and labels are created with raycasts
 * off, so they do not take taps meant for a control; CaptionButton turns them back on for its
 * face.
 */
#include "app/UiKit.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/ButtonBase.h"
#include "ui/LocalizedText.h"

namespace Tamri::UiKit {

using platform::GameObject;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;

// Both anchors are the same point, so the rectangle does not stretch with its parent and size is
// its full extent.
RectTransform& Box(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                   glm::vec2 size) {
    RectTransform& rect = platform::ui::RectTransformOf(*GameObject::Create(name, &parent));
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Centred(GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    return Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

RectTransform& Fill(GameObject& parent, const std::string& name) {
    RectTransform& rect = platform::ui::RectTransformOf(*GameObject::Create(name, &parent));
    rect.Stretch();
    return rect;
}

Image& Picture(RectTransform& rect, const char* address) {
    Image& image = *rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(address);
    image.SetRaycastTarget(false);
    return image;
}

Image& Sliced(RectTransform& rect, const char* address, float border) {
    Image& image = *rect.GetGameObject().AddComponent<Image>();
    auto sprite = platform::ui::Sprite::Find(address);
    // The one border value serves all four sides. If the lookup fails, the border is skipped and
    // the empty result goes to SetSprite.
    if (sprite) sprite->SetBorder(glm::vec4(border));
    image.SetSprite(sprite);
    image.SetType(platform::ui::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(RectTransform& rect, const std::string& text, float size, TextAnchor alignment, glm::vec4 color) {
    Text& label = *rect.GetGameObject().AddComponent<Text>();
    label.SetFont("RifficFree");
    label.SetFontSize(size);
    label.SetText(text);
    label.SetAlignment(alignment);
    label.SetWrap(false);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

Text& WrappedLabel(RectTransform& rect, float size, TextAnchor alignment, glm::vec4 color, float minSize) {
    Text& label = Label(rect, "", size, alignment, color);
    label.SetWrap(true);
    // The given size becomes the upper limit of the fit, with minSize as the floor.
    label.SetBestFit(true);
    label.SetBestFitRange(minSize, size);
    return label;
}

// The shadow is a sibling named after the label and shifted by (2, -3): a label at (0, 10) has its
// shadow at (2, 7). Only the front label is returned, so the shadow is reached again by its name.
Text& ShadowedLabel(GameObject& parent, const std::string& name, const std::string& text, float size,
                    glm::vec2 position, glm::vec2 box) {
    Label(Centred(parent, name + "Shadow", position + glm::vec2(2, -3), box), text, size, TextAnchor::MiddleCenter,
          kShadow);
    return Label(Centred(parent, name, position, box), text, size, TextAnchor::MiddleCenter, kWhite);
}

void Localize(Text& text, const std::string& key) {
    GameObject& object = text.GetGameObject();
    object.AddComponent<LocalizedText>()->SetKey(key);
    if (GameObject* parent = object.Parent()) {
        // Relies on the name ShadowedLabel gives; without the same key the shadow would keep the
        // old text behind a translated label. A label with no such sibling is localized alone.
        if (GameObject* shadow = parent->Find(object.Name() + "Shadow")) {
            shadow->AddComponent<LocalizedText>()->SetKey(key);
        }
    }
}

platform::ui::Button& CaptionButton(GameObject& parent, const std::string& name, const char* face,
                                    const std::string& caption, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = Centred(parent, name, position, size);
    Image& look = Sliced(rect, face, 40);
    // The face is what a tap hits.
    look.SetRaycastTarget(true);
    auto& button = *rect.GetGameObject().AddComponent<platform::ui::Button>();
    rect.GetGameObject().AddComponent<ButtonBase>()->Bind(button);
    // Kept off the face's rounded ends: a long caption shrinks before it reaches them.
    RectTransform& room = Fill(rect.GetGameObject(), "Label");
    // A negative size delta shrinks a stretched rectangle: a 200 by 60 face leaves the label 168
    // by 52.
    room.SetSizeDelta({-32, -8});
    Text& label = Label(room, caption, 28, TextAnchor::MiddleCenter, kWhite);
    label.SetBestFit(true);
    label.SetBestFitRange(14, 28);
    return button;
}

}  // namespace Tamri::UiKit
