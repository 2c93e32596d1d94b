/*
 * Counts game overs up to a random number, shows the menu's box when it is reached, and turns a
 * watched video into a reward. Initialize draws the first number and hides the box, and
 * CheckRewardBox does the counting. A claim goes from ClaimReward through the ad's callback to
 * OnSuccessClaim, which posts the request; OnAnswer then copies the server's totals into the user
 * record, and AfterClaim saves them and shows the notification.
 */
#include "screens/PopupRewardBox.h"

#include "app/AdsManager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupNotification.h"
#include "app/Report.h"
#include "app/Translate.h"
#include "data/DataStatic.h"
#include "data/Enum.h"
#include "data/Error.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/DataSelf.h"
#include "server/records/OpenRewardReturnData.h"
#include "server/records/RequestChannel.h"
#include "server/records/RequestType.h"

#include <stdexcept>
#include <string>

namespace Tamri {

// The target is tested when the button is pressed, not when the callback is made, so it may be
// unset.
std::function<void()> PopupRewardBox::BackToMenu() {
    return [this] {
        if (GoToMainMenuAfterClaimReward) GoToMainMenuAfterClaimReward();
    };
}

void PopupRewardBox::Initialize() {
    SetSpawnChance();
    SetRewardObject(false);
}

void PopupRewardBox::SetSpawnChance() {
    count_ = 0;
    // The upper bound is exclusive, hence the + 1: a maximum of 3 draws 1, 2 or 3.
    chanceCount_ = platform::Random::Range(1, DataStatic::Instance()->InitData.MaxRewardBoxSpawnChance + 1);
}

void PopupRewardBox::CheckRewardBox() {
    // A new player's shifts and rooms are the guide's: no box leads off its path.
    const auto& user = DataSelf::Instance()->User;
    if (user && !user->HasDoneTutorial()) return;
    // Both numbers are copied because SetSpawnChance replaces them below. With 3 drawn, the third
    // counted game over is recorded as 3 of 3, although count_ is already back at 0.
    const int drawn = chanceCount_;
    // While a box is waiting or the player is at the limit, the count stands still instead of
    // starting over. Without a user record CanClaimReward is false, so nothing counts then either.
    const bool counts = !IsRewardActive() && CanClaimReward();
    if (counts) ++count_;
    const int counted = count_;
    if (counts && count_ >= chanceCount_) {
        SetSpawnChance();
        // Without Play services no video can open it: the count cycles, the box stays away.
        SetRewardObject(DataStatic::Instance()->IsDeviceHasPlayServices);
    }
    // Comes after the box's visibility is set, so that "shown" tells the outcome of this game
    // over.
    Record(counts, drawn, counted);
}

// The report lists each game over as the box took it, so that a tester sees it come after its drawn number.
void PopupRewardBox::Record(bool counted, int drawn, int count) const {
    Report::Current().Data()["reward_box"].push_back(
        {{"counted", counted}, {"drawn", drawn}, {"count", count}, {"shown", IsRewardActive()}});
}

bool PopupRewardBox::IsRewardActive() const { return RewardObject && RewardObject->ActiveSelf(); }

bool PopupRewardBox::CanClaimReward() const {
    const auto& user = DataSelf::Instance()->User;
    // With a maximum of 3, counts 0 to 2 may still claim and 3 may not.
    return user && user->RewardBoxCount < DataStatic::Instance()->InitData.MaxRewardBoxCount;
}

void PopupRewardBox::SetRewardObject(bool shown) {
    if (RewardObject) RewardObject->SetActive(shown);
}

void PopupRewardBox::ClaimReward() {
    if (!Popups) return;
    if (!CanClaimReward()) {
        Popups->Info().SetKeyText("RewardBoxLimit").SetButtonListener([this] { Close(); }).Show();
        return;
    }
    if (!Ads) return;
    // The second callback just closes the popup and leaves the box in the menu.
    Ads->ShowRewardedVideoAd([this] { OnSuccessClaim(); }, [this] { Close(); });
}

// The box goes at once, before any answer: it has been paid for with the video.
void PopupRewardBox::OnSuccessClaim() {
    // A signed-out player gets the connection popup instead, and no reward is requested.
    if (IsPlatformLogin && IsPlatformLogin() && Channel) {
        Channel->Post(RequestType::OPEN_REWARDBOX, nullptr, [this](const Json& answer) { OnAnswer(answer); });
    } else if (ShowPopupBasedOnInternetConnection) {
        ShowPopupBasedOnInternetConnection(BackToMenu());
    }
    SetRewardObject(false);
}

void PopupRewardBox::OnAnswer(const Json& answer) {
    OpenRewardReturnData result;
    try {
        FromJson(answer, result);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[REWARD BOX] The answer cannot be read: ") + e.what());
        // An unreadable answer becomes an error code, so it takes the same way out as a server
        // refusal and leaves the user record untouched.
        result.Error = static_cast<std::int32_t>(Error::Type::Unexpected);
    }
    if (result.Error != 0) {
        ShowLimitOrError(result.Error);
        return;
    }
    DataSelf& self = *DataSelf::Instance();
    if (self.User) {
        // The server sends totals, not gains: they replace the local values, and adding them would
        // count the reward twice.
        self.User->TamriCoin = result.UserTamriCoin;
        for (const auto& [type, amount] : result.UserBlueprintCount) {
            // Types the player has no upgrade entry for are skipped; no entry is created.
            if (auto entry = self.User->Upgrade.find(type); entry != self.User->Upgrade.end()) {
                entry->second.BlueprintAmount = amount;
            }
        }
        self.User->RewardBoxCount = result.UserRewardBoxCount;
    }
    AfterClaim(std::to_string(result.RewardAmount), static_cast<int>(result.RewardType));
}

void PopupRewardBox::AfterClaim(const std::string& reward, int rewardType) {
    // Saved before the icon lookup, which can throw, so the new totals are kept whatever the
    // reward type.
    DataSelf::Instance()->Save<UserData>();
    Enum::Icon icon{};
    try {
        icon = Enum::GetIconFromRewardType(static_cast<RewardType>(rewardType));
    } catch (const std::invalid_argument&) {
        platform::Log::Error("Reward Type [" + std::to_string(rewardType) + "] is not recognize.");
        return;
    }
    Popups->Notification()
        .SetDefault()
        .SetRewardText(reward)
        .SetIcon(icon)
        .SetButtonListener(BackToMenu())
        .Show();
}

void PopupRewardBox::ShowLimitOrError(std::int32_t code) {
    PopupInfo& info = Popups->Info();
    if (code == static_cast<std::int32_t>(Error::Type::TransactionRequirementInsufficient)) {
        info.SetKeyText("RewardBoxLimit");
    } else {
        std::string text = Translate("Popup/RequestError");
        const std::string placeholder = "{err}";
        // A translation without the placeholder is shown as it stands; with code 7, "Error {err}"
        // becomes "Error 7".
        if (const auto at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, placeholder.size(), std::to_string(code));
        }
        info.SetKeyText("RequestError").SetCustomInfoText(text);
    }
    info.SetButtonListener(BackToMenu()).Show();
}

}  // namespace Tamri
