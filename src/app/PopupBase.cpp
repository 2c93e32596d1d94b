#include "app/PopupBase.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultSelector.h"
#include "ui/MenuSelector.h"

#include <algorithm>

namespace Tamri {

std::vector<platform::Ref<PopupBase>>& PopupBase::PopupStack() {
    static std::vector<platform::Ref<PopupBase>> stack;
    return stack;
}

platform::Event<PopupBase&>& PopupBase::Shown() {
    static platform::Event<PopupBase&> shown;
    return shown;
}

namespace {

// The open popups as the remote's selectors see them.
struct StackGate : MenuSelector::PopupGate {
    int Depth() const override { return static_cast<int>(PopupBase::PopupStack().size()); }
    bool IsClosing() const override { return PopupBase::AlredyTriggerClose; }
};

const StackGate kGate;

}  // namespace

std::string PopupBase::Title() const {
    const std::string detail = Detail();
    return detail.empty() ? GetGameObject().Name() : GetGameObject().Name() + ":" + detail;
}

// A hidden popup must not catch the taps meant for what lies under its overlay.
void PopupBase::Awake() {
    group_ = GetGameObject().GetComponent<platform::ui::CanvasGroup>();
    if (!group_) group_ = GetGameObject().AddComponent<platform::ui::CanvasGroup>();
    group_->SetBlocksRaycasts(false);
    SetButtonInteractible(false);
    MenuSelector::SetGate(&kGate);
}

// The buttons are built after the popup itself; by the first frame they are there.
void PopupBase::Start() {
    if (auto* focus = GetGameObject().GetComponent<DefaultSelector>()) {
        focus->FocusOnEnable = false;
        focus->SetEnabled(event_ == 1);
    }
    SetSelectorsDepth();
}

// A popup's selectors act only while it is the topmost one; hidden, never.
void PopupBase::SetSelectorsDepth() {
    const int depth = event_ == 1 ? static_cast<int>(PopupStack().size()) : -1;
    if (auto* focus = GetGameObject().GetComponent<DefaultSelector>()) focus->Prepare();
    std::vector<MenuSelector*> selectors;
    GetGameObject().GetComponentsInChildren(selectors, true);
    for (MenuSelector* selector : selectors) {
        selector->IsForPopup = true;
        selector->IsLastPopup = false;
        selector->PopupStack = depth;
    }
}

void PopupBase::SetEvent(int value) {
    event_ = value;
    if (Animator) Animator->SetInteger("Event", value);
    if (group_) group_->SetBlocksRaycasts(value == 1);
    // The newest popup draws over the older ones and takes the remote's keys,
    // its focus starting where it says each time it opens; hidden, its focus rests.
    auto* focus = GetGameObject().GetComponent<DefaultSelector>();
    if (focus) focus->SetEnabled(value == 1);
    SetSelectorsDepth();
    if (value != 1) return;
    GetGameObject().SetAsLastSibling();
    if (focus) focus->SetActiveRoutine();
}

void PopupBase::ActivatePopup() {
    auto& stack = PopupStack();
    if (stack.empty() || stack.back().Get() != this) stack.emplace_back(this);
    SetEvent(1);
    AlredyTriggerClose = true;
    SetButtonInteractible(true);
    Shown().Raise(*this);
}

void PopupBase::DeactivatePopup() {
    auto& stack = PopupStack();
    if (!stack.empty()) stack.pop_back();
    SetEvent(-1);
    AlredyTriggerClose = true;
    SetButtonInteractible(false);
}

void PopupBase::TogglePopup(bool isActive) {
    if (isActive) ActivatePopup();
    else DeactivatePopup();
}

void PopupBase::SetButtonInteractible(bool isInteractible) {
    for (platform::ui::Button* button : ButtonList) {
        if (button) button->SetInteractable(isInteractible);
    }
}

void PopupBase::Sync() {
    auto onSync = std::move(OnSync);
    OnSync = nullptr;
    if (onSync) onSync();
    AlredyTriggerClose = false;
}

void PopupBase::OnAnimationEvent(std::string_view name) {
    if (name == "Sync") Sync();
}

void PopupBase::Update() {
    if (!IsPopupActive() || !CloseButton || AlredyTriggerClose) return;
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    auto& stack = PopupStack();
    if (stack.empty() || !stack.back()) return;
    PopupBase* top = stack.back().Get();
    if ((stack.size() == 1 || top == this) && top->CloseButton) top->CloseButton->Press();
}

// Only its own entry leaves the stack: taking whatever is on top would
// strand the popup that is really open there.
void PopupBase::OnDestroy() {
    auto& stack = PopupStack();
    auto own = std::find_if(stack.rbegin(), stack.rend(), [this](const auto& entry) { return entry.Get() == this; });
    if (own != stack.rend()) stack.erase(std::next(own).base());
    std::erase_if(stack, [](const auto& entry) { return !entry; });
    // A popup destroyed mid-animation never calls Sync; the back key must not stay held for it.
    if (stack.empty()) AlredyTriggerClose = false;
}

}  // namespace Tamri
