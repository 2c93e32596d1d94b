/*
 * Plays groups of customers through a running restaurant and checks their patience, orders, score
 * and leaving. A test seats a group, steps the simulated clock until the members have ordered,
 * serves them and steps on to see the result. The times add up along that path: one second to the
 * order, one from serving to eating, the group's eating time, then three seconds standing. The
 * last serve already fixes the group's score, but points, combo and customer achievements follow
 * when it leaves. Balloons, faces, bars and groups come from the restaurant's pools, so the used
 * counts show what has been handed back.
 */
#include "RunFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "run/CustomerEmoticon.h"
#include "run/FoodBalloon.h"
#include "run/GroupBar.h"
#include "run/Plate.h"
#include "run/Poolers.h"
#include "run/ScoreText.h"

#include <algorithm>
#include <set>

namespace {

using Tamri::Customer;
using Tamri::Enum;
using Tamri::Group;
using Tamri::Table;

// The queue is cleared after PlayGame, so whatever that call put in it is gone before a test
// starts counting groups, balloons and faces.
struct Groups : runtest::RunFixture {
    Groups() {
        restaurant->PlayGame();
        restaurant->CheckStopRoutine();
        restaurant->Queue.clear();
        // This has to happen before a group is served, because food progress is counted once
        // eating starts and customer progress when the group leaves.
        for (auto name : {AchievementName::Customers, AchievementName::TeenBoy, AchievementName::Couple,
                          AchievementName::WesternFood, AchievementName::IndonesianFood}) {
            testsupport::ActivateAchievement(name, 1, 100);
        }
    }

