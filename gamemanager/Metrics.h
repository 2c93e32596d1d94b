#pragma once
// What the server has answered since it started, for the operator's
// monitoring: requests by type and code, and how long they took, written in
// the Prometheus text format on "metrics". Request types are the protocol's
// own; anything else a client writes is counted as "other", so a client can
// neither add series nor write into the text.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace gamemanager {

class Metrics {
public:
    void Record(std::string_view type, std::int32_t code, double seconds);
    // The exposition text (text/plain; version=0.0.4).
    std::string Text() const;

    // Upper bounds of the latency buckets, in seconds.
    static constexpr std::array<double, 12> kBuckets{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                     0.05,   0.1,   0.25,   0.5,   1,    2.5};

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::int32_t>, std::uint64_t> requests_;
    std::array<std::uint64_t, kBuckets.size() + 1> buckets_{};  // the last one is +Inf
    double sumSeconds_ = 0;
    std::uint64_t count_ = 0;
};

}  // namespace gamemanager
