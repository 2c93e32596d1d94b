#include "server/records/UntrustedJson.h"

namespace Tamri {

UntrustedJson UntrustedJson::Parse(std::string_view text, int maxDepth) {
    UntrustedJson result;
    bool tooDeep = false;
    // Levels past the limit are dropped as they are read, so the deep part is never built.
    Json value = Json::parse(
        text,
        [&](int depth, Json::parse_event_t event, Json&) {
            if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
                depth >= maxDepth) {
                tooDeep = true;
                return false;
            }
            return true;
        },
        false);
    if (tooDeep) {
        result.outcome = Outcome::TooDeep;
    } else if (!value.is_discarded()) {
        result.outcome = Outcome::Read;
        result.value = std::move(value);
    }
    return result;
}

}  // namespace Tamri
