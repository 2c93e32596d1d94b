/*
 * Keeps time as a fixed start moment plus elapsed whole seconds. The constructor subtracts the
 * same truncated count that CurrentTime adds back, so the two must keep rounding alike.
 */
#include "player/GameTime.h"

#include "platform/core/Time.h"

#include <chrono>

namespace Tamri {
namespace {

std::chrono::seconds WholeRealSeconds() {
    return std::chrono::seconds{static_cast<std::int64_t>(platform::Time::RealtimeSinceStartup())};
}

}  // namespace

GameTime::GameTime(std::int64_t serverTime)
    : ServerLoginTime(DateTimeFromUnixMilliseconds(serverTime) - WholeRealSeconds()) {}

DateTime GameTime::CurrentTime() const { return ServerLoginTime + WholeRealSeconds(); }

int GameTime::DayOfYear(DateTime time) {
    using namespace std::chrono;
    // Flooring to midnight makes the difference whole days: 1 February is 31 days after 1 January,
    // giving 32.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

std::int64_t GameTime::DeviceNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Tamri
