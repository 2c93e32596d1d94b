// A fall that begins while the waiter takes, serves or throws outlasts the
// action: he stays down until it is over and then skates on along his course,
// never towards the stand or table he was facing.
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

}  // namespace
}  // namespace walkwaytest
