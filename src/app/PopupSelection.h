#pragma once
// The selection popup: a question with a confirm and a reject button. Its
// buttons sit in two places; SetReverse swaps them, and on a TV it also
// decides which one the remote's focus starts on.
#include "app/PopupActions.h"
#include "app/PopupBase.h"
#include "data/Enum.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string>

namespace platform::ui {
class Button;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Tamri {

class FocusGroup;

class PopupSelection : public PopupBase {
public:
    static constexpr float kDefaultQuestionSize = 35.0f;
    static constexpr glm::vec2 kDefaultBackground{520.0f, 300.0f};

    platform::ui::Text* QuestionText = nullptr;
    platform::ui::Text* ConfirmText = nullptr;
    platform::ui::Text* RejectText = nullptr;
    platform::ui::Button* ConfirmButton = nullptr;
    platform::ui::Button* RejectButton = nullptr;
    // The left and the right place of the two buttons.
    std::array<glm::vec2, 2> Positions{};
    // The focus order of the two buttons, left to right.
    FocusGroup* Selectors = nullptr;
    platform::ui::RectTransform* Background = nullptr;

    PopupSelection& SetDefault();
    PopupSelection& SetQuestionText(const std::string& key);
    PopupSelection& SetConfirmText(const std::string& key);
    PopupSelection& SetRejectText(const std::string& key);
    PopupSelection& SetQuestionFont(Enum::Font font);
    PopupSelection& SetQuestionSize(float size);
    PopupSelection& SetConfirmListener(std::function<void()> action);
    PopupSelection& SetRejectListener(std::function<void()> action);
    PopupSelection& SetBackgroundSize(float horizontal, float vertical);
    PopupSelection& SetReverse(bool isReverse);
    void Show() { ActivatePopup(); }
    void Close();

    // The buttons' own wiring: close, then the callers' actions.
    void PressConfirm();
    void PressReject();

    bool IsReverse() const { return reverse_; }
    const std::string& QuestionKey() const { return questionKey_; }

protected:
    std::string Detail() const override { return questionKey_; }

private:
    PopupActions confirm_;
    PopupActions reject_;
    std::string questionKey_;
    bool reverse_ = false;
};

}  // namespace Tamri
