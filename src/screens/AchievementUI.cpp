/*
 * Fetches the player's achievements from the server, shows them one to a box and counts down to
 * the daily reset. Show checks the login, posts the request and stores the answer in DataSelf,
 * from where Display fills the boxes and restarts the countdown. When that runs out, the routine
 * calls Show again for the new day. Screen is used without a null check, so it must be set before
 * Show.
 */
#include "screens/AchievementUI.h"

#include "app/GameScreen.h"
#include "app/Manager.h"
#include "app/PopupBase.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/Translate.h"
#include "data/Helper.h"
#include "data/SoundPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "screens/AchievementBoxSpecial.h"
#include "server/LoginManager.h"
#include "server/RequestManager.h"
#include "ui/MenuSelector.h"

#include <cstdio>

namespace Tamri {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::string TwoDigits(std::int64_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
    return text;
}

// Replaces the first occurrence alone; a text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

// Leftover seconds are dropped: 18449 gives 5 hours and 7 minutes, and the last 59 seconds read as
// 00 and 00.
std::string AchievementUI::CountdownText(std::int64_t seconds) {
    // A whole day left (at midnight itself) reads as 00 hours: the hours part of a day.
    const std::int64_t hours = (seconds / 3600) % 24;
    const std::int64_t minutes = (seconds / 60) % 60;
    return Replace(Replace(Translate("Achievement/ResetIn"), "{0}", TwoDigits(hours)), "{1}", TwoDigits(minutes));
}

std::int64_t AchievementUI::SecondsToNextMidnight() {
    const std::int64_t now = ToUnixMilliseconds(DataSelf::Instance()->Time->CurrentTime()) / 1000;
    // The second modulo keeps a time before 1970 in range: -1 becomes 86399, one second before
    // midnight. The result is therefore 1 to 86400, never 0.
    const std::int64_t intoDay = ((now % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return kSecondsPerDay - intoDay;
}

void AchievementUI::Show() {
    Manager& manager = *Manager::Instance();
    if (!manager.Login->IsPlatformLogin()) {
        ShowConnectionPopup([this] { Screen->GoToMainMenu(); });
        return;
    }
    manager.Request->Post("user.get_achievement", Json(), [this](const Json& answer) {
        const int error = answer.value("Error", 0);
        if (error != 0) {
            Manager::Instance()
                ->Popup->Info()
                .SetKeyText("RequestError")
                .SetCustomInfoText(Replace(Translate("Popup/RequestError"), "{err}", std::to_string(error)))
                .SetButtonListener([this] { Screen->GoToMainMenu(); })
                .Show();
            return;
        }
        // Stored before Display, which reads the names back from DataSelf.
        DataSelf::Instance()->SetAchievementData(answer.at("Achievement"));
        Display();
    });
}

void AchievementUI::Display() {
    Screen->SetActiveUI(Enum::Interface::Achievement);
    std::vector<AchievementName> names;
    for (const auto& [name, count] : DataSelf::Instance()->Achievement->Progress) names.push_back(name);
    // Box j takes name j in the order of Progress. With six boxes and five names, boxes 0 to 4 are
    // filled and the special box is set empty.
    for (size_t j = 0; j < Boxes.size(); ++j) {
        AchievementBoxNormal& box = *Boxes[j];
        auto* special = dynamic_cast<AchievementBoxSpecial*>(&box);
        if (j < names.size()) {
            // An earlier Display may have hidden this box.
            box.GetGameObject().SetActive(true);
            box.Synchronize(names[j]);
        } else if (special) {
            special->SetEmpty();
        } else {
            // A day of fewer daily achievements (power-ups not owned) leaves a daily box without one.
            box.GetGameObject().SetActive(false);
        }
    }
    // Without the stop, a second Display would leave two countdowns writing the same text, each
    // calling Show at its end.
    StopRoutine(_routine);
    _routine = StartRoutine(TimeRoutine(SecondsToNextMidnight()));
    LinkSpecialBox();
}

// Without Play services there is no video to reveal the special achievement
// with: its box cannot take the focus.
void AchievementUI::LinkSpecialBox() {
    const bool reachable = Helper::IsPlayServicesAvailable();
    if (SpecialBoxSelector) SpecialBoxSelector->SetEnabled(reachable);
    MenuSelector* target = reachable ? SpecialBoxSelector : nullptr;
    if (BoxesSelectorNearSpecialBox[0]) BoxesSelectorNearSpecialBox[0]->SetLink(Enum::SelectDirection::Right, target);
    if (BoxesSelectorNearSpecialBox[1]) BoxesSelectorNearSpecialBox[1]->SetLink(Enum::SelectDirection::Down, target);
}

// Counts in whole steps, so it ends on time or late, never early by its own count: 70 seconds show
// as 70, 40 and 10, and Show follows after 90.
platform::Routine AchievementUI::TimeRoutine(std::int64_t seconds) {
    while (seconds > 0) {
        if (TimeText) TimeText->SetText(CountdownText(seconds));
        co_await platform::WaitSeconds{static_cast<float>(kCountdownStepSeconds)};
        seconds -= kCountdownStepSeconds;
    }
    // The reset time has come: the new day's set, fresh from the server.
    Show();
}

void AchievementUI::Close() {
    Screen->GoToMainMenu();
    if (SoundPlayer* player = SoundPlayer::Current()) player->PlayOneShot(Enum::Sound::CloseButton);
}

// After the frame's updates: the main menu that the back key opens must not
// read the same press as its own (the exit question).
void AchievementUI::LateUpdate() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    // An open popup has the first claim on the back key, so the press must not close the screen as
    // well.
    if (!PopupBase::PopupStack().empty() || PopupBase::AlredyTriggerClose) return;
    Close();
}

bool AchievementUI::CanUseServer() {
    if (Manager::Instance()->Login->IsPlatformLogin()) return true;
    // No action follows the popup here, so the player stays on this screen.
    ShowConnectionPopup(nullptr);
    return false;
}

// The popup waits for the server check, whose result picks the message: a reachable server means
// that the missing login is the trouble, not the connection. The button gets the same action
// either way.
void AchievementUI::ShowConnectionPopup(std::function<void()> then) {
    Manager::Instance()->Request->CanConnectToServer([then = std::move(then)](bool reachable) {
        Manager::Instance()
            ->Popup->Info()
            .SetKeyText(reachable ? "SomeFeatureDisable" : "NoConnection")
            .SetButtonListener(then)
            .Show();
    });
}

}  // namespace Tamri
