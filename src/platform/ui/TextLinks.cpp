/*
 * Asks the Text on the same object which link lies under the click and raises its id.
 */
#include "platform/ui/TextLinks.h"

#include "platform/ui/Text.h"

namespace platform::ui {

void TextLinks::OnPointerClick(PointerEventData& data) {
    const Text* text = GetGameObject().GetComponent<Text>();
    if (!text) return;
    if (auto link = text->LinkAt(data.position)) onLinkClicked_.Invoke(*link);
}

}  // namespace platform::ui
