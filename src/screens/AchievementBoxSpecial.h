#pragma once
// The special achievement's box, last on the screen. Until revealed it shows
// a mystery look whose button plays a rewarded video; the reward reveals the
// day's special achievement through the server ("user.reveal_special_achievement",
// 2508 when it was revealed already). Revealed, it is a daily box that pays
// blueprints of one kind, shown beside the reward.
#include "screens/AchievementBoxNormal.h"

#include <functional>
#include <vector>

namespace Tamri {

class MenuSelector;
struct RevealAchievementReturnData;

class AchievementBoxSpecial : public AchievementBoxNormal {
public:
    platform::ui::Image* BlueprintImage = nullptr;
    platform::ui::Text* BlueprintText = nullptr;
    // Entry 0 the look before the reveal, entry 1 the revealed look.
    std::vector<platform::GameObject*> Objects;
    // Pressed to reveal; once revealed, the claim button (ClaimButton) takes its place.
    platform::ui::Button* RevealButton = nullptr;
    // The box's node of the focus graph, whose OK presses the button shown.
    MenuSelector* Selector = nullptr;
    // Plays a rewarded video and calls onReward when the player has earned it.
    std::function<void(std::function<void()> onReward)> ShowRewardedVideo;

    void Synchronize(AchievementName name) override;
    void SetEmpty();
    void TriggerClick();
    void UnlockSpecialAchievement();

private:
    void ShowOnly(size_t index);
    void OnRevealAnswer(const RevealAchievementReturnData& answer);
};

}  // namespace Tamri
