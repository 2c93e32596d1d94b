/*
 * Fetches the policy as a form request on the channel and turns its answer into an optional.
 */
#include "server/PrivacyPolicy.h"

#include "server/RequestManager.h"
#include "server/records/RequestType.h"

namespace Tamri {

void FetchPrivacyPolicy(RequestManager& channel, std::function<void(std::optional<PolicyReturnData>)> done) {
    channel.PostForm<PolicyReturnData>(RequestType::TAMRI_POLICY,
                                       [done = std::move(done)](const PolicyReturnData& policy) {
                                           if (!done) return;
                                           // The channel runs this action after a failure too, so
                                           // the code decides between a policy and nothing.
                                           if (policy.Error != 0) return done(std::nullopt);
                                           done(policy);
                                       });
}

}  // namespace Tamri
