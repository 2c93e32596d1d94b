#include "app/Report.h"

#include <fstream>

namespace Tamri {

Report& Report::Current() {
    static Report report;
    return report;
}

void Report::SetProcess(double gameSeconds, double wallSeconds, long long frames) {
    data_["game_seconds"] = gameSeconds;
    data_["wall_seconds"] = wallSeconds;
    data_["frames"] = frames;
}

bool Report::Write(const std::string& path, std::string* error) const {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot write report '" + path + "'";
        return false;
    }
    out << data_.dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace Tamri
