#pragma once
// The achievement screen: today's five daily achievements and the special
// one, fetched from the game-manager server each time the screen opens, and
// the time left until the set is renewed (at the next UTC midnight of the
// game's clock). The back key, or the close button, returns to the main menu.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Text;
}

namespace Tamri {

class AchievementBoxNormal;
class GameScreen;
class MenuSelector;

class AchievementUI : public platform::Component {
public:
    static constexpr int kCountdownStepSeconds = 30;

    // The daily boxes first, the special box last.
    std::vector<AchievementBoxNormal*> Boxes;
    platform::ui::Text* TimeText = nullptr;
    // Next to the special box: the first links Right to it, the second Down.
    std::array<MenuSelector*, 2> BoxesSelectorNearSpecialBox{};
    MenuSelector* SpecialBoxSelector = nullptr;
    GameScreen* Screen = nullptr;

    void Show();
    void Close();
    // Signed in to the platform; when not, says so (the connection popup) and answers false.
    bool CanUseServer();

    // The special box takes the focus only on a device that can play the
    // video revealing it (one with Play services).
    void LinkSpecialBox();

    // "RESET IN: 05 HOURS 07 MINUTES" for that many seconds left.
    static std::string CountdownText(std::int64_t seconds);
    // Whole seconds from the game clock's now to its next midnight (UTC).
    static std::int64_t SecondsToNextMidnight();

protected:
    void LateUpdate() override;

private:
    void Display();
    platform::Routine TimeRoutine(std::int64_t seconds);
    void ShowConnectionPopup(std::function<void()> then);

    platform::RoutineHandle _routine;
};

}  // namespace Tamri
