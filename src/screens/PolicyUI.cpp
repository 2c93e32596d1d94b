#include "screens/PolicyUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Tamri {

void PolicyUI::Show() {
    if (!Fetch) return;
    platform::Ref<PolicyUI> self(this);
    Fetch([self](std::optional<PolicyReturnData> policy) {
        if (!self) return;
        if (!policy) {
            if (self->OnFailed) self->OnFailed();
            return;
        }
        self->ShowPolicy(policy->content);
    });
}

// From the top, whatever was read the time before.
void PolicyUI::ShowPolicy(const std::string& content) {
    if (Text) Text->SetText(content);
    if (Page) Page->SetActive(true);
    if (ScrollRect) {
        ScrollRect->StopMovement();
        ScrollRect->SetVerticalNormalizedPosition(1);
    }
}

void PolicyUI::Close() {
    if (Page) Page->SetActive(false);
}

bool PolicyUI::IsShown() const { return Page && Page->ActiveSelf(); }

// The vertical axis (the remote's up and down keys, a pad's stick) moves the
// text at one length per second, by at most a twentieth a frame.
void PolicyUI::Update() {
    if (!ScrollRect) return;
    const float axis = platform::Input::GetAxis("Vertical");
    if (axis == 0) return;
    const float position = ScrollRect->VerticalNormalizedPosition();
    const float target = std::clamp(position + axis * platform::Time::DeltaTime(), 0.0f, 1.0f);
    const float step = std::clamp(target - position, -kMostScrollPerFrame, kMostScrollPerFrame);
    if (step != 0) ScrollRect->SetVerticalNormalizedPosition(position + step);
}

}  // namespace Tamri
