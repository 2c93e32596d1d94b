#pragma once
// Clips everything below its object to the shape of the object's graphic
// (its sprite's alpha, or its rectangle); pointers outside the rectangle do
// not reach what is below. The graphic itself is drawn unless told not to.
#include "platform/core/Component.h"

namespace platform::ui {

class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace platform::ui
