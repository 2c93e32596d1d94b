/*
 * Registers the guide's step handlers and recoveries with the driver and holds the helpers those
 * handlers are built from. Handlers run later, when the driver reaches their step: they show the
 * box or a swipe hint, act on the run through Screen, and leave the step by the driver's NextStep,
 * a tap on the box or an event of the run. SavedGroup, kept in the driver, links the step that
 * seats a group to the recoveries that look at it afterwards. Driver must be set before Install,
 * since registration goes straight to it.
 */
#include "tutorial/TutorialScript.h"

#include "app/GameScreen.h"
#include "app/MenuScreens.h"
#include "data/Helper.h"
#include "platform/core/GameObject.h"
#include "run/BaseNode.h"
#include "run/Customer.h"
#include "run/FoodStandController.h"
#include "run/Group.h"
#include "run/NodeCustomer.h"
#include "run/GroupBar.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "run/Table.h"
#include "tutorial/TutorialHighlight3D.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialSwipe.h"

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;

// The international stand: the first shift only ever asks for its dishes.
constexpr size_t kStand = 1;

}  // namespace

void TutorialScript::Install() {
    InstallIntro();
    InstallRooms();
}

void TutorialScript::Step(int step, std::function<void()> handler) { Driver->SetHandler(step, std::move(handler)); }

// Looked up on each call instead of being kept, so a handler that runs long after Install gets the
// restaurant the screen holds then. There must be one: the pointer is not checked.
Restaurant& TutorialScript::Room() const { return *Screen->Restaurant; }

PlayerController& TutorialScript::Player() const { return *Screen->Player; }

BaseNode& TutorialScript::Node(size_t index) const { return *Room().GetNode(index); }

glm::vec3 TutorialScript::NodePosition(size_t index) const { return Node(index).GetTransform().Position(); }

void TutorialScript::Box(Position position, bool isClickable) {
    Driver->Box().Show(position);
    Driver->Box().SetInteractibleButton(isClickable);
}

// A TV has no spot to swipe at, so its hint sits at the centre like a Centred one and At is
// ignored. The action drops the swipe and its velocity because the hint calls it for the expected
// direction only.
void TutorialScript::ShowHint(const Hint& hint, std::function<void()> action) {
    const bool tv = Helper::IsAndroidTv();
    const glm::vec2 at = tv || hint.Centred ? glm::vec2(0.0f) : hint.At;
    Driver->Swipe().Show(hint.Direction, at.x, at.y, [action = std::move(action)](Swipe, glm::vec2) { action(); });
}

void TutorialScript::Move(Direction direction, size_t node) { Player().Move(direction, NodePosition(node)); }

// The waiter's own position stands in as the target, for a move that leads to no particular node.
void TutorialScript::Move(Direction direction) { Player().Move(direction, Player().GetTransform().Position()); }

// Only x and z come from the node; the waiter keeps his own height, so he is not sunk into or
// lifted off the floor.
void TutorialScript::PlaceOn(size_t node) {
    const glm::vec3 at = NodePosition(node);
    const glm::vec3 now = Player().GetTransform().Position();
    Player().GetTransform().SetPosition({at.x, now.y, at.z});
}

// Ends in one of three ways: full hands pass the step, a stand with nothing to give offers it
// again, and a plate taken goes to the waiter without moving the guide on from here.
void TutorialScript::Take(bool isRight, int step) {
    // Hands already full: the take this step teaches cannot happen, so it is passed.
    if (!Player().HasEmptyPlate()) {
        Driver->NextStep();
        return;
    }
    FoodStandController& stand = *Room().FoodStands[kStand];
    // The stand's flag is the opposite of isRight: the right plate asks with false, the left one
    // with true.
    const auto [food, taken] = stand.TryTakeFood(!isRight);
    if (!taken) {
        Again(step);
        return;
    }
    Player().TakePlate(food, Direction::Up);
}

