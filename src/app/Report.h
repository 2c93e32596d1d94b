#pragma once
// The JSON report written at exit with --report: the whole process's figures,
// and whatever the running game adds under its own keys.
#include <nlohmann/json.hpp>

#include <string>

namespace Tamri {

class Report {
public:
    static Report& Current();

    nlohmann::ordered_json& Data() { return data_; }
    // gameSeconds is what the game advanced; stopSignal the signal that ended the run, 0 for none.
    void SetProcess(double gameSeconds, double wallSeconds, long long frames, int stopSignal = 0);
    // firstFrameWallSeconds from exec to the first drawn frame, negative (and left out) when none was drawn.
    void SetResources(double firstFrameWallSeconds, double peakRssMegabytes);
    // False with a reason when the file cannot be written.
    bool Write(const std::string& path, std::string* error) const;

private:
    nlohmann::ordered_json data_ = nlohmann::ordered_json::object();
};

}  // namespace Tamri
