#pragma once
// The privacy-policy page of the options popup: the policy as the content
// server has it, fetched each time the page opens, in a scroll view so that
// the text keeps a size one reads from a sofa. The remote's up and down keys
// scroll it (a finger drags it); when the fetch fails (the request channel
// has shown its popup) the options page comes back.
#include "platform/core/Component.h"
#include "server/records/PolicyReturnData.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class GameObject;
}
namespace platform::ui {
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace Tamri {

class PolicyUI : public platform::Component {
public:
    using Answer = std::function<void(std::optional<PolicyReturnData>)>;
    // How far the remote scrolls the text per frame at most, as a part of its length.
    static constexpr float kMostScrollPerFrame = 0.05f;

    platform::GameObject* Page = nullptr;
    platform::ui::ScrollRect* ScrollRect = nullptr;
    platform::ui::Text* Text = nullptr;
    // Asks the content server for the policy; the answer is none when it could not be had.
    std::function<void(Answer)> Fetch;
    // Runs when the policy could not be fetched.
    std::function<void()> OnFailed;

    void Show();
    void Close();
    bool IsShown() const;

protected:
    void Update() override;

private:
    void ShowPolicy(const std::string& content);
};

}  // namespace Tamri
