/*
 * Writes each requested popup to the log, so a caller can ask for one before any screen exists.
 */
#include "player/PlayerHost.h"

#include "platform/core/Log.h"

#include <string>

namespace Tamri {

void PlayerHost::ShowInfoPopup(std::string_view key) { platform::Log::Info("[POPUP] Info: " + std::string(key)); }

void PlayerHost::ShowConnectionPopup() { platform::Log::Info("[POPUP] Connection"); }

}  // namespace Tamri
