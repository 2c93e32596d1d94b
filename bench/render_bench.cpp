// Draws the full restaurant offscreen at 1280 x 720: every table seated and
// served, an obstacle and a banana peel, both stands full, the waiter
// carrying two dishes, steam over the stands. Reports the time per frame
// (finished on the graphics side: the Time column) and the draw calls and
// triangles of a frame.
#include "app/GameScene.h"
#include "platform/app/Window.h"
#include "platform/assets/AssetSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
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

    explicit FullHouse(int samples) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!window.Open("render bench", 64, 64, true)) std::abort();
        platform::AssetSource::Default().SetRoot(PLATE_BENCH_ASSETS);
        world = std::make_unique<platform::World>();
        scene = Tamri::GameScene::Build(*world, Tamri::Staging::FullHouse);
        renderer = std::make_unique<platform::Renderer>(*world, platform::RendererOptions{samples});
        renderer->SetOffscreenOutput(kWidth, kHeight);
    }

    // Everything that moves in a shift moves: the customers' arms, the waiter, the obstacle.
    void Animate(double t) {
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
        glFinish();
    }
};

// One house at a time: each holds the current world.
FullHouse& House(int samples) {
    static std::unique_ptr<FullHouse> house;
    static int made = -1;
    if (made != samples) {
        house.reset();
        house = std::make_unique<FullHouse>(samples);
        made = samples;
    }
    return *house;
}

void Report(benchmark::State& state, const platform::RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

// The argument is the multisampling of the frame: 4 as the game draws, 0 to see its cost.
void BM_FullRestaurantFrame(benchmark::State& state) {
    FullHouse& house = House(static_cast<int>(state.range(0)));
    double t = 0;
    house.Frame(t);
    for (auto _ : state) house.Frame(t += 1.0 / 60.0);
    Report(state, house.renderer->Stats());
}
BENCHMARK(BM_FullRestaurantFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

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
