#pragma once
// The opening story of the first shift: parts of pictures that fade in one
// after the other, then a continue prompt; the story button fades the part
// out and shows the next, and after the last part the guide goes on.
#include "platform/core/Component.h"

#include <vector>

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace Tamri {

class TutorialManager;

class TutorialStory : public platform::Component {
public:
    struct PartStory {
        std::vector<platform::ui::Image*> Images;
        platform::ui::Text* Caption = nullptr;  // the page's line, faded in with its first picture
    };

    TutorialManager* Driver = nullptr;
    std::vector<PartStory> Stories;
    float FadeSeconds = 0.4f;
    platform::ui::Text* ContinueText = nullptr;
    platform::ui::Button* NextStoryButton = nullptr;

    void Show();
    void NextStory();
    void Hide();
    // Shown with its part complete: the story button can be pressed.
    bool IsWaitingForTap() const;
    int Index() const { return index_; }

protected:
    void Update() override;

private:
    void ShowStory();
    void ShowPage(int index);
    void FadeInFrom(size_t image);
    void SetClickable(bool isClickable);

    int index_ = -1;
};

}  // namespace Tamri
