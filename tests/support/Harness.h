#pragma once
// The headless game harness: a fresh world with a fixed frame time, the build's
// assets, a seeded random generator, and steps by frames or by seconds.
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class Harness {
public:
    explicit Harness(float frameTime = 1.0f / 60.0f, unsigned seed = 12345);
    ~Harness();

    platform::World& World() { return *world_; }
    float FrameTime() const { return frameTime_; }

    void StepFrames(int frames);
    // Runs whole frames until at least `seconds` more of the headless clock passed.
    void StepSeconds(double seconds);
    // Steps until the predicate holds; false when maxSeconds ran out first.
    template <class Predicate>
    bool StepUntil(Predicate done, double maxSeconds) {
        const double end = clock_ + maxSeconds;
        while (!done()) {
            if (clock_ >= end) return false;
            StepFrames(1);
        }
        return true;
    }
    double Clock() const { return clock_; }

private:
    float frameTime_;
    double clock_ = 0;
    std::unique_ptr<platform::World> world_;
};

// Collects log lines while alive, for tests that check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    struct Line {
        platform::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

private:
    std::vector<Line> lines_;
};

}  // namespace testsupport
