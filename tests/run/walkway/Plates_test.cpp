// What the waiter does at the nodes facing tables and the bin: serving the
// dish a customer ordered, a refused dish, emptying his hands.
#include "WalkwayFixture.h"

#include "platform/anim/Animator.h"
#include "run/Customer.h"
#include "run/Group.h"
#include "run/Table.h"

namespace walkwaytest {
namespace {

using ::testing::ElementsAre;
using Hand = Enum::FoodDirection;
using Trigger = Enum::TutorialTrigger;

// Puts chosen dishes in the waiter's hands, sends him into a node, swipes across his course, and
// checks what his hands, the customers, the sounds and the tutorial record. A shift is started
// first; then Seat fills a table where one is needed, and CarryInto loads him and skates him in.
// Serving and throwing are checked in two stages: what he carries changes at once, while the
// dishes shown on the model and his course follow only when the movement has ended, about a second
// later.
class Plates : public WalkwayFixture {
protected:
    // A group at the table, every member waiting for its order.
    Tamri::Group& Seat(size_t table, GroupType type) {
        Tamri::Group* group = restaurant->GetTable(table)->SetGroup(type);
        // Members are not taken to be waiting as soon as they are set down; after 1.1 seconds each
        // must be, or the serving checks would start from the wrong state.
        game.StepSeconds(1.1);
        for (const Tamri::Customer* customer : group->Customers) EXPECT_TRUE(customer->IsWaiting);
        return *group;
    }
    // He takes the dishes and, once they are in his hands, skates into the node from beside it.
    void CarryInto(size_t node, Direction course, std::vector<Enum::Food> dishes) {
        // Dishes are taken one at a time, with time for each take to end. The first goes to the
        // left hand and the second to the right, so the order of the list chooses the hands.
        for (Enum::Food dish : dishes) {
            player->TakePlate(dish, Direction::Up);
            game.StepSeconds(1.05);
        }
        // He starts 0.8 back along his course. For Left, Ahead is (-1, 0, 0), so he starts 0.8 to
        // the right of the node's centre and enters it by moving.
        const glm::vec3 from = NodePosition(node) - Ahead(course) * 0.8f;
        player->Move(course, from);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(SkateInto(node));
        // Reading the sounds also clears them, so the sounds of the takes and the skating do not
        // show up in the lists the tests compare.
        SoundsPlayed();
    }
    static glm::vec3 Ahead(Direction direction) {
        switch (direction) {
            case Direction::Up:
                return {0, 0, 1};
            case Direction::Down:
                return {0, 0, -1};
            case Direction::Left:
                return {-1, 0, 0};
            case Direction::Right:
                return {1, 0, 0};
        }
        return {};
    }
};

TEST_F(Plates, ASwipeTowardsTheTableServesTheFirstMemberWhoWantsADishHeCarries) {
    StartShift();
    Tamri::Group& couple = Seat(2, GroupType::Couple);
    const Enum::Food wanted = couple.Customers[1]->Food;
    // The second member's order is read, not set, so the other dish has to be picked to differ
    // from it: an order for Hamburger gives NasiGoreng, any other order gives Hamburger.
    const Enum::Food other = wanted == Enum::Food::Hamburger ? Enum::Food::NasiGoreng : Enum::Food::Hamburger;
    couple.Customers[0]->Food = other == Enum::Food::Pizza ? Enum::Food::SotoAyam : Enum::Food::Pizza;  // wants neither
    // The wanted dish is listed second and so lies in the right hand; serving has to look past the
    // left hand to find it.
    CarryInto(29, Direction::Left, {other, wanted});
    SwipeTowards(Direction::Down);
    EXPECT_TRUE(player->IsBusy);
    EXPECT_EQ(player->CurrentDirection(), Direction::Down);
    EXPECT_EQ(player->Plates().at(Hand::Right), std::nullopt) << "the hand holding the wanted dish";
    EXPECT_EQ(player->Plates().at(Hand::Left), other);
    EXPECT_FALSE(couple.Customers[1]->IsWaiting);
    EXPECT_TRUE(couple.Customers[0]->IsWaiting);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("FoodPlate"));
    EXPECT_EQ(player->Model->ShownFood(Hand::Right), wanted) << "on its way to the table";
    game.StepSeconds(1.05);
    EXPECT_TRUE(couple.Customers[1]->IsEating());
    EXPECT_EQ(player->Model->ShownFood(Hand::Right), std::nullopt);
    EXPECT_FALSE(player->IsBusy);
    EXPECT_EQ(player->CurrentDirection(), Direction::Left) << "back on his course";
    EXPECT_TRUE(TutorialWasTold(Trigger::ServeCouple1));
}

TEST_F(Plates, ADishNobodyAtTheTableOrderedIsOfferedAndRefusedAndKept) {
    StartShift();
    Tamri::Group& teen = Seat(1, GroupType::TeenBoy);
    // The order is set to a dish that neither hand will hold, so the offer must be refused
    // whichever hand is tried.
    teen.Customers[0]->Food = Enum::Food::NasiGoreng;
    CarryInto(26, Direction::Left, {Enum::Food::Pizza, Enum::Food::Hamburger});
    SwipeTowards(Direction::Down);
    EXPECT_TRUE(player->IsBusy);
    EXPECT_EQ(player->FoodInPlate(), (std::vector<Enum::Food>{Enum::Food::Pizza, Enum::Food::Hamburger}));
    EXPECT_EQ(teen.Customers[0]->Animator.LastTrigger, "CheckEat");
    EXPECT_TRUE(teen.Customers[0]->IsWaiting);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("FoodPlate", "CustomerNotWantFood"));
    EXPECT_EQ(player->Model->Animator->CurrentStateName(), "NotEat_0");
    game.StepSeconds(1.05);
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), Enum::Food::Pizza);
}

