/*
 * Switches the special box between its mystery look and its revealed look, and handles the press
 * in both. The player's SpecialReward is the switch: while it is empty a press leads through the
 * optional video to a reveal request, and once it is set a press claims as in a daily box. The
 * reveal's answer stores the achievement first and then redraws the box from it.
 */
#include "screens/AchievementBoxSpecial.h"

#include "app/Manager.h"
#include "app/PopupInfo.h"
#include "app/PopupManager.h"
#include "data/DataStatic.h"
#include "data/Enum.h"
#include "data/Error.h"
#include "data/UtilText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DataSelf.h"
#include "server/RequestManager.h"
#include "server/records/RevealAchievementReturnData.h"
#include "ui/MenuSelector.h"

namespace Tamri {

void AchievementBoxSpecial::ShowOnly(size_t index) {
    for (size_t i = 0; i < Objects.size(); ++i) {
        if (Objects[i]) Objects[i]->SetActive(i == index);
    }
    // Moves the focus node's OK to the button of the look now shown; otherwise it would still
    // press the hidden one. Selector may be null until the focus graph is linked.
    if (Selector) Selector->SetClickButton(index == 0 ? RevealButton : ClaimButton);
}

void AchievementBoxSpecial::Synchronize(AchievementName name) {
    ShowOnly(1);
    AchievementBoxNormal::Synchronize(name);
    DataStatic& data = *DataStatic::Instance();
    const auto& reward = DataSelf::Instance()->Achievement->SpecialReward;
    // The picture follows the kind of blueprint in the player's record; without a reward there it
    // stays unchanged.
    if (BlueprintImage && reward) BlueprintImage->SetSprite(data.BlueprintSpriteData[*reward]);
    const StaticAchievementData* row = data.StaticAchievement.Find(name);
    if (BlueprintText && row) BlueprintText->SetText(UtilText::FormatNumber(row->reward, 3));
}

void AchievementBoxSpecial::SetEmpty() { ShowOnly(0); }

// Serves the reveal button and the claim button alike, deciding by the player's data and not by
// which one was pressed.
void AchievementBoxSpecial::TriggerClick() {
    if (DataSelf::Instance()->Achievement->SpecialReward) Claim();
    else UnlockSpecialAchievement();
}

void AchievementBoxSpecial::UnlockSpecialAchievement() {
    if (DataSelf::Instance()->Achievement->SpecialReward) {
        Manager::Instance()->Popup->Info().SetKeyText("Achievement/AlreadyReveal").Show();
        return;
    }
    // Holds the whole server step, so that it can run at once or be handed to the video as its
    // reward. The connection is therefore tested when the request is about to go out, after the
    // video.
    auto reveal = [this] {
        if (CanUseServer && !CanUseServer()) return;
        Manager::Instance()->Request->Post<RevealAchievementReturnData>(
            "user.reveal_special_achievement",
            [this](const RevealAchievementReturnData& answer) { OnRevealAnswer(answer); });
    };
    if (ShowRewardedVideo) ShowRewardedVideo(reveal);
    else reveal();
}

void AchievementBoxSpecial::OnRevealAnswer(const RevealAchievementReturnData& answer) {
    if (answer.Error == static_cast<int>(Error::Type::AchievementAlreadyReveal)) {
        Manager::Instance()->Popup->Info().SetKeyText("Achievement/AlreadyReveal").Show();
        return;
    }
    // Any other error, or an answer without an achievement, keeps the mystery look.
    if (answer.Error != 0 || answer.Achievement.empty()) return;
    const AchievementItem& revealed = answer.Achievement.front();
    // Stored before Synchronize, which takes the blueprint's kind from this record.
    DataSelf::Instance()->Achievement->SetSpecialAchievement(revealed.Name,
                                                             Enum::RewardTypeToBlueprintType(revealed.RewardType));
    Synchronize(revealed.Name);
}

}  // namespace Tamri
