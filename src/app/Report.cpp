#include "app/Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Tamri {

Report& Report::Current() {
    static Report report;
    return report;
}

void Report::SetProcess(double gameSeconds, double wallSeconds, long long frames, int stopSignal) {
    data_["game_seconds"] = gameSeconds;
    data_["wall_seconds"] = wallSeconds;
    data_["frames"] = frames;
    if (stopSignal != 0) data_["stop_signal"] = stopSignal;
}

void Report::SetResources(double firstFrameWallSeconds, double peakRssMegabytes) {
    if (firstFrameWallSeconds >= 0) data_["first_frame_wall_seconds"] = firstFrameWallSeconds;
    data_["peak_rss_mb"] = peakRssMegabytes;
}

bool Report::Write(const std::string& path, std::string* error) const {
    // Written in place, not aside and renamed: the report may be a pipe or a device the caller chose.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        if (error) *error = "cannot write the report " + path + ": " + std::strerror(errno);
        return false;
    }
    const std::string text = data_.dump(2) + "\n";
    // A full disk shows only when the buffer goes out: flush and close count as much as the write.
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    int reason = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written && error) *error = "cannot write the report " + path + ": " + std::strerror(reason);
    return written;
}

}  // namespace Tamri
