#include "screens/VolumeSlider.h"

#include "app/UiKit.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/MenuSelector.h"

#include <algorithm>

namespace Tamri {

using platform::ui::RectTransform;
using platform::ui::TextAnchor;
using namespace UiKit;

VolumeSlider VolumeSlider::Build(platform::GameObject& card, const std::string& name, const std::string& captionKey,
                                 glm::vec2 position) {
    VolumeSlider row;
    // The caption is a flat button: a tap on it does nothing, the remote's focus grows it.
    RectTransform& caption = Centred(card, name + "Selector", position + glm::vec2(-170, 0), {180, 56});
    platform::ui::Text& label = Label(Fill(caption.GetGameObject(), "Label"), "", 28, TextAnchor::MiddleLeft, kInk);
    label.SetBestFit(true);
    label.SetBestFitRange(16, 28);
    Localize(label, captionKey);
    row.Selector = caption.GetGameObject().AddComponent<platform::ui::Button>();

    RectTransform& bar = Centred(card, name + "Slider", position + glm::vec2(90, 0), {300, 40});
    Sliced(bar, "UI_BarBack", 18).SetRaycastTarget(true);
    RectTransform& fill = Fill(bar.GetGameObject(), "Fill");
    Sliced(fill, "UI_BarFill", 18).SetColor(kGold);
    // The handle spans the bar's height; the knob stands out of it by this much.
    RectTransform& knob = Centred(bar.GetGameObject(), "Knob", {0, 0}, {54, 14});
    Picture(knob, "UI_SliderKnob");
    row.Slider = bar.GetGameObject().AddComponent<platform::ui::Slider>();
    row.Slider->SetRange(0, 1);
    row.Slider->SetFillRect(&fill);
    row.Slider->SetHandleRect(&knob);
    return row;
}

bool VolumeSlider::IsFocused() const {
    const auto* selector = Selector ? Selector->GetGameObject().GetComponent<MenuSelector>() : nullptr;
    return selector && selector->IsSelectActive();
}

float VolumeSlider::Slid(float value, float horizontal, float frameTime) {
    if (horizontal == 0) return value;
    const float target = std::clamp(value + horizontal * frameTime, 0.0f, 1.0f);
    return std::clamp(target, value - MAX_STEP, value + MAX_STEP);
}

// A press moves the value by the most a frame allows, so that single presses
// of a remote (or a script's) step it by a twentieth; held, it goes on at
// the axis's pace.
void VolumeSlider::Slide(float frameTime) const {
    if (!Slider) return;
    using platform::Input;
    using platform::KeyCode;
    const float pressed = static_cast<float>(Input::GetKeyDown(KeyCode::RightArrow)) -
                          static_cast<float>(Input::GetKeyDown(KeyCode::LeftArrow));
    if (pressed != 0) {
        Slider->SetValue(Slid(Slider->Value(), pressed, MAX_STEP));
        return;
    }
    const float horizontal = Input::GetAxisRaw("Horizontal");
    if (horizontal != 0) Slider->SetValue(Slid(Slider->Value(), horizontal, frameTime));
}

}  // namespace Tamri
