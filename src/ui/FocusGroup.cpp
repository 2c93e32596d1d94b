/*
 * Turns a list of buttons into a line of linked selectors and finds the line that holds the focus.
 * Prepare relinks when the list has changed, then rebuilds Others and Default, which the base
 * class's Apply uses, and passes the group's enabled state on to the selectors. Enabled groups
 * register in a shared list, which Current searches.
 */
#include "ui/FocusGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/FocusFrame.h"
#include "ui/MenuSelector.h"

#include <algorithm>

namespace Tamri {

using Direction = Enum::SelectDirection;

FocusGroup* FocusGroup::Current() {
    // Destroyed groups go first, because the loop below dereferences every entry.
    std::erase_if(enabled_, [](const platform::Ref<FocusGroup>& group) { return !group; });
    for (const platform::Ref<FocusGroup>& group : enabled_) {
        if (!group->GetGameObject().ActiveInHierarchy()) continue;
        for (const MenuSelector* selector : group->Others) {
            if (selector->IsSelectActive() && selector->CheckPopup()) return group.Get();
        }
    }
    return nullptr;
}

// A group switched off rests its buttons: the keys move and press nothing in
// its line until it is switched on again.
void FocusGroup::OnEnable() {
    enabled_.emplace_back(this);
    // Needed even though Apply prepares too: with FocusOnEnable off, or away from a TV, the base
    // class would not get there and the selectors would stay as they were when last switched off.
    Prepare();
    DefaultSelector::OnEnable();
}

void FocusGroup::OnDisable() {
    std::erase_if(enabled_, [this](const platform::Ref<FocusGroup>& group) { return !group || group.Get() == this; });
    Prepare();
}

void FocusGroup::Focus(platform::ui::Button* button) {
    if (!button || std::find(Buttons.begin(), Buttons.end(), button) == Buttons.end()) return;
    opensOn_ = button;
    // Makes the named button Default before Apply can run.
    Prepare();
    // Open with the focus elsewhere in the line: it moves there now.
    if (std::ranges::any_of(Others, [](const MenuSelector* other) { return other->IsSelectActive(); })) Apply();
}

platform::ui::Button* FocusGroup::Focused() const {
    for (platform::ui::Button* button : Buttons) {
        const auto* selector = button ? button->GetGameObject().GetComponent<MenuSelector>() : nullptr;
        if (selector && selector->IsSelectActive()) return button;
    }
    return opensOn_ ? opensOn_ : (Buttons.empty() ? nullptr : Buttons.front());
}

void FocusGroup::Prepare() {
    if (linked_ != Buttons) Link();
    MenuSelector* opening = nullptr;
    Others.clear();
    for (platform::ui::Button* button : Buttons) {
        if (!button) continue;
        MenuSelector& selector = FocusFrame(*button);
        // Without a named button, the first one that is not null opens the view.
        if (button == opensOn_ || (!opensOn_ && !opening)) opening = &selector;
        Others.push_back(&selector);
        selector.SetEnabled(Enabled());
    }
    Default = opening;
}

bool FocusGroup::IsSideways(const platform::ui::Button& button) const {
    return std::find(Sideways.begin(), Sideways.end(), &button) != Sideways.end();
}

void FocusGroup::Link() {
    linked_ = Buttons;
    MenuSelector* before = nullptr;
    for (platform::ui::Button* button : Buttons) {
        if (!button) continue;
        MenuSelector& selector = FocusFrame(*button);
        // For buttons 1, 2 and 3, the second gets Up and Left to the first, and Down and Right to
        // the third. If it is in Sideways, it gets neither Left nor Right here, yet the first's
        // Right and the third's Left still lead to it.
        selector.SetLink(Direction::Up, before);
        selector.SetLink(Direction::Left, IsSideways(*button) ? nullptr : before);
        if (before) {
            before->SetLink(Direction::Down, &selector);
            if (!IsSideways(*before->GetClickButton())) before->SetLink(Direction::Right, &selector);
        }
        before = &selector;
    }
    if (before) {
        // After the list was shortened or reordered, the last selector may still point at a former
        // neighbour.
        for (Direction direction : {Direction::Right, Direction::Down}) before->SetLink(direction, nullptr);
    }
}

}  // namespace Tamri
