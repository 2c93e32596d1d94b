#pragma once
// The guide's text box: a popup at the top, the bottom or the centre of the
// screen whose text is the step's line in the player's language, typed out
// letter by letter. The whole box is its button: a tap (or the remote's OK)
// first finishes the typing, then asks the driver to advance and runs the
// step's one-shot click action. The continue prompt shows only when a tap
// does something.
#include "app/PopupBase.h"

#include <array>
#include <functional>
#include <string>

namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Tamri {

class TutorialManager;
class TypingText;

class TutorialBox : public PopupBase {
public:
    enum class Position { Center = 0, Top = 1, Bottom = 2 };
    static constexpr float LETTER_SECONDS = 0.02f;

    TutorialManager* Driver = nullptr;
    platform::ui::RectTransform* BoxRect = nullptr;
    platform::ui::Text* Text = nullptr;
    std::array<platform::ui::RectTransform*, 3> Location{};
    platform::ui::Button* Button = nullptr;
    platform::ui::Text* NextText = nullptr;
    // Types Text out.
    TypingText* Typing = nullptr;

    // The fixed prompt: the remote's wording on a TV.
    static std::string ContinuePrompt();
    // The step's line: "Tutorial/TV/2007" or "Tutorial/Mobile/2007" translated.
    static std::string StepText(int step);

    void Show(Position position);
    void ShowWithoutOverlay(Position position);
    void SetInteractibleButton(bool isInteractible);
    void SetOnClickAction(std::function<void()> action);
    void OnClickBox();
    void Hide();
    platform::anim::Animator* GetAnimator() const { return Animator; }
    bool IsTyping() const;
    // Shown, typed out and clickable.
    bool IsWaitingForTap() const;

protected:
    std::string Detail() const override;
    void Update() override;

private:
    void ShowNextText();

    platform::ui::Image* overlayImage_ = nullptr;
    std::function<void()> onClickAction_;
    bool interactible_ = false;
};

}  // namespace Tamri
