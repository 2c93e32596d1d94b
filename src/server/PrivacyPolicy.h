#pragma once
// The privacy policy from the content server, for the options popup's policy
// page: the page gets the policy to show, or nothing when the fetch failed
// (the request channel has shown its popup by then) and goes back to the
// options page.
#include "server/records/PolicyReturnData.h"

#include <functional>
#include <optional>

namespace Tamri {

class RequestManager;

void FetchPrivacyPolicy(RequestManager& channel, std::function<void(std::optional<PolicyReturnData>)> done);

}  // namespace Tamri
