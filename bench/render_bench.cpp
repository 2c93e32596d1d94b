// Draws the full restaurant offscreen at 1280 x 720: every table seated and
// served, an obstacle and a banana peel, both stands full, the waiter
// carrying two dishes, steam over the stands; and beside it, at the same size
// and multisampling, an empty frame (a camera that only clears), so that what
// the scene itself costs shows. Each frame is drawn, resolved and read back,
// as a picture of the game is. Reports the time per frame (finished on the
// graphics side: the Time column) and the draw calls and triangles of a frame.
#include "app/GameScene.h"
#include "platform/app/Window.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "run/models/ModelParts.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct FullHouse {
    platform::Window window;
    std::unique_ptr<platform::World> world;
    Tamri::GameScene scene;
    std::unique_ptr<platform::Renderer> renderer;

    // Empty, the world holds only the main camera, clearing to the room's background.
    FullHouse(int samples, bool empty) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!window.Open("render bench", 64, 64, true)) std::abort();
        platform::AssetSource::Default().SetRoot(PLATE_BENCH_ASSETS);
        world = std::make_unique<platform::World>();
        if (empty) {
            platform::GameObject* eye = platform::GameObject::Create("Main Camera");
            eye->SetTag(platform::Camera::kMainCameraTag);
            eye->AddComponent<platform::Camera>();
        } else {
            scene = Tamri::GameScene::Build(*world, Tamri::Staging::FullHouse);
        }
        renderer = std::make_unique<platform::Renderer>(*world, platform::RendererOptions{samples});
        renderer->SetOffscreenOutput(kWidth, kHeight);
    }

    // Everything that moves in a shift moves: the customers' arms, the waiter, the obstacle.
    void Animate(double t) {
        if (!scene.Waiter) return;
        for (size_t i = 0; i < scene.Customers.size(); ++i) {
            auto* arm = scene.Customers[i]->Find(Tamri::ModelParts::RightArm);
            arm->GetTransform().SetLocalEulerAngles({-62.0f + 10.0f * std::sin(static_cast<float>(t * 4 + i)), 0, 0});
        }
        scene.Waiter->GetTransform().SetLocalPosition({std::sin(static_cast<float>(t)) * 3.0f, 0, -0.8f});
        scene.Obstacle->GetTransform().SetLocalEulerAngles({0, static_cast<float>(t * 30.0), 0});
    }

    void Frame(double t) {
        Animate(t);
        world->Step(1.0f / 60.0f, t);  // draws in its draw phase
        benchmark::DoNotOptimize(renderer->ReadPixels());
    }
};

// One house at a time: each holds the current world.
FullHouse& House(int samples, bool empty = false) {
    static std::unique_ptr<FullHouse> house;
    static int made = -1;
    const int kind = samples * 2 + (empty ? 1 : 0);
    if (made != kind) {
        house.reset();
        house = std::make_unique<FullHouse>(samples, empty);
        made = kind;
    }
    return *house;
}

void Report(benchmark::State& state, const platform::RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

// samples is the multisampling of the frame: 4 as the game draws, 0 to see its cost; empty:1 draws the
// empty frame of the same size and samples.
void BM_Frame(benchmark::State& state) {
    FullHouse& house = House(static_cast<int>(state.range(0)), state.range(1) != 0);
    double t = 0;
    house.Frame(t);
    for (auto _ : state) house.Frame(t += 1.0 / 60.0);
    Report(state, house.renderer->Stats());
}
BENCHMARK(BM_Frame)
    ->ArgNames({"samples", "empty"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// A shop preview swaps every table's look: the merged furniture is rebuilt in that frame.
void BM_FrameAfterTableSwap(benchmark::State& state) {
    FullHouse& house = House(4);
    double t = 0;
    house.Frame(t);
    std::vector<platform::MeshRenderer*> tables;
    for (auto* table : house.scene.Tables) {
        tables.push_back(table->Find(Tamri::ModelParts::TableMesh)->GetComponent<platform::MeshRenderer>());
    }
    auto small = tables.front()->GetMesh();
    auto big = tables.back()->GetMesh();
    bool swapped = false;
    for (auto _ : state) {
        swapped = !swapped;
        for (auto* renderer : tables) renderer->SetMesh(swapped == (renderer->GetMesh() == small) ? big : small);
        house.Frame(t += 1.0 / 60.0);
    }
    Report(state, house.renderer->Stats());
}
BENCHMARK(BM_FrameAfterTableSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
