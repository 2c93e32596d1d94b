// The intro's steps, 2001 to 2039: a guided first shift. Each step's line is
// the translation of "Tutorial/{Mobile|TV}/<step>"; the moves, the plates and
// the groups follow the room's node, table and stand lists.
#include "app/GameScreen.h"
#include "data/DataStatic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "run/Customer.h"
#include "run/FoodBalloon.h"
#include "run/Group.h"
#include "run/GroupBar.h"
#include "run/MoveObstacle.h"
#include "run/ObstacleChild.h"
#include "run/ObstaclePooler.h"
#include "run/PlayerCombo.h"
#include "run/PlayerController.h"
#include "run/PlayerSinglePowerUp.h"
#include "run/Restaurant.h"
#include "run/FoodStandController.h"
#include "tutorial/TutorialHighlight3D.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStory.h"

namespace Tamri {
namespace {

using Direction = Enum::SelectDirection;
using Trigger = Enum::TutorialTrigger;

// The room's nodes, tables and stand the script walks through.
constexpr size_t kStart = 6, kTopMiddle = 10, kMiddleMiddle = 11, kMiddleLeft = 7, kTopRight = 15, kMiddleRight = 16;
// Indexes into the room's lists, not ids: when those lists are reordered, these must change with
// them.
constexpr size_t kTableOneNode = 26, kTableTwoNode = 29, kStandLeftPlace = 21, kBinNode = 31;
constexpr size_t kTableOne = 1, kTableTwo = 2;

void SetBalloonShown(Customer& customer, bool isShown) {
    if (customer.FoodBallon) customer.FoodBallon->GetGameObject().SetActive(isShown);
}

void SetBarShown(Group& group, bool isShown) {
    if (group.Bar()) group.Bar()->GetGameObject().SetActive(isShown);
}

}  // namespace

// The parts install step bodies and recoveries that run later, when the guide gets to them. A
// recovery may sit in the part after its step: 2016's is in InstallIntroCouple and 2026's in
// InstallIntroDangers.
void TutorialScript::InstallIntro() {
    InstallIntroRun();
    InstallIntroPlates();
    InstallIntroCouple();
    InstallIntroDangers();
}

// The story, the first group, and the four turns.
void TutorialScript::InstallIntroRun() {
    Step(2001, [this] {
        Driver->Story().Show();
        Screen->GoToRestaurant();
        Room().CheckStopRoutine();
        // Stays hidden until the closing tap of 2039, which shows it again except on a TV.
        if (Screen->PauseButton) Screen->PauseButton->SetActive(false);
        Player().RotateToDirection(Direction::Right);
        PlaceOn(kStart);
    });
    Step(2002, [this] { Box(Position::Bottom); });
    Step(2003, [this] {
        Box(Position::Bottom, false);
        Group& group = SeatGroup(kTableOne, GroupType::TeenBoy, {2003, 2004, 2005});
        SetBarShown(group, false);
        // The callback runs later, when the group may be gone, so it holds a Ref and tests it
        // before touching the balloon.
        platform::Ref<Group> saved = &group;
        ClickableWhenOrdered(group, [this, saved] {
            // The order can come after the guide has left 2003; it must not unlock the box of
            // another step.
            if (Driver->CurrentStep() == 2003) Driver->Box().SetInteractibleButton(true);
            if (saved) SetBalloonShown(*saved->Customers.front(), false);
        });
    });
    RecoverWhenOrdered(2003);
    Step(2004, [this] {
        Box(Position::Bottom);
        if (Group* group = Driver->SavedGroup.Get()) {
            SetBarShown(*group, true);
            SetBalloonShown(*group->Customers.front(), true);
        }
    });
    Step(2005, [this] { Box(Position::Bottom); });
    Step(2006, [this] {
        Box(Position::Bottom);
        Driver->Box().SetOnClickAction([this] {
            Driver->Hide();
            Move(Direction::Right);
        });
    });
    // The run started by the tap is due to end at kTopMiddle, where the first of the turns below
    // starts.
    RecoverToNode(2006, kTopMiddle);
    struct Turn {
        int Step;
        TutorialScript::Hint Swipe;
        size_t From;
        size_t To;
    };
    // Each turn starts where the one before ended, so the four make a loop: node 10 down to 11,
    // left to 7, up to 6 and right to 10 again. Changing one To means changing the next From, and
    // the last To must stay the node 2011 moves up from.
    const Turn turns[] = {
        {2007, {Direction::Down, {135, -70}}, kTopMiddle, kMiddleMiddle},
        {2008, {Direction::Left, {0, -190}}, kMiddleMiddle, kMiddleLeft},
        {2009, {Direction::Up, {-135, 0}}, kMiddleLeft, kStart},
        {2010, {Direction::Right, {0, 10}}, kStart, kTopMiddle},
    };
    for (const auto& turn : turns) {
        // The turn is captured by value, because the step runs long after this loop and its array
        // are gone.
        Step(turn.Step, [this, turn] {
            Box(Position::Top);
            ShowHint(turn.Swipe, [this, turn] { Move(turn.Swipe.Direction, turn.From); });
        });
        RecoverToNode(turn.Step, turn.To);
    }
    // Into the wall right above: the fall the line warns of comes at once.
    Step(2011, [this] {
        Box(Position::Bottom);
        Player().SetStop(true);
        Driver->Box().SetOnClickAction([this] {
            Driver->Hide();
            Player().SetStop(false);
            Move(Direction::Up, kTopMiddle);
        });
    });
    // There is no node to reach after a fall, so the recovery just goes on; 2012 puts the waiter
    // in his place itself.
    Driver->SetRecovery(2011, [this] { Driver->NextStep(); });
}

// The first plate, served to the first group.
void TutorialScript::InstallIntroPlates() {
    // Back on the stands' row, before the international stand.
    Step(2012, [this] {
        Box(Position::Bottom);
        Player().SetStop(true);
        // Needs at least two stands in the room's list.
        const glm::vec3 stand = Room().FoodStands[1]->GetTransform().Position();
        const glm::vec3 row = NodePosition(kStandLeftPlace);
        // Takes x from the stand, z from the row's node and the height from the waiter himself, so
        // he is shifted along the floor without rising or sinking.
        Player().GetTransform().SetPosition({stand.x, Player().GetTransform().Position().y, row.z});
        Player().RotateToDirection(Direction::Right);
    });
    Step(2013, [this] {
        Box(Position::Bottom);
        ShowHint({Direction::Up, {280, 70}}, [this] { Take(true, 2013); });
    });
    Driver->SetRecovery(2013, [this] { Driver->NextStep(); });
    Step(2014, [this] {
        Box(Position::Bottom);
        ShowHint({Direction::Left, {0, 10}}, [this] { Move(Direction::Left); });
    });
    // This move ends in a volume and not at a node: TutorialCheckTrigger advances the guide there
    // when the trigger's value equals the current step.
    RecoverToVolume(2014, Trigger::StopToServeTeenBoy);
    Step(2015, [this] {
        // The volume can advance the guide while the waiter is still on his way, so box and hint
        // wait until he reaches the table's node.
        Driver->WaitUntilArrive(NodePosition(kTableOneNode), [this] {
            Box(Position::Bottom);
            ShowHint({Direction::Down, {0, 0}, true}, [this] { NodeSwipe(kTableOneNode, Swipe::Down, 2015); });
        });
    });
    Driver->SetRecovery(2015, [this] {
        // Standing on the node meets the wait at the head of 2015, so the replay can go straight
        // to its box and hint.
        PlaceOn(kTableOneNode);
        Driver->RunAgain(2015, 0.0f);
    });
    Step(2016, [this] {
        Box(Position::Bottom, false);
        Player().SetStop(true);
        if (Group* group = Driver->SavedGroup.Get()) {
            // Set up before the meal is ended, so that a group leaving at once is not missed.
            ClickableWhenGone(*group);
            group->CustomerFinishEating();
        } else {
            // With no group there is no departure to wait for, and the box would stay locked.
            Driver->Box().SetInteractibleButton(true);
        }
    });
}

// Two plates for a couple.
void TutorialScript::InstallIntroCouple() {
    RecoverWhenGone(2016);
    Step(2017, [this] {
        Box(Position::Top, false);
        Group& group = SeatGroup(kTableTwo, GroupType::Couple, {2017, 2018, 2019});
        ClickableWhenOrdered(group, [this] {
            // As in 2003, an order that comes late must leave the later step's box alone.
            if (Driver->CurrentStep() == 2017) Driver->Box().SetInteractibleButton(true);
        });
    });
    RecoverWhenOrdered(2017);
    Step(2018, [this] {
        Box(Position::Top);
        ShowHint({Direction::Right, {0, 10}}, [this] { Move(Direction::Right); });
    });
    RecoverToVolume(2018, Trigger::StopToTakePlateCouple);
    // The box opens on arrival, so its line cannot be tapped away while the waiter is still
    // running.
    Step(2019, [this] { Driver->WaitUntilArrive(NodePosition(kStandLeftPlace), [this] { Box(Position::Bottom); }); });
    Driver->SetRecovery(2019, [this] {
        PlaceOn(kStandLeftPlace);
        Driver->RunAgain(2019, 0.0f);
    });
    Step(2020, [this] {
        Box(Position::Bottom);
        ShowHint({Direction::Up, {280, 70}}, [this] { Take(true, 2020); });
    });
    Driver->SetRecovery(2020, [this] { Driver->NextStep(); });
    // The couple's second plate: the same swipe as in 2020, but with the flag off, and the
    // recovery names a node instead of just moving on.
    Step(2021, [this] {
        Box(Position::Bottom);
        ShowHint({Direction::Up, {280, 70}}, [this] { Take(false, 2021); });
    });
    // The same node 2022 turns down from; the two have to stay in step.
    RecoverToNode(2021, kTopRight);
    Step(2022, [this] {
        Box(Position::Top);
        ShowHint({Direction::Down, {400, -70}}, [this] { Move(Direction::Down, kTopRight); });
    });
    RecoverToNode(2022, kMiddleRight);
    Step(2023, [this] {
        Box(Position::Top);
        ShowHint({Direction::Left, {220, -180}}, [this] { Move(Direction::Left, kMiddleRight); });
    });
    RecoverToVolume(2023, Trigger::StopToServeCouple);
    Step(2024, [this] {
        Driver->WaitUntilArrive(NodePosition(kTableTwoNode), [this] {
            Box(Position::Top);
            ShowHint({Direction::Down, {0, 0}, true}, [this] { NodeSwipe(kTableTwoNode, Swipe::Down, 2024); });
        });
    });
    Driver->SetRecovery(2024, [this] {
        PlaceOn(kTableTwoNode);
        Driver->RunAgain(2024, 0.0f);
    });
    Step(2025, [this] {
        Box(Position::Top);
        // Put on the node outright, so unlike 2024 this step needs no wait for arrival, and its
        // recovery can simply run it again.
        PlaceOn(kTableTwoNode);
        ShowHint({Direction::Down, {0, 0}, true}, [this] { NodeSwipe(kTableTwoNode, Swipe::Down, 2025); });
    });
    Driver->SetRecovery(2025, [this] { Driver->RunAgain(2025, 0.0f); });
    Step(2026, [this] {
        Box(Position::Center, false);
        Player().SetStop(true);
        if (Screen->PlayerCombo) Screen->PlayerCombo->CheckCombo();
        Group* group = Driver->SavedGroup.Get();
        // Without the couple nobody will leave and unlock the box, so it is unlocked here.
        if (!group) {
            Driver->Box().SetInteractibleButton(true);
            return;
        }
        ClickableWhenGone(*group);
        // One call for each guest of the group, where 2016 makes a single call.
        for (size_t i = 0; i < group->Customers.size(); ++i) group->CustomerFinishEating();
    });
}

// An impatient guest, the lives, an obstacle, the power-up and the bin.
void TutorialScript::InstallIntroDangers() {
    Step(2027, [this] {
        Box(Position::Bottom, false);
        Group& group = SeatGroup(kTableOne, GroupType::TeenBoy, {2027, 2028});
        // Set while the group is being seated, ahead of the wait that the tap on this box or the
        // next step starts.
        group.SetTimer(0.3f);
        platform::Ref<Group> saved = &group;
        ClickableWhenOrdered(group, [this, saved] {
            // Past 2027 neither the button nor the action may be set, since both would land on
            // another step's box.
            if (Driver->CurrentStep() != 2027) return;
            Driver->Box().SetInteractibleButton(true);
            // The box asks the driver to advance before it runs this, so 2028 may already have
            // begun by then.
            Driver->Box().SetOnClickAction([saved] {
                if (saved) saved->StartWaitRoutine();
            });
        });
    });
    RecoverWhenOrdered(2027);
    RecoverWhenGone(2026);
    Step(2028, [this] {
        Box(Position::Bottom, false);
        // A saved group without a table counts as gone too: no leaving is left to wait for, so the
        // box is unlocked at once.
        if (Group* group = Driver->SavedGroup.Get(); group && group->GetTable()) {
            ClickableWhenGone(*group);
            // Its short patience runs, whether or not 2027's tap started it.
            group->StartWaitRoutine();
        } else {
            Driver->Box().SetInteractibleButton(true);
        }
    });
    RecoverWhenGone(2028);
    Step(2029, [this] {
        Box(Position::Bottom);
        Screen->SetLife(0, false);
    });
    Step(2030, [this] {
        Box(Position::Bottom);
        Screen->SetLife(1, false);
        PlaceOn(kStart);
        Player().RotateToDirection(Direction::Right);
        auto* child = dynamic_cast<ObstacleChild*>(Room().ObstaclePooler->GetObject(Enum::Obstacle::Child));
        // The cast gives null when the pooler returns no ObstacleChild. That null is stored as
        // well, replacing any earlier obstacle, and the later steps test for it.
        Driver->SavedObstacle = child;
        if (!child) return;
        child->Spawn();
        auto* highlight = child->GetGameObject().GetComponent<TutorialHighlight3D>();
        // An object from the pool may still carry the component from an earlier use, and a second
        // one would follow the driver twice.
        if (!highlight) highlight = child->GetGameObject().AddComponent<TutorialHighlight3D>();
        // Filled before Follow, which checks the current step at once if the child is active. 2032
        // and 2033 are not listed, so the child returns to its own layer for those two and is
        // raised again at 2034.
        highlight->Steps = {2030, 2031, 2034, 2035, 2036};
        highlight->Follow(*Driver);
    });
    Driver->SetRecovery(2030, [this] { Driver->NextStep(); });
    Step(2031, [this] {
        Box(Position::Bottom);
        if (ObstacleChild* child = Driver->SavedObstacle.Get()) child->StopMove();
    });
    Step(2032, [this] { Box(Position::Bottom); });
    Step(2033, [this] { Box(Position::Bottom); });
    Step(2034, [this] {
        Box(Position::Bottom);
        Driver->Overlay().Show(true);
        const auto& base = DataStatic::Instance()->RestaurantBaseData;
        // Divided as float, then cut to a whole number: a maximum of 100 with a multiplier of 1.5
        // gives 66.
        Screen->SetPowerUpBar(static_cast<std::int32_t>(static_cast<float>(base.MaxPowerUp) / base.PowerUpMultiplier));
        // Locked while this line is read; 2035 unlocks it.
        if (Screen->PlayerPowerUp) Screen->PlayerPowerUp->SetInteractible(false);
    });
    Step(2035, [this] {
        Box(Position::Bottom);
        if (Screen->PlayerPowerUp) Screen->PlayerPowerUp->SetInteractible(true);
    });
    // Opens no box: the waiter is freed and sent right, and the volume named below is where the
    // run ends.
    Step(2036, [this] {
        Player().SetStop(false);
        Move(Direction::Right);
    });
    RecoverToVolume(2036, Trigger::StopAfterFreezeObstacle);
    Step(2037, [this] {
        Box(Position::Bottom);
        Player().SetStop(true);
        PlaceOn(kStart);
        if (MoveObstacle* child = Driver->SavedObstacle.Get()) {
            // Restarted before it goes back, because the pool may hand the same object out again.
            child->RestartTree();
            Room().ObstaclePooler->ReturnObject(child);
        }
        Driver->Box().SetOnClickAction([this] {
            Driver->Hide();
            Player().TakePlate(Enum::Food::Hamburger, Direction::Right);
            // The waiter was stopped above and stays so for a second after getting the plate; the
            // routine then frees him and sends him off.
            StartRoutine(ReleaseAfter(1.0f));
        });
    });
    RecoverToVolume(2037, Trigger::StopToThrowFood);
    Step(2038, [this] {
        Driver->WaitUntilArrive(NodePosition(kBinNode), [this] {
            Box(Position::Bottom);
            ShowHint({Direction::Up, {280, 70}}, [this] { NodeSwipe(kBinNode, Swipe::Up, 2038); });
        });
    });
    Driver->SetRecovery(2038, [this] {
        // As with 2015, standing on the node lets the replayed step pass its wait at once.
        PlaceOn(kBinNode);
        Driver->RunAgain(2038, 0.0f);
    });
    Step(2039, [this] {
        Box(Position::Bottom);
        Player().SetStop(true);
        Driver->Box().SetOnClickAction([this] {
            Driver->Hide();
            // The section is completed before GoToRestaurant, so the intro already counts as done
            // when the restaurant is entered again.
            Driver->CompleteSection(Enum::TutorialStatus::Intro);
            Player().SetStop(false);
            if (Screen->PauseButton) Screen->PauseButton->SetActive(!Screen->IsAndroidTv);
            Screen->GoToRestaurant();
        });
    });
}

platform::Routine TutorialScript::ReleaseAfter(float seconds) {
    co_await platform::WaitSeconds{seconds};
    // A recovery may have ended 2037 during the pause; the release and the run to the right would
    // then disturb a later step.
    if (Driver->CurrentStep() != 2037) co_return;
    Player().SetStop(false);
    Move(Direction::Right);
}

}  // namespace Tamri
