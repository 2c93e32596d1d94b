// The waiter on the walkway of the room's layout, steered by scripted swipes.
#include "WalkwayFixture.h"

#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/AndroidBridge.h"
#include "run/NodeIntersection.h"
#include "run/ObstacleBanana.h"
#include "ui/Flicker.h"

namespace walkwaytest {
namespace {

using ::testing::ElementsAre;
using Trigger = Enum::TutorialTrigger;
using Tamri::SwipeManager;

// RecordEntries is called after StartShift, so the list begins with the first node seen from then
// on. Because lastNode starts out null, a node he already stood in at that moment would be listed
// as entered too.
class Walkway : public WalkwayFixture {
protected:
    // Every node he enters, as the physics steps see it.
    void RecordEntries() {
        // The hook compares the current node with the one seen last, so staying inside a node
        // lists it once. Between nodes lastNode goes back to null, and coming into the same node
        // again after such a gap lists it a second time.
        recorder = game.World().AddHook(platform::FramePhase::PhysicsEvents, [this] {
            const Tamri::BaseNode* now = player->CurrentNode();
            if (now && now != lastNode) entered.push_back(IndexOf(now));
            lastNode = now;
        });
    }
    // The hook captures this, so it has to go while the harness still lives: this destructor runs
    // before the fixture's own members are destroyed. In tests that do not record, the id is still
    // 0, so this relies on RemoveHook(0) being harmless.
    ~Walkway() override { game.World().RemoveHook(recorder); }

