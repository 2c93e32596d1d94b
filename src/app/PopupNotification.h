/*
 * Declares a notification that is filled by chained setters and then shown; the prefab builder
 * supplies the widget pointers, and the setters skip those that are null.
 */
#pragma once
// The notification popup: what the player got, with its icon and one button.
#include "app/PopupActions.h"
#include "app/PopupBase.h"
#include "data/Enum.h"

#include <functional>
#include <string>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class PopupNotification : public PopupBase {
public:
    platform::ui::Text* TitleText = nullptr;
    platform::ui::Text* RewardText = nullptr;
    platform::ui::Text* CloseButtonText = nullptr;
    platform::ui::Image* Icon = nullptr;

    PopupNotification& SetDefault();
    PopupNotification& SetTitleText(const std::string& key);
    PopupNotification& SetCloseButtonText(const std::string& key);
    PopupNotification& SetRewardText(const std::string& text);
    PopupNotification& SetIcon(Enum::Icon icon);
    PopupNotification& SetButtonListener(std::function<void()> action);
    void Show() { ActivatePopup(); }
    void Close();

    // The button is wired to this method, which involves the listeners; calling Close() directly
    // hides the popup without running them.
    void PressClose();

private:
    PopupActions listeners_;
};

}  // namespace Tamri
