// Draws the full restaurant offscreen at 1280 x 720: every table seated and
// served, an obstacle and a banana peel, both stands full, the waiter
// carrying two dishes, steam over the stands; and beside it, at the same size
// and antialiasing, an empty frame (a camera that only clears), so that what
// the scene itself costs shows. Each frame is drawn, resolved (or edge
// filtered) and read back, as a picture of the game is. Reports the time per
// frame (finished on the graphics side: the Time column) and the draw calls
// and triangles of a frame; BM_FullOverEmpty times both in one run and
// reports their ratio. Where the renderer keeps the still view of the room
// (a software rasteriser), the full frames after the first copy it back, as
// the game's frames in a shift do; the static_layer setting (off) shows the
// room drawn every frame (BM_FullOverEmpty/redrawn).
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
#include <ctime>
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
    FullHouse(platform::Antialiasing antialiasing, bool empty, platform::StaticLayerUse layer) {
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
        renderer = std::make_unique<platform::Renderer>(*world, platform::RendererOptions{antialiasing, 4, layer});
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
FullHouse& House(platform::Antialiasing antialiasing, bool empty = false,
                 platform::StaticLayerUse layer = platform::StaticLayerUse::Auto) {
    static std::unique_ptr<FullHouse> house;
    static int made = -1;
    const int kind = (static_cast<int>(antialiasing) * 2 + (empty ? 1 : 0)) * 3 + static_cast<int>(layer);
    if (made != kind) {
        house.reset();
        house = std::make_unique<FullHouse>(antialiasing, empty, layer);
        made = kind;
    }
    return *house;
}

void Report(benchmark::State& state, const platform::Renderer& renderer) {
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["samples"] = renderer.Samples();
    // 1 when the last frame copied the kept still view of the room back instead of drawing it.
    state.counters["static_layer_restored"] = renderer.Stats().staticLayerRestores;
    state.SetLabel(std::string(platform::AntialiasingName(renderer.AntialiasingMode())) +
                   (renderer.KeepsStaticLayer() ? " static-layer" : ""));
}

// Auto is what the game chooses on this machine (the label names it); the others show what each way costs.
void BM_Frame(benchmark::State& state, platform::Antialiasing antialiasing, bool empty) {
    FullHouse& house = House(antialiasing, empty);
    double t = 0;
    house.Frame(t);
    for (auto _ : state) house.Frame(t += 1.0 / 60.0);
    Report(state, *house.renderer);
}
BENCHMARK_CAPTURE(BM_Frame, chosen_empty, platform::Antialiasing::Auto, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, chosen_full, platform::Antialiasing::Auto, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, multisample_empty, platform::Antialiasing::Multisample, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, multisample_full, platform::Antialiasing::Multisample, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, none_empty, platform::Antialiasing::None, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Frame, none_full, platform::Antialiasing::None, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// Milliseconds of the process's CPU time (the rasteriser's threads included)
// per frame over frames frames of the house: on a loaded machine the wall
// time also counts the waits for a core, which no frame asked for.
double TimeFrames(FullHouse& house, int frames) {
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    double t = 0;
    house.Frame(t);
    const double start = cpuMs();
    for (int i = 0; i < frames; ++i) house.Frame(t += 1.0 / 60.0);
    return (cpuMs() - start) / frames;
}

// The empty frame and the full restaurant taken turn about, a batch of each per
// iteration, so that both see the same machine; the Time column is the pair,
// the counters each one and full_over_empty the ratio, all in CPU time.
void BM_FullOverEmpty(benchmark::State& state, platform::Antialiasing antialiasing,
                      platform::StaticLayerUse layer = platform::StaticLayerUse::Auto) {
    constexpr int kBatch = 20;
    double empty = 0, full = 0;
    for (auto _ : state) {
        const double e = TimeFrames(House(antialiasing, true, layer), kBatch);
        const double f = TimeFrames(House(antialiasing, false, layer), kBatch);
        state.SetIterationTime((e + f) / 1000.0);
        empty += e;
        full += f;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["empty_ms"] = empty / iterations;
    state.counters["full_ms"] = full / iterations;
    state.counters["full_over_empty"] = full / empty;
    Report(state, *House(antialiasing, false, layer).renderer);
}
BENCHMARK_CAPTURE(BM_FullOverEmpty, chosen, platform::Antialiasing::Auto)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FullOverEmpty, redrawn, platform::Antialiasing::Auto, platform::StaticLayerUse::Off)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FullOverEmpty, multisample, platform::Antialiasing::Multisample)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FullOverEmpty, none, platform::Antialiasing::None)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// A shop preview swaps every table's look: the merged furniture is rebuilt in that frame.
void BM_FrameAfterTableSwap(benchmark::State& state) {
    FullHouse& house = House(platform::Antialiasing::Auto);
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
    Report(state, *house.renderer);
}
BENCHMARK(BM_FrameAfterTableSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
