#pragma once
// Raises the id of the link clicked in the text of its object.
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

#include <string>

namespace platform::ui {

class TextLinks : public Component, public IPointerClickHandler {
public:
    UIEvent<const std::string&>& OnLinkClicked() { return onLinkClicked_; }

    void OnPointerClick(PointerEventData& data) override;

private:
    UIEvent<const std::string&> onLinkClicked_;
};

}  // namespace platform::ui
