/*
 * Holds the game's time in one file-wide Clock that BeginFrame advances and the getters read.
 * Nothing moves between two BeginFrame calls, so code running in the same frame sees the same
 * times; only DeltaTime changes its answer, between EnterFixedStep and LeaveFixedStep.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {
namespace {

struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool inFixedStep = false;
};

Clock clock;

}  // namespace

float Time::DeltaTime() { return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime; }
float Time::UnscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::FixedDeltaTime() { return clock.fixedDeltaTime; }
double Time::TimeSinceStart() { return clock.time; }
double Time::UnscaledTime() { return clock.unscaledTime; }
double Time::RealtimeSinceStartup() { return clock.realtime; }
std::int64_t Time::FrameCount() { return clock.frameCount; }
float Time::TimeScale() { return clock.timeScale; }
// A negative scale becomes 0, so scaled time can stand still but not be scaled backwards.
void Time::SetTimeScale(float scale) { clock.timeScale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return clock.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { clock.targetFrameRate = framesPerSecond; }
int Time::VSyncCount() { return clock.vSyncCount; }
void Time::SetVSyncCount(int count) { clock.vSyncCount = std::max(0, count); }

// Also puts the time scale, frame rate target and vsync count back to their defaults.
void Time::Reset() { clock = Clock{}; }

void Time::BeginFrame(float unscaledDelta, double realtime) {
    // A long stall is cut short: a 2 second delta counts as a third of a second, and at a time
    // scale of 0.5 adds about 0.167 to scaled time. The realtime passed in is stored uncut, so it
    // can run ahead of unscaledTime.
    clock.unscaledDeltaTime = std::min(unscaledDelta, kMaximumDeltaTime);
    clock.deltaTime = clock.unscaledDeltaTime * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += clock.unscaledDeltaTime;
    clock.realtime = realtime;
    ++clock.frameCount;
}

void Time::EnterFixedStep() { clock.inFixedStep = true; }
void Time::LeaveFixedStep() { clock.inFixedStep = false; }

}  // namespace platform
