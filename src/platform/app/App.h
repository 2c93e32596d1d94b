#pragma once
// The frame loop in its two forms: a window with an OpenGL ES 3.0 context, or
// headless with a fixed frame time, as fast as the machine allows.
#include "platform/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace platform {

struct AppConfig {
    bool headless = false;
    double frameTime = 1.0 / 60.0;  // headless only
    double seconds = 0;              // stop after this much game time; 0 runs until quit or a stop signal
    std::string title = "Plate Sprint";
    int width = 1280;
    int height = 720;
    // Write the frame drawn at game time screenshotAt to this PNG, then stop.
    // Headless, the frame is drawn offscreen through SDL's offscreen driver.
    std::string screenshotFile;
    double screenshotAt = 0;
    // Headless, still make the offscreen drawing ready, for pictures asked
    // for while the game runs (RequestScreenshot).
    bool offscreenPictures = false;
};

struct AppStats {
    std::int64_t frames = 0;
    // Unscaled game clock: what the game advanced, each frame's time held to the
    // game's step cap (a longer frame time does not make the game go further).
    double gameSeconds = 0;
    double wallSeconds = 0;
    // SIGINT or SIGTERM that ended a headless run, 0 otherwise.
    int stopSignal = 0;
    // Seconds from exec to the end of the first frame that was drawn; negative when none was.
    double firstFrameWallSeconds = -1;
};

class Renderer;
class Window;

class App {
public:
    explicit App(AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // The current app, while one is open.
    static App* Current();

    // Opens the window (not when headless); false with a logged reason on failure.
    bool Open();
    // Runs frames until quit is requested, the configured seconds have passed
    // or the screenshot is taken; false (logged) when the screenshot could not be written.
    bool Run(World& world);
    void RequestQuit() { quitRequested_ = true; }
    // Draws the next frame into path (PNG) and then tells done whether it
    // could; headless this needs offscreenPictures.
    using ScreenshotDone = std::function<void(bool written, const std::string& error)>;
    void RequestScreenshot(std::string path, ScreenshotDone done);
    bool QuitRequested() const { return quitRequested_; }

    const AppConfig& Config() const { return config_; }
    const AppStats& Stats() const { return stats_; }
    Window* GetWindow() const { return window_.get(); }
    // Draws the world while Run runs, when there is a window (null headless without a screenshot).
    Renderer* GetRenderer() const { return renderer_.get(); }

    // SDL events reach the input layer through this.
    using EventListener = std::function<void(const SDL_Event&)>;
    void AddEventListener(EventListener listener);
    // Feeds the window's events to the input layer (nothing when headless).
    void AttachInput();

private:
    class StopSignals;

    void RunHeadless(World& world);
    void WaitOutFrameWhileOnline(double step);
    void RunWindowed(World& world);
    bool PollEvents();
    bool WantsScreenshot() const { return !config_.screenshotFile.empty(); }
    void WriteScreenshot();
    void WriteRequestedScreenshot();
    void NoteFrameDrawn();

    AppConfig config_;
    AppStats stats_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    bool screenshotTaken_ = false;
    std::vector<EventListener> listeners_;
    bool quitRequested_ = false;
    std::unique_ptr<StopSignals> stopSignals_;
    std::string requestedShot_;
    ScreenshotDone requestedShotDone_;
};

}  // namespace platform
