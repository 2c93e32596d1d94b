#pragma once
// The content server's form ("api/v1/request"): plain JSON naming the
// request type and the app; the only type it serves is the privacy policy.
// The body comes from outside and is checked on the way; it knows nothing
// of HTTP, so it can be driven by a fuzzer.
#include "server/records/RecordJson.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gamemanager {

struct FormAnswer {
    std::int32_t code = 0;
    std::string type = "-";                // the request type, for the log
    Tamri::Json data = Tamri::Json::object();
};

FormAnswer AnswerForm(std::string_view body, std::string_view appId, const std::string& policyName,
                      const std::string& policyText);

}  // namespace gamemanager