    platform::World::HookId recorder = 0;
    // Compared with the current node but not dereferenced.
    const Tamri::BaseNode* lastNode = nullptr;
    std::vector<size_t> entered;
};

// From his place on the front lane: left, then up at the first crossing (a
// swipe given before it), right along the middle lane past two tables, up the
// right-hand column, right again under the stands and into the dead end by
// the right wall, where he crashes and stops against the wall.
TEST_F(Walkway, AScriptedRouteOfSwipesPassesItsNodesAndStopsInTheDeadEndByTheWall) {
    StartShift();
    RecordEntries();
    SwipeTowards(Direction::Left);
    EXPECT_TRUE(player->IsMoving());
    // Up lies across his course to the Left, so it does not act now: it is kept until crossing 23
    // takes it.
    SwipeTowards(Direction::Up);
    EXPECT_EQ(player->SavedSwipe(), Swipe::Up);
    ASSERT_TRUE(SkateInto(23));
    EXPECT_EQ(player->CurrentDirection(), Direction::Up);
    ASSERT_TRUE(SkateOutOf(23));  // inside, a swipe would turn him there
    SwipeTowards(Direction::Right);
    ASSERT_TRUE(SkateInto(11));
    EXPECT_EQ(player->CurrentDirection(), Direction::Right);
    ASSERT_TRUE(SkateInto(17));
    // Given while he is inside 17, so he turns there and then instead of keeping the swipe for a
    // later crossing.
    SwipeTowards(Direction::Up);
    ASSERT_TRUE(SkateInto(16));
    ASSERT_TRUE(SkateOutOf(16));
    SwipeTowards(Direction::Right);
    ASSERT_TRUE(SkateInto(15));
    EXPECT_EQ(player->CurrentDirection(), Direction::Right);
    ASSERT_TRUE(SkateInto(13));
    EXPECT_FALSE(player->CanCrash());
    // The fall takes about one and a half seconds and the blink after it about two more. Two
    // seconds therefore end after the first life is lost and before a second crash could follow,
    // which the health of 2 below depends on.
    game.StepSeconds(2.0);
    // 29 is a node he merely skates through on the middle lane, so the steps above do not wait for
    // it, yet it must appear between 11 and 17.
    EXPECT_THAT(entered, ElementsAre(23, 11, 29, 17, 16, 15, 13));
    // The body stops kFigureReach short of the wall, so that the figure touches the wall rather
    // than passing into it.
    EXPECT_NEAR(Position().x, walkway.RoomMax.x - Tamri::PlayerController::kFigureReach, 0.02f);
    EXPECT_NEAR(Position().z, NodePosition(13).z, 1e-3f);
    EXPECT_TRUE(Inside(13));
    EXPECT_EQ(restaurant->PlayerHealth, 2);
    EXPECT_TRUE(TutorialWasTold(Trigger::PlayerCrash));
}

// A touchable thing on the floor that makes the waiter crash.
platform::GameObject* PlaceObstacle(const glm::vec3& position, bool banana = false) {
    platform::GameObject* object = platform::GameObject::Create(banana ? "Banana" : "Obstacle");
    // The peel and the plain obstacle carry the same tag; they differ in name and in the added
    // ObstacleBanana.
    object->SetTag("Obstacle");
    object->GetTransform().SetPosition(position);
    // Kinematic and a trigger, so that touching it is noticed without the thing being pushed away
    // or blocking him: a blinking waiter has to be able to pass through.
    object->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    auto* collider = object->AddComponent<platform::CircleCollider>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    if (banana) object->AddComponent<Tamri::ObstacleBanana>();
    return object;
}

TEST_F(Walkway, ADeadEndCrashesHimWithAFallAndABlinkAndAgainIfHeIsStillInItWhenTheBlinkEnds) {
    StartShift();
    // Called for its effect: SoundsPlayed hands over the sounds since its last call, so this drops
    // those of the shift's start.
    SoundsPlayed();
    player->Move(Direction::Right, NodePosition(15));
    ASSERT_TRUE(SkateInto(13));
    EXPECT_THAT(SoundsPlayed(), ElementsAre("PlayerSkate", "Crash"));
    EXPECT_TRUE(player->IsBusy);
    EXPECT_TRUE(player->IsFrozen());
    EXPECT_FALSE(player->IsMoving());
    game.StepFrames(1);
    EXPECT_EQ(player->Model->Animator->CurrentStateName(), "Fall");
    // With the next 0.15 seconds this brackets the end of the fall: at about 1.4 seconds he still
    // lies there with 3 lives, at about 1.55 he is up with 2.
    game.StepSeconds(1.4);
    EXPECT_EQ(restaurant->PlayerHealth, 3) << "the life goes when he is up again";
    EXPECT_FALSE(TutorialWasTold(Trigger::PlayerCrash));
    game.StepSeconds(0.15);
    EXPECT_EQ(restaurant->PlayerHealth, 2);
    EXPECT_TRUE(TutorialWasTold(Trigger::PlayerCrash));
    EXPECT_TRUE(player->IsMoving()) << "he skates on, into the wall";
    EXPECT_FALSE(player->IsBusy);
    EXPECT_TRUE(player->Model->IsFlickering());
    EXPECT_FALSE(player->CanCrash());
    // Still against the wall in the dead end when the blink ends: a second crash, a second life.
    game.StepSeconds(2.0);
    EXPECT_TRUE(player->IsFrozen());
    // The list was emptied after the first crash, so a single entry shows that getting up and
    // skating on played no further skate sound.
    EXPECT_THAT(SoundsPlayed(), ElementsAre("Crash"));
    game.StepSeconds(1.5);
    EXPECT_EQ(restaurant->PlayerHealth, 1);
    // Turned back while blinking he is out of it in time.
    SwipeTowards(Direction::Left);
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
    // Longer than the blink, so CanCrash is true again, and the unchanged health shows that
    // leaving the dead end in time cost nothing.
    game.StepSeconds(2.5);
    EXPECT_TRUE(player->CanCrash());
    EXPECT_EQ(restaurant->PlayerHealth, 1);
    EXPECT_FALSE(Inside(13));
}

// How far into the room his figure reaches along x and z, as drawn: the
// corners of every part's mesh bounds where the figure now stands.
std::pair<glm::vec2, glm::vec2> FigureExtent(const platform::GameObject& figure) {
    // The limits start the wrong way round so that the first corner replaces both. A figure
    // without any mesh returns them as they are, which leaves a caller's running minimum and
    // maximum unchanged.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    std::vector<platform::MeshRenderer*> renderers;
    figure.GetComponentsInChildren(renderers);
    for (const platform::MeshRenderer* renderer : renderers) {
        if (!renderer->GetMesh()) continue;
        const platform::GameObject* part = &renderer->GetGameObject();
        const platform::Mesh& mesh = *renderer->GetMesh();
        // The three low bits of c pick the lower or upper bound on each axis: c = 5, binary 101,
        // takes the largest x, the smallest y and the largest z.
        for (int c = 0; c < 8; ++c) {
            const glm::vec3 local((c & 1) ? mesh.BoundsMax().x : mesh.BoundsMin().x,
                                  (c & 2) ? mesh.BoundsMax().y : mesh.BoundsMin().y,
                                  (c & 4) ? mesh.BoundsMax().z : mesh.BoundsMin().z);
            // Each corner is taken to world space by itself, because a part may be turned: the
            // transformed minimum and maximum corners alone would not bound a rotated box.
            const glm::vec3 world = part->GetTransform().TransformPoint(local);
            // Height is dropped, and the y of these vectors holds the world's z. Callers must
            // compare it with the room's z limits.
            low = glm::min(low, glm::vec2(world.x, world.z));
            high = glm::max(high, glm::vec2(world.x, world.z));
        }
    }
    return {low, high};
}

// Up again in a dead end he skates on into the wall, carrying two dishes: the
// wall stops his figure, not only his body, in every dead end of the room.
TEST_F(Walkway, AfterADeadEndCrashHeSkatesIntoTheWallButNotThroughIt) {
    struct Case {
        size_t from;
        Direction course;
        size_t deadEnd;
    };
    // One dead end for each course, so all four walls are met once: Right and Left test the
    // largest and smallest x, Up and Down the largest and smallest z. The first case starts at
    // node 15 and skates Right into 13.
    const Case cases[] = {
        {15, Direction::Right, 13}, {7, Direction::Left, 8}, {10, Direction::Up, 4}, {23, Direction::Down, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dead end " + std::to_string(c.deadEnd));
        StartShift();
        player->TakePlate(Enum::Food::Pizza, Direction::Up);
        // Lets the first take finish before the second begins, since he is busy for about a second
        // while taking a dish.
        game.StepSeconds(1.05);
        player->TakePlate(Enum::Food::SotoAyam, Direction::Up);
        game.StepSeconds(1.05);
        player->Move(c.course, NodePosition(c.from));
        ASSERT_TRUE(SkateInto(c.deadEnd));
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        // The condition returns false on purpose, so the whole 3.4 seconds run and the extent
        // gathers the fall, the rise and the skating into the wall. The time stays just below the
        // end of the blink; a little longer and a second crash would begin, and the flicker check
        // below would fail.
        game.StepUntil(
            [&] {
                const auto [l, h] = FigureExtent(player->Model->GetGameObject());
                low = glm::min(low, l);
                high = glm::max(high, h);
                return false;
            },
            3.4);
        EXPECT_TRUE(player->Model->IsFlickering()) << "still blinking";
        EXPECT_TRUE(Inside(c.deadEnd)) << "against the wall, still in the dead end";
        EXPECT_GE(low.x, walkway.RoomMin.x);
        EXPECT_GE(low.y, walkway.RoomMin.y);
        EXPECT_LE(high.x, walkway.RoomMax.x);
        EXPECT_LE(high.y, walkway.RoomMax.y);
    }
}

TEST_F(Walkway, WhileBlinkingHeCannotCrashAndAfterwardsAPeelSlipsHimUp) {
    StartShift();
    player->Move(Direction::Left, NodePosition(16));
    // Crashed by hand, with no obstacle near, to bring him into the blink in the middle of a lane.
    player->Crash(nullptr, nullptr, false);
    game.StepSeconds(1.55);
    ASSERT_TRUE(player->Model->IsFlickering());
    // He skates Left, towards smaller x, so this lies 0.8 ahead of him. At a speed of 5 he covers
    // 2 in the 0.4 seconds that follow, well past the obstacle and its radius of 0.3.
    PlaceObstacle(Position() - glm::vec3(0.8f, 0, 0));
    game.StepSeconds(0.4);
    EXPECT_TRUE(player->IsMoving()) << "passed through while blinking";
    EXPECT_EQ(restaurant->PlayerHealth, 2);
    // 1.55 + 0.4 + 1.7 makes 3.65 seconds since the crash, enough for fall and blink to be over.
    game.StepSeconds(1.7);
    ASSERT_TRUE(player->CanCrash());
    SoundsPlayed();
    // The same distance ahead as before, but now a peel and no blink: he reaches it within the 0.3
    // seconds and goes down with the sound "SlipUp" instead of "Crash".
    PlaceObstacle(Position() - glm::vec3(0.8f, 0, 0), true);
    game.StepSeconds(0.3);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_THAT(SoundsPlayed(), ElementsAre("SlipUp"));
    // As with other crashes the life goes at the end of the fall, so the health is read only after
    // 1.9 seconds in all.
    game.StepSeconds(1.6);
    EXPECT_EQ(restaurant->PlayerHealth, 1);
}

TEST_F(Walkway, ACrashKeepsTheDishesHiddenWhileHeFallsAndShowsThemAgainAfter) {
    StartShift();
    player->TakePlate(Enum::Food::Pizza, Direction::Up);
    game.StepSeconds(1.1);
    ASSERT_EQ(player->Model->ShownFood(Enum::FoodDirection::Left), Enum::Food::Pizza);
    player->Crash(nullptr, nullptr, false);
    // The dish disappears from the figure at once, in the same call as the crash and before any
    // frame is stepped.
    EXPECT_FALSE(player->Model->ShownFood(Enum::FoodDirection::Left));
    game.StepSeconds(1.55);
    EXPECT_EQ(player->Model->ShownFood(Enum::FoodDirection::Left), Enum::Food::Pizza);
    // What the figure shows and what he carries are held apart: the dish was hidden, and it is
    // still in his plates.
    EXPECT_EQ(player->Plates().at(Enum::FoodDirection::Left), Enum::Food::Pizza);
    // The blink hides and shows his figure, and leaves it shown.
    const platform::GameObject* body = player->Model->GetGameObject().Find("Body");
    bool hidden = false;
    // hidden latches as soon as the body is seen inactive, and it is updated before the flicker is
    // asked about. The wait ends when the body has been hidden at least once and the flicker is
    // over; the two checks below tell which half failed if time runs out.
    game.StepUntil([&] { return (hidden = hidden || !body->ActiveSelf()) && !player->Model->IsFlickering(); }, 3.0);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(body->ActiveSelf());
}

TEST_F(Walkway, ASwipeAlongHisCourseGoesOnOrTurnsBackAtOnceWherever) {
    StartShift();
    player->Move(Direction::Up, NodePosition(23));
    game.StepSeconds(0.3);
    const glm::vec3 before = Position();
    // Down is the opposite of his course, so it needs no crossing and acts within the swipe
    // itself, as the next line expects before a frame has passed.
    SwipeTowards(Direction::Down);
    EXPECT_EQ(player->CurrentDirection(), Direction::Down);
    game.StepFrames(3);
    EXPECT_LT(Position().z, before.z + 0.1f) << "no step further up";
    EXPECT_LT(player->Rigidbody->Velocity().z, 0.0f);
    // Compared exactly: turning back must not shift him sideways off his column.
    EXPECT_EQ(Position().x, before.x);
}

TEST_F(Walkway, ATurnIsKeptForTheNextIntersectionAndOnlyTheLatestCounts) {
    StartShift();
    player->Move(Direction::Up, NodePosition(23));
    ASSERT_TRUE(SkateInto(23));
    // He has to be out of 23 first, or the swipe to the Left would turn him there instead of being
    // kept.
    ASSERT_TRUE(SkateOutOf(23));
    SwipeTowards(Direction::Left);
    EXPECT_EQ(player->SavedSwipe(), Swipe::Left);
    EXPECT_EQ(player->CurrentDirection(), Direction::Up);
    // There is room for one kept swipe; this one replaces Left, and crossing 11 then turns him
    // Right.
    SwipeTowards(Direction::Right);
    EXPECT_EQ(player->SavedSwipe(), Swipe::Right);
    glm::vec3 seen = player->Model->GetTransform().Position();
    float largestStep = 0;
    // The figure's step is measured before Inside(11) is asked, so the frame in which he enters
    // the crossing still counts towards the largest step.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            const glm::vec3 now = player->Model->GetTransform().Position();
            largestStep = std::max(largestStep, glm::length(now - seen));
            seen = now;
            return Inside(11);
        },
        5.0));
    EXPECT_EQ(player->CurrentDirection(), Direction::Right);
    EXPECT_FALSE(player->SavedSwipe());
    // The turn starts from the crossing's centre line; his figure eases onto it.
    game.StepSeconds(0.2);
    EXPECT_NEAR(Position().z, NodePosition(11).z, 1e-3f);
    // The body jumps about half a metre; the figure moves at most two of his steps in a frame.
    EXPECT_LT(largestStep, 0.25f);
    EXPECT_LT(glm::length(player->Model->GetTransform().Position() - Position()), 0.01f);
    // A figure facing Right has a yaw of 90 degrees.
    EXPECT_NEAR(player->Model->GetTransform().EulerAngles().y, 90.0f, 0.5f);
}

