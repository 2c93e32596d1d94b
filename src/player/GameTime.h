#pragma once
// The game's clock: the server's time, carried forward by the real time that
// has passed since the application started, in whole seconds. Changing the
// device's clock or pausing the game does not move it. Days of the daily
// achievements are counted on its UTC date.
#include "server/records/DateTime.h"

#include <cstdint>

namespace Tamri {

class GameTime {
public:
    // serverTime in Unix milliseconds, as the server (or, offline, the device) gave it now.
    explicit GameTime(std::int64_t serverTime);

    // The server's time at the moment the application started.
    DateTime ServerLoginTime;

    DateTime CurrentTime() const;

    // 1 to 366, of the UTC date.
    static int DayOfYear(DateTime time);
    // The device's clock now, in Unix milliseconds: the clock of a sign-in without the server.
    static std::int64_t DeviceNow();
};

}  // namespace Tamri
