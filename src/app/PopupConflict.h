#pragma once
// A choice between the device's and the server's coin balance. No flow of
// the game opens it today; it stays ready for a conflict between the two.
#include "app/PopupActions.h"
#include "app/PopupBase.h"

#include <functional>
#include <string>

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Tamri {

class PopupConflict : public PopupBase {
public:
    platform::ui::Button* ButtonLocal = nullptr;
    platform::ui::Button* ButtonServer = nullptr;
    platform::ui::Text* CoinTextLocal = nullptr;
    platform::ui::Text* CoinTextServer = nullptr;

    PopupConflict& SetDefault();
    PopupConflict& SetCoinText(const std::string& coinLocal, const std::string& coinServer);
    PopupConflict& SetButtonListener(std::function<void()> localAction, std::function<void()> serverAction);
    void Show() { ActivatePopup(); }
    void Close() { DeactivatePopup(); }

    void PressLocal();
    void PressServer();

private:
    PopupActions local_;
    PopupActions server_;
};

}  // namespace Tamri
