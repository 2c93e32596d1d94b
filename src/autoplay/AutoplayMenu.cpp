#include "autoplay/AutoplayMenu.h"

#include "app/GameScreen.h"
#include "app/PopupBase.h"
#include "app/Report.h"
#include "app/ScriptPlayer.h"
#include "autoplay/AutoplayPopups.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace Tamri {
namespace {

constexpr const char* kPause = "Pause";

void PressBack() {
    platform::Input::Queue(platform::InputEvent::KeyDown(platform::KeyCode::Escape));
    platform::Input::Queue(platform::InputEvent::KeyUp(platform::KeyCode::Escape));
}

bool AnyPopupShown() {
    const auto& stack = PopupBase::PopupStack();
    return !stack.empty() && stack.back() && ScriptPlayer::IsShown(stack.back()->Title());
}

// The button's name after the last "/" ("MainMenu/OptionsButton" → "OptionsButton").
std::string Last(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::vector<AutoplayMenu::Stop> AutoplayMenu::DefaultRound() {
    return {{"MainMenu/AchievementButton", "Achievement"}, {"MainMenu/OptionsButton", "PopupOption"}};
}

void AutoplayMenu::Enter(Stage stage) {
    stage_ = stage;
    since_ = platform::Time::UnscaledTime();
}

bool AutoplayMenu::InMenu() const {
    return ScriptPlayer::IsShown("MainMenu") && PopupBase::PopupStack().empty() && !PopupBase::AlredyTriggerClose;
}

bool AutoplayMenu::TargetShown(const GameScreen& screen) const {
    if (target_ == kPause) return screen.IsPopupOpen() && !screen.IsPopupClosing();
    return shownName_.empty() ? AnyPopupShown() : ScriptPlayer::IsShown(shownName_);
}

bool AutoplayMenu::TargetLeft(const GameScreen& screen) const {
    if (target_ == kPause) return !screen.IsPopupOpen() && !screen.IsPopupClosing();
    return InMenu();
}

bool AutoplayMenu::Visit(const platform::World& world, AutoplayPopups& presser, const GameScreen& screen,
                         bool playing) {
    const double elapsed = platform::Time::UnscaledTime() - since_;
    switch (stage_) {
        case Stage::Idle:
            // Each finished shift starts the count towards the next one's pause.
            if (screen.GameOvers().size() != shiftsEnded_) {
                shiftsEnded_ = screen.GameOvers().size();
                shiftSeconds_ = 0;
                pausedThisShift_ = false;
            }
            if (playing) {
                touredThisMenu_ = false;
                shiftSeconds_ += platform::Time::DeltaTime();
                if (!pausedThisShift_ && shiftSeconds_ >= kPauseAfterSeconds) StartPause();
                return stage_ != Stage::Idle;
            }
            return InMenu() && !touredThisMenu_ && StartFromMenu(world);
        case Stage::Pressing:
            // On a TV the way to the button takes an arrow a frame.
            if (presser.Press(world, target_)) Enter(Stage::Opening);
            else if (elapsed > kGiveUpSeconds) Enter(Stage::Idle);
            return true;
        case Stage::Opening:
            if (TargetShown(screen)) {
                Enter(Stage::Looking);
                return true;
            }
            // A popup on the way (no connection) is answered as any other;
            // the answer leads back to the menu and the visit is given up.
            presser.Answer(world);
            if (elapsed > kGiveUpSeconds) Enter(Stage::Idle);
            return true;
        case Stage::Looking:
            if (elapsed >= kLookSeconds) {
                PressBack();
                Enter(Stage::Leaving);
            }
            return true;
        case Stage::Leaving:
            if (TargetLeft(screen)) {
                const std::string visited =
                    target_ == kPause ? std::string(kPause) : (shownName_.empty() ? Last(target_) : shownName_);
                ++visits_[visited];
                // The report says what the bot went through, beside what it was shown.
                auto& counted = Report::Current().Data()["autoplay_visits"][visited];
                counted = counted.is_number() ? counted.get<int>() + 1 : 1;
                Enter(Stage::Idle);
                return false;
            }
            // A back key the screen did not take yet (still animating in): again.
            if (elapsed > kLookSeconds) {
                PressBack();
                Enter(Stage::Leaving);
            }
            return true;
    }
    return false;
}

// The next stop whose button works (a screen not part of the game leaves its button disabled).
bool AutoplayMenu::StartFromMenu(const platform::World& world) {
    touredThisMenu_ = true;
    for (size_t tried = 0; tried < round_.size(); ++tried) {
        const Stop& stop = round_[next_];
        next_ = (next_ + 1) % round_.size();
        platform::GameObject* object = ScriptPlayer::FindByPath(world, stop.Button);
        auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
        if (!button || !button->IsInteractable()) continue;
        target_ = stop.Button;
        shownName_ = stop.Shown;
        Enter(Stage::Pressing);
        return true;
    }
    return false;
}

void AutoplayMenu::StartPause() {
    pausedThisShift_ = true;
    target_ = kPause;
    shownName_.clear();
    PressBack();
    Enter(Stage::Opening);
}

}  // namespace Tamri
