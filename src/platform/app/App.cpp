#include "platform/app/App.h"

#include "platform/app/ProcessFigures.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/input/SdlInputSource.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <thread>

namespace platform {
namespace {

App* current = nullptr;

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

}  // namespace

// Headless runs have no window to close: SIGINT and SIGTERM end the loop
// between two frames, so the caller still writes its report. Taken from the
// app's start, so that a signal during start-up stops the run before its first
// frame; the handlers go back to what they were when the app closes.
class App::StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInterrupt_);
        sigaction(SIGTERM, &action, &oldTerminate_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        sigaction(SIGINT, &oldInterrupt_, nullptr);
        sigaction(SIGTERM, &oldTerminate_, nullptr);
    }

private:
    struct sigaction oldInterrupt_ {};
    struct sigaction oldTerminate_ {};
};

namespace {

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

App::App(AppConfig config) : config_(std::move(config)) {
    current = this;
    audio::AudioBackend::SetHeadless(config_.headless);
    // Nobody reads a headless game's record of its sounds; kept, it would grow for as long as the game runs.
    audio::NullAudioBackend::SetRecording(!config_.headless);
    if (config_.headless) stopSignals_ = std::make_unique<StopSignals>();
}

App::~App() {
    renderer_.reset();
    window_.reset();
    SDL_Quit();
    if (current == this) current = nullptr;
    audio::AudioBackend::SetHeadless(false);
    audio::NullAudioBackend::SetRecording(true);
}

void App::AttachInput() {
    if (!window_ || !window_->Handle()) return;
    SDL_Window* handle = window_->Handle();
    SdlInputSource::Attach(handle);
    AddEventListener([handle](const SDL_Event& event) { SdlInputSource::Read(handle, event); });
}

App* App::Current() { return current; }

bool App::Open() {
    if (config_.headless && !WantsScreenshot() && !config_.offscreenPictures) return true;
    // Headless pictures need no display; a driver the user chose still wins.
    if (config_.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = std::make_unique<Window>();
    return window_->Open(config_.title, config_.width, config_.height, config_.headless);
}

void App::AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }

bool App::Run(World& world) {
    if (window_) {
        try {
            renderer_ = std::make_unique<Renderer>(world);
        } catch (const std::exception& e) {
            Log::Error(std::string("Could not start drawing: ") + e.what());
            return false;
        }
        if (config_.headless) renderer_->SetOffscreenOutput(config_.width, config_.height);
    }
    if (config_.headless) RunHeadless(world);
    else RunWindowed(world);
    renderer_.reset();
    SingletonBase::SetQuitting(true);
    if (WantsScreenshot() && !screenshotTaken_) {
        Log::Error("Screenshot not taken: the game stopped at " + std::to_string(stats_.gameSeconds) + " s");
    }
    return !WantsScreenshot() || screenshotTaken_;
}

void App::WriteScreenshot() {
    std::string error;
    if (!renderer_->ReadPixels().Write(config_.screenshotFile, &error)) {
        Log::Error("Screenshot not taken: " + error);
        return;
    }
    screenshotTaken_ = true;
    Log::Info("Screenshot written to " + config_.screenshotFile);
}

void App::RequestScreenshot(std::string path, ScreenshotDone done) {
    if (!renderer_) {
        if (done) done(false, "nothing is drawn in this run (headless without offscreen pictures)");
        return;
    }
    requestedShot_ = std::move(path);
    requestedShotDone_ = std::move(done);
}

void App::WriteRequestedScreenshot() {
    std::string error;
    const bool written = renderer_->ReadPixels().WritePng(requestedShot_, &error);
    if (written) Log::Info("Screenshot written to " + requestedShot_);
    requestedShot_.clear();
    if (auto done = std::move(requestedShotDone_)) done(written, error);
}

void App::RunHeadless(World& world) {
    const auto start = std::chrono::steady_clock::now();
    // The game never advances more than its step cap in one frame, whatever the frame time.
    const double step = std::min(config_.frameTime, static_cast<double>(Time::kMaximumDeltaTime));
    if (step < config_.frameTime) {
        Log::Warning("The frame time " + std::to_string(config_.frameTime) + " s is above the game's step cap: the game advances " +
                     std::to_string(step) + " s a frame");
    }
    std::int64_t frameLimit = config_.seconds > 0 ? std::llround(std::ceil(config_.seconds / step - 1e-6)) : -1;
    // Only the frame of the picture is drawn: the first whose clock reaches the asked time.
    const double pictureFrames = std::ceil(config_.screenshotAt / step - 1e-6);
    const std::int64_t pictureFrame = WantsScreenshot() ? std::max<std::int64_t>(1, std::llround(pictureFrames)) : -1;
    if (pictureFrame > 0) frameLimit = pictureFrame;
    while (!quitRequested_ && stopSignal == 0 && (frameLimit < 0 || stats_.frames < frameLimit)) {
        const double clock = static_cast<double>(stats_.frames + 1) * config_.frameTime;
        const bool requested = !requestedShot_.empty();
        if (renderer_) renderer_->SetEnabled(stats_.frames + 1 == pictureFrame || requested);
        world.Step(static_cast<float>(config_.frameTime), clock);
        ++stats_.frames;
        if (renderer_ && renderer_->Enabled()) NoteFrameDrawn();
        stats_.gameSeconds = static_cast<double>(stats_.frames) * step;
        WaitOutFrameWhileOnline(step);
        if (requested) WriteRequestedScreenshot();
    }
    stats_.stopSignal = stopSignal;
    if (stats_.stopSignal != 0) Log::Info("Stopped by signal " + std::to_string(stats_.stopSignal));
    if (pictureFrame > 0 && stats_.frames == pictureFrame) WriteScreenshot();
    stats_.wallSeconds = Seconds(start);
}

// A device waits for the network in real time. A headless frame that would run
// ahead of a request in flight waits its frame out as well, so that what counts
// time while a request is on its way (time-outs, retries, a script's wait for the
// screen the answer opens) sees the clock a player would, however loaded the
// machine is. Frames with nothing in flight still run as fast as they can.
void App::WaitOutFrameWhileOnline(double step) {
    if (net::HttpClient::Default().Pending() == 0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(step));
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
        renderer_->SetWindowOutput(window_->Width(), window_->Height());
        const bool requested = !requestedShot_.empty();
        world.Step(delta, Seconds(start));
        ++stats_.frames;
        stats_.gameSeconds += std::min(delta, Time::kMaximumDeltaTime);
        if (requested) WriteRequestedScreenshot();
        if (WantsScreenshot() && stats_.gameSeconds >= config_.screenshotAt) {
            NoteFrameDrawn();
            WriteScreenshot();
            break;
        }
        window_->Present();
        NoteFrameDrawn();
        const int target = Time::TargetFrameRate();
        if (target > 0 && Time::VSyncCount() == 0) {
            const auto frameEnd = now + std::chrono::duration<double>(1.0 / target);
            std::this_thread::sleep_until(frameEnd);
        }
    }
    stats_.wallSeconds = Seconds(start);
}

void App::NoteFrameDrawn() {
    if (stats_.firstFrameWallSeconds < 0) stats_.firstFrameWallSeconds = ProcessFigures::SecondsSinceExec();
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
