#include "ui/FocusGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Tamri {

using platform::Input;
using platform::KeyCode;

FocusGroup* FocusGroup::Current() {
    std::erase_if(order_, [](const platform::Ref<FocusGroup>& group) { return !group; });
    return order_.empty() ? nullptr : order_.back().Get();
}

void FocusGroup::OnEnable() { BringToFront(); }

void FocusGroup::BringToFront() {
    std::erase_if(order_, [this](const platform::Ref<FocusGroup>& group) { return !group || group.Get() == this; });
    order_.emplace_back(this);
    ShowFocus();
}

void FocusGroup::OnDisable() {
    std::erase_if(order_, [this](const platform::Ref<FocusGroup>& group) { return !group || group.Get() == this; });
    if (shown_) shown_->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    shown_ = nullptr;
}

void FocusGroup::Focus(platform::ui::Button* button) {
    auto found = std::find(Buttons.begin(), Buttons.end(), button);
    if (found == Buttons.end()) return;
    focused_ = static_cast<size_t>(found - Buttons.begin());
    ShowFocus();
}

platform::ui::Button* FocusGroup::Focused() const { return focused_ < Buttons.size() ? Buttons[focused_] : nullptr; }

bool FocusGroup::Usable(size_t index) const {
    const platform::ui::Button* button = Buttons[index];
    return button && button->GetGameObject().ActiveInHierarchy();
}

// Disabled buttons keep their place in the order, so the player sees them
// and learns they are there; hidden ones are skipped.
void FocusGroup::Move(int step) {
    const auto count = static_cast<int>(Buttons.size());
    for (int i = 1; i <= count; ++i) {
        const auto next = static_cast<size_t>(((static_cast<int>(focused_) + step * i) % count + count) % count);
        if (Usable(next)) {
            focused_ = next;
            break;
        }
    }
    ShowFocus();
}

void FocusGroup::ShowFocus() {
    platform::ui::Button* focused = Focused();
    if (shown_.Get() == focused) return;
    if (shown_) shown_->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    shown_ = focused;
    if (focused) focused->GetGameObject().GetTransform().SetLocalScale(glm::vec3(kFocusScale));
}

void FocusGroup::Update() {
    // One group a frame: a press that closes a popup must not also press the menu under it.
    if (handledFrame_ == platform::Time::FrameCount() || Current() != this || Buttons.empty()) return;
    handledFrame_ = platform::Time::FrameCount();
    if (!Usable(focused_)) Move(1);
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::UpArrow)) Move(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::DownArrow)) Move(1);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::JoystickButton0)) {
        if (platform::ui::Button* button = Focused(); button && Usable(focused_)) button->Press();
    }
}

}  // namespace Tamri