TEST_F(Plates, NothingHappensAtAnEmptyTableOrWithEmptyHands) {
    StartShift();
    Seat(1, GroupType::TeenBoy);
    // With an empty list nothing is taken and he only skates in, so the seated teen has nothing to
    // be offered.
    CarryInto(26, Direction::Left, {});
    SwipeTowards(Direction::Down);
    EXPECT_FALSE(player->IsBusy) << "nothing to serve";
    // Now he has a dish, but only table 1 was given a group and node 29 faces table 2.
    CarryInto(29, Direction::Left, {Enum::Food::Pizza});
    SwipeTowards(Direction::Down);
    EXPECT_FALSE(player->IsBusy) << "nobody sits at table 2";
    EXPECT_EQ(player->FoodInPlate(), std::vector<Enum::Food>{Enum::Food::Pizza});
}

TEST_F(Plates, TheBinTakesBothDishesWhateverTheyWere) {
    testsupport::ActivateAchievement(AchievementName::ThrowFood, 1, 1);
    StartShift();
    CarryInto(31, Direction::Right, {Enum::Food::Hamburger, Enum::Food::Pizza});
    SwipeTowards(Direction::Up);
    EXPECT_TRUE(player->IsBusy);
    EXPECT_FALSE(player->HasPlate());
    EXPECT_THAT(SoundsPlayed(), ElementsAre("ThrowFood"));
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), Enum::Food::Hamburger) << "until they are in the bin";
    game.StepSeconds(1.05);
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), std::nullopt);
    EXPECT_EQ(player->Model->ShownFood(Hand::Right), std::nullopt);
    EXPECT_EQ(player->CurrentDirection(), Direction::Right);
    // Both dishes go in with one swipe, and that counts as one throw, not two.
    EXPECT_EQ(self->Achievement->Progress[AchievementName::ThrowFood], 1);
    EXPECT_TRUE(TutorialWasTold(Trigger::ThrowFood));
    // With nothing to throw the bin does nothing.
    player->Move(Direction::Left, NodePosition(31) + glm::vec3(0.8f, 0, 0));
    // This time he comes from the other side, heading Left with empty hands, so the same swipe
    // must not make him busy.
    ASSERT_TRUE(SkateInto(31));
    SwipeTowards(Direction::Up);
    EXPECT_FALSE(player->IsBusy);
}

TEST_F(Plates, TheSecondDishGoesToTheRightHandAndAThirdIsNotTaken) {
    StartShift();
    player->TakePlate(Enum::Food::Pizza, Direction::Up);
    game.StepSeconds(1.05);
    player->TakePlate(Enum::Food::SotoAyam, Direction::Up);
    game.StepSeconds(1.05);
    EXPECT_EQ(player->Plates().at(Hand::Left), Enum::Food::Pizza);
    EXPECT_EQ(player->Plates().at(Hand::Right), Enum::Food::SotoAyam);
    EXPECT_FALSE(player->HasEmptyPlate());
    // With both hands full the call must change nothing: he does not become busy and the two
    // dishes stay as they were.
    player->TakePlate(Enum::Food::Hamburger, Direction::Up);
    EXPECT_FALSE(player->IsBusy);
    EXPECT_EQ(player->FoodInPlate(), (std::vector<Enum::Food>{Enum::Food::Pizza, Enum::Food::SotoAyam}));
}

}  // namespace
}  // namespace walkwaytest
