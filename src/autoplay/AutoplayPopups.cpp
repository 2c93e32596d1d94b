#include "autoplay/AutoplayPopups.h"

#include "app/PopupBase.h"
#include "autoplay/AutoplayFocus.h"
#include "app/ScriptPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace Tamri {
namespace {

// The finger of the bot's taps on menus and popups, apart from its swipes' and a script's.
constexpr int kMenuFinger = 3000;

using platform::InputEvent;
using platform::InputEventType;
using platform::KeyCode;

void PressKey(KeyCode key) {
    platform::Input::Queue(InputEvent::KeyDown(key));
    platform::Input::Queue(InputEvent::KeyUp(key));
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

}  // namespace

bool AutoplayPopups::Answer(const platform::World& world) {
    if (fingerUpIn_ > 0 && --fingerUpIn_ == 0) {
        platform::Input::Queue(InputEvent::Finger(InputEventType::FingerUp, kMenuFinger, tapAt_));
        return true;
    }
    if (fingerUpIn_ > 0) return true;
    const auto& stack = PopupBase::PopupStack();
    if (stack.empty()) return PopupBase::AlredyTriggerClose;
    const PopupBase* top = stack.back().Get();
    if (!top) return true;
    const std::string title = top->Title();
    // Still animating, or hidden under its own close: not ready for an answer yet.
    if (!ScriptPlayer::IsShown(title)) return true;
    // Chosen once per showing: on a TV the answer takes several frames of arrows.
    if (choice_.empty() || choiceFor_ != title) {
        choice_ = AnswerFor(title);
        choiceFor_ = title;
    }
    if (!choice_.empty() && Press(world, choice_)) {
        ++answers_;
        choice_.clear();
    }
    return true;
}

std::string AutoplayPopups::AnswerFor(const std::string& title) {
    if (title == "PopupConsent") return "PopupConsent/Content/AgreeButton";
    if (title == "PopupGameOver") {
        return ++gameOvers_ % 2 == 1 ? "PopupGameOver/Content/MainMenuButton" : "PopupGameOver/Content/RetryButton";
    }
    if (title == "PopupSelection:Popup/NoConnectionGameOver") return "PopupSelection/Content/ConfirmButton";
    if (StartsWith(title, "PopupSelection")) return "PopupSelection/Content/RejectButton";
    if (StartsWith(title, "PopupInfo")) return "PopupInfo/Content/CloseButton";
    if (StartsWith(title, "PopupNotification")) return "PopupNotification/Content/CloseButton";
    if (StartsWith(title, "PopupConflict")) return "PopupConflict/Content/ButtonServer";
    return {};
}

bool AutoplayPopups::Press(const platform::World& world, const std::string& path) {
    return remote_ ? Focus(world, path) : Tap(world, path);
}

bool AutoplayPopups::Tap(const platform::World& world, const std::string& path) {
    std::string why;
    const auto point = ScriptPlayer::TapPoint(world, path, why);
    if (!point) return false;
    tapAt_ = *point;
    platform::Input::Queue(InputEvent::Finger(InputEventType::FingerDown, kMenuFinger, tapAt_));
    fingerUpIn_ = 1;
    return true;
}

// One arrow per frame towards the answer, then OK on it: the keys a remote sends.
bool AutoplayPopups::Focus(const platform::World& world, const std::string& path) {
    platform::GameObject* object = ScriptPlayer::FindByPath(world, path);
    auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
    if (!button) return false;
    const auto key = AutoplayFocus::NextKey(world, *button);
    if (!key) return false;
    PressKey(*key);
    return *key == KeyCode::JoystickButton0;
}

}  // namespace Tamri
