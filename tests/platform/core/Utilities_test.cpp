/*
 * Tests four core helpers: event dispatch, random ranges, text formatting and the level filter of
 * the log. The tests don't depend on each other, but Random and Log are reached through static
 * calls and keep their state between them. The random tests therefore seed before drawing, and the
 * log test sets the level back and calls Restore before its local list goes away.
 */
#include "platform/core/Event.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/ErrorGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Event, HandlersRunInOrderAndChangesWhileRaisingAreSafe) {
    platform::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures it by reference; it is read
    // only during Raise, after the second Add has filled it in.
    platform::EventHandle second;
    event.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Remove(second);  // removed before it is reached
        event.Add([&](int) { calls.push_back("added"); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int) { calls.push_back("third"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third"}));
    // A handle that was already removed gives false.
    EXPECT_FALSE(event.Remove(second));
    // Three handlers added, one removed and one added during the raise leave three; the late one
    // is counted but did not run in that raise.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Random, FloatsIncludeBothEndsAndIntegersExcludeTheTop) {
    platform::Random::Seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = platform::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // Range(0, 3) yields 0, 1 or 2, so 2 is the highest value to look for.
        sawLow |= v == 0;
        sawHigh |= v == 2;
        // Float arguments pick the other overload, whose upper bound may itself be returned, hence
        // LE here and LT above.
        const float f = platform::Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(platform::Random::Range(5, 5), 5);
    // A reversed range gives back its first argument; the bounds are not swapped and nothing is
    // thrown.
    EXPECT_EQ(platform::Random::Range(5, 1), 5);
}

TEST(Random, SameSeedSameSequence) {
    platform::Random::Seed(99);
    std::vector<int> a, b;
    for (int i = 0; i < 10; ++i) a.push_back(platform::Random::Range(0, 1000));
    platform::Random::Seed(99);
    for (int i = 0; i < 10; ++i) b.push_back(platform::Random::Range(0, 1000));
    EXPECT_EQ(a, b);
}

TEST(Format, HolesAndNumberFormats) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // N groups thousands and rounds to the digits asked for, so 1234567.4 with N0 gives 1,234,567,
    // and -0.2 gives 0 without a minus sign. D2 and X2 pad with zeros to two places, and doubled
    // braces stand for a literal one.
    const Case cases[] = {
        {"a 1 b two", platform::Format("a {0} b {1}", 1, "two")},
        {"2 1 2", platform::Format("{1} {0} {1}", 1, 2)},
        {"1,234,567 %", platform::Format("{0:N0} %", 1234567.4)},
        {"-1,000.50", platform::Format("{0:N2}", -1000.5)},
        {"999", platform::Format("{0:N0}", 999)},
        {"0", platform::Format("{0:N0}", -0.2)},
        {"3.14", platform::Format("{0:F2}", 3.14159)},
        {"07", platform::Format("{0:D2}", 7)},
        {"0A", platform::Format("{0:X2}", 10)},
        {"1.5", platform::Format("{0}", 1.5f)},
        {"{x}", platform::Format("{{x}}")},
        {"True", platform::Format("{0}", true)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    // A hole without an argument is out_of_range, while an unknown format letter or an unclosed
    // brace is invalid_argument.
    EXPECT_THROW(platform::Format("{1}", 1), std::out_of_range);
    EXPECT_THROW(platform::Format("{0:Q}", 1), std::invalid_argument);
    EXPECT_THROW(platform::Format("{0", 1), std::invalid_argument);
}

TEST(Log, LinesBelowTheLowestLevelShownReachNoSink) {
    std::vector<std::pair<platform::LogLevel, std::string>> lines;
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    platform::Log::SetLowestLevel(platform::LogLevel::Info);
    platform::Log::Debug("hidden");
    platform::Log::Info("shown");
    EXPECT_FALSE(platform::Log::DebugShown());
    platform::Log::SetLowestLevel(platform::LogLevel::Debug);
    platform::Log::Debug("now shown");
    EXPECT_TRUE(platform::Log::DebugShown());
    platform::Log::SetLowestLevel(platform::LogLevel::Info);
    // Runs before the ASSERT below, which leaves the test at once on failure and would skip it.
    testsupport::ErrorGuard::Restore();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, "shown");
    EXPECT_EQ(lines[1], std::make_pair(platform::LogLevel::Debug, std::string("now shown")));
}

}  // namespace