    // Takes the first empty table of the size the queue would choose for this type. The other size
    // is no fallback, so once the fitting tables are full it throws and the test ends there with
    // no group to work on.
    Group& Seat(GroupType type) {
        const Enum::Table size = Tamri::GroupQueue{type}.GetSuitedTable();
        for (Table* table : restaurant->Tables) {
            if (table->Type == size && table->IsEmpty()) return *table->SetGroup(type);
        }
        throw std::runtime_error("no free table");
    }
    // Orders come one second after sitting down; the extra 0.1 s is two frames of margin. That
    // time also drains the patience, which matters wherever a timer is compared with a number.
    void WaitForOrders() { game.StepSeconds(1.1); }
    void Serve(Group& group, size_t member) { group.Customers.at(member)->EatFood(); }
    size_t UsedBalloons() const { return restaurant->BallonPooler->GetAllUsedObjects().size(); }
    size_t UsedFaces() const { return restaurant->CustomerEmoticonPooler->GetAllUsedObjects().size(); }
    // Edits the loaded design data in place, so call it before seating the group. A type without
    // an entry changes nothing and raises no error.
    void SetBaseScore(GroupType type, int score) {
        for (auto& entry : data->RestaurantBaseData.BaseScores) {
            if (entry.Type == type) entry.Score = score;
        }
    }
};

TEST_F(Groups, AFamilySitsOnFourRandomChairsOfSixFacingTheTable) {
    Table& table = FirstTable(Enum::Table::Big);
    Group& family = *table.SetGroup(GroupType::Family);
    EXPECT_EQ(table.Group, &family);
    EXPECT_TRUE(family.GetGameObject().ActiveSelf());
    std::set<size_t> used;
    for (Customer* member : family.Customers) {
        const glm::vec3 seat = member->GetTransform().Position();
        // Seats are matched by distance, not by equality, so small rounding in the world position
        // cannot hide a chair. The member itself holds no chair index, so this search recovers it.
        auto chair = std::find_if(table.Chairs.begin(), table.Chairs.end(),
                                  [&](auto* c) { return glm::distance(c->Position(), seat) < 1e-4f; });
        ASSERT_NE(chair, table.Chairs.end());
        const auto index = static_cast<size_t>(chair - table.Chairs.begin());
        used.insert(index);
        // The chair's index decides the side of the table: an even one faces along +x, an odd one
        // along -x. Chair order in the layout therefore matters for where a customer looks.
        const bool even = index % 2 == 0;
        EXPECT_EQ(member->IsRotate, even);
        EXPECT_NEAR(member->GetTransform().Forward().x, even ? 1.0f : -1.0f, 1e-4f);
    }
    // A set drops duplicates, so four entries prove that no two members share a chair.
    EXPECT_EQ(used.size(), 4u);
    ASSERT_NE(family.Bar(), nullptr);
    EXPECT_TRUE(family.Bar()->GetGameObject().ActiveSelf());
    EXPECT_EQ(family.Bar()->FillAmount(), 1.0f);
    EXPECT_EQ(family.Bar()->Color(), family.Bar()->Colors[0]);
    EXPECT_EQ(family.Bar()->WorldPosition(), table.GroupBarPosition->Position());
}

TEST_F(Groups, ChairsAreDrawnAtRandomFromSeatToSeat) {
    Table& table = FirstTable(Enum::Table::Big);
    std::set<std::vector<float>> layouts;
    for (int i = 0; i < 12; ++i) {
        Group& family = *table.SetGroup(GroupType::Family);
        std::vector<float> seats;
        for (Customer* member : family.Customers) seats.push_back(member->GetTransform().Position().z);
        layouts.insert(seats);
        // Handing the family back each round frees it for the next seating at the same table. More
        // than three different layouts in twelve rounds rules out a fixed choice while leaving
        // room for chance repeats.
        restaurant->GroupPooler->ReturnObject(&family);
    }
    EXPECT_GT(layouts.size(), 3u);
}

TEST_F(Groups, EachMemberOrdersASecondAfterSittingWithABalloonOverIt) {
    Group& couple = Seat(GroupType::Couple);
    // At 0.9 s no member may have ordered yet. Together with the wait that follows, this puts the
    // order between 0.9 and 2.0 s.
    game.StepSeconds(0.9);
    EXPECT_FALSE(couple.AnyWaiting());
    WaitForOrders();
    EXPECT_EQ(UsedBalloons(), 2u);
    for (Customer* member : couple.Customers) {
        ASSERT_TRUE(member->IsWaiting);
        ASSERT_NE(member->FoodBallon, nullptr);
        EXPECT_TRUE(member->FoodBallon->GetGameObject().ActiveSelf());
        EXPECT_EQ(member->FoodBallon->Food(), member->Food);
        EXPECT_EQ(member->FoodBallon->WorldPosition(), member->BallonPosition->Position());
        EXPECT_TRUE(member->Food == Enum::Food::NasiGoreng || member->Food == Enum::Food::Hamburger);
        EXPECT_EQ(member->Animator.IsRotate, member->IsRotate);
    }
}

TEST_F(Groups, EveryServeButTheLastGivesBackAFifthOfThePatienceUpToFull) {
    Group& family = Seat(GroupType::Family);  // 80 s of patience at level 1
    WaitForOrders();
    // SetTimer takes a share of the full patience, not seconds: 0.5 of 80 s is 40 s. A fifth is 16
    // s, so the serves lead to 56, to 72 and, cut down from 88, to 80.
    family.SetTimer(0.5f);
    Serve(family, 0);
    EXPECT_FLOAT_EQ(family.Timer(), 56);
    Serve(family, 1);
    EXPECT_FLOAT_EQ(family.Timer(), 72);
    Serve(family, 2);
    EXPECT_FLOAT_EQ(family.Timer(), 80);
    game.StepFrames(1);
    // One frame lasts 0.05 s, and the bar follows the timer when a frame runs, hence the step
    // before reading it.
    EXPECT_NEAR(family.Bar()->FillAmount(), (80 - 0.05f) / 80, 1e-5f);
    Serve(family, 3);
    // The last serve stops the countdown and fixes the score from the bar: 2.0 x 160 x 1.0.
    EXPECT_EQ(family.Score(), 320);
    EXPECT_EQ(family.Bar(), nullptr);
    const float timer = family.Timer();
    game.StepSeconds(2);
    EXPECT_EQ(family.Timer(), timer);
}

TEST_F(Groups, ABarOfExactlyThreeQuartersScoresWithTheSecondFactor) {
    Group& teen = Seat(GroupType::TeenBoy);
    WaitForOrders();
    // The value is set on the bar, not on the timer, because the score is read from the bar. No
    // frame may run before the serve, or the bar would be redrawn from the timer. The expected 60
    // shows that the first factor, 2.0, needs more than 0.75.
    teen.Bar()->ShowValue(0.75f);
    Serve(teen, 0);
    EXPECT_EQ(teen.Score(), 60);  // 1.5 x 40
}

TEST_F(Groups, ScoreFactorsAreMultipliedInSinglePrecision) {
    // 2.0 x 40 x 1.05f is 84 in single precision, 83 when formed in double;
    // 1.5 x 40 x 1.05f is 62, one below the exact 63.
    testsupport::SetUpgradeEffect(BlueprintType::Food, 1.05f);
    Group& first = Seat(GroupType::TeenBoy);
    WaitForOrders();
    Serve(first, 0);
    EXPECT_EQ(first.Score(), 84);
    // Near 63 single-precision numbers lie twice as close together as near 84. The product, about
    // 62.999997, therefore stays below 63 and is cut to 62, while the one above rounded up to
    // exactly 84.
    Group& second = Seat(GroupType::TeenBoy);
    WaitForOrders();
    second.Bar()->ShowValue(0.6f);
    Serve(second, 0);
    EXPECT_EQ(second.Score(), 62);
}

// Follows one customer along the whole path: served at 0 s, eating from 1 s, done at 5 s and gone
// at 8 s. The steps of 1.05, 4.0 and 3.05 s each end just after one of these moments.
TEST_F(Groups, AServedGroupEatsStandsUpAndScoresThreeSecondsLater) {
    Group& teen = Seat(GroupType::TeenBoy);
    Table* table = teen.GetTable();
    WaitForOrders();
    Customer& member = *teen.Customers[0];
    const Enum::Food dish = member.Food;
    Serve(teen, 0);
    EXPECT_FALSE(member.IsWaiting);
    EXPECT_EQ(UsedBalloons(), 0u);
    game.StepSeconds(1.05);
    EXPECT_TRUE(member.Plate->IsShown());
    EXPECT_TRUE(member.IsEating());
    EXPECT_EQ(member.Animator.LastTrigger, "CheckEat");
    // The plate carries a model for several dishes, and just the one that was ordered may be
    // switched on.
    for (const auto& dishModel : member.Plate->FoodObjects) {
        EXPECT_EQ(dishModel.Object->ActiveSelf(), dishModel.Type == dish);
    }
    const auto food = dish == Enum::Food::NasiGoreng ? AchievementName::IndonesianFood : AchievementName::WesternFood;
    EXPECT_EQ(self->Achievement->Progress[food], 1);
    game.StepSeconds(4.0);  // TeenBoy eats 4 s at level 1
    EXPECT_FALSE(member.Plate->IsShown());
    ASSERT_NE(member.Emoticon, nullptr);
    EXPECT_FALSE(member.Emoticon->IsAngry());
    // The score was fixed at the serve, yet the screen still shows nothing, because the points are
    // paid when the group leaves.
    EXPECT_EQ(screen->GetScore(), 0);
    testsupport::LogCapture logs;
    game.StepSeconds(3.05);
    EXPECT_EQ(screen->GetScore(), 80);  // 2.0 x 40 x combo 1.0
    EXPECT_EQ(screen->PlayerCombo->Combo(), 1);
    EXPECT_EQ(UsedFaces(), 0u);
    ASSERT_EQ(restaurant->ScoreTextPooler->GetAllUsedObjects().size(), 1u);
    const Tamri::ScoreText* text = restaurant->ScoreTextPooler->GetAllUsedObjects()[0];
    EXPECT_EQ(text->Text(), "80");
    EXPECT_EQ(text->WorldPosition(), table->GetTransform().Position());
    EXPECT_EQ(self->Achievement->Progress[AchievementName::Customers], 1);
    EXPECT_EQ(self->Achievement->Progress[AchievementName::TeenBoy], 1);
    // Without a setting the achievement id is the constant's own name.
    EXPECT_EQ(playGames.CountCalls(platform::DesktopPlayGames::CallKind::Increment, "ACHIEVEMENT_SINGLE_EXPERT"), 1);
    EXPECT_TRUE(logs.Contains("[ACHIEVEMENT] Increment Achievement:True"));
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_FALSE(teen.GetGameObject().ActiveSelf());
    EXPECT_TRUE(UsedGroups().empty());
}

TEST_F(Groups, AWaitingMemberGrowsAngryAtAQuarterAndAServeCalmsIt) {
    Group& couple = Seat(GroupType::Couple);
    WaitForOrders();
    // 0.26 of 55 s is 14.3 s; one second later 13.3 s are left, a share of about 0.24 and so just
    // under the quarter.
    couple.SetTimer(0.26f);
    game.StepSeconds(1.0);
    EXPECT_TRUE(couple.Customers[0]->IsAngry() && couple.Customers[1]->IsAngry());
    EXPECT_EQ(couple.Bar()->Color(), couple.Bar()->Colors[2]);
    // This serve also gives back 11 s and lifts the bar well above a quarter. The member still
    // waiting stays angry all the same: calming belongs to the one served, not to the bar.
    Serve(couple, 0);
    game.StepSeconds(1.05);
    EXPECT_FALSE(couple.Customers[0]->IsAngry());
    EXPECT_TRUE(couple.Customers[1]->IsAngry());
}

TEST_F(Groups, AFrozenGroupKeepsItsPatienceAndStillScores) {
    Group& teen = Seat(GroupType::TeenBoy);
    WaitForOrders();
    teen.SetFreeze(true);
    const float timer = teen.Timer();
    game.StepSeconds(5);
    EXPECT_EQ(teen.Timer(), timer);
    EXPECT_EQ(teen.Bar()->Color(), teen.Bar()->Colors.back());
    teen.SetFreeze(false);
    // The normal colour returns with the next frame, not with the SetFreeze call itself.
    game.StepFrames(1);
    EXPECT_EQ(teen.Bar()->Color(), teen.Bar()->Colors[0]);
    Serve(teen, 0);
    EXPECT_EQ(teen.Score(), 80);
}

TEST_F(Groups, GroupsSeatedDuringPatientCustomersStartFrozen) {
    // The flag is set before seating and no frame runs afterwards, so the freeze must be taken
    // over while the group sits down.
    restaurant->IsGroupFreeze = true;
    Group& couple = Seat(GroupType::Couple);
    EXPECT_TRUE(couple.IsFreeze());
    EXPECT_EQ(couple.Bar()->Color(), couple.Bar()->Colors.back());
}

TEST_F(Groups, PatienceRunningOutWhileOneEatsStandsAllUpAndCostsALifeLater) {
    Group& couple = Seat(GroupType::Couple);
    WaitForOrders();
    Serve(couple, 0);
    // Set after the serve, since a serve would add 11 s. 2.0f / 55 of the couple's 55 s leaves
    // exactly 2 s, so patience ends while the served member, who eats from 1 s to 6 s, is still at
    // the plate.
    couple.SetTimer(2.0f / 55);
    game.StepSeconds(2.1);
    Customer& eating = *couple.Customers[0];
    Customer& waiting = *couple.Customers[1];
    EXPECT_FALSE(waiting.IsWaiting);
    EXPECT_EQ(UsedBalloons(), 0u);
    ASSERT_NE(waiting.Emoticon, nullptr);
    EXPECT_TRUE(waiting.Emoticon->IsAngry());
    ASSERT_NE(eating.Emoticon, nullptr);
    EXPECT_FALSE(eating.Emoticon->IsAngry());
    EXPECT_TRUE(couple.IsHealthDecrease());
    // Losing patience only marks the group here. The life is taken when it has finished standing,
    // at 2 + 3 = 5 s, and the two steps reach 5.1 s.
    EXPECT_EQ(restaurant->PlayerHealth, 3);
    game.StepSeconds(3.0);
    EXPECT_EQ(restaurant->PlayerHealth, 2);
    EXPECT_EQ(screen->LivesShown(), 2);
    EXPECT_EQ(screen->GetScore(), 0);
    EXPECT_EQ(screen->PlayerCombo->Combo(), 0);  // the combo was not touched
    EXPECT_EQ(couple.Score(), 0);
    EXPECT_EQ(self->Achievement->Progress[AchievementName::Customers], 0);
    EXPECT_TRUE(UsedGroups().empty());
    EXPECT_EQ(UsedFaces(), 0u);
    EXPECT_TRUE(restaurant->GroupBarPooler->GetAllUsedObjects().empty());
}

TEST_F(Groups, AServedGroupScoringNothingCountsForNothing) {
    SetBaseScore(GroupType::TeenBoy, 0);
    Group& teen = Seat(GroupType::TeenBoy);
    WaitForOrders();
    Serve(teen, 0);
    // 1 s to the first bite, 4 s of eating and 3 s standing make 8 s, plus a little margin. A
    // score of 0 then brings no points, combo, text or progress, but costs no life either.
    game.StepSeconds(8.1);
    EXPECT_TRUE(UsedGroups().empty());
    EXPECT_EQ(screen->GetScore(), 0);
    EXPECT_EQ(screen->PlayerCombo->Combo(), 0);
    EXPECT_TRUE(restaurant->ScoreTextPooler->GetAllUsedObjects().empty());
    EXPECT_EQ(self->Achievement->Progress[AchievementName::Customers], 0);
    EXPECT_EQ(playGames.CountCalls(), 0);
    EXPECT_EQ(restaurant->PlayerHealth, 3);
}

TEST_F(Groups, TheWorkedExampleOfTheScoreRule) {
    // Group score 100, bar 0.6 (factor 1.5), user factor 1.25: 187; third of a combo (1.5): 280.
    SetBaseScore(GroupType::Couple, 100);
    // The combo count picks its entry from the front, the first combo using entry 0, so a third
    // one gets 1.5. Both products are cut to whole numbers: 187.5 to 187, then 187 x 1.5 = 280.5
    // to 280.
    data->RestaurantBaseData.ComboScoreMultipliers = {1.0f, 1.2f, 1.5f, 1.8f, 2.0f, 2.2f, 2.5f, 3.0f};
    testsupport::SetUpgradeEffect(BlueprintType::Food, 1.25f);
    Group& couple = Seat(GroupType::Couple);
    WaitForOrders();
    // The first of the two serves refills the timer, but no frame runs between them, so the bar
    // still shows 0.6 when the second one fixes the score.
    couple.Bar()->ShowValue(0.6f);
    couple.Customers[0]->EatFood();
    couple.Customers[1]->EatFood();
    EXPECT_EQ(couple.Score(), 187);
    // Stops half a second before the couple leaves at 1 + 5 + 3 = 9 s, so that its own combo comes
    // third, after the two made by hand.
    game.StepSeconds(1 + 5 + 2.5);
    screen->PlayerCombo->CheckCombo();  // two served groups have just left
    game.StepFrames(1);
    screen->PlayerCombo->CheckCombo();
    game.StepSeconds(0.6);
    EXPECT_EQ(screen->PlayerCombo->Combo(), 3);
    EXPECT_EQ(screen->GetScore(), 280);
}

TEST_F(Groups, ALevelChangeRescalesTheBarOfASeatedGroup) {
    Group& couple = Seat(GroupType::Couple);  // 55 s at level 1
    WaitForOrders();
    // The new row must be in place before Escalate, which moves to level 2 and takes the wait time
    // from it. The seconds left stay as they are: about 53.85 of 110 s puts the bar just under one
    // half.
    GroupRow(2, GroupType::Couple).waittime = 110;
    restaurant->Escalate();
    EXPECT_EQ(couple.WaitTime(), 110);
    game.StepFrames(1);
    EXPECT_NEAR(couple.Bar()->FillAmount(), couple.Timer() / 110, 1e-6f);
    EXPECT_LT(couple.Bar()->FillAmount(), 0.5f);
    Serve(couple, 0);
    // The refill is a fifth of the new wait time, 22 s, not of the old 55. The 1.15 s are the wait
    // of 1.1 s plus one frame, and the tolerance allows about one frame more.
    EXPECT_NEAR(couple.Timer(), 55 - 1.15f + 22, 0.06f);
}

TEST_F(Groups, OnlyAWaitingMemberCanBeServed) {
    Group& couple = Seat(GroupType::Couple);
    Serve(couple, 0);  // not ordered yet
    EXPECT_EQ(couple.WaitCount(), 2);
    WaitForOrders();
    // The second serve hits a member who is no longer waiting and must be ignored; otherwise the
    // count would drop to 0 and the group would be scored with one member unserved.
    Serve(couple, 0);
    Serve(couple, 0);
    EXPECT_EQ(couple.WaitCount(), 1);
    // Shaking fires the same animation trigger as eating, so the trigger alone does not tell
    // whether a customer eats.
    couple.Customers[1]->Shaking();
    EXPECT_EQ(couple.Customers[1]->Animator.LastTrigger, "CheckEat");
    EXPECT_FALSE(couple.Customers[1]->IsEating());
    EXPECT_TRUE(couple.AnyWaiting());
}

TEST_F(Groups, OnFinishStandingRunsOnceWhenTheGroupHasLeft) {
    Group& teen = Seat(GroupType::TeenBoy);
    int finished = 0;
    teen.OnFinishStanding = [&] { ++finished; };
    WaitForOrders();
    Serve(teen, 0);
    game.StepSeconds(8.1);
    EXPECT_EQ(finished, 1);
    // The callback is emptied after its call. Groups are reused from a pool, and one left behind
    // would run again for the next customers.
    EXPECT_FALSE(teen.OnFinishStanding);
}

// The customers' three sounds, each once per group: the first order, the
// patience running out, the last member done eating.
struct GroupSounds : Groups {
    // The raw pointer is taken before the backend is moved away. Install owns it from then on, so
    // sounds may be used only until the destructor installs something else.
    GroupSounds() {
        auto backend = std::make_unique<platform::audio::NullAudioBackend>();
        sounds = backend.get();
        platform::audio::AudioBackend::Install(std::move(backend));
    }
    ~GroupSounds() override { platform::audio::AudioBackend::Install(nullptr); }
    // Counts every start since the backend was installed, across all groups, so later checks
    // expect running totals.
    int Played(const std::string& clip) const {
        return static_cast<int>(std::ranges::count_if(sounds->Starts(), [&](const auto& s) { return s.clip == clip; }));
    }
    platform::audio::NullAudioBackend* sounds = nullptr;
};

TEST_F(GroupSounds, TheFirstOrderTheLastMealAndLostPatienceEachSoundOnce) {
    Group& family = Seat(GroupType::Family);
    game.StepSeconds(0.9);
    EXPECT_EQ(Played("BalloonFoodSpawn"), 0);
    WaitForOrders();
    EXPECT_EQ(Played("BalloonFoodSpawn"), 1) << "once for the group, with its first balloon";
    // Stops one short of the end, leaving the last member waiting while the others finish their
    // meal.
    for (size_t member = 0; member + 1 < family.Customers.size(); ++member) Serve(family, member);
    game.StepSeconds(1.0 + family.EatTime() + 0.1);
    EXPECT_EQ(Played("CustomerFinishEating"), 0) << "one member is still waiting";
    Serve(family, family.Customers.size() - 1);
    game.StepSeconds(1.0 + family.EatTime() + 0.1);
    EXPECT_EQ(Played("CustomerFinishEating"), 1);
    EXPECT_EQ(Played("CustomerAngry"), 0);

    Group& couple = Seat(GroupType::Couple);
    WaitForOrders();
    EXPECT_EQ(Played("BalloonFoodSpawn"), 2);
    // SetTimer wants a share, so dividing by the wait time leaves exactly half a second of
    // patience.
    couple.SetTimer(0.5f / couple.WaitTime());
    game.StepSeconds(0.6);
    EXPECT_EQ(Played("CustomerAngry"), 1);
    EXPECT_EQ(Played("CustomerFinishEating"), 1);
}

}  // namespace
