/*
 * Fills an achievement box from the static table and the player's record, and carries out a claim.
 * Synchronize chooses the achievement and redraws everything; Claim sends a request for it, and
 * the answer updates the player's data, saves it and runs Synchronize again. What the box shows is
 * derived from that data each time, so a change to the record appears only after another
 * Synchronize.
 */
#include "screens/AchievementBoxNormal.h"

#include "app/Manager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "app/PopupNotification.h"
#include "app/Translate.h"
#include "data/DataStatic.h"
#include "data/Error.h"
#include "data/Enum.h"
#include "data/UtilText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "server/RequestManager.h"
#include "server/records/ClaimAchievementRequestData.h"
#include "server/records/ClaimAchievementReturnData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tamri {
namespace {

// A missing row throws, so callers may use the reference without a test.
const StaticAchievementData& RowOf(AchievementName name) {
    const StaticAchievementData* row = DataStatic::Instance()->StaticAchievement.Find(name);
    if (!row) throw std::invalid_argument("the achievement table has no row " + EnumName(name));
    return *row;
}

bool Holds(const std::vector<AchievementName>& names, AchievementName name) {
    return std::ranges::find(names, name) != names.end();
}

// "Serve {0} groups": {0} is the amount, {1} the compare value.
std::string Describe(const StaticAchievementData& row) {
    std::string text = Translate(row.description);
    for (const auto& [mark, value] : {std::pair{"{0}", row.amount}, std::pair{"{1}", row.compare}}) {
        // Replaces each occurrence of a mark, whose length is the 3 below. Searching again from
        // the start ends because the inserted digits can't form a new mark: "Serve {0} groups"
        // with amount 10 becomes "Serve 10 groups".
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, 3, std::to_string(value));
        }
    }
    return text;
}

}  // namespace

void AchievementBoxNormal::Synchronize(AchievementName name) {
    Name = name;
    DataStatic& data = *DataStatic::Instance();
    // The widgets are optional: a kind of box that lacks one leaves its pointer null, and that
    // part is skipped.
    if (Image) Image->SetSprite(data.AchievementSpriteData[name]);
    const StaticAchievementData& row = RowOf(name);
    if (DescriptionText) DescriptionText->SetText(Describe(row));
    const auto& progress = DataSelf::Instance()->Achievement->Progress;
    const auto found = progress.find(name);
    // An achievement without a progress entry counts as 0, and the lookup adds no entry to the
    // record.
    const std::int32_t count = found == progress.end() ? 0 : found->second;
    // The cast keeps the division from being a whole-number one: 3 of 10 fills 0.3 of the bar.
    // Progress beyond the goal stops at a full bar, while the text still tells the true count,
    // such as "12/10".
    if (SlidingBar) SlidingBar->SetFillAmount(std::clamp(static_cast<float>(count) / row.amount, 0.0f, 1.0f));
    if (SlidingBarText) SlidingBarText->SetText(std::to_string(count) + "/" + std::to_string(row.amount));
    if (RewardText) RewardText->SetText(UtilText::FormatNumber(row.reward, 3));
    const State state = CurrentState();
    for (const StateObject& entry : StateObjects) {
        if (entry.Object) entry.Object->SetActive(entry.Type == state);
    }
    if (CoinObject) CoinObject->SetActive(state != State::AlreadyClaim);
}

AchievementBoxNormal::State AchievementBoxNormal::CurrentState() const {
    const AchievementData& record = *DataSelf::Instance()->Achievement;
    // Claimed is tested first because a claim adds the name to Claimed without taking it out of
    // Completed; in the other order a paid achievement would offer its claim again.
    if (Holds(record.Claimed, Name)) return State::AlreadyClaim;
    if (Holds(record.Completed, Name)) return State::CanClaim;
    return State::Unfinished;
}

void AchievementBoxNormal::Claim() {
    // A press in another state does nothing. This test comes before the server check, so that an
    // idle press brings up no connection popup.
    if (CurrentState() != State::CanClaim) return;
    // An unset function counts as permission.
    if (CanUseServer && !CanUseServer()) return;
    ClaimAchievementRequestData request;
    request.AchievementName = EnumName(Name);
    Manager::Instance()->Request->Post<ClaimAchievementReturnData>(
        "transaction.claim_achievement", request,
        [this](const ClaimAchievementReturnData& answer) { OnClaimAnswer(answer, answer.Error); });
}

// Both known refusals tell the player why and leave the data as it was; any other error ends here
// without a message.
void AchievementBoxNormal::OnClaimAnswer(const ClaimAchievementReturnData& answer, int error) {
    PopupManager& popups = *Manager::Instance()->Popup;
    if (error == static_cast<int>(Error::Type::AchievementUnfinish)) {
        popups.Info().SetKeyText("Achievement/Unfinish").Show();
        return;
    }
    if (error == static_cast<int>(Error::Type::AchievementAlreadyRedeem)) {
        popups.Info().SetKeyText("Achievement/AlreadyRedeem").Show();
        return;
    }
    if (error != 0) return;
    DataSelf& self = *DataSelf::Instance();
    self.Achievement->Claimed.push_back(Name);
    // The server sends new totals, not gains, so coins and blueprints are overwritten and not
    // added to. Only RewardAmount, used in the notification, is the gain.
    self.User->TamriCoin = answer.UserTamriCoin;
    for (const auto& [kind, amount] : answer.UserBlueprintCount) self.User->Upgrade[kind].BlueprintAmount = amount;
    popups.Notification()
        .SetRewardText(std::to_string(answer.RewardAmount))
        .SetIcon(Enum::GetIconFromRewardType(answer.RewardType))
        .Show();
    self.Save<UserData>(false);
    self.Save<AchievementData>(true);
    // Must follow the change to Claimed, which CurrentState reads. The call is virtual, so a
    // special box refreshes its blueprint parts as well.
    Synchronize(Name);
}

}  // namespace Tamri
