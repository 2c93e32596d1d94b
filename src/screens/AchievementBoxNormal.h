#pragma once
// One daily achievement on the achievement screen: its picture, what to do,
// how far the player has got (a bar with "3/10"), the coins it pays, and what
// can be done about it: nothing yet, claim it, or nothing more (claimed). A
// claim goes to the game-manager server, whose answer sets the coins and
// blueprints; a refusal is shown as the server meant it (2504 unfinished,
// 2503 already claimed).
#include "data/DesignEnums.h"
#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
class Button;
}  // namespace platform::ui

namespace Tamri {

struct ClaimAchievementReturnData;

class AchievementBoxNormal : public platform::Component {
public:
    enum class State { Unfinished = 0, CanClaim = 1, AlreadyClaim = 2 };

    struct StateObject {
        State Type = State::Unfinished;
        platform::GameObject* Object = nullptr;
    };

    platform::ui::Image* Image = nullptr;
    platform::ui::Text* DescriptionText = nullptr;
    // The progress: a horizontally filled picture and its "{0}/{1}" text.
    platform::ui::Image* SlidingBar = nullptr;
    platform::ui::Text* SlidingBarText = nullptr;
    platform::ui::Text* RewardText = nullptr;
    std::vector<StateObject> StateObjects;
    platform::GameObject* CoinObject = nullptr;
    platform::ui::Button* ClaimButton = nullptr;
    // Whether a server operation may start now; when not, shows why (the
    // connection popup) and answers false.
    std::function<bool()> CanUseServer;

    AchievementName Name = AchievementName::Customers;

    virtual ~AchievementBoxNormal() = default;
    virtual void Synchronize(AchievementName name);
    void Claim();
    State CurrentState() const;

protected:
    void OnClaimAnswer(const ClaimAchievementReturnData& answer, int error);
};

}  // namespace Tamri
