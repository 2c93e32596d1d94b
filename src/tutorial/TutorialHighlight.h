#pragma once
// Scene data: an interface control brought above the guide's overlay at the
// steps it lists, onto the highlight canvas, where the player sees it undimmed
// and can press it; when a later step no longer lists it, it goes home to the
// parent, place and layer it had. A press on it at one of its steps
// advances the guide (CheckNextStep), unless the step waits for something else.
#include "platform/core/Routine.h"
#include "tutorial/TutorialFollower.h"

#include <vector>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace Tamri {

class TutorialHighlight : public TutorialFollower {
public:
    static constexpr const char* LAYER = "TutorialHighlightUI";

    platform::GameObject* Parent = nullptr;  // home; the control's parent when not set
    platform::ui::RectTransform* Rect = nullptr;
    platform::ui::Image* Image = nullptr;
    std::vector<int> Steps;
    bool IsPriority = false;  // over the arrow and the hint too

    bool Lists(int step) const;
    bool IsHighlighted() const { return isChange_; }
    // Raised at step, on top and interactable: the player can press it now.
    bool IsPressable(int step) const;

    void NextStep();
    void CheckNextStep();
    void SetOriginParent();

protected:
    void Awake() override;
    void CheckStep() override;

private:
    platform::Routine Raise();
    void Remember();

    bool isChange_ = false;
    bool remembered_ = false;
    size_t childIndex_ = 0;
    int originLayer_ = 0;
};

}  // namespace Tamri
