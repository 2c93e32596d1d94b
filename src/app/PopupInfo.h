#pragma once
// The information popup: a title, a text and one button. Keys are
// localisation keys; SetKeyText(K) fills both from "PopupTitle/K" and "Popup/K".
#include "app/PopupActions.h"
#include "app/PopupBase.h"

#include <functional>
#include <string>

namespace platform::ui {
class Text;
}

namespace Tamri {

class PopupInfo : public PopupBase {
public:
    platform::ui::Text* TitleText = nullptr;
    platform::ui::Text* InfoText = nullptr;
    platform::ui::Text* CloseButtonText = nullptr;

    PopupInfo& SetDefault();
    PopupInfo& SetTitleText(const std::string& key);
    PopupInfo& SetInfoText(const std::string& key);
    PopupInfo& SetButtonText(const std::string& key);
    PopupInfo& SetKeyText(const std::string& key);
    PopupInfo& SetCustomInfoText(const std::string& text);
    PopupInfo& SetButtonListener(std::function<void()> action);
    void Show() { ActivatePopup(); }
    void Close();

    // The close button's own wiring: close, then the callers' actions.
    void PressClose();
    const std::string& InfoKey() const { return infoKey_; }

protected:
    std::string Detail() const override { return infoKey_; }

private:
    PopupActions listeners_;
    std::string infoKey_;
};

}  // namespace Tamri
