/*
 * Turns the text of a form into an answer holding a code, the request type and the data. The
 * checks run in order (JSON, record, app, type), and the first that fails decides the code. Only a
 * request that passes them all gets the policy text.
 */
#include "ContentForm.h"

#include "data/Error.h"
#include "server/records/FormData.h"
#include "server/records/PolicyReturnData.h"
#include "server/records/RequestType.h"
#include "server/records/UntrustedJson.h"

namespace gamemanager {

using Tamri::Error;

FormAnswer AnswerForm(std::string_view body, std::string_view appId, const std::string& policyName,
                      const std::string& policyText) {
    FormAnswer answer;
    auto refuse = [&](Error::Type type) {
        answer.code = static_cast<std::int32_t>(type);
        return answer;
    };
    const auto read = Tamri::UntrustedJson::Parse(body);
    if (read.outcome == Tamri::UntrustedJson::Outcome::NotJson) return refuse(Error::Type::JSON);
    Tamri::FormData form;
    try {
        form = Tamri::FromJson<Tamri::FormData>(read.value);
    } catch (const std::exception&) {
        return refuse(Error::Type::WrongBodyData);
    }
    // Set before the remaining checks, so that a refusal by them still carries the type for the
    // log.
    answer.type = form.req_type;
    if (form.app_id != appId) return refuse(Error::Type::WrongBodyData);
    if (form.req_type != Tamri::RequestType::TAMRI_POLICY) return refuse(Error::Type::RequestTypeNotFound);
    Tamri::PolicyReturnData policy;
    policy.name = policyName;
    policy.content = policyText;
    answer.data = Tamri::ToJson(policy);
    // The code already travels in the answer itself.
    answer.data.erase("Error");
    return answer;
}

}  // namespace gamemanager
