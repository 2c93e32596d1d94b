#include "screens/PolicyUI.h"

#include "app/Manager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "server/PrivacyPolicy.h"

namespace Tamri {

void PolicyUI::Show() {
    platform::Ref<PolicyUI> self(this);
    FetchPrivacyPolicy(*Manager::Instance()->Request, [self](std::optional<PolicyReturnData> policy) {
        if (!self) return;
        if (!policy) {
            if (self->OnFailed) self->OnFailed();
            return;
        }
        if (self->Text) self->Text->SetText(policy->content);
        if (self->Page) self->Page->SetActive(true);
    });
}

void PolicyUI::Close() {
    if (Page) Page->SetActive(false);
}

bool PolicyUI::IsShown() const { return Page && Page->ActiveSelf(); }

}  // namespace Tamri
