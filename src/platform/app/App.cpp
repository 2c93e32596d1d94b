#include "platform/app/App.h"

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace platform {
namespace {

App* current = nullptr;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

App::App(AppConfig config) : config_(std::move(config)) { current = this; }

App::~App() {
    window_.reset();
    SDL_Quit();
    if (current == this) current = nullptr;
}

App* App::Current() { return current; }

bool App::Open() {
    if (config_.headless) return true;
    window_ = std::make_unique<Window>();
    return window_->Open(config_.title, config_.width, config_.height, false);
}

void App::AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }

void App::Run(World& world) {
    if (config_.headless) RunHeadless(world);
    else RunWindowed(world);
    SingletonBase::SetQuitting(true);
}

void App::RunHeadless(World& world) {
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t frameLimit =
        config_.seconds > 0 ? std::llround(config_.seconds / config_.frameTime) : -1;
    while (!quitRequested_ && (frameLimit < 0 || stats_.frames < frameLimit)) {
        const double clock = static_cast<double>(stats_.frames + 1) * config_.frameTime;
        world.Step(static_cast<float>(config_.frameTime), clock);
        ++stats_.frames;
        stats_.gameSeconds = clock;
    }
    stats_.wallSeconds = Seconds(start);
}

void App::RunWindowed(World& world) {
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (!quitRequested_ && PollEvents()) {
        if (config_.seconds > 0 && stats_.gameSeconds >= config_.seconds) break;
        window_->SetSwapInterval(Time::VSyncCount());
        const auto now = std::chrono::steady_clock::now();
        const float delta = static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        glViewport(0, 0, window_->Width(), window_->Height());
        glClearColor(0.96f, 0.90f, 0.80f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        world.Step(delta, Seconds(start));
        window_->Present();
        ++stats_.frames;
        stats_.gameSeconds += std::min(delta, Time::kMaximumDeltaTime);
        const int target = Time::TargetFrameRate();
        if (target > 0 && Time::VSyncCount() == 0) {
            const auto frameEnd = now + std::chrono::duration<double>(1.0 / target);
            std::this_thread::sleep_until(frameEnd);
        }
    }
    stats_.wallSeconds = Seconds(start);
}

bool App::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        for (auto& listener : listeners_) listener(event);
    }
    return true;
}

}  // namespace platform
