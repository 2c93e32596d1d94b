#pragma once
// The headless room with its obstacles, a frame of 1/60 s, and the helpers
// the obstacle tests share: scripts written in a test, a probe that feels
// what touches it, and walking an obstacle until it has left.
#include "platform/ai/BehaviorScript.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "run/MoveObstacle.h"
#include "run/ObstaclePooler.h"
#include "run/RunFixture.h"

#include <string>
#include <vector>

namespace obstacletest {

// Counts the obstacles (tag "Obstacle") that enter it, and the physics steps.
class Probe : public platform::Component {
public:
    int touches = 0;
    int steps = 0;

    void OnTriggerEnter(platform::Collider& other) override {
        if (other.GetGameObject().CompareTag("Obstacle")) ++touches;
    }

protected:
    void FixedUpdate() override { ++steps; }
};

// "SetObstaclePoint, RotateToTarget, WaitForArrival" for each key, as the routes write a step.
inline std::string Steps(const std::vector<int>& keys) {
    std::string steps;
    for (int key : keys) {
        steps += R"({"task": "SetObstaclePoint", "args": [)" + std::to_string(key) +
                 R"(]}, {"task": "RotateToTarget"}, {"task": "WaitForArrival"}, )";
    }
    return steps;
}

// The way-points a script walks to, in order.
inline std::vector<int> Keys(const platform::ai::BehaviorScript& script) {
    std::vector<int> keys;
    for (const auto& node : script.Nodes()) {
        if (node.kind == platform::ai::NodeKind::Task && node.task == "SetObstaclePoint") {
            keys.push_back(node.args[0].get<int>());
        }
    }
    return keys;
}

class ObstacleFixture : public runtest::RunFixture {
protected:
    ObstacleFixture() : RunFixture(1.0f / 60.0f) {}

    Tamri::ObstaclePooler& RunPool() const { return *restaurant->ObstaclePooler; }
    Tamri::ObstaclePooler& MenuPool() const { return *restaurant->MainMenuObstaclePooler; }

    // A standing body of the waiter's size at position.
    Probe& MakeProbe(const glm::vec3& position) {
        platform::GameObject* object = platform::GameObject::Create("Probe");
        object->GetTransform().SetPosition(position);
        object->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<platform::CircleCollider>()->SetRadius(0.3f);
        return *object->AddComponent<Probe>();
    }

    static void SetRoute(Tamri::MoveObstacle& obstacle, const std::string& json) {
        obstacle.Tree->SetScript(platform::ai::BehaviorScript::Parse(nlohmann::json::parse(json), "test route"));
    }

    glm::vec3 Point(int key) const { return restaurant->GetObstacleDestination(key); }

    static float FloorDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    // Steps until the obstacle has gone back to its pool (expecting it within
    // maxSeconds); the destinations it set out for, in order.
    std::vector<glm::vec3> WalkToTheEnd(Tamri::MoveObstacle& obstacle, double maxSeconds) {
        std::vector<glm::vec3> destinations;
        const bool gone = game.StepUntil(
            [&] {
                if (destinations.empty() || destinations.back() != obstacle.Destination()) {
                    destinations.push_back(obstacle.Destination());
                }
                return !obstacle.IsWalking();
            },
            maxSeconds);
        EXPECT_TRUE(gone) << obstacle.GetGameObject().Name() << " is still walking after " << maxSeconds << " s";
        return destinations;
    }
};

}  // namespace obstacletest
