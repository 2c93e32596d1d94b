#pragma once
// Where the request channel keeps the long-lived server token between starts:
// the device record's ServerToken, saved at once when a refresh replaces it.
#include "server/RequestManager.h"

namespace Tamri {

RequestManager::TokenStore DeviceTokenStore();

}  // namespace Tamri
