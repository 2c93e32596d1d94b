#pragma once
// The base of every dialogue. Open popups sit on one shared stack, topmost
// last; a popup is shown and hidden by its animator's "Event" parameter (1
// shown, -1 hidden), and the show and hide animations call Sync when they
// end. From the moment either is triggered until then, AlredyTriggerClose
// holds every back-key handler of the game still, so one press of the back
// key closes exactly one popup.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}
namespace platform::anim {
class Animator;
}
namespace platform::ui {
class Button;
class CanvasGroup;
}  // namespace platform::ui

namespace Tamri {

class PopupBase : public platform::Component {
public:
    static std::vector<platform::Ref<PopupBase>>& PopupStack();
    static inline bool AlredyTriggerClose = false;
    // Raised when any popup is activated, for the record of what was shown.
    static platform::Event<PopupBase&>& Shown();

    platform::anim::Animator* Animator = nullptr;
    platform::GameObject* Overlay = nullptr;
    platform::GameObject* Content = nullptr;
    platform::ui::Button* CloseButton = nullptr;
    std::vector<platform::ui::Button*> ButtonList;
    std::function<void()> OnSync;

    bool IsPopupActive() const { return event_ == 1; }
    virtual void ActivatePopup();
    virtual void DeactivatePopup();
    virtual void TogglePopup(bool isActive);
    void SetButtonInteractible(bool isInteractible);
    void Sync();

    // The popup's name and what it is showing ("PopupInfo:NoConnection"),
    // as scripts wait for it and reports list it.
    std::string Title() const;

protected:
    // What the popup shows, when one popup serves many questions (its key).
    virtual std::string Detail() const { return {}; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAnimationEvent(std::string_view name) override;

private:
    void SetEvent(int value);
    void SetSelectorsDepth();

    int event_ = -1;
    platform::ui::CanvasGroup* group_ = nullptr;
};

}  // namespace Tamri
