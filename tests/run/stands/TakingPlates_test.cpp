// The waiter at the stands of the room's walkway, steered by scripted
// swipes: taking dishes into his hands, and what becomes of two dishes at a
// table (the node's serving itself is tested with the walkway).
#include "run/FoodStandBuilder.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/NodeCustomer.h"
#include "run/NodeFoodStand.h"
#include "run/RoomLayout.h"
#include "run/walkway/WalkwayFixture.h"

#include <optional>

namespace standtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Direction = Tamri::Enum::SelectDirection;
using Food = Tamri::Enum::Food;
using Hand = Tamri::Enum::FoodDirection;

// Adds the two stands to the walkway and starts a shift. Tests bring the waiter to a node, swipe,
// and then compare three things that change at different moments: what his hands hold, what his
// model shows and what is left on the counter.
class TakingPlates : public walkwaytest::WalkwayFixture {
protected:
    TakingPlates() {
        Tamri::BuildFoodStands(nullptr, *restaurant,
                               Tamri::RoomLayout::FromJson(runtest::AssetText("scenes/Restaurant")));
        StartShift();
        // Called for its side effect: reading the sounds also clears them, so a later check sees
        // just those made since. The helpers below end the same way.
        SoundsPlayed();
    }

    Tamri::FoodStandController& Stand(Hand side) const { return *restaurant->FoodStands[static_cast<size_t>(side)]; }
    bool PlateShown(Hand side, int place) const {
        return Stand(side).Model->Foods[static_cast<size_t>(place)]->ActiveSelf();
    }

    // Returns the index of the first node of that type that matches. It throws when there is none,
    // so a changed layout fails here and not with a wrong index later.
    template <class Node, class Match>
    size_t FindNode(Match match) const {
        for (size_t i = 0; i < restaurant->Nodes.size(); ++i) {
            if (auto* node = dynamic_cast<Node*>(restaurant->Nodes[i]); node && match(*node)) return i;
        }
        throw std::runtime_error("the layout has no such node");
    }
    // Matches the stand by address. The node with IsLeft set serves place 0, the other one place
    // 1.
    size_t StandNode(Hand side, bool isLeft) const {
        return FindNode<Tamri::NodeFoodStand>(
            [&](const Tamri::NodeFoodStand& n) { return n.FoodStand == &Stand(side) && n.IsLeft == isLeft; });
    }
    size_t TableNode(size_t table) const {
        return FindNode<Tamri::NodeCustomer>(
            [&](const Tamri::NodeCustomer& n) { return n.Table == restaurant->GetTable(table); });
    }

    // Skating along the lane, from just outside the node, into it.
    void ArriveAt(size_t node, Direction heading = Direction::Left) {
        // Left runs towards smaller x, so he starts 0.6 to the node's +x side; heading right he
        // starts on the other side.
        const glm::vec3 step = heading == Direction::Left ? glm::vec3(0.6f, 0, 0) : glm::vec3(-0.6f, 0, 0);
        player->Move(heading, NodePosition(node) + step);
        game.StepFrames(1);  // out of a node he was in before
        // A failed ASSERT leaves this helper but not the calling test, which then goes on from
        // wherever he stands.
        ASSERT_TRUE(SkateInto(node, 1.0));
        SoundsPlayed();
    }
    // Carries these dishes, taken as at a stand.
    void Carry(std::optional<Food> left, std::optional<Food> right) {
        // Hands are filled left first, so the order of this list matters: with an empty left entry
        // the right dish would land in the left hand. The stands' plates stay untouched.
        for (const auto& food : {left, right}) {
            if (!food) continue;
            player->TakePlate(*food, Direction::Up);
            // A take keeps him busy for about 1 s; the next one has to wait until it is over.
            game.StepSeconds(1.05);
        }
        SoundsPlayed();
    }
    std::optional<Food> Held(Hand hand) const { return player->Plates().at(hand); }

    // A group at the table, every member waiting for the dish given, in member order.
    Tamri::Group& Seat(size_t table, GroupType type, std::vector<Food> orders) {
        // The orders are written once the whole group waits, over whatever the members chose
        // themselves. With fewer orders than members the rest keep their own; with more, at()
        // throws.
        Tamri::Group& group = *restaurant->GetTable(table)->SetGroup(type);
        const auto allWaiting = [&] {
            return std::ranges::all_of(group.Customers, [](auto* c) { return c->IsWaiting; });
        };
        EXPECT_TRUE(game.StepUntil(allWaiting, 5.0));
        for (size_t i = 0; i < orders.size(); ++i) group.Customers.at(i)->Food = orders[i];
        SoundsPlayed();
        return group;
    }
};

