// The guide's driver and pieces on their own: the step arithmetic and the
// sections' order, which saved status starts which section, triggers and
// taps, the section completion table, the arrow's turn and an empty story.
#include "app/Manager.h"
#include "data/DataStatic.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/DataSelf.h"
#include "support/Harness.h"
#include "support/PlayerRecords.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialBox.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPrefabs.h"
#include "tutorial/TutorialStory.h"
#include "tutorial/TutorialSwipe.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Status = Tamri::Enum::TutorialStatus;
using Trigger = Tamri::Enum::TutorialTrigger;
using Tamri::TutorialManager;

// A loaded guide for a new player who has not begun the tutorial. The constructor puts the init
// data, the profile and the prefabs in place before it adds the driver, and then steps the game
// until Initialize, which runs as a routine, has finished. The harness is declared before the
// driver pointer and is therefore ready when the constructor's body creates objects.
class Driver : public ::testing::Test {
protected:
    Driver() {
        auto init = platform::TextAsset::Load(platform::AssetSource::Default(), "GameInitData");
        Tamri::DataStatic::Instance()->InitData = Tamri::GameInitData::FromJson(init->Text());
        testsupport::NewPlayer();
        // NewPlayer leaves the status at Done, so it is set back here for the sections to have
        // something to start from.
        SetStatus(Status::NotYet);
        Tamri::TutorialPrefabs::Register();
        Tamri::Manager::Instance();
        driver = platform::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        driver->StartRoutine(driver->Initialize());
        game.StepUntil([this] { return driver->IsInitialize(); }, 5);
    }

    static void SetStatus(Status status) {
        Tamri::DataSelf::Instance()->User->TutorialStatus = static_cast<std::int32_t>(status);
    }
    static Status Saved() { return static_cast<Status>(Tamri::DataSelf::Instance()->User->TutorialStatus); }

    // The condition accepts any saved status, so the section starts whatever the profile says.
    // Tests about the condition itself call CheckTutorial directly.
    void Start(Status section) {
        driver->CheckTutorial(section, [](Status) { return true; });
    }
    // Taps through to step, section by section.
    void AdvanceTo(int step) {
        // NextStep moves on without asking whether a step waits for an event, so this also passes
        // steps a tap could not. The limit of 200 turns a step that is not reached into a failed
        // expectation instead of an endless loop.
        for (int guard = 0; driver->CurrentStep() != step && guard < 200; ++guard) driver->NextStep();
    }

    testsupport::Harness game;
    TutorialManager* driver = nullptr;
};

// Joining and splitting undo each other: 3 * 1000 + 14 is 3014, and 2039 splits into section 2 and
// pace 39.
TEST_F(Driver, StepsAreSectionTimesAThousandPlusPace) {
    EXPECT_EQ(TutorialManager::JoinStep(3, 14), 3014);
    EXPECT_EQ(TutorialManager::GetSection(2039), 2);
    EXPECT_EQ(TutorialManager::GetPace(2039), 39);
}

TEST_F(Driver, TheIntroStartsOnlyForAPlayerWhoHasNeverPlayedIt) {
    // CheckTutorial hands the saved status to this condition. With Intro saved it answers no and
    // the step stays 0, which means no section is running; with NotYet it answers yes and the
    // guide enters 2001.
    const auto intro = [](Status saved) { return saved == Status::NotYet; };
    SetStatus(Status::Intro);
    driver->CheckTutorial(Status::Intro, intro);
    EXPECT_EQ(driver->CurrentStep(), 0);
    SetStatus(Status::NotYet);
    driver->CheckTutorial(Status::Intro, intro);
    EXPECT_EQ(driver->CurrentStep(), 2001);
}

// Walks the whole chain for a player who has visited neither room: 2001 to 2039, 3001 to 3014,
// 4001 to 4003, then 5001. A last step leads to pace 1 of the next section, and 5001 leads to
// itself.
TEST_F(Driver, EachSectionEndsInTheNextOnesFirstStepAndTheLastNeverEnds) {
    Start(Status::Intro);
    AdvanceTo(2039);
    driver->NextStep();
    EXPECT_EQ(driver->CurrentStep(), 3001);
    AdvanceTo(3014);
    driver->NextStep();
    EXPECT_EQ(driver->CurrentStep(), 4001);
    AdvanceTo(4003);
    driver->NextStep();
    EXPECT_EQ(driver->CurrentStep(), 5001);
    driver->NextStep();
    EXPECT_EQ(driver->CurrentStep(), 5001);
}

TEST_F(Driver, WhicheverRoomComesSecondEndsTheTutorial) {
    // Shop as the saved status means that room is already done. The end of the Upgrade section at
    // 3014 therefore goes straight to 5001, where the test above, with no room done, went on to
    // 4001.
    SetStatus(Status::Shop);
    Start(Status::Upgrade);
    AdvanceTo(3014);
    driver->NextStep();
    EXPECT_EQ(driver->CurrentStep(), 5001);
}

// Step 2020 waits for TakePlateCouple, so the teen boy's trigger alone is refused. The list holds
// both triggers and is accepted for the one that matches, and the guide moves by a single step, to
// 2021.
TEST_F(Driver, ATriggerAdvancesOnlyAtItsOwnStepAndAListAdvancesOnce) {
    Start(Status::Intro);
    AdvanceTo(2020);
    EXPECT_FALSE(driver->CheckTriggerStep(Trigger::TakePlateTeenBoy));
    const std::array<Trigger, 2> takes{Trigger::TakePlateTeenBoy, Trigger::TakePlateCouple};
    EXPECT_TRUE(driver->CheckTriggerStep(takes));
    EXPECT_EQ(driver->CurrentStep(), 2021);
}