// A turn swiped early waits for the next crossing: the table, stand and bin
// nodes he skates through on the way leave it be.
TEST_F(Walkway, AKeptTurnPassesTableStandAndBinNodesAndTurnsAtTheNextCrossing) {
    struct Case {
        const char* what;
        glm::vec3 from;
        Direction course;  // swiped first, from standing facing Left
        Direction turn;
        std::vector<size_t> passed;
        size_t crossing;
    };
    // The last case starts at x 5.5, goes Left with Down kept, passes 12, 21 and 26 in that order
    // and turns at 10. Crossing 10 is reached from the other side in the second case, so it serves
    // turns from both.
    const Case cases[] = {
        {"table 4 on the front lane", walkway.PlayLocation, Direction::Right, Direction::Up, {24}, 25},
        {"the bin", {-1.3f, 0, 4.1f}, Direction::Right, Direction::Down, {31}, 10},
        {"both places of stand 1 and table 1", {5.5f, 0, 4.1f}, Direction::Left, Direction::Down, {12, 21, 26}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartShift();
        // StartShift leaves him standing, so he can be put elsewhere before the first swipe sets
        // him going.
        player->GetTransform().SetPosition(c.from);
        // He faces Left, so Left and Right both lie along his course and act at once; the swipe
        // after it lies across and is kept.
        SwipeTowards(c.course);
        ASSERT_EQ(player->CurrentDirection(), c.course);
        SwipeTowards(c.turn);
        // Enough for the cases above, which turn Up or Down; a case turning Left or Right would
        // need this mapping extended.
        const Swipe turn = c.turn == Direction::Up ? Swipe::Up : Swipe::Down;
        ASSERT_EQ(player->SavedSwipe(), turn);
        for (size_t node : c.passed) {
            ASSERT_TRUE(SkateInto(node)) << node;
            EXPECT_EQ(player->SavedSwipe(), turn) << "still kept inside node " << node;
        }
        ASSERT_TRUE(SkateInto(c.crossing));
        EXPECT_EQ(player->CurrentDirection(), c.turn);
        EXPECT_FALSE(player->SavedSwipe());
        EXPECT_EQ(restaurant->PlayerHealth, self->User->GetPlayerHealth()) << "no crash on the way";
    }
}

TEST_F(Walkway, AKeptTurnTheNextIntersectionDoesNotListIsForgottenThere) {
    StartShift();
    player->Move(Direction::Left, NodePosition(22));
    SwipeTowards(Direction::Down);  // 20 turns Left, Right and Up only
    ASSERT_TRUE(SkateInto(20));
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
    EXPECT_FALSE(player->SavedSwipe());
    // Going on to a further node shows that the Down swipe was dropped at 20 and not merely passed
    // on to the next one.
    ASSERT_TRUE(SkateInto(19));
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
}

TEST_F(Walkway, ADiagonalSwipeCountsAsUp) {
    swipes->useEightDirections = true;
    StartShift();
    SwipeTowards(Direction::Left);
    // Even a swipe to the lower left is read as Up by the crossing. It is kept unchanged as
    // DownLeft, so the reading as Up happens when it is used and not when it is stored.
    SwipeBy({-80, -80});
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::DownLeft);
    EXPECT_EQ(player->CurrentDirection(), Direction::Left) << "Up is no course for one going Left";
    EXPECT_EQ(player->SavedSwipe(), Swipe::DownLeft);
    ASSERT_TRUE(SkateInto(23));
    EXPECT_EQ(player->CurrentDirection(), Direction::Up) << "the crossing turns Up";
}

