#include "platform/app/ProcessFigures.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

const auto loaded = std::chrono::steady_clock::now();

// The kernel keeps the start time in clock ticks since boot (field 22 of
// /proc/self/stat); the boot-time clock counts from the same moment. The
// command name (field 2) may hold spaces, so fields are counted after its ')'.
double ExecSecondsSinceBoot() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line)) return -1;
    const auto close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int n = 3; n < 22 && fields >> field; ++n) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1;
    const long perSecond = sysconf(_SC_CLK_TCK);
    return perSecond > 0 ? static_cast<double>(ticks) / static_cast<double>(perSecond) : -1;
}

}  // namespace

double ProcessFigures::SecondsSinceExec() {
    static const double execAt = ExecSecondsSinceBoot();
    timespec now{};
    if (execAt >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double since = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - execAt;
        if (since >= 0) return since;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - loaded).count();
}

double ProcessFigures::PeakResidentMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Linux counts ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace platform
