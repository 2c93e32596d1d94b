#include "autoplay/AutoplayTutorial.h"

#include "app/GameScreen.h"
#include "app/PopupBase.h"
#include "app/ScriptPlayer.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialBox.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialStory.h"
#include "tutorial/TutorialSwipe.h"

namespace Tamri {
namespace {

using platform::InputEvent;
using platform::InputEventType;

// A finger of its own, apart from the script's and the popups'.
constexpr int kGuideFinger = 3100;

}  // namespace

bool AutoplayTutorial::Follow(const platform::World& world, const GameScreen& screen, AutoplayInput& input) {
    if (fingerUpIn_ > 0 && --fingerUpIn_ == 0) {
        platform::Input::Queue(InputEvent::Finger(InputEventType::FingerUp, kGuideFinger, tapAt_));
    }
    if (fingerUpIn_ > 0) return true;
    auto* guide = dynamic_cast<TutorialManager*>(screen.Tutorial);
    if (!guide || !guide->IsInitialize() || guide->CurrentStep() == 0) return false;
    // Another popup over the guide is the popups' to answer.
    const auto& stack = PopupBase::PopupStack();
    if (!stack.empty() && stack.back().Get() != &guide->Box()) return false;
    const bool holding = guide->Box().IsPopupActive() || guide->Story().IsWaitingForTap() || guide->IsWaitingForPlayer();
    if (!guide->IsWaitingForPlayer()) {
        waited_ = 0;
        return holding;
    }
    if (guide->CurrentStep() != step_) {
        step_ = guide->CurrentStep();
        waited_ = 0;
    }
    waited_ += platform::Time::UnscaledDeltaTime();
    if (waited_ < READ_SECONDS || !input.Ready()) return true;
    if (Act(world, *guide, input)) {
        ++answers_;
        waited_ = READ_SECONDS - RETRY_SECONDS;
    }
    return true;
}

// What the step shows decides the answer: the hint's swipe, the story's
// page, the overlay, the box, or the highlighted control.
bool AutoplayTutorial::Act(const platform::World& world, TutorialManager& guide, AutoplayInput& input) {
    if (guide.Swipe().IsShown()) {
        input.Swipe(Helper::SwipeToDirection(guide.Swipe().ExpectedSwipe()));
        return true;
    }
    if (guide.Story().IsWaitingForTap()) return Press(world, "TutorialStory/NextStoryButton");
    if (guide.Overlay().IsShown()) return Press(world, "TutorialOverlay");
    if (guide.Box().IsWaitingForTap()) return Press(world, "TutorialBox/Content");
    const std::string control = PressablePath(world, guide.CurrentStep());
    return !control.empty() && Press(world, control);
}

// The highlighted control's button, by its parent's name and its own.
std::string AutoplayTutorial::PressablePath(const platform::World& world, int step) {
    for (const TutorialHighlight* highlight : world.FindObjectsOfType<TutorialHighlight>()) {
        if (!highlight->IsPressable(step)) continue;
        const auto* button = highlight->GetGameObject().GetComponentInChildren<platform::ui::Button>();
        const platform::GameObject& object = button->GetGameObject();
        return object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
    }
    return {};
}

// A tap where the control is drawn, or on a TV the remote's OK, which the
// guide's box, story and power-up all take.
bool AutoplayTutorial::Press(const platform::World& world, const std::string& path) {
    if (remote_) {
        platform::Input::Queue(InputEvent::KeyDown(platform::KeyCode::JoystickButton0));
        platform::Input::Queue(InputEvent::KeyUp(platform::KeyCode::JoystickButton0));
        return true;
    }
    std::string why;
    const auto point = ScriptPlayer::TapPoint(world, path, why);
    if (!point) return false;
    tapAt_ = *point;
    platform::Input::Queue(InputEvent::Finger(InputEventType::FingerDown, kGuideFinger, tapAt_));
    fingerUpIn_ = 1;
    return true;
}

}  // namespace Tamri