TEST_F(Walkway, DuringATakeSwipesChangeNothingAndAKeptTurnIsForgottenAsHeTurnsBack) {
    StartShift();
    player->Move(Direction::Right, NodePosition(7));
    game.StepSeconds(0.2);
    // The take stops him and turns him to face Up; his course to the Right comes back once it is
    // over.
    player->TakePlate(Enum::Food::Hamburger, Direction::Up);
    EXPECT_TRUE(player->IsBusy);
    EXPECT_EQ(player->CurrentDirection(), Direction::Up);
    const glm::vec3 at = Position();
    SwipeTowards(Direction::Down);
    // Replaces the kept Down, as outside a take, but neither swipe moves or turns him.
    SwipeTowards(Direction::Left);
    EXPECT_EQ(Position(), at);
    EXPECT_EQ(player->SavedSwipe(), Swipe::Left);
    game.StepSeconds(1.0);
    EXPECT_FALSE(player->IsBusy);
    EXPECT_EQ(player->CurrentDirection(), Direction::Right);
    EXPECT_FALSE(player->SavedSwipe());
    // At a speed of 5 this is about one metre, so more than half a metre shows that he skates on
    // by himself, without a new swipe.
    game.StepSeconds(0.2);
    EXPECT_GT(Position().x, at.x + 0.5f);
    EXPECT_TRUE(TutorialWasTold(Trigger::TakePlateTeenBoy));
}

