#pragma once
// Frame time for the whole game. The world advances it once per frame; inside
// a fixed step DeltaTime() answers the fixed step, as physics code expects.
#include <cstdint>

namespace platform {

class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();          // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double TimeSinceStart();         // scaled game time
    static double UnscaledTime();
    static double RealtimeSinceStartup();   // wall clock, or the headless clock
    static std::int64_t FrameCount();  // counts from 1 at the first frame's start
    static float TimeScale();
    static void SetTimeScale(float scale);  // 0 pauses scaled time
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);  // -1: as fast as allowed
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Used by the frame loop.
    static void Reset();
    static void BeginFrame(float unscaledDelta, double realtime);
    static void EnterFixedStep();
    static void LeaveFixedStep();
};

}  // namespace platform
