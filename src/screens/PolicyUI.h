#pragma once
// The privacy-policy page of the options popup: the policy as the content
// server has it, fetched each time the page opens. When the fetch fails (the
// request channel has shown its popup) the options page comes back.
#include "platform/core/Component.h"

#include <functional>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

namespace Tamri {

class PolicyUI : public platform::Component {
public:
    platform::GameObject* Page = nullptr;
    platform::ui::Text* Text = nullptr;
    // Runs when the policy could not be fetched.
    std::function<void()> OnFailed;

    void Show();
    void Close();
    bool IsShown() const;
};

}  // namespace Tamri