TEST_F(Walkway, EveryIntersectionHeEntersTellsTheTutorialTheOtherNodesDoNot) {
    StartShift();
    player->Move(Direction::Left, NodePosition(23));
    ASSERT_TRUE(SkateInto(23));
    ASSERT_TRUE(SkateOutOf(23));
    // Drops what entering 23 told, so that the counts below belong to 22 and 20.
    tutorialCalls.clear();
    ASSERT_TRUE(SkateInto(22));
    EXPECT_TRUE(tutorialCalls.empty());
    ASSERT_TRUE(SkateInto(20));
    ASSERT_EQ(tutorialCalls.size(), 1u);
    // One call carries all these triggers in this order. It names all four directions, including
    // Down, which 20 does not offer as a turn.
    EXPECT_THAT(tutorialCalls[0], ElementsAre(Trigger::PlayerMoveAuto, Trigger::PlayerMoveDown, Trigger::PlayerMoveLeft,
                                              Trigger::PlayerMoveUp, Trigger::PlayerMoveRight,
                                              Trigger::MoveAfterTakePlateCouple, Trigger::MoveLeftCouple));
}

TEST_F(Walkway, SwipesReachHimOnlyWhileConnectedAndLeavingTheRoomStopsAndHidesHim) {
    StartShift();
    restaurant->SetSwipeDetected(false);
    SwipeTowards(Direction::Left);
    EXPECT_FALSE(player->IsMoving());
    restaurant->SetSwipeDetected(true);
    // Connected twice on purpose: a second subscription would survive the single disconnect on
    // leaving, and the count of 0 below would fail.
    restaurant->SetSwipeDetected(true);
    SwipeTowards(Direction::Left);
    EXPECT_TRUE(player->IsMoving());
    ASSERT_TRUE(SkateInto(23));
    // Leaves the room in the middle of a fall, so that the fall's unfinished ending has a chance
    // to act on a waiter who is already gone.
    player->Crash(nullptr, nullptr, false);
    restaurant->ExitRestaurant();
    EXPECT_FALSE(player->Model->GetGameObject().ActiveSelf());
    // The node must let go of him as well, although he did not skate out of it.
    EXPECT_EQ(Node(23)->Player(), nullptr);
    EXPECT_EQ(Tamri::SwipeManager::OnSwipeDetected.Count(), 0u);
    // The fall under way does not stand him up again.
    game.StepSeconds(2.0);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_TRUE(player->IsFrozen());
    EXPECT_EQ(player->Rigidbody->Velocity(), glm::vec3(0.0f));
}

