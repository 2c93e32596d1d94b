/*
 * Accumulates request counts and durations in memory and renders them as text. Record files each
 * answered request under a bounded label and one latency slot, and Text turns those slots into
 * running totals. Both hold the same mutex, so a reading never shows a request half counted.
 */
#include "Metrics.h"

#include "server/records/RequestType.h"

#include <algorithm>
#include <cstdio>

namespace gamemanager {
namespace {

namespace RequestType = Tamri::RequestType;

// A request type left out of this list is still counted, but under "other".
constexpr std::string_view kKnownTypes[] = {
    RequestType::LOGIN,           RequestType::REFRESH_TOKEN,     RequestType::GET_TIME,
    RequestType::GET_USER_PROFILE, RequestType::SET_USER_PROFILE, RequestType::GET_ACHIEVEMENT,
    RequestType::REVEAL_SPECIAL_ACHIEVEMENT, RequestType::CHANGE_INVENTORY, RequestType::CALCULATE_GAME,
    RequestType::DOUBLE_COIN,     RequestType::CLAIM_ACHIEVEMENT, RequestType::BUY_ITEM,
    RequestType::BUY_UPGRADE,     RequestType::OPEN_REWARDBOX,    RequestType::TAMRI_POLICY};

// An empty type, as when the request was refused before decoding, becomes "none".
std::string Label(std::string_view type) {
    if (std::find(std::begin(kKnownTypes), std::end(kKnownTypes), type) != std::end(kKnownTypes))
        return std::string(type);
    return type.empty() || type == "-" ? "none" : "other";
}

// 17 significant digits let a double be read back exactly, so 0.0005 prints as
// 0.00050000000000000001.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

void Metrics::Record(std::string_view type, std::int32_t code, double seconds) {
    // Finds the first bound not below the time, so a bound includes its own value: 0.003 s goes to
    // index 3 (0.005), and 3 s passes every bound and lands in the extra last slot.
    const auto bucket = static_cast<std::size_t>(
        std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin());
    std::lock_guard lock(mutex_);
    ++requests_[{Label(type), code}];
    ++buckets_[bucket];
    sumSeconds_ += seconds;
    ++count_;
}

std::string Metrics::Text() const {
    std::lock_guard lock(mutex_);
    std::string text =
        "# HELP gamemanager_requests_total Requests answered, by request type and protocol code (0: served).\n"
        "# TYPE gamemanager_requests_total counter\n";
    for (const auto& [key, n] : requests_) {
        text += "gamemanager_requests_total{type=\"" + key.first + "\",code=\"" + std::to_string(key.second) +
                "\"} " + std::to_string(n) + "\n";
    }
    text +=
        "# HELP gamemanager_request_duration_seconds Time from a request's arrival to its answer.\n"
        "# TYPE gamemanager_request_duration_seconds histogram\n";
    // Each slot counts only its own range, but the format wants everything up to the bound: slots
    // 2, 1, 0 are written as 2, 3, 3.
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        cumulative += buckets_[i];
        text += "gamemanager_request_duration_seconds_bucket{le=\"" + Number(kBuckets[i]) + "\"} " +
                std::to_string(cumulative) + "\n";
    }
    // The total equals the running sum plus the last slot, since Record raises one slot and count_
    // together.
    text += "gamemanager_request_duration_seconds_bucket{le=\"+Inf\"} " + std::to_string(count_) + "\n";
    text += "gamemanager_request_duration_seconds_sum " + Number(sumSeconds_) + "\n";
    text += "gamemanager_request_duration_seconds_count " + std::to_string(count_) + "\n";
    return text;
}

}  // namespace gamemanager