void TutorialScript::NodeSwipe(size_t node, Swipe swipe, int step) {
    Node(node).OnSwipeDetection(swipe, glm::vec2(0.0f));
    // An action under way ends the step by its trigger; otherwise the waiter stands where he could not act.
    if (Player().IsBusy) return;
    // A table whose guests have gone can be served no more: the step is passed, not offered for ever.
    const auto* table = dynamic_cast<const NodeCustomer*>(&Node(node));
    // Only a table can be gone: for any other node the cast gives null, gone stays false and the
    // swipe is offered again.
    const bool gone = table && (!table->Table->Group || !table->Table->Group->AnyWaiting());
    if (gone) {
        Driver->NextStep();
    } else {
        Again(step);
    }
}

// The step is offered again, with the waiter on its spot, a moment later.
void TutorialScript::Again(int step) {
    // The stop is not lifted here. If the step shows a swipe hint again, that hint lets the waiter
    // go once its swipe is made.
    Player().SetStop(true);
    Driver->RunAgain(step, 1.0f);
}

// Puts a group of the given type at the table, clearing it first if need be, and stores it as
// SavedGroup, which RecoverWhenOrdered and RecoverWhenGone read later. Seating another group
// replaces that reference, so those recoveries follow the latest one.
Group& TutorialScript::SeatGroup(size_t table, GroupType type, std::vector<int> highlightSteps) {
    Table& at = *Room().GetTable(table);
    if (at.Group) {
        // A group still seated there (a shift that went on while the guide waited) makes room.
        at.Group->ReturnGroupBar();
        at.SetEmpty();
    }
    Group& group = *at.SetGroup(type);
    group.StopWaitRoutine();
    Driver->SavedGroup = &group;
    auto* highlight = group.GetGameObject().GetComponent<TutorialHighlight3D>();
    // A group object that already carries a highlight keeps that component and only gets new
    // steps, so two never follow the driver at once.
    if (!highlight) highlight = group.GetGameObject().AddComponent<TutorialHighlight3D>();
    highlight->Steps = std::move(highlightSteps);
    highlight->Follow(*Driver);
    return group;
}

// Chains onto the first customer's callback: the earlier one is moved into the new lambda and
// still runs first, so the run's own reaction to the order is kept. The group must have at least
// one customer. What happens to the box is left to onOrdered.
void TutorialScript::ClickableWhenOrdered(Group& group, std::function<void()> onOrdered) {
    Customer& first = *group.Customers.front();
    first.OnFinishOrderFood = [previous = std::move(first.OnFinishOrderFood), onOrdered = std::move(onOrdered)] {
        if (previous) previous();
        onOrdered();
    };
}

// Must be called while the waiting step is current, because the step is remembered here: guests
// who leave after the guide has moved on do not unlock a later step's box. It replaces the group's
// OnFinishStanding handler and does not chain it.
void TutorialScript::ClickableWhenGone(Group& group) {
    TutorialManager* driver = Driver;
    const int step = driver->CurrentStep();
    group.OnFinishStanding = [driver, step] {
        if (driver->CurrentStep() == step) driver->Box().SetInteractibleButton(true);
    };
}

// The first customer's FoodBallon stands for the order. A group still at its table without one
// leaves the box as it is; a missing group or one without a table unlocks it, since no order can
// come any more.
void TutorialScript::RecoverWhenOrdered(int step) {
    Driver->SetRecovery(step, [this] {
        const Group* group = Driver->SavedGroup.Get();
        const bool ordered = group && !group->Customers.empty() && group->Customers.front()->FoodBallon;
        if (!group || !group->GetTable() || ordered) Driver->Box().SetInteractibleButton(true);
    });
}

void TutorialScript::RecoverWhenGone(int step) {
    Driver->SetRecovery(step, [this] {
        const Group* group = Driver->SavedGroup.Get();
        if (!group || !group->GetTable()) Driver->Box().SetInteractibleButton(true);
    });
}