TEST_F(Walkway, TheMainMenuAndTheRunPreparationPlaceHimAndTheStopHoldsHim) {
    player->PrepareForMainMenu();
    EXPECT_EQ(player->CurrentDirection(), Direction::Down);
    EXPECT_TRUE(player->IsBusy);
    EXPECT_FALSE(player->CanCrash()) << "no crash outside a run";
    EXPECT_EQ(player->Speed(), 0.0f);
    EXPECT_TRUE(player->Model->Animator->GetBool("IsIdle"));
    EXPECT_EQ(Position(), walkway.PlayLocation);
    StartShift();
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
    EXPECT_FALSE(player->IsBusy);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_FALSE(player->Model->Animator->GetBool("IsIdle"));
    EXPECT_EQ(player->Speed(), 5.0f);
    player->SetStop(true);
    SwipeTowards(Direction::Left);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_FALSE(player->CanCrash());
    player->SetStop(false);
    // Released from the stop he moves without another swipe.
    EXPECT_TRUE(player->IsMoving());
    data->SynchronizeMeta(12);
    // Must follow SynchronizeMeta, because it takes the speed from the stage set there. The base
    // speed of 5 is multiplied by the stage's factor, while the animator gets the factor alone: a
    // factor of 1.2 would give a speed of 6 and an animation speed of 1.2.
    player->SynchronizeSpeed();
    EXPECT_FLOAT_EQ(player->Speed(), 5.0f * data->Stage().playerspeed);
    EXPECT_FLOAT_EQ(player->Model->Animator->GetFloat("Speed"), data->Stage().playerspeed);
}