// A tap does two separate things: it runs the action set on the box, and it moves the guide on if
// the step allows that. Step 2006 waits for an event in the run, so the action runs, the step
// stays, and CheckNextStep refuses as well.
TEST_F(Driver, ATapOnAStepThatWaitsForTheRunOnlyRunsTheBoxsOwnAction) {
    Start(Status::Intro);
    AdvanceTo(2006);
    driver->Box().Show(Tamri::TutorialBox::Position::Bottom);
    game.StepSeconds(3);
    bool clicked = false;
    driver->Box().SetOnClickAction([&clicked] { clicked = true; });
    driver->Box().OnClickBox();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(driver->CurrentStep(), 2006);
    EXPECT_FALSE(driver->CheckNextStep());
}

TEST_F(Driver, FinishingARoomSectionFinishesTheTutorialWhenTheOtherRoomIsDone) {
    // Each case gives the saved status, the section completed and the status expected afterwards.
    // The first three simply save the completed section. In the last two the other room was
    // already saved, so Shop followed by Upgrade gives Done and not Upgrade.
    const struct {
        Status saved, section, after;
    } cases[] = {
        {Status::NotYet, Status::Intro, Status::Intro}, {Status::Intro, Status::Upgrade, Status::Upgrade},
        {Status::Intro, Status::Shop, Status::Shop},    {Status::Shop, Status::Upgrade, Status::Done},
        {Status::Upgrade, Status::Shop, Status::Done},
    };
    for (const auto& c : cases) {
        SetStatus(c.saved);
        driver->CompleteSection(c.section);
        EXPECT_EQ(Saved(), c.after) << static_cast<int>(c.saved) << " then " << static_cast<int>(c.section);
    }
}

TEST_F(Driver, TheArrowTurnsForTopAndBackForBottom) {
    platform::GameObject* target = platform::GameObject::Create("Target", driver->HighlightCanvas);
    auto& rect = platform::ui::RectTransformOf(*target);
    rect.SetSize({100, 40});
    Tamri::TutorialArrow& arrow = *driver->Arrow;
    const auto turn = [&arrow] { return arrow.Rect->GetTransform().LocalEulerAngles().z; };
    arrow.Show(rect, Tamri::TutorialArrow::Direction::Top);
    // Shown twice in the same direction on purpose: the turn has to be set, not added. Two added
    // half turns would make 360 degrees and the arrow would point the wrong way.
    arrow.Show(rect, Tamri::TutorialArrow::Direction::Top);
    EXPECT_FLOAT_EQ(turn(), 180.0f);
    // The height with Top, kept to compare with the height that Bottom gives for the same target.
    const float below = arrow.Rect->AnchoredPosition().y;
    arrow.Show(rect, Tamri::TutorialArrow::Direction::Bottom);
    EXPECT_FLOAT_EQ(turn(), 0.0f);
    EXPECT_GT(arrow.Rect->AnchoredPosition().y, below) << "Bottom sits on the upper edge, Top on the lower";
}

// With its pages removed, the story has nothing to wait for, so Show itself moves the guide from
// 2001 to 2002 without a tap.
TEST_F(Driver, AStoryWithoutPagesGoesOnAtOnce) {
    Start(Status::Intro);
    driver->Story().Stories.clear();
    driver->Story().Show();
    EXPECT_EQ(driver->CurrentStep(), 2002);
}

// A recovery belongs to one step and runs when that step has stalled for STALL_SECONDS. The first
// half stalls at 2007 with a swipe hint up, which must hold the recovery back; the second stalls
// at 2030 with the recovery allowed to act.
TEST_F(Driver, AStepWhoseEventNeverComesIsRecoveredButAHintWaitingForThePlayerWaits) {
    Start(Status::Intro);
    AdvanceTo(2006);
    int recovered = 0;
    // This one only counts, so a wrong call at 2007 shows in recovered while the step stays put.
    // The one for 2030 also calls NextStep, as a real recovery would to get the guide moving.
    driver->SetRecovery(2007, [&] { ++recovered; });
    driver->SetRecovery(2030, [&] {
        ++recovered;
        driver->NextStep();
    });
    driver->NextStep();
    game.StepFrames(2);
    driver->Swipe().Show(Tamri::Enum::SelectDirection::Down, 0, 0, nullptr);
    // Twice the stall time, so the recovery would certainly be due if the hint did not hold it
    // back.
    game.StepSeconds(TutorialManager::STALL_SECONDS * 2);
    EXPECT_EQ(recovered, 0) << "the hint is up: the player's turn, however long he takes";
    EXPECT_EQ(driver->CurrentStep(), 2007);

    // No game time is stepped during these taps, so no step on the way can stall. The NextStep
    // below enters 2030, whose recovery then moves the guide to 2031.
    AdvanceTo(2029);
    driver->NextStep();
    game.StepSeconds(TutorialManager::STALL_SECONDS + 1);
    EXPECT_EQ(recovered, 1);
    EXPECT_EQ(driver->CurrentStep(), 2031);
}

// This component has not been given its Initialize routine, so each call must be refused and the
// step stay 0, even though the condition passed to CheckTutorial would accept any status.
TEST_F(Driver, NothingAdvancesBeforeTheGuideIsLoaded) {
    auto* fresh = platform::GameObject::Create("Unloaded")->AddComponent<TutorialManager>();
    EXPECT_FALSE(fresh->CheckNextStep());
    EXPECT_FALSE(fresh->CheckTriggerStep(Trigger::PlayerMoveAuto));
    fresh->CheckTutorial(Status::Intro, [](Status) { return true; });
    EXPECT_EQ(fresh->CurrentStep(), 0);
}

}  // namespace