// The position is looked up when the recovery runs, so Volumes may be filled after Install, but it
// must hold this volume by then: at() throws on a missing key. NextStep is called directly,
// without waiting for the trigger.
void TutorialScript::RecoverToVolume(int step, Enum::TutorialTrigger volume) {
    Driver->SetRecovery(step, [this, volume] {
        const glm::vec3 at = Volumes.at(volume);
        const glm::vec3 now = Player().GetTransform().Position();
        Player().GetTransform().SetPosition({at.x, now.y, at.z});
        Driver->NextStep();
    });
}

void TutorialScript::RecoverToNode(int step, size_t node) {
    Driver->SetRecovery(step, [this, node] {
        PlaceOn(node);
        Driver->NextStep();
    });
}

// The action is taken by value so that it lives in the coroutine's frame until the next frame,
// after the caller's copy is gone.
platform::Routine TutorialScript::NextFrame(std::function<void()> action) {
    co_await platform::NextFrame{};
    action();
}

void TutorialScript::InstallRooms() {
    InstallRoom(Enum::Interface::Upgrade, 3001, 3014);
    InstallRoom(Enum::Interface::Shop, 4001, 4003);
    Step(5001, [] {});
}

// The rooms' boxes: where each sits and whether the overlay keeps the screen's controls still.
void TutorialScript::InstallRoom(Enum::Interface room, int first, int last) {
    struct Look {
        Position Where;
        bool Overlay;
    };
    // Needs an entry for every number in the ranges given by InstallRooms. They are read with at()
    // during installation, so a step added to a range without a look throws there, not when the
    // player reaches it.
    const std::map<int, Look> looks = {
        {3001, {Position::Top, false}},    {3002, {Position::Top, false}},    {3003, {Position::Bottom, true}},
        {3004, {Position::Top, false}},    {3005, {Position::Top, true}},     {3006, {Position::Top, true}},
        {3007, {Position::Bottom, false}}, {3008, {Position::Bottom, false}}, {3009, {Position::Top, true}},
        {3010, {Position::Bottom, true}},  {3011, {Position::Top, false}},    {3012, {Position::Bottom, true}},
        {3013, {Position::Top, true}},     {3014, {Position::Bottom, false}}, {4001, {Position::Bottom, false}},
        {4002, {Position::Bottom, true}},  {4003, {Position::Bottom, false}},
    };
    const auto section = static_cast<Enum::TutorialStatus>(TutorialManager::GetSection(first));
    const std::string button = room == Enum::Interface::Upgrade ? "UpgradeButton" : "ShopButton";
    for (int step = first; step <= last; ++step) {
        const Look look = looks.at(step);
        Step(step, [this, room, step, first, last, look, section, button] {
            const TutorialDriver::Room& hooks = Driver->GetRoom(room);
            // A section started while another screen is up shows nothing and waits there.
            if (step == first && Screen->ActiveInterface() != room) return;
            Box(look.Where);
            if (look.Overlay) Driver->Overlay().Show(true);
            // The room's first selection is switched off when the section starts and on again only
            // after its last box is closed, so the two calls belong together.
            if (step == first && hooks.SetFirstSelect) hooks.SetFirstSelect(false);
            if (step == 3011 && hooks.ShowUpgradeTab) hooks.ShowUpgradeTab();
            if (step != last) return;
            // Only the last box gets this click action. It completes the section and opens the
            // room again, through the room's Reopen hook if it has one, otherwise through the
            // opener stored under the button's name; with neither, nothing is opened.
            Driver->Box().SetOnClickAction([this, room, section, button] {
                Driver->CompleteSection(section);
                const TutorialDriver::Room& done = Driver->GetRoom(room);
                if (done.Reopen) {
                    done.Reopen();
                } else if (auto opener = Screen->ScreenOpeners.find(button); opener != Screen->ScreenOpeners.end()) {
                    opener->second();
                }
                // A frame later: the OK that closed the section must not also press the room's first control.
                if (done.SetFirstSelect) StartRoutine(NextFrame([select = done.SetFirstSelect] { select(true); }));
            });
        });
    }
}

}  // namespace Tamri
