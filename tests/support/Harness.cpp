/*
 * Steps a headless world by a fixed frame time and collects log lines for tests. The harness puts
 * process-wide state back to a known start before it makes its world, and drops the world before
 * it resets the clock again. LogCapture holds the log's sink while it lives.
 */
#include "support/Harness.h"

#include "platform/assets/AssetSource.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "support/ErrorGuard.h"

#include <cmath>

namespace testsupport {

Harness::Harness(float frameTime, unsigned seed) : frameTime_(frameTime) {
    platform::Time::Reset();
    platform::Random::Seed(seed);
    platform::SingletonBase::SetQuitting(false);
    platform::Log::SetEnabled(true);
    platform::AssetSource::Default().SetRoot(PLATE_TEST_ASSETS);
    world_ = std::make_unique<platform::World>();
}

Harness::~Harness() {
    world_.reset();
    platform::Time::Reset();
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_ += frameTime_;
        world_->Step(frameTime_, clock_);
    }
}

// A frame of 0.01f is stored just under 0.01, so one second divides to about 100.000002; taking
// off 1e-4 keeps that at 100 frames instead of 101.
void Harness::StepSeconds(double seconds) {
    // Counted in frames: a float frame time summed in a loop falls just short.
    StepFrames(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4)));
}

LogCapture::LogCapture() {
    // A test reads every line the code writes, the debug ones too.
    platform::Log::SetLowestLevel(platform::LogLevel::Debug);
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    platform::Log::SetLowestLevel(platform::LogLevel::Info);
    // The sink refers to this object and must be replaced before it is gone.
    ErrorGuard::Restore();
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines_) {
        if (line.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace testsupport
