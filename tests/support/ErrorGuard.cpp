// The guard's listener, registered with GoogleTest before main runs: each
// test starts with the log pointed at the guard, and ends with the console.
#include "support/ErrorGuard.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport::ErrorGuard {
namespace {

constexpr std::string_view kUnexpected = "[UNEXPECTED ERROR]";

std::atomic<bool> inTest{false};

void Guarded(platform::LogLevel level, std::string_view text) {
    // Still shown, so the failure reads with the rest of the test's output.
    fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (level == platform::LogLevel::Error && text.find(kUnexpected) != std::string_view::npos) {
        ADD_FAILURE() << "an unexpected error was logged: " << text;
    }
}

class Listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        inTest = true;
        Restore();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        inTest = false;
        Restore();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
    return true;
}();

}  // namespace

void Restore() { platform::Log::SetSink(inTest ? platform::Log::Sink(Guarded) : platform::Log::Sink()); }

}  // namespace testsupport::ErrorGuard
