// A long shift at a high level, played headless by the autoplay bot through
// the player's input: how many seconds of game one core plays in a second of
// wall time, and how many heap allocations a frame makes once the pools are
// warm. The global operator new of this executable counts them.
//
// PLATE_BENCH_TRACE_ALLOCATIONS=N prints the call stacks of the first N
// allocations made while measuring (symbolise them with addr2line -Cfpe).
#include "autoplay/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/StartGame.h"
#include "app/StartRun.h"
#include "platform/app/Paths.h"
#include "platform/assets/AssetSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/PlayGames.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "run/RoomLayout.h"
#include "app/RunScene.h"

#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

std::atomic<std::int64_t> allocations{0};
std::atomic<int> tracesLeft{0};
thread_local bool tracing = false;

void Trace() {
    if (tracing || tracesLeft.load(std::memory_order_relaxed) <= 0) return;
    tracing = true;
    if (tracesLeft.fetch_sub(1) > 0) {
        void* frames[24];
        const int count = backtrace(frames, 24);
        static const char kSeparator[] = "--- allocation\n";
        (void)!write(STDERR_FILENO, kSeparator, sizeof(kSeparator) - 1);
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    }
    tracing = false;
}

void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size == 0 ? 1 : size);
    return block;
}

// Out of line, so that the compiler does not pair the free with the operator new it cannot see through.
[[gnu::noinline]] void Release(void* block) noexcept { std::free(block); }

}  // namespace

