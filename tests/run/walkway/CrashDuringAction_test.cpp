// A fall that begins while the waiter takes, serves or throws outlasts the
// action: he stays down until it is over and then skates on along his course,
// never towards the stand or table he was facing, showing what he holds.
#include "WalkwayFixture.h"

namespace walkwaytest {
namespace {

class CrashDuringAction : public WalkwayFixture {};

TEST_F(CrashDuringAction, HeStaysDownUntilTheFallEndsAndThenSkatesOnAlongHisCourse) {
    StartShift();
    player->Move(Direction::Left, NodePosition(2));
    player->TakePlate(Enum::Food::NasiGoreng, Direction::Up);
    game.StepSeconds(0.2);
    player->Crash(nullptr, nullptr, false);
    const glm::vec3 fellAt = Position();

    game.StepSeconds(1.0);  // the take is over, the fall is not
    EXPECT_TRUE(player->IsBusy);
    EXPECT_TRUE(player->IsFrozen());
    EXPECT_FALSE(player->IsMoving());
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
    EXPECT_NEAR(glm::distance(Position(), fellAt), 0.0f, 1e-4f);

    game.StepSeconds(0.6);  // up again
    EXPECT_FALSE(player->IsBusy);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
    game.StepSeconds(0.2);
    EXPECT_LT(Position().x, fellAt.x);
    EXPECT_NEAR(Position().z, fellAt.z, 1e-3f);
}

// An action that ends while he is down changes his hands: on getting up he
// shows what they hold then, not what they held when he fell.
TEST_F(CrashDuringAction, HeGetsUpShowingExactlyWhatHisHandsHold) {
    using Hand = Enum::FoodDirection;
    enum class Action { Take, Serve, Refuse, Throw };
    const std::pair<Action, const char*> actions[] = {
        {Action::Take, "take"}, {Action::Serve, "serve"}, {Action::Refuse, "refused serve"}, {Action::Throw, "throw"}};
    for (const auto& [action, name] : actions) {
        for (const double into : {0.0, 0.5, 0.95}) {
            SCOPED_TRACE(std::string(name) + ", fall after " + std::to_string(into) + " s");
            StartShift();
            player->TakePlate(Enum::Food::Pizza, Direction::Up);
            game.StepSeconds(1.05);
            switch (action) {
                case Action::Take:
                    player->TakePlate(Enum::Food::SotoAyam, Direction::Up);
                    break;
                case Action::Serve:
                    player->ServePlate(Enum::Food::Pizza, Direction::Down, true);
                    break;
                case Action::Refuse:
                    player->ServePlate(Enum::Food::Hamburger, Direction::Down, false);
                    break;
                case Action::Throw:
                    player->ThrowPlate(Direction::Up);
                    break;
            }
            game.StepSeconds(into);
            player->Crash(nullptr, nullptr, false);
            EXPECT_FALSE(player->Model->ShownFood(Hand::Left)) << "down, he shows no dish";
            game.StepSeconds(1.6);
            ASSERT_FALSE(player->IsBusy) << "up again";
            for (Hand hand : {Hand::Left, Hand::Right}) {
                EXPECT_EQ(player->Model->ShownFood(hand), player->Plates().at(hand))
                    << "hand " << static_cast<int>(hand);
            }
            game.StepSeconds(2.1);  // the blink is over
        }
    }
}

TEST_F(CrashDuringAction, ARunThatEndsWhileHeIsDownLeavesTheNextRunsHandsShowingWhatTheyTake) {
    StartShift();
    player->TakePlate(Enum::Food::Pizza, Direction::Up);
    game.StepSeconds(1.05);
    player->Crash(nullptr, nullptr, false);
    game.StepSeconds(0.5);
    StartShift();
    player->TakePlate(Enum::Food::Hamburger, Direction::Up);
    EXPECT_EQ(player->Model->ShownFood(Enum::FoodDirection::Left), Enum::Food::Hamburger);
    game.StepSeconds(1.6);
    EXPECT_EQ(player->Model->ShownFood(Enum::FoodDirection::Left), Enum::Food::Hamburger);
    EXPECT_FALSE(player->Model->ShownFood(Enum::FoodDirection::Right));
}

}  // namespace
}  // namespace walkwaytest
