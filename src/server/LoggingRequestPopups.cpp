// The stand-in popups of the request channel.
#include "platform/core/Log.h"
#include "server/RequestPopups.h"

#include <string>

namespace Tamri {

// There is no button to wait for, so done runs before this returns and the request behind it goes
// on at once.
void LoggingRequestPopups::ShowInformation(std::string_view key, std::function<void()> done) {
    platform::Log::Warning("[POPUP] " + std::string(key));
    if (done) done();
}

void LoggingRequestPopups::ShowRequestError(std::int32_t code, std::function<void()> done) {
    platform::Log::Warning("[POPUP] RequestError " + std::to_string(code));
    // An empty done is allowed.
    if (done) done();
}

}  // namespace Tamri