void* operator new(std::size_t size) {
    if (void* block = Allocate(size, 0)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* block = Allocate(size, static_cast<std::size_t>(alignment))) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The allocations the frames themselves make, in all and in the worst one; the
// benchmark's own bookkeeping between frames is not counted.
class FrameAllocations {
public:
    template <class Frame>
    void Measure(Frame frame) {
        const std::int64_t at = allocations.load(std::memory_order_relaxed);
        frame();
        const std::int64_t made = allocations.load(std::memory_order_relaxed) - at;
        total_ += made;
        worst_ = std::max(worst_, made);
    }
    std::int64_t Total() const { return total_; }
    std::int64_t Worst() const { return worst_; }

private:
    std::int64_t total_ = 0;
    std::int64_t worst_ = 0;
};
// Long enough for every pool to have grown to what the level needs.
constexpr double kWarmUpSeconds = 900.0;

// Each world starts as the headless game does: clock and seed afresh, the
// build's assets, the input on this world, sounds timed and not recorded.
void StartHeadless(platform::World& world) {
    platform::Time::Reset();
    platform::Random::Seed(20240611);
    platform::AssetSource::Default().SetRoot(PLATE_BENCH_ASSETS);
    platform::Input::Reset();
    platform::Input::Attach(world);
    platform::audio::NullAudioBackend::SetRecording(false);
}

// The started shift of the game, the bot playing, raised to a high level
// with lives enough that it never ends while measured. Without the
// interface, nothing lays out the HUD: what is left is the run's logic and
// physics (and the bot's).
class Shift {
public:
    Shift(int level, bool interface) {
        StartHeadless(world);
        if (interface) ui = std::make_unique<platform::ui::UISystem>(world, platform::ui::UIDrawing::None);
        run = Tamri::StartRun(world, view);
        // An account of its own, kept in memory: the local one would be written at every served group.
        playGames.SetSignedIn(true);
        platform::PlayGames::SetCurrent(&playGames);
        Tamri::AutoplayBot::Attach(run, false);
        while (run.Restaurant->StageLevel < level) run.Restaurant->Escalate();
        run.Restaurant->PlayerHealth = 1'000'000;
        while (clock < kWarmUpSeconds) Frame();
    }
    ~Shift() {
        platform::PlayGames::SetCurrent(nullptr);
        ui.reset();
        platform::Input::Detach();
        platform::Time::Reset();
    }

    void Frame() { world.Step(kFrameSeconds, clock += kFrameSeconds); }
    const Tamri::Restaurant& Restaurant() const { return *run.Restaurant; }

private:
    platform::World world;
    platform::DesktopPlayGames playGames;
    std::unique_ptr<platform::ui::UISystem> ui;
    Tamri::GameScene view;
    Tamri::RunScene run;
    double clock = 0;
};

void BM_ShiftFrame(benchmark::State& state) {
    Shift shift(static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::int32_t servedBefore = shift.Restaurant().Statistics.GroupsServed;
    if (const char* traces = std::getenv("PLATE_BENCH_TRACE_ALLOCATIONS")) tracesLeft = std::atoi(traces);
    const std::int32_t powerUpsBefore = shift.Restaurant().Statistics.PowerUps;
    const std::uint64_t layoutsBefore = platform::ui::LayoutPass::TreesLaidOut();
    const std::uint64_t quadsBefore = platform::ui::Text::GlyphQuadsBuilt();
    FrameAllocations counted;
    for (auto _ : state) counted.Measure([&shift] { shift.Frame(); });
    const auto layouts = static_cast<double>(platform::ui::LayoutPass::TreesLaidOut() - layoutsBefore);
    const auto quads = static_cast<double>(platform::ui::Text::GlyphQuadsBuilt() - quadsBefore);
    tracesLeft = 0;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(counted.Total()) / frames;
    state.counters["allocs_worst_frame"] = static_cast<double>(counted.Worst());
    state.counters["power_ups"] = shift.Restaurant().Statistics.PowerUps - powerUpsBefore;
    state.counters["layouts_per_frame"] = layouts / frames;
    state.counters["glyph_quads_per_frame"] = quads / frames;
    state.counters["groups_served"] = shift.Restaurant().Statistics.GroupsServed - servedBefore;
    state.counters["level"] = shift.Restaurant().StageLevel;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The room of the layout file moved along x, for a stress stage of several
// rooms side by side in one world (one physics world, one set of passes).
Tamri::RoomLayout MovedRoom(Tamri::RoomLayout room, float dx) {
    const glm::vec3 by{dx, 0.0f, 0.0f};
    room.RoomMin.x += dx;
    room.RoomMax.x += dx;
    room.Door.Position += by;
    room.Entrance += by;
    for (auto& table : room.Tables) table.Position += by;
    for (auto& stand : room.Stands) {
        stand.Position += by;
        for (auto& place : stand.Places) place += by;
    }
    room.Bin += by;
    room.PlayLocation += by;
    for (auto& node : room.Nodes) node.Area.Position += by;
    for (auto& point : room.Waypoints) point += by;
    for (auto& [trigger, volume] : room.TutorialTriggers) volume.Position += by;
    for (auto& decoration : room.Decorations) decoration.Position += by;
    return room;
}

// The level-10 shift of Shift with factor - 1 more rooms beside it, each a
// room of the layout file with its own tables, walkway, stands, waiter,
// groups and obstacles, at the same level and running its own shift. The
// bot plays the first room; the others' waiters take the same swipes on
// their own walkways, so their groups mostly wait out their patience and
// leave, and their lives never run out. Built before the first room, so
// that the game screen and the swipes belong to the room the bot plays.
class StressStage {
public:
    StressStage(int level, int factor) {
        StartHeadless(world);
        playGames.SetSignedIn(true);
        const Tamri::RoomLayout room = Tamri::RoomLayout::Load();
        const float pitch = room.RoomMax.x - room.RoomMin.x + kGapMetres;
        for (int i = 1; i < factor; ++i) {
            Tamri::RunScene extra =
                Tamri::RunScene::Build(world, MovedRoom(room, pitch * static_cast<float>(i)), nullptr, nullptr, {});
            extra.Player->PrepareForRestaurant();
            extra.Restaurant->PlayGame();
            extra.Restaurant->OnFinishPrepareRestaurant();
            rooms.push_back(extra.Restaurant);
        }
        run = Tamri::StartRun(world, view);
        platform::PlayGames::SetCurrent(&playGames);
        Tamri::AutoplayBot::Attach(run, false);
        rooms.push_back(run.Restaurant);
        for (Tamri::Restaurant* restaurant : rooms) {
            while (restaurant->StageLevel < level) restaurant->Escalate();
            restaurant->PlayerHealth = 1'000'000;
        }
        while (clock < kWarmUpSeconds) Frame();
    }
    ~StressStage() {
        platform::PlayGames::SetCurrent(nullptr);
        platform::Input::Detach();
        platform::Time::Reset();
    }

    void Frame() { world.Step(kFrameSeconds, clock += kFrameSeconds); }
    const std::vector<Tamri::Restaurant*>& Rooms() const { return rooms; }

private:
    // Far enough apart that nothing of one room touches the next.
    static constexpr float kGapMetres = 20.0f;
    platform::World world;
    platform::DesktopPlayGames playGames;
    Tamri::GameScene view;
    Tamri::RunScene run;
    std::vector<Tamri::Restaurant*> rooms;
    double clock = 0;
};

void BM_StressFrame(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    StressStage stage(10, factor);
    auto totals = [&stage] {
        std::int64_t left = 0, crashes = 0;
        for (const Tamri::Restaurant* room : stage.Rooms()) {
            left += room->Statistics.GroupsServed + room->Statistics.GroupsAngry;
            crashes += room->Statistics.Crashes;
        }
        return std::pair{left, crashes};
    };
    const auto before = totals();
    const double cpuBefore = ThreadCpuSeconds();
    for (auto _ : state) stage.Frame();
    const double microseconds = (ThreadCpuSeconds() - cpuBefore) * 1e6;
    const auto after = totals();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["rooms"] = factor;
    state.counters["us_per_frame"] = microseconds / frames;
    state.counters["us_per_frame_per_room"] = microseconds / frames / factor;
    state.counters["groups_left"] = static_cast<double>(after.first - before.first);
    state.counters["crashes"] = static_cast<double>(after.second - before.second);
}

// The game as a player starts it, waiting in the main menu with the
// restaurant behind it: the menu's interface laid out headless, the room's
// passers-by walking. No server answers (a closed port), as on a phone offline.
class Menu {
public:
    Menu() {
        StartHeadless(world_);
        platform::Settings::Default().Set("server_url", "http://127.0.0.1:1");
        dataDir_ = std::filesystem::temp_directory_path() / ("plate-bench-menu-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        platform::Paths::SetDataDirectory(dataDir_.string());
        ui_ = std::make_unique<platform::ui::UISystem>(world_, platform::ui::UIDrawing::None);
        Tamri::StartGame(world_, Tamri::FirstScene::Game);
        while (clock_ < kMenuWarmUpSeconds) Frame();
    }
    ~Menu() {
        world_.Shutdown();
        ui_.reset();
        platform::Input::Detach();
        platform::Time::Reset();
        std::filesystem::remove_all(dataDir_);
    }

    void Frame() { world_.Step(kFrameSeconds, clock_ += kFrameSeconds); }

private:
    static constexpr double kMenuWarmUpSeconds = 60.0;
    std::filesystem::path dataDir_;
    platform::World world_;
    std::unique_ptr<platform::ui::UISystem> ui_;
    double clock_ = 0;
};

void BM_MenuFrame(benchmark::State& state) {
    Menu menu;
    const std::uint64_t layoutsBefore = platform::ui::LayoutPass::TreesLaidOut();
    FrameAllocations counted;
    for (auto _ : state) counted.Measure([&menu] { menu.Frame(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(counted.Total()) / frames;
    state.counters["allocs_worst_frame"] = static_cast<double>(counted.Worst());
    state.counters["layouts_per_frame"] =
        static_cast<double>(platform::ui::LayoutPass::TreesLaidOut() - layoutsBefore) / frames;
}

// Ten minutes in the main menu at 60 frames a second.
BENCHMARK(BM_MenuFrame)->Iterations(36000)->Unit(benchmark::kMicrosecond);

// Ten minutes of a level-10 shift at 60 frames a second, with the HUD laid out and without.
BENCHMARK(BM_ShiftFrame)
    ->ArgNames({"level", "interface"})
    ->Args({10, 1})
    ->Args({10, 0})
    ->Iterations(36000)
    ->Unit(benchmark::kMicrosecond);

// Ten minutes of the level-10 shift, without the interface, in a stage of 1, 2, 4 and 8 rooms.
BENCHMARK(BM_StressFrame)
    ->ArgNames({"factor"})
    ->Args({1})
    ->Args({2})
    ->Args({4})
    ->Args({8})
    ->Iterations(36000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
