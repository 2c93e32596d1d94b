#pragma once
// The guide's script: what each step shows, what it does to the run or the
// screens, and what moves it on. The intro (2001-2039) plays a guided first
// shift inside a real run with all spawning stopped; the upgrade room's
// section (3001-3014) and the shop's (4001-4003) talk the player through
// those screens; 5001 is the end. Each handler is installed in the driver
// under its step, with the recovery of a step that waits for the run.
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "data/Swipe.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "tutorial/TutorialBox.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <vector>

namespace Tamri {

class BaseNode;
class GameScreen;
class Group;
class PlayerController;
class Restaurant;
class TutorialManager;

class TutorialScript : public platform::Component {
public:
    // Phones place the hint where the step's move is; "centred" hints sit mid-screen on every device.
    struct Hint {
        Enum::SelectDirection Direction;
        glm::vec2 At{0.0f};
        bool Centred = false;
    };

    TutorialManager* Driver = nullptr;
    GameScreen* Screen = nullptr;
    // Where the room's trigger volumes stand, for the recovery of their steps.
    std::map<Enum::TutorialTrigger, glm::vec3> Volumes;

    void Install();

private:
    using Position = TutorialBox::Position;

    void InstallIntro();
    void InstallIntroRun();
    void InstallIntroPlates();
    void InstallIntroCouple();
    void InstallIntroDangers();
    void InstallRooms();
    void InstallRoom(Enum::Interface room, int first, int last);

    Restaurant& Room() const;
    PlayerController& Player() const;
    BaseNode& Node(size_t index) const;
    glm::vec3 NodePosition(size_t index) const;

    // The box at position; not clickable waits for the step's own event.
    void Box(Position position, bool isClickable = true);
    void ShowHint(const Hint& hint, std::function<void()> action);
    void Move(Enum::SelectDirection direction, size_t node);
    void Move(Enum::SelectDirection direction);
    void PlaceOn(size_t node);
    // Takes the right plate (first) or the left one from the international stand; a stand still cooking offers again.
    void Take(bool isRight, int step);
    // Hands the swipe to the node's own handling; a waiter who could not act there is offered the swipe again.
    void NodeSwipe(size_t node, Swipe swipe, int step);
    // A group at table that orders; the box becomes clickable when its first member has ordered.
    Group& SeatGroup(size_t table, GroupType type, std::vector<int> highlightSteps);
    void ClickableWhenOrdered(Group& group, std::function<void()> onOrdered);
    void ClickableWhenGone(Group& group);
    // The box of a step waiting for its group to order (or to leave) can be
    // tapped once that has happened unseen, or the group is gone.
    void RecoverWhenOrdered(int step);
    void RecoverWhenGone(int step);
    void Again(int step);
    // What ends a step the run never ends: the waiter goes where it leads.
    void RecoverToVolume(int step, Enum::TutorialTrigger volume);
    void RecoverToNode(int step, size_t node);
    void Step(int step, std::function<void()> handler);
    // 2037's plate in hand, the waiter skates on towards the bin.
    platform::Routine ReleaseAfter(float seconds);
    static platform::Routine NextFrame(std::function<void()> action);
};

}  // namespace Tamri
