/*
 * Plays a busy room twice and demands identical events and poses, then checks that physics steps
 * allocate nothing once the contacts are established. For the first, Play builds a fresh Harness
 * and Room, runs them and copies the results into an Outcome that can be compared after the scene
 * is gone. For the second, AllocationCount is read before and after a run of steps.
 */
#include "AllocationCounter.h"
#include "PhysicsScene.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace physicstest;
using platform::GameObject;

// An obstacle walking a square of way-points, one physics move per step.
class Walker : public platform::Component {
public:
    std::array<glm::vec3, 4> points{glm::vec3(-4, 0, -4), glm::vec3(4, 0, -4), glm::vec3(4, 0, 4), glm::vec3(-4, 0, 4)};
    size_t next = 0;
    float speed = 6;

protected:
    void FixedUpdate() override {
        auto* body = GetGameObject().GetComponent<platform::Rigidbody>();
        // MoveTowards returns true once the move reaches the way-point, and only then does the
        // index advance. The modulo leads from the fourth corner back to the first.
        if (body->MoveTowards(points[next], platform::Time::DeltaTime() * speed)) next = (next + 1) % points.size();
    }
};

// Skaters bouncing between walls through trigger volumes, and a walker among them.
struct Room {
    std::vector<GameObject*> movers;
    std::vector<GameObject*> all;

    Room() {
        // Each row is x, z, width on X and depth on Z. The walls are 1 thick and centred 6.5 out,
        // so the inner faces enclose a square from -6 to 6.
        const float walls[4][4] = {{0, 6.5f, 14, 1}, {0, -6.5f, 14, 1}, {6.5f, 0, 1, 14}, {-6.5f, 0, 1, 14}};
        for (const auto& w : walls) AddBox(*Keep(Make("Wall", {w[0], 0, w[1]})), {w[2], 1, w[3]}, false);
        for (int i = 0; i < 6; ++i) {
            AddBox(*Keep(Make("Node" + std::to_string(i), {-5.0f + 2.0f * i, 0, 0})), {1.5f, 1, 1.5f}, true);
        }
        for (int i = 0; i < 5; ++i) {
            GameObject* skater = Keep(Make("Skater" + std::to_string(i), {-4.0f + 2.0f * i, 0, 2.0f - i}));
            AddCircle(*skater, 0.4f, false);
            // Each skater gets its own course, from (3, 0, 2) for the first to (-1, 0, 4) for the
            // fifth, so that they meet walls, nodes and each other at different times.
            AddBody(*skater, false, {3.0f - i, 0, 2.0f + 0.5f * i});
            movers.push_back(skater);
        }
        GameObject* walker = Keep(Make("Walker", {-4, 0, -4}));
        AddCircle(*walker, 0.5f, true);
        AddBody(*walker, true);
        walker->AddComponent<Walker>();
        movers.push_back(walker);
    }

    // Objects are kept in the order they are made, so the same index means the same object in both
    // plays.
    GameObject* Keep(GameObject* object) {
        all.push_back(object);
        return object;
    }
};

struct Outcome {
    std::vector<std::vector<std::string>> events;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
};

Outcome Play() {
    testsupport::Harness game;  // 60 frames a second against 50 physics steps
    Room room;
    game.StepSeconds(6.0);
    Outcome outcome;
    for (GameObject* object : room.all) outcome.events.push_back(object->GetComponent<Recorder>()->events);
    for (GameObject* mover : room.movers) {
        outcome.positions.push_back(mover->GetTransform().Position());
        outcome.rotations.push_back(mover->GetTransform().Rotation());
    }
    return outcome;
}

TEST(Determinism, SameSceneSameFramesSameEventsAndPoses) {
    const Outcome first = Play();
    const Outcome second = Play();
    // The comparisons are exact, with no tolerance: even a difference in the last bit of a float
    // fails.
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_EQ(first.rotations, second.rotations);
    size_t total = 0;
    for (const auto& events : first.events) total += events.size();
    EXPECT_GT(total, 100u);  // the room really is busy
}

// Counts what it hears without storing, so that the test measures the engine alone.
class Tally : public platform::Component {
public:
    int heard = 0;
    void OnTriggerStay(platform::Collider&) override { ++heard; }
    void OnCollisionStay(const platform::Collision&) override { ++heard; }
};

TEST(Determinism, StepsInSteadyStateAllocateNothing) {
    testsupport::Harness game{0.02f};
    // Created directly and not through Make, whose Recorder would allocate strings for each event
    // and spoil the count.
    GameObject* node = GameObject::Create("Node");
    AddBox(*node, {20, 1, 20}, true);
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform().SetPosition({0, 0, 3});
    AddBox(*wall, {20, 1, 1}, false);
    std::vector<Tally*> tallies;
    for (int i = 0; i < 8; ++i) {
        GameObject* skater = GameObject::Create("Skater");
        skater->GetTransform().SetPosition({-7.0f + 2.0f * i, 0, 2});
        tallies.push_back(skater->AddComponent<Tally>());
        AddCircle(*skater, 0.5f, false);
        AddBody(*skater, i % 2 == 1, {0.5f, 0, 1});
    }
    // These first 50 steps let contacts begin and storage grow before the counting starts.
    game.StepFrames(50);

    const std::size_t before = AllocationCount();
    game.StepFrames(100);
    EXPECT_EQ(AllocationCount() - before, 0u);
    // Shows that events really were delivered, as an allocation count of zero would prove little
    // in a silent scene.
    EXPECT_GT(tallies[0]->heard, 100);
}

}  // namespace
