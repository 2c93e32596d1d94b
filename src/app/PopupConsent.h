#pragma once
// The consent question: may the game collect usage data? Its two answer
// buttons hand the choice to the callback given to Show.
#include "app/PopupBase.h"

#include <functional>
#include <string>

namespace platform::ui {
class Text;
}

namespace Tamri {

class PopupConsent : public PopupBase {
public:
    static constexpr const char* GAME_NAME = "Plate Sprint";

    platform::ui::Text* QuestionText = nullptr;

    PopupConsent& SetDefault();
    void Show(std::function<void(bool)> callback);
    // What both answer buttons do: close, then hand over the answer.
    void SetConsent(bool isConsent);
    void Close() { DeactivatePopup(); }

private:
    std::function<void(bool)> callback_;
};

}  // namespace Tamri
