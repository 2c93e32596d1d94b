#pragma once
// The tutorial as the frame and the meta-game screens see it. The guide is
// built above app/, beside the screens, so neither side includes the other:
// the game screen holds it through this interface (GameScreen::Tutorial),
// starts the intro when the loading ends and reports its step to the run; a
// screen starts its own section when its camera arrives and marks the
// controls the guide points at, and tells the guide how to act on the screen
// (focus its first selector, switch tab, open it again).
//
// Whoever builds the guide registers its builder (SetBuilder) before the game
// scene is built; StartGame builds it into the scene after the screens.
#include "data/Enum.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
}

namespace Tamri {

class GameScreen;

class TutorialDriver {
public:
    // Where the arrow sits on its target: on its upper edge pointing down
    // (Bottom), or on its lower edge pointing up (Top).
    enum class ArrowSide { Bottom = 0, Top = 1 };

    // What a room's section asks of the screen it teaches; any may be empty.
    struct Room {
        // The screen's first selector (a box, a category) takes or loses the focus.
        std::function<void(bool isSelect)> SetFirstSelect;
        // The upgrade room shows its upgrades tab rather than its power-ups.
        std::function<void()> ShowUpgradeTab;
        // The screen is opened again, as its menu button does, once the section is over.
        std::function<void()> Reopen;
    };

    using Builder = std::function<TutorialDriver*(platform::World&, GameScreen&)>;
    static void SetBuilder(Builder builder);
    // The registered guide built into the scene, or null when none is registered.
    static TutorialDriver* Build(platform::World& world, GameScreen& screen);

    virtual ~TutorialDriver() = default;

    // Loads the guide's pieces; awaited after sign-in. A guide finished
    // before this start loads nothing and stays uninitialised.
    virtual platform::Routine Initialize() = 0;
    virtual bool IsInitialize() const = 0;
    // The step being shown; 0 before any section has started.
    virtual int CurrentStep() const = 0;
    // Starts the section numbered like status when the guide is not finished
    // and isValidTutorial holds for the saved status.
    virtual void CheckTutorial(Enum::TutorialStatus status,
                               std::function<bool(Enum::TutorialStatus saved)> isValidTutorial) = 0;
    // A tap: advances unless the current step waits for something else.
    virtual bool CheckNextStep() = 0;
    // Raised after every change of step.
    virtual platform::Event<>& OnChangeStep() = 0;
    // The current step is shown and waits for the player: its box can be
    // tapped, its swipe hint is up or its highlighted control can be pressed.
    virtual bool IsWaitingForPlayer() const = 0;

    // Scene data of the screens. A control brought above the tutorial's
    // overlay at these steps (IsPriority: on top of the arrow and the hint);
    // a tap on it at one of them advances the guide.
    virtual void Highlight(platform::GameObject& control, std::vector<int> steps, bool isPriority) = 0;
    // The arrow shown on target at that step.
    virtual void PointAt(platform::GameObject& target, int step, ArrowSide side) = 0;
    // An object shown exactly at these steps.
    virtual void ShowAt(platform::GameObject& object, std::vector<int> steps) = 0;
    // How the guide acts on the screen of that interface (Upgrade, Shop).
    virtual void SetRoom(Enum::Interface room, Room hooks) = 0;

    // What a room calls when its camera has arrived: its section starts
    // unless the player has finished it or it is already under way.
    void CheckRoomTutorial(Enum::TutorialStatus section);
};

}  // namespace Tamri
