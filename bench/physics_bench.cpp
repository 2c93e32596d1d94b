// One fixed step of a run-sized restaurant: walls, a walkway of node volumes,
// tables, skaters that bounce about and kinematic walkers, with every contact
// and trigger event delivered.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using platform::GameObject;

class Listener : public platform::Component {
public:
    int heard = 0;
    void OnTriggerEnter(platform::Collider&) override { ++heard; }
    void OnTriggerStay(platform::Collider&) override { ++heard; }
    void OnCollisionStay(const platform::Collision&) override { ++heard; }
};

// Walks back and forth through the walls, as kinematic bodies pass static ones.
class Pacer : public platform::Component {
protected:
    // Reverses the velocity on every hundredth fixed step, so the body retraces its path instead
    // of leaving the room for good.
    void FixedUpdate() override {
        if (++steps_ % 100 != 0) return;
        auto* body = GetGameObject().GetComponent<platform::Rigidbody>();
        body->SetVelocity(-body->Velocity());
    }

private:
    int steps_ = 0;
};

// Adds no Rigidbody, which is what sets these objects apart from the skaters.
GameObject* Static(const std::string& name, float x, float z, float sx, float sz, bool trigger) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition({x, 0, z});
    object->AddComponent<Listener>();
    auto* box = object->AddComponent<platform::BoxCollider>();
    box->SetSize({sx, 1, sz});
    box->SetIsTrigger(trigger);
    return object;
}

void BuildRoom(int skaters) {
    // Walls are 1 thick and centred 15.5 out, so their inner faces stand at 15 and enclose 30 by
    // 30; the length of 32 closes the corners.
    Static("WallN", 0, 15.5f, 32, 1, false);
    Static("WallS", 0, -15.5f, 32, 1, false);
    Static("WallE", 15.5f, 0, 1, 32, false);
    Static("WallW", -15.5f, 0, 1, 32, false);
    // Six by six, 5 apart: node 8 is column 2, row 1, at x -2.5, z -7.5.
    for (int i = 0; i < 36; ++i) Static("Node" + std::to_string(i), -12.5f + 5.0f * (i % 6), -12.5f + 5.0f * (i / 6), 2, 2, true);
    for (int i = 0; i < 8; ++i) Static("Table" + std::to_string(i), -10.0f + 5.0f * (i % 4), i < 4 ? -5.0f : 5.0f, 1.5f, 1.5f, false);
    for (int i = 0; i < skaters; ++i) {
        GameObject* skater = GameObject::Create("Skater");
        // Rows of eight, 3 apart: skater 10 starts at x -6, z -9.
        skater->GetTransform().SetPosition({-12.0f + (i % 8) * 3.0f, 0, -12.0f + (i / 8) * 3.0f});
        skater->AddComponent<Listener>();
        auto* body = skater->AddComponent<platform::Rigidbody>();
        // Skaters 3, 7, 11 and so on are kinematic: none of 1, two of 8, eight of 32.
        body->SetIsKinematic(i % 4 == 3);
        if (body->IsKinematic()) skater->AddComponent<Pacer>();
        // The remainders vary speed and direction repeatably: skater 7 gets x 5, z 1.
        body->SetVelocity({3.0f + i % 5, 0, 2.0f - i % 3});
        skater->AddComponent<platform::CircleCollider>()->SetRadius(0.4f);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    platform::Time::Reset();
    // Has to exist before BuildRoom(), whose GameObject::Create calls are not told which world to
    // use.
    platform::World world;
    BuildRoom(static_cast<int>(state.range(0)));
    // Each Step() advances the clock by exactly one fixed step's length.
    const float frame = platform::Time::kDefaultFixedDeltaTime;
    double clock = 0;
    for (int i = 0; i < 100; ++i) world.Step(frame, clock += frame);  // contacts settle
    for (auto _ : state) world.Step(frame, clock += frame);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
