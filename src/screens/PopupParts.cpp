/*
 * Makes card headings, captioned buttons and paragraphs out of the interface kit's calls and hands
 * back references for the caller to wire. Captions and headings are created with empty text and
 * then bound to a translation key.
 */
#include "screens/PopupParts.h"

#include "app/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

namespace Tamri::PopupParts {

using platform::ui::Button;
using platform::ui::Text;
using platform::ui::TextAnchor;
using namespace UiKit;

Text& Heading(platform::GameObject& card, const std::string& key) {
    Text& title = Label(Box(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -22}, {560, 54}), "", 36, TextAnchor::MiddleCenter,
                        kGold);
    title.SetBestFit(true);
    title.SetBestFitRange(20, 36);
    Localize(title, key);
    return title;
}

// The button must have a child named "Label" that carries a Text, since both lookups are
// dereferenced directly.
Text& CaptionOf(Button& button) { return *button.GetGameObject().Find("Label")->GetComponent<Text>(); }

Button& Captioned(platform::GameObject& parent, const std::string& name, const char* face, const std::string& key,
                  glm::vec2 position, glm::vec2 size) {
    Button& button = CaptionButton(parent, name, face, "", position, size);
    // On a label stretched over its face, a negative delta is a margin: a 220 by 72 face leaves
    // the caption 190 by 62.
    platform::ui::RectTransformOf(CaptionOf(button).GetGameObject()).SetSizeDelta({-30, -10});
    Localize(CaptionOf(button), key);
    return button;
}

void CloseSound(Button& button) { button.GetGameObject().GetComponent<ButtonBase>()->Sound = Enum::Sound::CloseButton; }

Text& Paragraph(platform::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                float fontSize) {
    return WrappedLabel(Centred(parent, name, position, size), fontSize, TextAnchor::MiddleCenter, kInk);
}

}  // namespace Tamri::PopupParts