TEST_F(TakingPlates, ASwipeTowardsTheStandTakesItsDishIntoTheLeftHandFirstAndFullHandsTakeNothing) {
    // Heading left he meets place 1 before place 0, so the second dish can be taken further along
    // the same pass.
    const size_t place1 = StandNode(Hand::Left, false), place0 = StandNode(Hand::Left, true);
    ArriveAt(place1);
    SwipeTowards(Direction::Up);
    EXPECT_EQ(Held(Hand::Left), Food::NasiGoreng);
    EXPECT_EQ(Held(Hand::Right), std::nullopt);
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), Food::NasiGoreng);
    EXPECT_FALSE(PlateShown(Hand::Left, 1));
    EXPECT_TRUE(PlateShown(Hand::Left, 0));
    EXPECT_THAT(SoundsPlayed(), ElementsAre("FoodPlate"));
    EXPECT_TRUE(player->IsBusy && player->IsFrozen());
    EXPECT_EQ(player->CurrentDirection(), Direction::Up) << "he turns to the stand";
    // The two checks, at 0.9 s and 1.05 s, enclose the end of the action at about 1 s.
    game.StepSeconds(0.9);
    EXPECT_TRUE(player->IsBusy);
    game.StepSeconds(0.15);
    EXPECT_FALSE(player->IsBusy);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->CurrentDirection(), Direction::Left) << "and skates on along his lane";

    ASSERT_TRUE(SkateInto(place0, 1.0));
    SwipeTowards(Direction::Up);
    EXPECT_EQ(Held(Hand::Right), Food::NasiGoreng);
    EXPECT_FALSE(PlateShown(Hand::Left, 0));
    game.StepSeconds(1.05);

    ArriveAt(StandNode(Hand::Right, true));
    SwipeTowards(Direction::Up);
    EXPECT_TRUE(PlateShown(Hand::Right, 0)) << "both hands are full";
    EXPECT_FALSE(player->IsBusy);
    // With full hands the swipe must not reach the stand at all: a plate taken there and then
    // dropped would have started the cooking.
    EXPECT_FALSE(Stand(Hand::Right).IsCookingRoutineRunning());
    EXPECT_EQ(Held(Hand::Left), Food::NasiGoreng);
}

TEST_F(TakingPlates, NoDishIsTakenWhileHeIsBusyAndAnEmptyPlaceGivesNothing) {
    const size_t place0 = StandNode(Hand::Right, true);
    ArriveAt(place0);
    // The fall makes him busy while his hands are empty, so being busy is what stops the take
    // here, not a lack of room.
    player->Crash(nullptr, nullptr, false);
    SwipeTowards(Direction::Up);
    EXPECT_TRUE(PlateShown(Hand::Right, 0));
    EXPECT_EQ(Held(Hand::Left), std::nullopt);

    game.StepSeconds(1.6);  // up again, skating on
    ArriveAt(place0);
    SwipeTowards(Direction::Up);
    ASSERT_EQ(Held(Hand::Left), Food::Hamburger);
    game.StepSeconds(1.05);
    // He comes back from the other side while the place is still empty; the wait and the short
    // skate have to stay below the 3 s of cooking.
    ArriveAt(place0, Direction::Right);
    SwipeTowards(Direction::Up);
    EXPECT_EQ(Held(Hand::Right), std::nullopt) << "the place is still cooking";
    EXPECT_FALSE(player->IsBusy);
}

TEST_F(TakingPlates, AServeHandsOverTheOrderedDishTheLeftHandFirstWhenBothHoldIt) {
    Tamri::Group& teen = Seat(1, GroupType::TeenBoy, {Food::Hamburger});
    Carry(Food::Hamburger, Food::Hamburger);
    ArriveAt(TableNode(1));
    SwipeTowards(Direction::Down);
    // The hand is empty as soon as the serve begins, while the model goes on showing the dish
    // until the action ends. Code asking what he holds must use Plates, not the model.
    EXPECT_EQ(Held(Hand::Left), std::nullopt);
    EXPECT_EQ(Held(Hand::Right), Food::Hamburger);
    EXPECT_FALSE(teen.Customers[0]->IsWaiting);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("FoodPlate"));
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), Food::Hamburger) << "on its way to the table";
    game.StepSeconds(1.05);
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), std::nullopt);
    EXPECT_FALSE(player->IsBusy);
}

TEST_F(TakingPlates, ADishNobodyWaitingOrderedIsOfferedFromTheLeftHandAndEveryMemberRefusesIt) {
    // None of the three ordered either dish he carries, so there is no match to choose a hand by
    // and the left one is offered.
    Tamri::Group& family = Seat(0, GroupType::SmallFamily, {Food::Pizza, Food::SotoAyam, Food::Pizza});
    Carry(Food::NasiGoreng, Food::Hamburger);
    ArriveAt(TableNode(0));
    SwipeTowards(Direction::Up);
    EXPECT_EQ(Held(Hand::Left), Food::NasiGoreng);
    EXPECT_EQ(Held(Hand::Right), Food::Hamburger);
    for (Tamri::Customer* member : family.Customers) {
        EXPECT_TRUE(member->IsWaiting);
        EXPECT_EQ(member->Animator.LastTrigger, "CheckEat");
        EXPECT_FALSE(member->IsEating());
    }
    // One refusal sound for the whole group, though three members refuse.
    EXPECT_THAT(SoundsPlayed(), ElementsAre("FoodPlate", "CustomerNotWantFood"));
    EXPECT_TRUE(player->IsBusy);
    game.StepSeconds(1.05);
    EXPECT_EQ(player->Model->ShownFood(Hand::Left), Food::NasiGoreng) << "a refused dish stays in the hand";
    EXPECT_FALSE(player->IsBusy);
}

}  // namespace
}  // namespace standtest