class WalkwayOnTelevision : public WalkwayFixture {
protected:
    WalkwayOnTelevision() {
        // The fixture has already made a swipe manager with the television flag off. It is
        // destroyed at once, so that two managers do not listen side by side, and the new one is
        // created with the flag already on.
        platform::GameObject::DestroyImmediate(&swipes->GetGameObject());
        platform::AndroidBridge::SetTelevision(true);
        // Assigned back to the fixture's pointer, which would otherwise still point at the
        // destroyed manager.
        swipes = platform::GameObject::Create("SwipeManager")->AddComponent<Tamri::SwipeManager>();
    }
    // The flag belongs to the process and not to this fixture, so it would carry over into later
    // tests.
    ~WalkwayOnTelevision() override { platform::AndroidBridge::SetTelevision(false); }
};

TEST_F(WalkwayOnTelevision, TheArrowKeysSteerHim) {
    StartShift();
    // Both keys fall into the same frame, and he goes Left.
    input.TapKey(platform::KeyCode::LeftArrow);
    input.TapKey(platform::KeyCode::RightArrow);
    game.StepFrames(1);
    EXPECT_EQ(player->CurrentDirection(), Direction::Left);
    // An arrow follows the rules of a swipe: Up lies across his course and waits for crossing 23.
    input.TapKey(platform::KeyCode::UpArrow);
    game.StepFrames(1);
    ASSERT_TRUE(SkateInto(23));
    EXPECT_EQ(player->CurrentDirection(), Direction::Up);
}

}  // namespace
}  // namespace walkwaytest
